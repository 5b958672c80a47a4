#include "core/frmMain.hpp"

namespace zentipo {

void frmMain::GrabarIni() {}

} // namespace zentipo
