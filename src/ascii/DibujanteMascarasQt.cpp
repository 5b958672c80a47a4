#include "ascii/DibujanteMascarasQt.hpp"

#include "ascii/DibujanteGlifosQt.hpp"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace zentipo {

namespace {

QFont Suavizada(QFont f)
{
    // Cobertura en gris: el suavizado por subpíxeles daría tres máscaras.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

} // namespace

// La fuente ASCII por defecto es de 6 puntos: su celda, de unos 5 × 9
// píxeles, deja pocas formas que distinguir, y a ese tamaño el suavizado
// emborrona casi todo. El ajuste se hace con la misma fuente a un tamaño en
// píxeles de celda cercana a 16 de alto (la de una terminal corriente); lo
// que se compara son formas, y la forma de un glifo casi no cambia con el
// tamaño. La rejilla, en cambio, conserva la proporción de la celda de
// verdad (CeldaFuente), que es donde se ve el arte.
DibujanteMascarasQt::DibujanteMascarasQt(const QFont& fuente, int alto)
    : fuente_(Suavizada(fuente)), original_(fuente)
{
    if (alto > 0) {
        int mejor = 0, distancia = 0;
        for (int px = 4; px <= 4 * alto; ++px) {
            QFont f = fuente_;
            f.setPixelSize(px);
            const int d = std::abs(QFontMetrics(f).height() - alto);
            if (mejor == 0 || d < distancia) {
                mejor = px;
                distancia = d;
            }
            if (QFontMetrics(f).height() > alto)
                break;
        }
        fuente_.setPixelSize(mejor);
    }
    const QFontMetrics m(fuente_);
    ancho_ = m.horizontalAdvance(QLatin1Char('M'));
    alto_ = m.height();
    ascenso_ = m.ascent();
    cruda_ = QRawFont::fromFont(fuente_);
}

std::pair<int, int> DibujanteMascarasQt::TamanoCelda()
{
    return {ancho_, alto_};
}

std::pair<int, int> DibujanteMascarasQt::CeldaFuente()
{
    // La misma medida que la tabla de densidades, para que la rejilla tenga
    // las filas de las otras conversiones.
    DibujanteGlifosQt medida(original_);
    return medida.TamanoCelda();
}

bool DibujanteMascarasQt::Tiene(char32_t c)
{
    return cruda_.isValid() && cruda_.supportsCharacter(c);
}

void DibujanteMascarasQt::Dibujar(char32_t c, std::uint8_t* cobertura)
{
    if (ancho_ <= 0 || alto_ <= 0)
        return;
    QImage img(ancho_, alto_, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(fuente_);
        p.setPen(Qt::black);
        p.drawText(QPoint(0, ascenso_), QString::fromUcs4(&c, 1));
    }
    for (int y = 0; y < alto_; ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < ancho_; ++x)
            cobertura[static_cast<std::size_t>(y) * ancho_ + x] = static_cast<std::uint8_t>(255 - qGray(fila[x]));
    }
}

} // namespace zentipo
