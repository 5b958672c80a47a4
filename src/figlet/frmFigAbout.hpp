#pragma once
// "Información sobre la fuente": el comentario de la fuente cargada.

#include <QDialog>

namespace zentipo {

class frmFigAbout : public QDialog {
    Q_OBJECT
public:
    // El comentario en Windows-1252, cada línea precedida de CR LF.
    frmFigAbout(const std::string& comentario, QWidget* padre = nullptr);
};

} // namespace zentipo
