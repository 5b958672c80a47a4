#pragma once
// "Fuentes de tamaño fijo": las familias instaladas cuyos caracteres miden
// todos lo mismo. Un doble clic hace de una de ellas la fuente ASCII.

#include "core/FuenteAscii.hpp" // ListarFuentesFijas

#include <QDialog>

namespace zentipo {

class frmFonts : public QDialog {
    Q_OBJECT
public:
    explicit frmFonts(QWidget* padre = nullptr);

signals:
    void FamiliaElegida(const QString& familia);
};

} // namespace zentipo
