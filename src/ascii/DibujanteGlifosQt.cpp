#include "ascii/DibujanteGlifosQt.hpp"

#include "core/CargadorImagenes.hpp"
#include "core/Win1252.hpp"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

namespace zentipo {

namespace {

int PuntosPorMetroPantalla()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const double ppp = pantalla ? pantalla->logicalDotsPerInchY() : 96.0;
    return qRound(ppp / 0.0254);
}

// Una imagen de Qt que escribe sobre los píxeles de la celda, con la
// resolución de la pantalla para que la fuente tenga allí su tamaño real.
QImage Lienzo(std::uint8_t* datos, int w, int h, int puntosPorMetro)
{
    QImage img(datos, w, h, w * 4, QImage::Format_RGB32);
    img.setDotsPerMeterX(puntosPorMetro);
    img.setDotsPerMeterY(puntosPorMetro);
    return img;
}

} // namespace

DibujanteGlifosQt::DibujanteGlifosQt(const QFont& fuente) : fuente_(fuente), puntosPorMetro_(PuntosPorMetroPantalla())
{
    // Sin suavizado, como el texto pequeño de Windows: con él, a 6 puntos casi
    // ningún píxel queda negro del todo y el modo negativo no distingue nada.
    fuente_.setStyleStrategy(QFont::StyleStrategy(fuente_.styleStrategy() | QFont::NoAntialias));
}

std::pair<int, int> DibujanteGlifosQt::TamanoCelda()
{
    std::uint8_t pixel[4] = {};
    QImage referencia = Lienzo(pixel, 1, 1, puntosPorMetro_);
    const QFontMetrics medidas(fuente_, &referencia);
    return {medidas.horizontalAdvance(QStringLiteral("A")), medidas.height()};
}

void DibujanteGlifosQt::Dibujar(unsigned char codigo, ImagenBGRA& celda)
{
    QImage img = Lienzo(celda.Datos(), celda.Ancho(), celda.Alto(), puntosPorMetro_);
    QPainter p(&img);
    p.setFont(fuente_);
    p.setPen(Qt::black);
    const QFontMetrics medidas(fuente_, &img);
    p.drawText(QPoint(0, medidas.ascent()), QString(QChar(static_cast<char16_t>(CaracterWin1252(codigo)))));
}

} // namespace zentipo
