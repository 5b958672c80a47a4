#include "ascii/AsciiAntialias.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace zentipo {

namespace {

std::string Registro(const char* f1, const char* f2, const char* f3, const char* c, bool separador = true)
{
    return std::string(f1) + "\r\n" + f2 + "\r\n" + f3 + "\r\n" + c + (separador ? "\r\n-\r\n" : "\r\n");
}

// Paleta de prueba: blanco "w", negro "b", solo la esquina de arriba a la izquierda "1".
PaletaBloques PaletaCorta()
{
    return LeerPaleta3x2(Registro("..", "..", "..", "w") + Registro("@@", "@@", "@@", "b") +
                         Registro("@.", "..", "..", "1", false))
        .Valor();
}

ImagenBGRA Lisa(int w, int h, Color c) { return ImagenBGRA(w, h, c); }

} // namespace

TEST(Paleta3x2, LecturaDelArchivo)
{
    struct Caso {
        const char* nombre;
        std::string contenido;
        bool valido;
        std::size_t registros;
    };
    const Caso casos[] = {
        {"el último registro sin separador", Registro("..", "..", "..", " ") + Registro("@@", "@@", "@@", "#", false), true, 2},
        {"con separador final", Registro("..", "..", "..", " "), true, 1},
        {"vacío", "", true, 0},
        {"cortado por el final", Registro("..", "..", "..", " ") + "@@\r\n@@\r\n", false, 0},
        {"dibujo repetido", Registro("..", "..", "..", " ") + Registro("..", "..", "..", "x"), false, 0},
        {"carácter vacío", Registro("@.", "@.", "@.", ""), true, 1},
    };
    for (const auto& c : casos) {
        const auto r = LeerPaleta3x2(c.contenido);
        EXPECT_EQ(static_cast<bool>(r), c.valido) << c.nombre;
        if (r) {
            EXPECT_EQ(r.Valor().size(), c.registros) << c.nombre;
        }
    }
    const auto r = LeerPaleta3x2(Registro("@.xx", "..", "..yy", "zq"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r.Valor().at("@....."), "z"); // solo cuentan los primeros caracteres
}

TEST(Paleta3x2, ElArchivoDelProgramaTieneLosSesentaYCuatroDibujos)
{
    std::ifstream f(std::string(ZENTIPO_DATOS_PROGRAMA) + "/Paleta 3x2.txt", std::ios::binary);
    const std::string contenido{std::istreambuf_iterator<char>(f), {}};
    const auto r = LeerPaleta3x2(contenido);
    ASSERT_TRUE(r) << r.Error();
    ASSERT_EQ(r.Valor().size(), 64u);
    EXPECT_EQ(r.Valor().at("......"), " ");
    for (const auto& [dibujo, c] : r.Valor()) {
        EXPECT_EQ(dibujo.find_first_not_of("@."), std::string::npos);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_TRUE(c[0] >= 32 && c[0] < 127) << dibujo;
    }
    EXPECT_NE(contenido.find("\r\n"), std::string::npos);
}

TEST(AsciiAntialias, Casos)
{
    const auto p = PaletaCorta();
    ImagenBGRA esquina(6, 3, Blanco);
    esquina.PonerPixel(0, 0, Negro);
    esquina.PonerPixel(4, 0, Negro);
    // Casi negro no es negro: la prueba del dibujo es exacta.
    ImagenBGRA casiNegro(2, 3, RGB(1, 1, 1));
    struct Caso {
        const char* nombre;
        ImagenBGRA imagen;
        std::string esperado;
    };
    const Caso casos[] = {
        {"todo blanco", Lisa(6, 6, Blanco), "ww\r\nww"},
        {"todo negro", Lisa(6, 6, Negro), "bb\r\nbb"},
        {"H = 7 da dos filas", Lisa(6, 7, Negro), "bb\r\nbb"},
        // La última fila de bloques lee la fila que falta como blanca.
        {"H = 8 da tres filas", Lisa(6, 8, Negro), "bb\r\nbb\r\n  "},
        // Bloques en x = 0, 2, 4 → columnas 1, 2, 2: la columna 2 se queda con
        // el bloque de x = 4 ("1"), no con el blanco de x = 2.
        {"columna x ÷ 3", esquina, "11"},
        {"casi negro", casiNegro, "w"},
        {"W = 7: el último bloque no cabe", Lisa(7, 3, Negro), "bb"},
        {"vacía", Lisa(0, 0, Blanco), ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AsciiAntialias(c.imagen, p), c.esperado) << c.nombre;
}

TEST(AsciiAntialias, DibujoQueFaltaDejaLaCelda)
{
    // Sin el dibujo "@.@..." la celda conserva su espacio.
    ImagenBGRA img(3, 3, Blanco);
    img.PonerPixel(0, 0, Negro);
    img.PonerPixel(0, 1, Negro);
    EXPECT_EQ(DibujoBloque(img, 0, 0), "@.@...");
    EXPECT_EQ(AsciiAntialias(img, PaletaCorta()), " ");
    EXPECT_EQ(DibujoBloque(img, 2, 2), "......"); // fuera de la imagen es blanco
}

} // namespace zentipo
