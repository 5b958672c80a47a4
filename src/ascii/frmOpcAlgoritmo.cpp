/*
 * A plain widget that sets only its object name and window title.
 */
#include "ascii/frmOpcAlgoritmo.hpp"

namespace zentipo {

frmOpcAlgoritmo::frmOpcAlgoritmo(Aplicacion& /*app*/, QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("frmOpcAlgoritmo"));
    setWindowTitle(QStringLiteral("Opciones del algoritmo"));
}

} // namespace zentipo
