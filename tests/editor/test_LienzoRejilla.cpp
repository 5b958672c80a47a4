#include "editor/LienzoRejilla.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(LienzoRejilla, LasCeldasVisiblesConSuCaracter)
{
    Rejilla g;
    g.CargarTexto("a\x80\r\n\r\nz");
    g.PintarCaracter(100, 75, "#");
    g.PintarCaracter(3, 3, "");
    const Lienzo l = LienzoDeRejilla(g);
    ASSERT_EQ(l.Filas(), 75);
    EXPECT_EQ(l.Columnas(), 100);
    EXPECT_FALSE(l.EnColor);
    EXPECT_EQ(l.Fila(0)[0].Caracter, U'a');
    EXPECT_EQ(l.Fila(0)[1].Caracter, U'€');
    EXPECT_EQ(l.Fila(2)[0].Caracter, U'z');
    EXPECT_EQ(l.Fila(2)[2].Caracter, U' '); // vacía: un espacio, y la fila no se corre
    EXPECT_EQ(l.Fila(74)[99].Caracter, U'#');
}

} // namespace zentipo

namespace zentipo {

// Un lienzo de otro tamaño con colores: todas sus celdas y, las que no tienen
// color, con la tinta negra y sin fondo.
TEST(LienzoRejilla, ElTamanoYLosColoresDeLoQueSeVe)
{
    Rejilla g;
    g.CambiarTamano(3, 2);
    g.PintarCaracter(2, 1, "x", {RGB(1, 2, 3), RGB(4, 5, 6)});
    g.PintarCaracter(3, 2, "y", {ColorPorDefecto, RGB(7, 8, 9)});
    const Lienzo l = LienzoDeRejilla(g);
    ASSERT_EQ(l.Filas(), 2);
    EXPECT_EQ(l.Columnas(), 3);
    EXPECT_TRUE(l.EnColor);
    EXPECT_EQ(l.Fila(0)[1], (CeldaLienzo{U'x', RGB(1, 2, 3), RGB(4, 5, 6)}));
    EXPECT_EQ(l.Fila(1)[2], (CeldaLienzo{U'y', Negro, RGB(7, 8, 9)}));
    EXPECT_EQ(l.Fila(0)[0], (CeldaLienzo{U' ', Negro, SinFondo}));
}

} // namespace zentipo
