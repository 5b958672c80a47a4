#pragma once
// Las estadísticas del texto del área principal: una lista de "Item" y
// "Número" que se calcula al abrir la ventana y no se refresca.

#include <QDialog>

#include <string>

namespace zentipo {

class frmEstadisticas : public QDialog {
    Q_OBJECT
public:
    // "texto" en Windows-1252, líneas unidas por CR LF.
    frmEstadisticas(const std::string& texto, QWidget* padre = nullptr);
};

} // namespace zentipo
