/*
 * Opens the system dialog modally; the call returns once it closes.
 */
#include "core/frmMain.hpp"

#include "core/Aplicacion.hpp"
#include "tools/frmSistema.hpp"

namespace zentipo {

void frmMain::AbrirSistema()
{
    frmSistema sistema(app_.Registro(), this);
    sistema.exec();
}

} // namespace zentipo
