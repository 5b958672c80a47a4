#include "ascii/AsciiBordes.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

// Imagen desde filas de texto: "#" negro, "." blanco, "g" gris.
ImagenBGRA Dibujo(std::initializer_list<const char*> filas)
{
    const int w = static_cast<int>(std::string(*filas.begin()).size());
    ImagenBGRA img(w, static_cast<int>(filas.size()));
    int y = 0;
    for (const char* f : filas) {
        for (int x = 0; x < w; ++x)
            img.PonerPixel(x, y, f[x] == '#' ? Negro : f[x] == 'g' ? RGB(128, 128, 128) : Blanco);
        ++y;
    }
    return img;
}

} // namespace

TEST(AsciiBordes, Casos)
{
    const auto rectangulo = Dibujo({".......", ".#####.", ".#####.", ".#####.", ".#####.", "......."});
    struct Caso {
        const char* nombre;
        ImagenBGRA imagen;
        bool relleno;
        std::string esperado;
    };
    const Caso casos[] = {
        {"rectángulo de 5 × 4", rectangulo, false,
         "       \r\n ////\\ \r\n |   | \r\n |   | \r\n \\___/ \r\n       "},
        {"rectángulo relleno", rectangulo, true,
         "       \r\n ////\\ \r\n |:::| \r\n |:::| \r\n \\___/ \r\n       "},
        // Fuera de la imagen cuenta como negro: pegada al borde izquierdo no hay "|".
        {"en el borde", Dibujo({"##.", "##.", "..."}), false, " | \r\n_/ \r\n   "},
        {"todo blanco", Dibujo({"...", "..."}), true, "   \r\n   "},
        {"todo negro", Dibujo({"##", "##"}), true, "::\r\n::"},
        // Un gris es un espacio; un negro entre grises repite el carácter en curso.
        {"grises y regla 7", Dibujo({"gggg", ".##g", "gggg"}), false, "    \r\n || \r\n    "},
        {"sin carácter decidido la celda queda en blanco", Dibujo({"#g"}), true, "  "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AsciiBordes(c.imagen, c.relleno), c.esperado) << c.nombre;
}

} // namespace zentipo
