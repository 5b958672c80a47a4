/*
 * Measures the ASCII font, draws its glyphs as coverage masks and turns a cell grid into the bytes
 * of an export. MedirFuenteDibujo produces the options that the writers and GlifosQt share;
 * BytesDeLienzo reduces the colours and picks the writer, and the PNG path composes the image with
 * GlifosQt before encoding it. Measuring and drawing each read the primary screen's resolution, so
 * glyphs match their cell while that resolution stays the same between both steps.
 */
#include "core/DibujoLienzoQt.hpp"

#include "core/EscritorPng.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <cstring>

namespace zentipo {

namespace {

int PuntosPorMetroPantalla()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const double ppp = pantalla ? pantalla->logicalDotsPerInchY() : 96.0;
    // Dots per inch to dots per metre: 96 / 0.0254 rounds to 3780. Without a screen, 96 is
    // assumed.
    return qRound(ppp / 0.0254);
}

QImage Superficie(int w, int h, int puntosPorMetro)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(puntosPorMetro);
    img.setDotsPerMeterY(puntosPorMetro);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

OpcionesDibujoLienzo MedirFuenteDibujo(const QString& familia, int puntos, Color texto, Color fondo)
{
    OpcionesDibujoLienzo o;
    const QFont f = FuenteAscii(familia, puntos);
    const int ppm = PuntosPorMetroPantalla();
    // Measured against a surface with the density that GlifosQt draws at, so that advance, height
    // and ascent agree with the drawn glyphs.
    QImage referencia = Superficie(1, 1, ppm);
    const QFontMetrics medidas(f, &referencia);
    o.Familia = Utf8DesdeQ(familia);
    const QString usada = QFontInfo(f).family();
    // FamiliaUsada stays empty when Qt resolves to the requested family, ignoring case.
    if (usada.compare(familia, Qt::CaseInsensitive) != 0)
        o.FamiliaUsada = Utf8DesdeQ(usada);
    o.Puntos = puntos;
    // A point is 1/72 inch: 6 points at about 96 dpi are about 8 pixels.
    o.PixelesFuente = f.pointSizeF() * (ppm * 0.0254) / 72.0;
    o.AnchoCelda = medidas.horizontalAdvance(QStringLiteral("A"));
    o.AltoCelda = medidas.height();
    o.Ascenso = medidas.ascent();
    o.ColorTexto = texto;
    o.ColorFondo = fondo;
    return o;
}

GlifosQt::GlifosQt(const OpcionesDibujoLienzo& o)
    : fuente_(FuenteAscii(QDesdeUtf8(o.Familia), o.Puntos)), ancho_(o.AnchoCelda), alto_(o.AltoCelda),
      ascenso_(o.Ascenso), puntosPorMetro_(PuntosPorMetroPantalla())
{
}

const std::vector<std::uint8_t>& GlifosQt::Mascara(char32_t c)
{
    const auto hecha = hechas_.find(c);
    if (hecha != hechas_.end())
        return hecha->second;
    // The entry is created before drawing, so blanks are cached too. References returned earlier
    // stay valid, because an unordered_map doesn't move its elements when it grows.
    auto& m = hechas_[c];
    m.assign(static_cast<std::size_t>(ancho_) * static_cast<std::size_t>(alto_), 0);
    if (ancho_ <= 0 || alto_ <= 0 || c == U' ')
        return m;
    QImage img = Superficie(ancho_, alto_, puntosPorMetro_);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&img);
        p.setFont(fuente_);
        p.setPen(Qt::white);
        const char32_t unidad[1] = {c};
        p.drawText(QPoint(0, ascenso_), QString::fromUcs4(unidad, 1));
    }
    // Sobre un fondo transparente la cobertura es el alfa, sin el suavizado
    // por subpíxeles que Qt usa sobre un fondo opaco.
    for (int y = 0; y < alto_; ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < ancho_; ++x)
            m[static_cast<std::size_t>(y) * ancho_ + x] = static_cast<std::uint8_t>(qAlpha(fila[x]));
    }
    return m;
}

Resultado<QByteArray> PngDeLienzo(const Lienzo& lienzo, const OpcionesDibujoLienzo& o)
{
    using R = Resultado<QByteArray>;
    // Checked before composing, so an oversized drawing is refused without allocating its image.
    if (const std::string motivo = ComprobarTamanoDibujo(lienzo, o); !motivo.empty())
        return R::Fallo(motivo);
    GlifosQt glifos(o);
    return R::Ok(CodificarPng(ComponerLienzo(lienzo, o, glifos)));
}

Resultado<QByteArray> BytesDeLienzo(Lienzo lienzo, FormatoExportacion formato, ProfundidadColor profundidad,
                                    const OpcionesDibujoLienzo& opciones)
{
    using R = Resultado<QByteArray>;
    // The grid arrives by value, so reducing it leaves the caller's colours untouched.
    ReducirColores(lienzo, profundidad);
    switch (formato) {
    case FormatoExportacion::Ans: return R::Ok(QByteArray::fromStdString(EscribirAnsi(lienzo, profundidad)));
    case FormatoExportacion::Html: return R::Ok(QByteArray::fromStdString(EscribirHtml(lienzo, opciones)));
    case FormatoExportacion::Svg: return R::Ok(QByteArray::fromStdString(EscribirSvg(lienzo, opciones)));
    case FormatoExportacion::Png: return PngDeLienzo(lienzo, opciones);
    // Plain text leaves the switch and ends in the failure below.
    case FormatoExportacion::Txt: break;
    }
    return R::Fallo("el texto se guarda con su cabecera");
}

} // namespace zentipo
