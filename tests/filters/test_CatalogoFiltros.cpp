#include "filters/CatalogoFiltros.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(CatalogoFiltros, NumerosRangosYValoresDelMenu)
{
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(CatalogoFiltros[static_cast<std::size_t>(n - 1)].Numero, n);
    EXPECT_EQ(BuscarFiltro(28), nullptr);
    EXPECT_EQ(BuscarFiltro(0), nullptr);
    EXPECT_EQ(BuscarFiltro(33), nullptr);

    struct Caso {
        int numero;
        bool dialogo;
        int minimo, maximo;
        std::optional<int> menu;
    };
    const Caso casos[] = {
        {1, true, 0, 100, 2},       {6, false, 0, 0, 1},      {7, false, 0, 0, RGB(255, 255, 255)},
        {14, true, -100, 100, 10},  {15, true, 1, 20, 3},     {16, false, 0, 0, std::nullopt},
        {18, true, 0, 255, RGB(150, 150, 150)},              {31, true, 1, 100, 0},
        {29, true, 1, 100, 50},     {32, false, 0, 0, std::nullopt},
    };
    const auto tabla = ConfigurarFiltros();
    for (const auto& c : casos) {
        const auto* f = BuscarFiltro(c.numero);
        ASSERT_NE(f, nullptr) << c.numero;
        EXPECT_EQ(f->ValorMenu, c.menu) << c.numero;
        EXPECT_EQ(tabla[static_cast<std::size_t>(c.numero)].TieneParametro, c.dialogo) << c.numero;
        EXPECT_EQ(tabla[static_cast<std::size_t>(c.numero)].Minimo, c.dialogo ? c.minimo : 0) << c.numero;
        EXPECT_EQ(tabla[static_cast<std::size_t>(c.numero)].Maximo, c.dialogo ? c.maximo : 0) << c.numero;
    }
    int conDialogo = 0;
    for (int n = 1; n <= 32; ++n)
        conDialogo += tabla[static_cast<std::size_t>(n)].TieneParametro;
    EXPECT_EQ(conDialogo, 9);
}

} // namespace zentipo
