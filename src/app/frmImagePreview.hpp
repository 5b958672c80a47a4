#pragma once
// "Imagen a tratar": la imagen de trabajo a su tamaño natural, tan grande como
// deja la pantalla, con barras si no cabe y centrada si sobra sitio.

#include "core/ImagenTrabajo.hpp"

#include <QDialog>

class QScrollBar;

namespace zentipo {

class VistaImagen;

class frmImagePreview : public QDialog {
    Q_OBJECT
public:
    frmImagePreview(const ImagenTrabajo& imagen, QWidget* padre = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Colocar();
    void DesplazarHorizontal();
    void DesplazarVertical();

    Imagen copia_;
    QWidget* picMarco_;
    VistaImagen* picFull_;
    QScrollBar* HScroll1_;
    QScrollBar* VScroll1_;
};

} // namespace zentipo
