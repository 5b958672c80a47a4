// Elige, para cada uno de los 64 dibujos de un bloque de 2 × 3 píxeles, el
// carácter ASCII cuya tinta se reparte mejor entre los seis trozos de su
// celda (tercios de arriba, medio y abajo; mitades izquierda y derecha).
// Escribe el archivo de la paleta de bloques: registros de cinco líneas con
// CR LF.
//
// Uso: paleta3x2 SALIDA [FAMILIA]

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using Tinta = std::array<double, 6>; // orden: fila a fila, izquierda y derecha

constexpr double Peso = 2.0;

Tinta MedirTinta(const QFont& fuente, QChar c)
{
    const QFontMetrics m(fuente);
    const int w = m.horizontalAdvance(QLatin1Char('M'));
    const int h = m.height();
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(255);
    {
        QPainter p(&img);
        p.setFont(fuente);
        p.setPen(Qt::black);
        p.drawText(QPoint(0, m.ascent()), QString(c));
    }
    Tinta t{};
    std::array<int, 6> n{};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = std::min(2, 3 * y / h) * 2 + (2 * x >= w);
            t[i] += (255 - qGray(img.pixel(x, y))) / 255.0;
            ++n[i];
        }
    for (int i = 0; i < 6; ++i)
        t[i] /= n[i];
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "uso: paleta3x2 SALIDA [FAMILIA]\n");
        return 2;
    }
    QFont fuente(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("DejaVu Sans Mono"));
    fuente.setPixelSize(60);
    fuente.setStyleHint(QFont::TypeWriter);

    std::array<Tinta, 128> tintas{};
    double maximo = 0;
    for (int c = 32; c < 127; ++c) {
        tintas[c] = MedirTinta(fuente, QLatin1Char(char(c)));
        for (double v : tintas[c])
            maximo = std::max(maximo, v);
    }

    QByteArray salida;
    for (int dibujo = 0; dibujo < 64; ++dibujo) {
        std::array<double, 6> objetivo{};
        for (int i = 0; i < 6; ++i)
            objetivo[i] = (dibujo >> (5 - i)) & 1 ? 1.0 : 0.0;
        // Se compara la forma (la tinta de cada trozo respecto al trozo más
        // entintado del propio carácter) y, con menos peso, cuánta tinta hay.
        int mejor = ' ';
        double menor = std::numeric_limits<double>::max();
        double media = 0;
        for (double v : objetivo)
            media += v / 6;
        for (int c = 33; c < 127 && dibujo != 0; ++c) {
            const double propio = *std::max_element(tintas[c].begin(), tintas[c].end());
            double d = 0, tinta = 0;
            for (int i = 0; i < 6; ++i) {
                const double e = objetivo[i] - tintas[c][i] / propio;
                d += e * e;
                tinta += tintas[c][i] / maximo / 6;
            }
            d += Peso * (media - tinta) * (media - tinta) * 6;
            if (d < menor) {
                menor = d;
                mejor = c;
            }
        }
        for (int fila = 0; fila < 3; ++fila) {
            salida += (dibujo >> (5 - 2 * fila)) & 1 ? '@' : '.';
            salida += (dibujo >> (4 - 2 * fila)) & 1 ? '@' : '.';
            salida += "\r\n";
        }
        salida += char(mejor);
        salida += "\r\n\r\n";
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(salida) != salida.size()) {
        fprintf(stderr, "paleta3x2: no se puede escribir %s\n", argv[1]);
        return 1;
    }
    return 0;
}
