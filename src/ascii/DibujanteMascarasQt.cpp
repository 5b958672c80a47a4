#include "ascii/DibujanteMascarasQt.hpp"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace zentipo {

DibujanteMascarasQt::DibujanteMascarasQt(const QFont& fuente) : fuente_(fuente), cruda_(QRawFont::fromFont(fuente))
{
}

std::pair<int, int> DibujanteMascarasQt::TamanoCelda()
{
    const QFontMetrics m(fuente_);
    return {m.horizontalAdvance(QLatin1Char('M')), m.height()};
}

bool DibujanteMascarasQt::Tiene(char32_t c)
{
    return cruda_.isValid() && cruda_.supportsCharacter(static_cast<char32_t>(c));
}

void DibujanteMascarasQt::Dibujar(char32_t c, std::uint8_t* cobertura)
{
    const auto [w, h] = TamanoCelda();
    if (w <= 0 || h <= 0)
        return;
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(fuente_);
        p.setPen(Qt::black);
        const QFontMetrics m(fuente_);
        p.drawText(QPoint(0, m.ascent()), QString::fromUcs4(&c, 1));
    }
    for (int y = 0; y < h; ++y) {
        const uchar* fila = img.constScanLine(y);
        for (int x = 0; x < w; ++x)
            cobertura[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(255 - fila[x]);
    }
}

} // namespace zentipo
