/*
 * Checks the mapping from RGB colours to the xterm palettes of 256 and 16 entries, and the choice
 * of colour depth that decides which palette applies. Cercano is a slow exhaustive search built on
 * Distancia and ColorXterm, and serves as the reference for IndiceXterm256 and IndiceXterm16.
 * ColorXterm is therefore pinned first against fixed values, since an error there would spoil the
 * reference as well. The last test runs whole cells of a Lienzo through ReducirColores.
 */
#include "core/ColoresTerminal.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

// Squared distance without the root, which keeps the same order and stays in exact integers, so
// ties are real ties; the maximum, 3 * 255 * 255 = 195075, fits in an int.
int Distancia(Color a, Color b)
{
    const int r = Rojo(a) - Rojo(b), g = Verde(a) - Verde(b), z = Azul(a) - Azul(b);
    return r * r + g * g + z * z;
}

// La regla tal cual: el primero de menor distancia en el intervalo.
int Cercano(Color c, int desde, int hasta)
{
    int mejor = desde;
    for (int i = desde + 1; i <= hasta; ++i)
        if (Distancia(c, ColorXterm(i)) < Distancia(c, ColorXterm(mejor)))
            mejor = i;
    return mejor;
}

} // namespace

TEST(ColoresTerminal, Paleta)
{
    struct Caso {
        int indice;
        Color color;
    };
    // Cube entries follow 16 + 36r + 6g + b with levels 0 to 5, so 52 is r = 1, level 95. Greys
    // follow 8 + 10 * (i - 232), so 255 gives 238.
    const Caso casos[] = {{0, RGB(0, 0, 0)},     {4, RGB(0, 0, 238)},      {7, RGB(229, 229, 229)},
                          {8, RGB(127, 127, 127)}, {12, RGB(92, 92, 255)}, {15, RGB(255, 255, 255)},
                          {16, RGB(0, 0, 0)},    {17, RGB(0, 0, 95)},      {52, RGB(95, 0, 0)},
                          {231, RGB(255, 255, 255)}, {232, RGB(8, 8, 8)},  {255, RGB(238, 238, 238)}};
    for (const auto& c : casos)
        EXPECT_EQ(ColorXterm(c.indice), c.color) << c.indice;
}

TEST(ColoresTerminal, MasCercanoEnLosBordesDelCuboYEnLosEmpates)
{
    struct Caso {
        Color color;
        int de256, de16;
        const char* por;
    };
    // For 115, 155, 195 each channel lies 20 from two cube levels, giving eight equal candidates;
    // the low levels 1, 2 and 3 win, 16 + 36 + 12 + 3 = 67.
    const Caso casos[] = {
        {RGB(0, 0, 0), 16, 0, "el negro es el del cubo, no el 0"},
        {RGB(255, 255, 255), 231, 15, "el blanco, la esquina del cubo"},
        {RGB(255, 0, 0), 196, 9, "una esquina del cubo"},
        {RGB(238, 238, 238), 255, 7, "el último gris"},
        {RGB(244, 244, 244), 255, 15, "entre el último gris y el blanco"},
        {RGB(115, 0, 0), 52, 1, "a medio camino de 95 y 135: el nivel bajo"},
        {RGB(4, 4, 4), 16, 0, "empate del cubo con el gris 232: el cubo, de índice menor"},
        {RGB(13, 13, 13), 232, 0, "empate de dos grises: el primero"},
        {RGB(115, 155, 195), 67, 8, "empate de ocho colores del cubo"},
        {RGB(0, 0, 119), 18, 0, "empate del negro y el azul de los 16: el 0"},
        {RGB(230, 0, 0), 160, 1, "empate de los dos rojos de los 16: el 1"},
        {RGB(47, 48, 47), 236, 0, "un gris oscuro"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(IndiceXterm256(c.color), c.de256) << c.por;
        EXPECT_EQ(IndiceXterm16(c.color), c.de16) << c.por;
    }
    // Y la regla entera sobre una malla de colores, con los puntos medios
    // entre niveles (donde están los empates).
    const int valores[] = {0, 1, 4, 8, 13, 47, 48, 95, 100, 115, 127, 128, 135, 155, 175, 195, 205, 215, 229, 235, 238, 255};
    for (int r : valores)
        for (int g : valores)
            for (int b : valores) {
                const Color c = RGB(r, g, b);
                // The search starts at 16, so the 256-colour index must never fall among the first
                // sixteen entries, even on an exact match.
                ASSERT_EQ(IndiceXterm256(c), Cercano(c, 16, 255)) << r << ' ' << g << ' ' << b;
                ASSERT_EQ(IndiceXterm16(c), Cercano(c, 0, 15)) << r << ' ' << g << ' ' << b;
            }
}

TEST(ColoresTerminal, Automatica)
{
    struct Caso {
        bool terminal;
        const char* noColor;
        const char* colorTerm;
        ProfundidadColor esperada;
    };
    using P = ProfundidadColor;
    // Output that is not a terminal gets no colour even with truecolor set. The match is
    // case-sensitive: TRUECOLOR falls back to 256 colours like an unknown value.
    const Caso casos[] = {
        {false, nullptr, "truecolor", P::No}, {true, "1", "truecolor", P::No},
        {true, "", "truecolor", P::Bits24},   {true, nullptr, "24bit", P::Bits24},
        {true, nullptr, nullptr, P::Colores256}, {true, nullptr, "yes", P::Colores256},
        {true, nullptr, "TRUECOLOR", P::Colores256},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ProfundidadAutomatica(c.terminal, c.noColor, c.colorTerm), c.esperada)
            << c.terminal << ' ' << (c.noColor ? c.noColor : "-") << ' ' << (c.colorTerm ? c.colorTerm : "-");
}

TEST(ColoresTerminal, ReducirLlevaTintaYFondoALaPaleta)
{
    Lienzo l;
    l.EnColor = true;
    l.NuevaFila();
    l.Anadir({U'a', RGB(115, 0, 0), RGB(4, 4, 4)});
    l.Anadir({U'b', RGB(1, 2, 3), SinFondo});
    // ReducirColores changes its argument in place, so each depth needs its own copy of the
    // full-colour canvas.
    Lienzo c256 = l, c16 = l, sin = l;
    ReducirColores(c256, ProfundidadColor::Colores256);
    ReducirColores(c16, ProfundidadColor::Colores16);
    ReducirColores(sin, ProfundidadColor::No);
    EXPECT_EQ(c256.Fila(0)[0], (CeldaLienzo{U'a', RGB(95, 0, 0), RGB(0, 0, 0)}));
    // SinFondo marks the absence of a background and must survive, not be rounded to a palette
    // colour.
    EXPECT_EQ(c256.Fila(0)[1].Fondo, SinFondo);
    EXPECT_EQ(c16.Fila(0)[0].Tinta, RGB(205, 0, 0));
    EXPECT_FALSE(sin.EnColor);
}

} // namespace zentipo
