#include "editor/PintorRejilla.hpp"

#include "core/FuenteAscii.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zentipo {

namespace {

// Los puntos de la fuente se miden siempre a 96 por pulgada, como las
// celdas: el glifo ocupa lo mismo en cualquier pantalla y en lo exportado.
constexpr int PuntosPorMetro = 3780;

// Celdas (columna o fila) que toca el intervalo [a, b) de píxeles ampliados
// y la de antes: su glifo se sale un poco hacia la derecha y hacia abajo.
std::pair<int, int> Intervalo(double a, double b, double lado, int ultima)
{
    const int primera = std::max(0, static_cast<int>(std::floor(a / lado)));
    const int hasta = std::min(ultima, static_cast<int>(std::ceil(b / lado)));
    return {primera, hasta};
}

// El carácter de la celda en la página del documento.
QString Glifo(const VistaCeldas& rejilla, const CeldaRejilla& k)
{
    const char32_t c = rejilla.CaracterVisto(k);
    return QString::fromUcs4(&c, 1);
}

} // namespace

QImage ImagenLienzo(QSize pixeles, qreal relacion)
{
    QImage imagen(pixeles, QImage::Format_RGB32);
    imagen.setDevicePixelRatio(relacion);
    imagen.setDotsPerMeterX(PuntosPorMetro);
    imagen.setDotsPerMeterY(PuntosPorMetro);
    return imagen;
}

QColor ColorQt(Color c)
{
    return QColor(Rojo(c), Verde(c), Azul(c));
}

QColor TintaVista(const ColoresCelda& colores)
{
    return colores.tinta == ColorPorDefecto ? QColor(Qt::black) : ColorQt(colores.tinta);
}

QColor FondoVista(const ColoresCelda& colores)
{
    return colores.fondo == ColorPorDefecto ? QColor(Qt::white) : ColorQt(colores.fondo);
}

PintorRejilla::PintorRejilla(const QString& nombreFuente) : nombreFuente_(nombreFuente)
{
    PonerZoom(1);
}

void PintorRejilla::PonerZoom(double zoom)
{
    zoom_ = zoom;
    fuente_ = FuenteAscii(nombreFuente_, 10);
    fuente_.setPointSizeF(10 * zoom);
}

void PintorRejilla::Pintar(QImage& imagen, QPoint origen, const VistaCeldas& rejilla, bool lineas,
                           const MarcasLienzo* marcas) const
{
    imagen.setDotsPerMeterX(PuntosPorMetro);
    imagen.setDotsPerMeterY(PuntosPorMetro);
    imagen.fill(Qt::white);
    const double z = zoom_;
    const double ancho = AnchoCeldaEditor * z, alto = AltoCeldaEditor * z;
    const QSizeF logico = QSizeF(imagen.size()) / imagen.devicePixelRatio();
    const QRectF vista(QPointF(origen), logico);
    // La celda (c, r) empieza en el píxel (8·(c−1), 12·(r−1)) del lienzo.
    const auto [c1, c2] = Intervalo(vista.left(), vista.right(), ancho, rejilla.UltimaColumna());
    const auto [r1, r2] = Intervalo(vista.top(), vista.bottom(), alto, rejilla.UltimaFila());

    QPainter g(&imagen);
    g.translate(-QPointF(origen));
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            const Color fondo = rejilla.CeldaEn(c, r).colores.fondo;
            if (fondo != ColorPorDefecto)
                g.fillRect(QRectF((c - 1) * ancho, (r - 1) * alto, ancho, alto), ColorQt(fondo));
        }
    if (lineas) {
        // Las líneas de siempre: x = 8·i para i de 0 a la última columna + 1,
        // y = 12·j, a lo largo de todo el lienzo; las del borde caen fuera.
        const double anchoLienzo = rejilla.UltimaColumna() * ancho, altoLienzo = rejilla.UltimaFila() * alto;
        g.setPen(QPen(ColorQt(ColorLineasRejilla), 0, Qt::SolidLine));
        for (int i = std::max(0, c1 - 1); i <= std::min(rejilla.UltimaColumna() + 1, c2 + 1); ++i)
            g.drawLine(QLineF(i * ancho, std::max(0.0, vista.top()), i * ancho, std::min(altoLienzo, vista.bottom())));
        for (int j = std::max(0, r1 - 1); j <= std::min(rejilla.UltimaFila() + 1, r2 + 1); ++j)
            g.drawLine(QLineF(std::max(0.0, vista.left()), j * alto, std::min(anchoLienzo, vista.right()), j * alto));
    }
    g.setFont(fuente_);
    const double ascenso = QFontMetricsF(fuente_, &imagen).ascent();
    QColor tinta(Qt::black);
    g.setPen(tinta);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            const CeldaRejilla& k = rejilla.CeldaEn(c, r);
            if (k.vacia || k.caracter == ' ')
                continue;
            const QColor t = TintaVista(k.colores);
            if (t != tinta) {
                tinta = t;
                g.setPen(tinta);
            }
            g.drawText(QPointF((c - 1) * ancho, (r - 1) * alto + ascenso), Glifo(rejilla, k));
        }
    g.end();
    if (marcas)
        PintarMarcas(imagen, origen, rejilla, *marcas);
}

