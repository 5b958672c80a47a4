#include "core/frmMain.hpp"

namespace zentipo {

void frmMain::AbrirSistema() {}

} // namespace zentipo
