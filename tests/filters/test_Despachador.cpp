#include "filters/Despachador.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(Despachador, CorreElFiltroYDevuelveLaImagen)
{
    DespachadorFiltros d;
    ImagenBGRA img(3, 2, RGB(10, 20, 30));
    std::vector<int> avisos;
    EXPECT_TRUE(d.Aplicar(2, img, 0, [&](int p) { avisos.push_back(p); })); // negativo
    EXPECT_EQ(img.Pixel(2, 1), RGB(245, 235, 225));
    EXPECT_EQ(avisos.back(), 100);
    EXPECT_EQ(d.Progreso, 100);
    d.Aplicar(2, img, 0);
    EXPECT_EQ(img.Pixel(0, 0), RGB(10, 20, 30));
    // El 28 no es ningún filtro: la imagen no cambia.
    EXPECT_TRUE(d.Aplicar(28, img, 0));
    EXPECT_EQ(img.Pixel(0, 0), RGB(10, 20, 30));
    EXPECT_FALSE(d.FiltroEnCurso());
}

TEST(Despachador, MientrasCorreUnoLosDemasSeDescartan)
{
    DespachadorFiltros d;
    ImagenBGRA img(4, 4, Blanco);
    bool dentro = false;
    d.Aplicar(12, img, 0, [&](int) {
        if (!dentro) {
            dentro = true;
            ImagenBGRA otra(2, 2, Negro);
            EXPECT_FALSE(d.Aplicar(2, otra, 0));
            EXPECT_EQ(otra.Pixel(0, 0), Negro);
        }
    });
    EXPECT_TRUE(dentro);
}

TEST(Despachador, ElMismoAzarRepiteElRuido)
{
    ImagenBGRA a(5, 5, RGB(100, 100, 100)), b = a;
    DespachadorFiltros d1, d2;
    d1.Azar.Sembrar(42);
    d2.Azar.Sembrar(42);
    d1.Aplicar(29, a, 50);
    d2.Aplicar(29, b, 50);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == ImagenBGRA(5, 5, RGB(100, 100, 100)));
}

} // namespace zentipo
