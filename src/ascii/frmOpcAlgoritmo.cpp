#include "ascii/frmOpcAlgoritmo.hpp"

namespace zentipo {

frmOpcAlgoritmo::frmOpcAlgoritmo(Aplicacion& app, QWidget* padre) : QWidget(padre), app_(app)
{
    setObjectName(QStringLiteral("frmOpcAlgoritmo"));
    setWindowTitle(QStringLiteral("Opciones del algoritmo"));
    (void)app_;
}

} // namespace zentipo
