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

} // namespace zentipo
