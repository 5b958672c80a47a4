/*
 * Shows frmSistema modally, lending it app_.Registro() until the user closes it.
 */
#include "app/frmMain.hpp"

#include "app/Aplicacion.hpp"
#include "tools/frmSistema.hpp"

namespace zentipo {

void frmMain::AbrirSistema()
{
    frmSistema sistema(app_.Registro(), this);
    sistema.exec();
}

} // namespace zentipo
