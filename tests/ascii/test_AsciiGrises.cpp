/*
 * Checks the conversion of an image into text with one character per pixel, rows joined by CR LF
 * and none after the last. A small hand-made map from gray level to character replaces measured
 * densities, so each expected string follows directly from the pixel colours.
 */
#include "ascii/AsciiGrises.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

// Mapa a mano: "#" para el negro, "+" hasta 127, "." hasta 254 y " " el blanco.
TablaDensidades TablaDePrueba()
{
    TablaDensidades t;
    for (int n = 0; n < 256; ++n)
        t.Mapa[n] = n == 0 ? '#' : n < 128 ? '+' : n < 255 ? '.' : ' ';
    return t;
}

// Each colour becomes one row of ancho equal pixels, so the list reads from top to bottom like the
// expected text.
ImagenBGRA Filas(std::initializer_list<Color> colores, int ancho)
{
    ImagenBGRA img(ancho, static_cast<int>(colores.size()));
    int y = 0;
    for (Color c : colores) {
        for (int x = 0; x < ancho; ++x)
            img.PonerPixel(x, y, c);
        ++y;
    }
    return img;
}

} // namespace

TEST(AsciiGrises, CasosDeFilas)
{
    const auto t = TablaDePrueba();
    const Color gris = RGB(100, 100, 100);
    struct Caso {
        const char* nombre;
        ImagenBGRA imagen;
        int luminosidad;
        std::string esperado;
    };
    // Luminosity shifts the level before the map is read: at +100, gray 100 reaches 255 (space)
    // while black lands within 128 to 254 ("."). RGB(0, 0, 3) must give a level above 0, or it
    // would print "#".
    const Caso casos[] = {
        {"blanco y gris", Filas({Blanco, gris}, 3), 0, "   \r\n+++"},
        {"la franja negra se queda en su sitio", Filas({Blanco, Negro, gris}, 2), 0, "  \r\n##\r\n++"},
        {"todo negro: filas del carácter del negro", Filas({Negro, Negro, Negro}, 4), 0, "####\r\n####\r\n####"},
        {"luminosidad +100 lleva el gris al blanco", Filas({gris, Negro}, 2), 100, "  \r\n.."},
        {"luminosidad -100 lleva el gris al negro", Filas({gris, Blanco}, 2), -100, "##\r\n++"},
        {"una fila con algo de negro se queda", Filas({RGB(0, 0, 3)}, 1), 0, "+"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AsciiGrises(c.imagen, t, c.luminosidad), c.esperado) << c.nombre;
}

TEST(AsciiGrises, FilaConNegroYOtroNoSeQuita)
{
    ImagenBGRA img(3, 1, Negro);
    img.PonerPixel(2, 0, Blanco);
    EXPECT_EQ(AsciiGrises(img, TablaDePrueba(), 0), "## ");
}

TEST(AsciiGrises, ConNegativoLasFilasDeEspaciosSeQuedan)
{
    auto t = TablaDePrueba();
    // Swapping both ends makes black print as spaces, so blank rows at the top and bottom must
    // survive untrimmed.
    t.Mapa[0] = ' ';
    t.Mapa[255] = '#';
    EXPECT_EQ(AsciiGrises(Filas({Negro, RGB(100, 100, 100), Blanco, Negro}, 2), t, 0), "  \r\n++\r\n##\r\n  ");
}

TEST(AsciiGrises, UnColorPorCaracter)
{
    ImagenBGRA img(2, 2, Negro);
    img.PonerPixel(1, 1, Blanco);
    std::vector<Color> colores;
    EXPECT_EQ(AsciiGrises(img, TablaDePrueba(), 0, &colores), "##\r\n# ");
    // Colours run row by row with no entry for CR LF: four colours for six bytes of text.
    EXPECT_EQ(colores, (std::vector<Color>{Negro, Negro, Negro, Blanco}));
}

} // namespace zentipo
