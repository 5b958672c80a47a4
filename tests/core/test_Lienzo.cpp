#include "ascii/Conversion.hpp"
#include "core/Lienzo.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

// "#" para el negro, "+" hasta 127, "." hasta 254 y " " el blanco.
TablaDensidades TablaDePrueba()
{
    TablaDensidades t;
    for (int n = 0; n < 256; ++n)
        t.Mapa[n] = n == 0 ? '#' : n < 128 ? '+' : n < 255 ? '.' : ' ';
    return t;
}

// Los 64 dibujos dan "a", salvo los que se digan.
PaletaBloques PaletaCompleta(std::initializer_list<std::pair<const char*, const char*>> otros = {})
{
    PaletaBloques p;
    for (int i = 0; i < 64; ++i) {
        std::string d;
        for (int b = 5; b >= 0; --b)
            d += (i >> b & 1) ? '@' : '.';
        p[d] = "a";
    }
    for (const auto& [d, c] : otros) {
        if (*c)
            p[d] = c;
        else
            p.erase(d);
    }
    return p;
}

ImagenBGRA Imagen(int w, int h, std::initializer_list<Color> pixeles)
{
    ImagenBGRA img(w, h);
    int i = 0;
    for (Color c : pixeles) {
        img.PonerPixel(i % w, i / w, c);
        ++i;
    }
    return img;
}

// Las filas de la rejilla como texto Windows-1252 y sus tintas.
struct Filas {
    std::vector<std::string> Texto;
    std::vector<std::vector<Color>> Tintas;
    bool operator==(const Filas&) const = default;
};

Filas Leer(const Lienzo& l)
{
    Filas f;
    for (int i = 0; i < l.Filas(); ++i) {
        f.Texto.emplace_back();
        f.Tintas.emplace_back();
        for (const auto& c : l.Fila(i)) {
            f.Texto.back() += static_cast<char>(c.Caracter);
            f.Tintas.back().push_back(c.Tinta);
        }
    }
    return f;
}

std::ostream& operator<<(std::ostream& o, const Filas& f)
{
    for (std::size_t i = 0; i < f.Texto.size(); ++i) {
        o << "«" << f.Texto[i] << "»";
        for (Color c : f.Tintas[i])
            o << ' ' << std::hex << c << std::dec;
        o << "; ";
    }
    return o;
}

} // namespace

// Cada carácter lleva el color de lo que lo produjo, y el texto es el mismo
// que sin rejilla.
TEST(LienzoDeConversion, ColoresPorModo)
{
    const Color rojo = RGB(200, 0, 0), azul = RGB(0, 0, 200), verde = RGB(0, 200, 0);
    // Dos columnas de bloque: la 1 la escribe dos veces, el bloque de x = 2
    // y luego el de x = 4, que es el que queda.
    const ImagenBGRA bloques = Imagen(6, 3, {
                                               Negro, RGB(0, 1, 4), azul, azul, Negro, RGB(10, 0, 0),
                                               Negro, RGB(0, 1, 4), azul, azul, Negro, RGB(10, 0, 0),
                                               Negro, RGB(3, 1, 4), azul, azul, Negro, RGB(11, 0, 0),
                                           });
    struct Caso {
        const char* nombre;
        int modo;
        ImagenBGRA imagen;
        PaletaBloques paleta;
        Filas esperadas;
    };
    const Caso casos[] = {
        {"grises: la fila negra se queda con su color", 0,
         Imagen(2, 3, {rojo, Blanco, Negro, Negro, verde, azul}), {},
         {{"+ ", "##", "++"}, {{rojo, Blanco}, {Negro, Negro}, {verde, azul}}}},
        {"bordes: el color de cada píxel", 1, Imagen(3, 1, {Blanco, Negro, rojo}), {}, {{" | "}, {{Blanco, Negro, rojo}}}},
        // Bloque de x = 0: rojo 0+0+0+0+0+3 = 3, media 0,5 → 1; verde 3 → 1; azul 12 → 2.
        {"anti-aliasing: la media de los seis, las mitades hacia arriba", 2, bloques, PaletaCompleta(),
         {{"aa"}, {{RGB(1, 1, 2), RGB(5, 0, 0)}}}},
        {"anti-aliasing: sin carácter para el dibujo, la celda sigue al bloque anterior", 2, bloques,
         PaletaCompleta({{"@.@.@.", ""}}), {{" a"}, {{RGB(1, 1, 2), azul}}}},
        // Alto 2: el dibujo lee una tercera fila blanca, y la media también.
        {"anti-aliasing: lo de fuera cuenta como blanco", 2, Imagen(2, 2, {Negro, Negro, Negro, Negro}),
         PaletaCompleta(), {{"a"}, {{RGB(85, 85, 85)}}}},
    };
    for (const auto& c : casos) {
        OpcionesConversion o;
        o.Modo = c.modo;
        o.Escalar = false;
        Lienzo l;
        const auto tabla = TablaDePrueba();
        const auto texto = ConvertirAscii(c.imagen, o, tabla, c.paleta, nullptr, &l);
        ASSERT_TRUE(texto) << c.nombre;
        EXPECT_EQ(texto, ConvertirAscii(c.imagen, o, tabla, c.paleta)) << c.nombre;
        EXPECT_TRUE(l.EnColor) << c.nombre;
        EXPECT_EQ(Leer(l), c.esperadas) << c.nombre;
    }
}

TEST(Lienzo, DesdeTextoYArte)
{
    // Las filas se parten en CR LF (y en LF en el texto del área); un CR
    // suelto es un carácter más, el del arte pasa por Windows-1252.
    const Lienzo arte = LienzoDesdeArte("a\x80\r\n\r\nb\rc");
    ASSERT_EQ(arte.Filas(), 3);
    EXPECT_FALSE(arte.EnColor);
    EXPECT_EQ(arte.Fila(0)[1].Caracter, U'€');
    EXPECT_TRUE(arte.Fila(1).empty());
    EXPECT_EQ(arte.Fila(2).size(), 3u);
    EXPECT_EQ(arte.Columnas(), 3);
    const Lienzo texto = LienzoDesdeTexto(U"ñ\n\r\nx");
    ASSERT_EQ(texto.Filas(), 3);
    EXPECT_EQ(texto.Fila(0)[0].Caracter, U'ñ');
    EXPECT_TRUE(texto.Fila(1).empty());
}

TEST(Lienzo, CaracterVisible)
{
    struct Caso {
        char32_t de, a;
    };
    const Caso casos[] = {{U'\t', 0x2409}, {0, 0x2400}, {0x1B, 0x241B}, {0x7F, 0x2421}, {0x81, 0xFFFD},
                          {0xA0, 0xA0},    {U'<', U'<'}, {0xD800, 0xFFFD}, {0x1F600, 0x1F600}};
    for (const auto& c : casos)
        EXPECT_EQ(CaracterVisible(c.de), c.a) << static_cast<unsigned>(c.de);
}

} // namespace zentipo
