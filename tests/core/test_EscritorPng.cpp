#include "core/EscritorPng.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <random>

namespace zentipo {

// Una franja, varias y la última corta, y una fila más ancha que una franja:
// el PNG se lee con el lector de Qt y da los mismos píxeles.
TEST(EscritorPng, LoLeeQtConLosMismosPixeles)
{
    const std::pair<int, int> tamanos[] = {{1, 1}, {7, 3}, {1000, 1101}, {70000, 3}};
    std::mt19937 azar(5);
    for (const auto& [w, h] : tamanos) {
        ImagenBGRA img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.PonerPixel(x, y, (x / 5 + y / 11) % 3 ? static_cast<Color>(azar() & 0xFFFFFF) : Blanco);
        const QByteArray png = CodificarPng(img);
        EXPECT_EQ(png, CodificarPng(img)) << "los mismos bytes cada vez";
        const QImage q = QImage::fromData(png, "png");
        ASSERT_EQ(q.size(), QSize(w, h)) << w << 'x' << h;
        bool iguales = true;
        for (int y = 0; y < h && iguales; ++y)
            for (int x = 0; x < w && iguales; ++x) {
                const QRgb p = q.pixel(x, y);
                iguales = img.Pixel(x, y) == RGB(qRed(p), qGreen(p), qBlue(p));
            }
        EXPECT_TRUE(iguales) << w << 'x' << h;
    }
    EXPECT_TRUE(CodificarPng(ImagenBGRA()).isEmpty());
}

} // namespace zentipo
