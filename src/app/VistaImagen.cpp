/*
 * Sizes the widget to the image its source returns and paints it unscaled, asking the source again
 * on each refresh and each paint.
 */
#include "app/VistaImagen.hpp"

#include "core/CargadorImagenes.hpp"

#include <QPaintEvent>
#include <QPainter>

namespace zentipo {

VistaImagen::VistaImagen(QWidget* padre) : QWidget(padre)
{
    // Qt no longer erases the background, so paintEvent must cover the exposed area itself, hence
    // the white fill without an image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VistaImagen::PonerFuente(Fuente fuente)
{
    fuente_ = std::move(fuente);
    Refrescar();
}

void VistaImagen::Refrescar()
{
    const ImagenBGRA* img = fuente_ ? fuente_() : nullptr;
    resize(img ? img->Ancho() : 0, img ? img->Alto() : 0);
    update();
}

void VistaImagen::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const ImagenBGRA* img = fuente_ ? fuente_() : nullptr;
    if (!img || img->Vacia()) {
        p.fillRect(e->rect(), Qt::white);
        return;
    }
    // Solo la parte expuesta: una imagen grande no se recorre entera.
    const QRect r = e->rect().intersected(QRect(0, 0, img->Ancho(), img->Alto()));
    p.drawImage(r.topLeft(), VistaQImage(*img), r);
}

} // namespace zentipo
