/*
 * Shows the image taken at construction inside a frame that fills the dialog. Every resize,
 * including the first, goes through Colocar, which decides for each axis on its own whether to
 * centre the image or show a scroll bar. The scroll handlers then move the view within the frame,
 * which clips it.
 */
#include "app/frmImagePreview.hpp"

#include "core/Desplazamiento.hpp"
#include "core/Redondeo.hpp"
#include "app/VistaImagen.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace zentipo {

namespace {
constexpr int MaximoBarra = 1000;
}

frmImagePreview::frmImagePreview(const ImagenTrabajo& imagen, QWidget* padre)
    : QDialog(padre), copia_(imagen.CopiaActual())
{
    setObjectName(QStringLiteral("frmImagePreview"));
    setWindowTitle(QStringLiteral("Imagen a tratar"));
    picMarco_ = new QWidget(this);
    picMarco_->setObjectName(QStringLiteral("picMarco"));
    picMarco_->setAutoFillBackground(true);
    picMarco_->setBackgroundRole(QPalette::Dark);
    picFull_ = new VistaImagen(picMarco_);
    picFull_->setObjectName(QStringLiteral("picFull"));
    // The view gets a bare pointer while copia_ keeps the pixels alive; a null copy gives a view
    // of size zero.
    picFull_->PonerFuente([this]() { return copia_.get(); });
    HScroll1_ = new QScrollBar(Qt::Horizontal, this);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    VScroll1_ = new QScrollBar(Qt::Vertical, this);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* b : {HScroll1_, VScroll1_}) {
        b->setRange(0, MaximoBarra);
        b->setPageStep(100);
        b->setSingleStep(10);
    }
    connect(HScroll1_, &QScrollBar::valueChanged, this, &frmImagePreview::DesplazarHorizontal);
    connect(VScroll1_, &QScrollBar::valueChanged, this, &frmImagePreview::DesplazarVertical);
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
}

void frmImagePreview::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Colocar();
}

void frmImagePreview::Colocar()
{
    const int W = width();
    const int H = height();
    const int grosorV = VScroll1_->sizeHint().width();
    const int grosorH = HScroll1_->sizeHint().height();
    // The horizontal bar stops short by the vertical bar's thickness, leaving the corner to the
    // vertical one.
    HScroll1_->setGeometry(0, H - grosorH, W - grosorV, grosorH);
    VScroll1_->setGeometry(W - grosorV, 0, grosorV, H);
    picMarco_->setGeometry(0, 0, W, H);
    // The view must take the image's size before it is positioned below.
    picFull_->Refrescar();
    const int ancho = copia_ ? copia_->Ancho() : 0;
    const int alto = copia_ ? copia_->Alto() : 0;
    // Las comparaciones son estrictas: una imagen que cabe justo se centra.
    const bool barraV = H - grosorH < alto;
    // Showing a bar emits no valueChanged, so the handler is called directly; this also reapplies
    // the current scroll fraction after a resize.
    VScroll1_->setVisible(barraV);
    if (barraV)
        DesplazarVertical();
    else
        picFull_->move(picFull_->x(), static_cast<int>(RedondearPar(H / 2.0 - alto / 2.0)));
    // The vertical bar's thickness is subtracted even when that bar is hidden. With W = 1000 and a
    // thickness of 16, a 984-wide image is centred at x = 500 - 492 = 8, while a 985-wide one gets
    // a bar.
    const bool barraH = W - grosorV < ancho;
    HScroll1_->setVisible(barraH);
    if (barraH)
        DesplazarHorizontal();
    else
        picFull_->move(static_cast<int>(RedondearPar(W / 2.0 - ancho / 2.0)), picFull_->y());
    // The frame covers the whole dialog, so the bars have to stay above it.
    HScroll1_->raise();
    VScroll1_->raise();
}

void frmImagePreview::DesplazarHorizontal()
{
    const int ancho = copia_ ? copia_->Ancho() : 0;
    picFull_->move(PosicionDesplazada(ancho, HScroll1_->value(), HScroll1_->maximum(), DesplazamientoHorizontal),
                   picFull_->y());
}

void frmImagePreview::DesplazarVertical()
{
    const int alto = copia_ ? copia_->Alto() : 0;
    picFull_->move(picFull_->x(),
                   PosicionDesplazada(alto, VScroll1_->value(), VScroll1_->maximum(), DesplazamientoVertical));
}

} // namespace zentipo
