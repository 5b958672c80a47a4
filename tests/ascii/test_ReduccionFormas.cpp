/*
 * Checks that reducing an image averages the source area each new pixel covers, that the result is
 * the same with one thread as with several, and that the intermediate size keeps the proportions
 * under a limit. The black and white stripes make the expected averages easy to work out by hand.
 */
#include "ascii/ReduccionFormas.hpp"

#include "core/HilosTrabajo.hpp"

#include <gtest/gtest.h>

using namespace zentipo;

namespace {

// Franjas verticales de 1 px: negra, blanca, negra, blanca…
ImagenBGRA Franjas(int ancho, int alto)
{
    ImagenBGRA img(ancho, alto, Negro);
    for (int y = 0; y < alto; ++y)
        for (int x = 1; x < ancho; x += 2)
            img.PonerPixel(x, y, Blanco);
    return img;
}

} // namespace

TEST(ReduccionFormas, MediaDeLasAreas)
{
    struct Caso {
        int Ancho, Alto;
        int X, Y;
        Color Esperado;
    };
    // De 8 × 4 franjas: a la mitad, cada píxel cubre una negra y una blanca
    // (128 con la media redondeada); a tres, el primero cubre 2⅔ píxeles, uno blanco (96).
    const Caso casos[] = {
        {4, 2, 0, 0, RGB(128, 128, 128)},
        {1, 1, 0, 0, RGB(128, 128, 128)},
        {3, 4, 0, 0, RGB(96, 96, 96)},
        {8, 4, 1, 3, Blanco},
        {16, 4, 0, 0, Negro},
    };
    const ImagenBGRA origen = Franjas(8, 4);
    for (const Caso& c : casos) {
        // At 8 × 4 nothing is averaged, so column 1 stays white; at 16 × 4 pixel 0 covers half of
        // black column 0.
        const ImagenBGRA r = ReducirMedia(origen, c.Ancho, c.Alto);
        ASSERT_EQ(r.Ancho(), c.Ancho);
        ASSERT_EQ(r.Alto(), c.Alto);
        EXPECT_EQ(r.Pixel(c.X, c.Y), c.Esperado) << c.Ancho << "×" << c.Alto;
    }
}

TEST(ReduccionFormas, IgualConUnoOVariosHilos)
{
    ImagenBGRA origen(997, 1301, Negro);
    for (int y = 0; y < origen.Alto(); ++y)
        for (int x = 0; x < origen.Ancho(); ++x)
            origen.PonerPixel(x, y, RGB(x * 7 % 256, y * 3 % 256, (x ^ y) % 256));
    const ImagenBGRA varios = ReducirMedia(origen, 301, 517);
    // It lives until the end of the test, so the reduction with several threads has to come before
    // it.
    TrabajoDeUnHilo solo;
    const ImagenBGRA uno = ReducirMedia(origen, 301, 517);
    ASSERT_EQ(uno.Ancho(), varios.Ancho());
    for (int y = 0; y < uno.Alto(); ++y)
        for (int x = 0; x < uno.Ancho(); ++x)
            ASSERT_EQ(uno.Pixel(x, y), varios.Pixel(x, y)) << x << "," << y;
}

TEST(ReduccionFormas, TamanoIntermedio)
{
    EXPECT_EQ(TamanoIntermedio(6000, 4000, 2048).Ancho, 2048);
    // 4000 × 2048 / 6000 = 1365.33, which gives 1365.
    EXPECT_EQ(TamanoIntermedio(6000, 4000, 2048).Alto, 1365);
    EXPECT_EQ(TamanoIntermedio(800, 600, 2048).Ancho, 800); // nunca amplía
}
