#include "core/Modos.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(Modos, IndiceDeCadaNombre)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(IndiceModo(NombresModos[i]), i);
    EXPECT_EQ(NombreModo(Modo::Texto), "AsciiArt -> Texto");
}

TEST(Modos, NombreDesconocidoOConOtrasMayusculasEsCero)
{
    EXPECT_EQ(IndiceModo("WebArt -> copia exacta"), 0);
    EXPECT_EQ(IndiceModo(""), 0);
    EXPECT_EQ(IndiceModo("AsciiArt -> Texto "), 0);
}

} // namespace zentipo
