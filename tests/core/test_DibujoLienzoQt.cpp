/*
 * Measures a font, draws a small grid to PNG with those measures, reads it back through Qt and
 * compares the centre pixel of chosen cells. The measured cell gives both the expected image size
 * and the sampling points, so it is checked first.
 */
#include "ascii/DibujanteGlifosQt.hpp"
#include "core/DibujoLienzoQt.hpp"
#include "core/FuenteAscii.hpp"

#include <QImage>

#include <gtest/gtest.h>

namespace zentipo {

TEST(DibujoLienzoQt, TamanoYColorEnElCentroDeUnGlifoDenso)
{
    const auto o = MedirFuenteDibujo(QStringLiteral("DejaVu Sans Mono"), 12, RGB(1, 2, 3), RGB(250, 250, 240));
    // La celda es la misma que mide la tabla de densidades.
    DibujanteGlifosQt dibujante(FuenteAscii(QStringLiteral("DejaVu Sans Mono"), 12));
    EXPECT_EQ(std::make_pair(o.AnchoCelda, o.AltoCelda), dibujante.TamanoCelda());
    // With at least 3 pixels, the centre (3 / 2 = 1) stays off the cell's edge.
    ASSERT_GT(o.AnchoCelda, 2);
    ASSERT_GT(o.AltoCelda, 2);

    // Tres columnas, una fila corta y una vacía; el bloque lleno tiñe el centro de su celda.
    Lienzo l;
    l.EnColor = true;
    l.NuevaFila();
    l.Anadir({U'█', RGB(200, 10, 20)});
    l.Anadir({U' ', RGB(0, 255, 0)});
    l.Anadir({U'█', RGB(0, 0, 255)});
    l.NuevaFila();
    l.NuevaFila();
    l.Anadir({U'█', RGB(30, 160, 90)});
    const auto png = PngDeLienzo(l, o);
    ASSERT_TRUE(png) << png.Error();
    const QImage img = QImage::fromData(png.Valor(), "png");
    // The longest row sets the width, and the empty row still takes its height.
    ASSERT_EQ(img.width(), 3 * o.AnchoCelda);
    ASSERT_EQ(img.height(), 3 * o.AltoCelda);
    const auto centro = [&](int c, int f) {
        const QColor q = img.pixelColor(c * o.AnchoCelda + o.AnchoCelda / 2, f * o.AltoCelda + o.AltoCelda / 2);
        return RGB(q.red(), q.green(), q.blue());
    };
    struct Caso {
        int c, f;
        Color color;
    };
    // (1, 1) is in the empty row and (2, 2) lies past the end of the short one: both must show the
    // background.
    const Caso casos[] = {{0, 0, RGB(200, 10, 20)}, {1, 0, RGB(250, 250, 240)}, {2, 0, RGB(0, 0, 255)},
                          {1, 1, RGB(250, 250, 240)}, {0, 2, RGB(30, 160, 90)}, {2, 2, RGB(250, 250, 240)}};
    for (const auto& c : casos)
        EXPECT_EQ(centro(c.c, c.f), c.color) << c.c << ',' << c.f;

    // Without colour, the cell's own red gives way to the text colour.
    l.EnColor = false;
    const QImage mono = QImage::fromData(PngDeLienzo(l, o).Valor(), "png");
    const QColor q = mono.pixelColor(o.AnchoCelda / 2, o.AltoCelda / 2);
    EXPECT_EQ(RGB(q.red(), q.green(), q.blue()), RGB(1, 2, 3));
    EXPECT_FALSE(PngDeLienzo(Lienzo(), o));
}

} // namespace zentipo
