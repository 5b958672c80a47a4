/*
 * Paints text art into an image on a grid of font cells. CeldaDibujo sets the cell size, and
 * DibujarArte fills the background, splits the text at each CR LF and draws every line whole or in
 * runs of one color. The image returned shares the pixels of the QImage instead of copying them.
 */
#include "anim/DibujoArte.hpp"

#include "core/TextoQt.hpp"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace zentipo {

namespace {

QColor AQColor(Color c)
{
    return QColor(Rojo(c), Verde(c), Azul(c));
}

} // namespace

std::pair<int, int> CeldaDibujo(const QFont& fuente)
{
    const QFontMetrics m(fuente);
    // At least 1 × 1, so that the canvas never has an empty side.
    return {std::max(1, m.horizontalAdvance(QLatin1Char('M'))), std::max(1, m.height())};
}

ImagenBGRA DibujarArte(std::string_view arte, const QFont& fuente, int columnas, int filas, const PinturaArte& pintura)
{
    const auto [ancho, alto] = CeldaDibujo(fuente);
    auto lienzo = std::make_shared<QImage>(std::max(1, columnas) * ancho, std::max(1, filas) * alto,
                                           QImage::Format_RGB32);
    lienzo->fill(AQColor(pintura.Fondo));
    {
        // The inner block ends the painter before the pixels are handed over.
        QPainter p(lienzo.get());
        p.setFont(fuente);
        p.setPen(AQColor(pintura.Texto));
        // drawText places text by its baseline, not by its top.
        const int base = QFontMetrics(fuente).ascent();
        std::size_t inicio = 0;
        for (int fila = 0; fila < filas && inicio <= arte.size(); ++fila) {
            // With no further CR LF the line runs to the end of the text, and inicio then passes
            // the size and stops the loop.
            const std::size_t fin = std::min(arte.find("\r\n", inicio), arte.size());
            const std::string_view linea = arte.substr(inicio, std::min<std::size_t>(fin - inicio, columnas));
            const int y = fila * alto + base;
            if (!pintura.Celda) {
                p.drawText(QPoint(0, y), QDesdeWin1252(linea));
            } else {
                // Tramos de un mismo color, cada uno desde su columna.
                for (std::size_t c = 0; c < linea.size();) {
                    // Colors red, red, blue give two calls: two characters at column 0 and one at
                    // column 2.
                    const Color color = pintura.Celda(fila, static_cast<int>(c));
                    std::size_t d = c + 1;
                    while (d < linea.size() && pintura.Celda(fila, static_cast<int>(d)) == color)
                        ++d;
                    p.setPen(AQColor(color));
                    p.drawText(QPoint(static_cast<int>(c) * ancho, y), QDesdeWin1252(linea.substr(c, d - c)));
                    c = d;
                }
            }
            inicio = fin + 2;
        }
    }
    // RGB32 con el cuarto byte a 255: ya es BGRA en memoria.
    return ImagenBGRA::Adoptar(lienzo->width(), lienzo->height(), lienzo, lienzo->bits());
}

} // namespace zentipo
