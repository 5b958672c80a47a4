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