void PintorRejilla::PintarMarcas(QImage& imagen, QPoint origen, const VistaCeldas& rejilla,
                                 const MarcasLienzo& marcas) const
{
    const double z = zoom_;
    const double ancho = AnchoCeldaEditor * z, alto = AltoCeldaEditor * z;
    const qreal d = imagen.devicePixelRatio();
    auto Rect = [&](const ZonaCeldas& zona) {
        return QRectF((zona.c1 - 1) * ancho, (zona.r1 - 1) * alto, zona.Columnas() * ancho, zona.Filas() * alto);
    };
    {
        QPainter g(&imagen);
        g.translate(-QPointF(origen));
        if (!marcas.seleccion.Vacia()) {
            ZonaCeldas donde = marcas.seleccion;
            if (marcas.desplazamiento) {
                // Lo que se lleva el ratón, sobre lo que hay, en su sitio nuevo.
                const Celda dd = *marcas.desplazamiento;
                donde = {donde.c1 + dd.c, donde.r1 + dd.r, donde.c2 + dd.c, donde.r2 + dd.r};
                g.setFont(fuente_);
                const double ascenso = QFontMetricsF(fuente_, &imagen).ascent();
                for (int r = marcas.seleccion.r1; r <= marcas.seleccion.r2; ++r)
                    for (int c = marcas.seleccion.c1; c <= marcas.seleccion.c2; ++c) {
                        const CeldaRejilla& k = rejilla.CeldaEn(c, r);
                        const QRectF celda((c + dd.c - 1) * ancho, (r + dd.r - 1) * alto, ancho, alto);
                        g.fillRect(celda, FondoVista(k.colores));
                        if (!k.vacia && k.caracter != ' ') {
                            g.setPen(TintaVista(k.colores));
                            g.drawText(QPointF(celda.left(), celda.top() + ascenso), Glifo(rejilla, k));
                        }
                    }
            }
            const QRectF zona = Rect(donde);
            g.fillRect(zona, QColor(40, 110, 220, 40));
            QPen pen(QColor(20, 80, 200), 0, Qt::DashLine);
            g.setPen(pen);
            g.setBrush(Qt::NoBrush);
            g.drawRect(zona.adjusted(0, 0, -1 / d, -1 / d));
        }
        if (marcas.cursor) {
            const QRectF celda((marcas.cursor->c - 1) * ancho, (marcas.cursor->r - 1) * alto, ancho, alto);
            g.fillRect(celda, QColor(230, 120, 20, 50));
            g.fillRect(QRectF(celda.left(), celda.top(), std::max(2.0 / d, z * 1.5), alto), QColor(200, 90, 0));
        }
    }
    // La banda invierte los píxeles de su contorno discontinuo: cada píxel
    // del lienzo es un cuadrado de zoom × zoom en la pantalla.
    const QRect todo(QPoint(0, 0), imagen.size());
    for (const auto& [a, b] : marcas.bandas)
        for (const PuntoLienzo& p : PixelesBanda(a, b)) {
            const QRect cuadro(QPoint(static_cast<int>(std::floor((p.x * z - origen.x()) * d)),
                                      static_cast<int>(std::floor((p.y * z - origen.y()) * d))),
                               QPoint(static_cast<int>(std::ceil(((p.x + 1) * z - origen.x()) * d)) - 1,
                                      static_cast<int>(std::ceil(((p.y + 1) * z - origen.y()) * d)) - 1));
            const QRect dentro = cuadro.intersected(todo);
            for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
                auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
                for (int x = dentro.left(); x <= dentro.right(); ++x)
                    fila[x] ^= 0x00FFFFFF;
            }
        }
}

} // namespace zentipo
