#include "core/Win1252.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(Win1252, LosDoscientosCincuentaYSeisCodigosVanYVuelven)
{
    std::string todos;
    for (int c = 0; c < 256; ++c)
        todos += static_cast<char>(c);
    EXPECT_EQ(Utf8AWin1252(Win1252AUtf8(todos)), todos);
}

TEST(Win1252, CaracteresDelTramo80)
{
    EXPECT_EQ(CaracterWin1252(0x80), U'\u20AC');
    EXPECT_EQ(CaracterWin1252(0x9F), U'\u0178');
    EXPECT_EQ(CaracterWin1252(0x81), U'\u0081'); // sin asignar: el control C1
    EXPECT_EQ(CaracterWin1252(0xF1), U'ñ');
    EXPECT_EQ(CodigoWin1252(U'\u20AC'), 0x80);
    EXPECT_EQ(CodigoWin1252(U'\u0153'), 0x9C);
    EXPECT_EQ(CodigoWin1252(U'\u0100'), -1);
    EXPECT_EQ(CodigoWin1252(U'\u0080'), -1); // ese código es el euro
}

TEST(Win1252, LoQueNoCabeSeSustituye)
{
    EXPECT_EQ(Utf8AWin1252("año €"), "a\xF1o \x80");
    EXPECT_EQ(Utf8AWin1252("\xE2\x88\x9E"), "?"); // infinito
    EXPECT_EQ(Utf8AWin1252("\xFF\xC3"), "??");    // no es UTF-8
    EXPECT_EQ(Utf8AWin1252("\xC0\xAF"), "?");     // forma larga no válida
}

} // namespace zentipo
