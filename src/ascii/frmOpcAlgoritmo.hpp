#pragma once
// El panel de opciones del algoritmo, que vive dentro de la ventana principal
// (en PicAlgoritmos) desde el arranque hasta el final.

#include <QWidget>

namespace zentipo {

class Aplicacion;

class frmOpcAlgoritmo : public QWidget {
    Q_OBJECT
public:
    explicit frmOpcAlgoritmo(Aplicacion& app, QWidget* padre = nullptr);
};

} // namespace zentipo
