#include "ascii/Estadisticas.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

std::string Listar(const std::vector<FilaEstadistica>& filas)
{
    std::string s;
    for (const auto& f : filas)
        s += f.Clave + "|" + f.Texto + "|" + (f.Numero ? std::to_string(*f.Numero) : "") + "\n";
    return s;
}

} // namespace

TEST(Estadisticas, Casos)
{
    EXPECT_EQ(Listar(CalcularEstadisticas("ab\r\na")), "Caracteres|Caracteres|5\n"
                                                       "Lineas|Lineas|2\n"
                                                       "Columnas|Columnas|2\n"
                                                       "asc10|\n (Cod. 10)|1\n"
                                                       "asc13|\r (Cod. 13)|1\n"
                                                       "asc97|a (Cod. 97)|2\n"
                                                       "asc98|b (Cod. 98)|1\n");
    EXPECT_EQ(Listar(CalcularEstadisticas("")), "Caracteres|Caracteres|0\nLineas|Lineas|0\nColumnas|Columnas|\n");
    // El arte con filas quitadas acaba en CR LF: las líneas vacías cuentan.
    const auto filas = CalcularEstadisticas("xx\r\n\r\n");
    EXPECT_EQ(*filas[1].Numero, 3);
    // El código 0 no tiene contador; el 255 sí.
    const auto raros = CalcularEstadisticas(std::string("\0\xFF", 2));
    EXPECT_EQ(raros.size(), 4u);
    EXPECT_EQ(raros.back().Clave, "asc255");
}

TEST(Estadisticas, TextoVisibleSinControles)
{
    struct Caso {
        std::string codigos;
        std::string visible;
    };
    const Caso casos[] = {
        {"a (Cod. 97)", "a (Cod. 97)"},
        {"\r\n\t", "^M^J^I"},
        {"\x01\x1B\x7F", "^A^[^?"},
        // Los cinco sin asignar son controles C1: como cat -v.
        {"\x81\x8D\x8F\x90\x9D", "M-^AM-^MM-^OM-^PM-^]"},
        {"\x80\x9F\xA0\xF1", "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xB1"}, // €, Ÿ, espacio duro, ñ
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoVisibleUtf8(c.codigos), c.visible) << c.codigos;
    // Ningún código da un byte de control ni un control C1 (C2 80 a C2 9F).
    for (int n = 1; n < 256; ++n) {
        const std::string s = TextoVisibleUtf8(std::string(1, static_cast<char>(n)));
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto b = static_cast<unsigned char>(s[i]);
            EXPECT_FALSE(b < 0x20 || b == 0x7F) << n;
            EXPECT_FALSE(b == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) << n;
        }
    }
}

} // namespace zentipo
