/*
 * Checks the pixel buffer's colour order, its behaviour outside the edges, the independence of
 * copies and the limit on size.
 */
#include "core/ImagenBGRA.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zentipo {

TEST(ImagenBGRA, PixelesComoColoresYFueraMenosUno)
{
    ImagenBGRA img(3, 2, RGB(1, 2, 3));
    EXPECT_EQ(img.Pixel(0, 0), RGB(1, 2, 3));
    img.PonerPixel(2, 1, RGB(200, 100, 50));
    EXPECT_EQ(img.Pixel(2, 1), RGB(200, 100, 50));
    // Orden en memoria: azul, verde, rojo y el byte sin uso.
    const auto* p = img.Fila(1) + 2 * 4;
    EXPECT_EQ(p[0], 50);
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[2], 200);
    EXPECT_EQ(p[3], 255);
    // One step past each edge: x runs from 0 to 2 and y from 0 to 1.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}})
        EXPECT_EQ(img.Pixel(x, y), -1);
    img.PonerPixel(5, 5, 0); // fuera: no hace nada
}

TEST(ImagenBGRA, LaCopiaEsIndependiente)
{
    ImagenBGRA a(2, 2, Blanco);
    ImagenBGRA b = a;
    b.PonerPixel(0, 0, Negro);
    EXPECT_EQ(a.Pixel(0, 0), Blanco);
    EXPECT_FALSE(a == b);
}

TEST(ImagenBGRA, NoReservaMasDelLimite)
{
    // At 4 bytes a pixel this would be 40,000 million bytes; zero width, by contrast, gives an
    // empty image and no exception.
    EXPECT_THROW(ImagenBGRA(100000, 100000), std::length_error);
    EXPECT_THROW(ImagenBGRA(-1, 5), std::length_error);
    EXPECT_TRUE(ImagenBGRA(0, 7).Vacia());
}

} // namespace zentipo
