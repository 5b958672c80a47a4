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

namespace zentipo {

// La tabla es la única declaración: cada fila está en su sitio, los títulos
// vuelven a su modo y las conversiones tienen nombre de orden.
TEST(Modos, UnaTabla)
{
    for (std::size_t i = 0; i < TablaModos.size(); ++i) {
        const DatosModo& d = TablaModos[i];
        EXPECT_EQ(static_cast<std::size_t>(d.Valor), i);
        EXPECT_EQ(ModoPorTitulo(d.Titulo), d.Valor);
        EXPECT_EQ(d.NombreOrden.empty(), d.Conversion < 0) << d.Titulo;
    }
    EXPECT_EQ(DatosDe(Modo::Antialiasing).Conversion, 2);
    EXPECT_FALSE(ModoPorTitulo("AsciiArt -> texto").has_value());
}

} // namespace zentipo
