// Cómo se ve el lienzo en su visor: las barras, la ampliación y la rueda.

#include "core/Desplazamiento.hpp"
#include "editor/frmEditor.hpp"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zentipo {

namespace {

// Los máximos de las barras con el tamaño por omisión salen de restar 1000
// al alto del lienzo (la horizontal) y al ancho (la vertical): quedan
// negativos y la barra va de 0 hacia ellos. La posición solo usa la fracción v / m.
constexpr int MaximoHScroll = AltoLienzoEditor - 1000;
constexpr int MaximoVScroll = AnchoLienzoEditor - 1000;

// Las ampliaciones del lienzo, de la más pequeña a la más grande.
constexpr double Zooms[] = {0.5, 0.75, 1, 1.5, 2, 3, 4};

} // namespace

bool frmEditor::DesplazamientoOriginal() const
{
    return capas_.UltimaColumna() == UltimaColumnaRejilla && capas_.UltimaFila() == UltimaFilaRejilla &&
           picDraw_->Zoom() == 1;
}

// Con el tamaño por omisión y sin ampliar, las barras de siempre: de 0 a 100
// y de 0 a 200, con las constantes 320 y 250 y los pasos de 6 y 12 píxeles.
// Con otro tamaño siguen al lienzo: van de 0 a lo que no cabe en el visor.
void frmEditor::AjustarBarras()
{
    const QSignalBlocker h(HScroll1_), v(VScroll1_);
    if (DesplazamientoOriginal()) {
        HScroll1_->setRange(0, -MaximoHScroll);
        VScroll1_->setRange(0, -MaximoVScroll);
        for (QScrollBar* b : {HScroll1_, VScroll1_}) {
            b->setSingleStep(1);
            b->setPageStep(10);
        }
    } else {
        const double z = picDraw_->Zoom();
        HScroll1_->setRange(0, std::max(0, picDraw_->width() - Picture1_->width()));
        VScroll1_->setRange(0, std::max(0, picDraw_->height() - Picture1_->height()));
        HScroll1_->setPageStep(std::max(1, Picture1_->width()));
        VScroll1_->setPageStep(std::max(1, Picture1_->height()));
        HScroll1_->setSingleStep(std::max(1, static_cast<int>(AnchoCeldaEditor * z)));
        VScroll1_->setSingleStep(std::max(1, static_cast<int>(AltoCeldaEditor * z)));
    }
    DesplazarHorizontal();
    DesplazarVertical();
}

void frmEditor::DesplazarHorizontal()
{
    // La barra de Qt va de 0 a -m; el valor del programa, de 0 a m.
    const int x = DesplazamientoOriginal()
                      ? PosicionDesplazada(AnchoLienzoEditor, -HScroll1_->value(), MaximoHScroll, DesplazamientoHorizontal)
                      : -HScroll1_->value();
    picDraw_->move(x, picDraw_->y());
}

void frmEditor::DesplazarVertical()
{
    const int y = DesplazamientoOriginal()
                      ? PosicionDesplazada(AltoLienzoEditor, -VScroll1_->value(), MaximoVScroll, DesplazamientoVertical)
                      : -VScroll1_->value();
    picDraw_->move(picDraw_->x(), y);
}

void frmEditor::PonerZoom(double zoom, std::optional<QPointF> ancla)
{
    zoom = std::clamp(zoom, Zooms[0], Zooms[std::size(Zooms) - 1]);
    if (zoom == picDraw_->Zoom())
        return;
    const QPointF visor = ancla.value_or(QPointF(Picture1_->width() / 2.0, Picture1_->height() / 2.0));
    const QPointF punto = picDraw_->SinAmpliar(visor - QPointF(picDraw_->pos()));
    picDraw_->PonerZoom(zoom);
    const QPointF izquierdaArriba = punto * zoom - visor;
    if (DesplazamientoOriginal()) {
        HScroll1_->setValue(static_cast<int>(std::lround(
            std::clamp(izquierdaArriba.x() / (AnchoLienzoEditor - 320.0), 0.0, 1.0) * HScroll1_->maximum())));
        VScroll1_->setValue(static_cast<int>(std::lround(
            std::clamp(izquierdaArriba.y() / (AltoLienzoEditor - 250.0), 0.0, 1.0) * VScroll1_->maximum())));
    } else {
        HScroll1_->setValue(static_cast<int>(std::lround(izquierdaArriba.x())));
        VScroll1_->setValue(static_cast<int>(std::lround(izquierdaArriba.y())));
    }
    ActualizarEstado();
}

void frmEditor::Acercar(std::optional<QPointF> ancla)
{
    for (const double z : Zooms)
        if (z > picDraw_->Zoom()) {
            PonerZoom(z, ancla);
            return;
        }
}

void frmEditor::Alejar(std::optional<QPointF> ancla)
{
    for (auto i = std::size(Zooms); i-- > 0;)
        if (Zooms[i] < picDraw_->Zoom()) {
            PonerZoom(Zooms[i], ancla);
            return;
        }
}

// Sobre el lienzo o el visor: Ctrl amplía, Mayúsculas va de lado y sin nada
// sube y baja.
void frmEditor::Rueda(QWheelEvent* e)
{
    const int paso = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    e->accept();
    if (paso == 0)
        return;
    // La rueda amplía hacia donde está el puntero.
    const QPointF puntero = Picture1_->mapFromGlobal(e->globalPosition());
    if (e->modifiers() & Qt::ControlModifier)
        paso > 0 ? Acercar(puntero) : Alejar(puntero);
    else if (e->modifiers() & Qt::ShiftModifier)
        HScroll1_->setValue(HScroll1_->value() - paso * HScroll1_->singleStep() * 3 / 120);
    else
        VScroll1_->setValue(VScroll1_->value() - paso * VScroll1_->singleStep() * 3 / 120);
}

} // namespace zentipo
