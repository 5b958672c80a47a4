// La página 437: los glifos de los archivos de arte ANSI y su vuelta.

#include "core/Cp437.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zentipo {

// The table takes codes from each stretch, among them the glyphs at control codes, ASCII, accented
// letters, shades and blocks, and checks both directions.
TEST(Cp437, GlifosDeCadaTramo)
{
    struct Caso {
        unsigned char codigo;
        char32_t caracter;
    } casos[] = {
        {0x00, U' '},      {0x01, U'\u263A'}, {0x03, U'\u2665'}, {0x0D, U'\u266A'}, {0x1A, U'\u2192'},
        {0x1B, U'\u2190'}, {0x1F, U'\u25BC'}, {0x41, U'A'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'},
        {0x9E, U'\u20A7'}, {0xA4, U'\u00F1'}, {0xB0, U'\u2591'}, {0xB1, U'\u2592'}, {0xB2, U'\u2593'},
        {0xC5, U'\u253C'}, {0xDB, U'\u2588'}, {0xDC, U'\u2584'}, {0xDD, U'\u258C'}, {0xDE, U'\u2590'},
        {0xDF, U'\u2580'}, {0xE1, U'\u00DF'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CaracterCp437(c.codigo), c.caracter) << static_cast<int>(c.codigo);
        // Code 0 is read as a space, but a space goes back to 0x20, so the return trip can't hold
        // for 0.
        if (c.codigo != 0) {
            EXPECT_EQ(CodigoCp437(c.caracter), c.codigo) << static_cast<int>(c.codigo);
        }
    }
}

TEST(Cp437, CadaCodigoTieneSuCaracterYVuelve)
{
    std::set<char32_t> vistos;
    // Starting at 1 leaves 0x20 as the only space; a repeated character would make insert report
    // false.
    for (int i = 1; i < 256; ++i) {
        const char32_t c = CaracterCp437(static_cast<unsigned char>(i));
        EXPECT_TRUE(vistos.insert(c).second) << i;
        EXPECT_EQ(CodigoCp437(c), i) << i;
    }
    EXPECT_EQ(CodigoCp437(U' '), 0x20);
    EXPECT_EQ(CodigoCp437(U'\u20AC'), -1); // el euro no está
    // Code 1 is reached through U+263A, not U+0001.
    EXPECT_EQ(CodigoCp437(U'\u0001'), -1); // los controles no son glifos
    EXPECT_EQ(CodigoCp437(U'\u00C0'), -1);
}

} // namespace zentipo
