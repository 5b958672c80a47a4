/*
 * Fills geometric characters with rectangles on top of the text already painted. paintEvent walks
 * the blocks in view, takes the format ranges that carry TintaGeometrica, asks CajasGeometricas
 * for the boxes of each character and fills them. That property is the only link with the code
 * that marks the ranges.
 */
#include "ascii/AreaAscii.hpp"

#include "ascii/ColoresAreaAscii.hpp"
#include "core/GlifosGeometricos.hpp"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace zentipo {

AreaAscii::AreaAscii(QWidget* padre) : QPlainTextEdit(padre) {}

void AreaAscii::paintEvent(QPaintEvent* e)
{
    QPlainTextEdit::paintEvent(e);
    // The painter opens on the viewport, where the text is drawn, once the base class has finished
    // painting there.
    QPainter p(viewport());
    const QPointF origen = contentOffset();
    const QTextCursor cursor = textCursor();
    const int desdeSel = cursor.selectionStart(), hastaSel = cursor.selectionEnd();
    const QColor texto = palette().color(QPalette::Text);
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF caja = blockBoundingGeometry(b).translated(origen);
        if (caja.top() > e->rect().bottom())
            break;
        const QTextLayout* maqueta = b.layout();
        if (!b.isVisible() || !maqueta || maqueta->lineCount() == 0)
            continue;
        const QString t = b.text();
        // Only the first line of the layout is used, so each row of art must fit without wrapping.
        const QTextLine linea = maqueta->lineAt(0);
        const QPointF arriba = caja.topLeft() + maqueta->position();
        // Both edges are rounded and then subtracted. Rows 16.5 high starting at 0 take 0 to 17
        // and 17 to 33, with no gap between them.
        const int y0 = qRound(arriba.y() + linea.y());
        const int alto = qRound(arriba.y() + linea.y() + linea.height()) - y0;
        // Solo lo que el resaltador ha marcado: sin él, el glifo se ve tal cual.
        for (const QTextLayout::FormatRange& r : maqueta->formats()) {
            if (!r.format.hasProperty(TintaGeometrica))
                continue;
            const QColor suya = r.format.property(TintaGeometrica).value<QColor>();
            for (int i = r.start; i < r.start + r.length && i < t.size();) {
                // Characters beyond U+FFFF take two QChar, and both must be consumed together.
                const bool par = i + 1 < t.size() && t[i].isHighSurrogate() && t[i + 1].isLowSurrogate();
                const char32_t c = par ? QChar::surrogateToUcs4(t[i], t[i + 1]) : t[i].unicode();
                const int largo = par ? 2 : 1;
                const int x0 = qRound(arriba.x() + linea.cursorToX(i));
                const int ancho = qRound(arriba.x() + linea.cursorToX(i + largo)) - x0;
                // The selection counts from the start of the document, hence b.position(); its end
                // is exclusive.
                const bool elegido = b.position() + i >= desdeSel && b.position() + i < hastaSel;
                if (elegido)
                    p.fillRect(QRect(x0, y0, ancho, alto), palette().color(QPalette::Highlight));
                const QColor tinta =
                    elegido ? palette().color(QPalette::HighlightedText) : (suya.isValid() ? suya : texto);
                for (const CajaCelda& k : CajasGeometricas(c, ancho, alto)) {
                    // En píxeles enteros: dos cajas que se tocan no dejan raya.
                    const int kx0 = x0 + static_cast<int>(std::lround(k.x0)), kx1 = x0 + static_cast<int>(std::lround(k.x1));
                    const int ky0 = y0 + static_cast<int>(std::lround(k.y0)), ky1 = y0 + static_cast<int>(std::lround(k.y1));
                    p.fillRect(QRect(kx0, ky0, kx1 - kx0, ky1 - ky0), tinta);
                }
                i += largo;
            }
        }
    }
}

} // namespace zentipo
