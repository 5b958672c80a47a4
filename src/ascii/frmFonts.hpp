#pragma once
// "Fuentes de tamaño fijo": las familias instaladas cuyos caracteres miden
// todos lo mismo. Un doble clic hace de una de ellas la fuente ASCII.

#include <QDialog>
#include <QStringList>

namespace zentipo {

// Las familias de ancho fijo, por orden alfabético. Cuenta como de ancho fijo
// la que lo dice de sí misma y también la que, sin decirlo, da el mismo
// avance a todos los caracteres de una muestra.
QStringList ListarFuentesFijas();

class frmFonts : public QDialog {
    Q_OBJECT
public:
    explicit frmFonts(QWidget* padre = nullptr);

signals:
    void FamiliaElegida(const QString& familia);
};

} // namespace zentipo
