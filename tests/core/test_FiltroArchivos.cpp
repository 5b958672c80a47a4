/*
 * Checks how a file dialog filter, text fields split by bars, becomes entries of a description and
 * its patterns, and how a pattern is made to match either case.
 */
#include "core/FiltroArchivos.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(FiltroArchivos, ParejasDeDescripcionYPatrones)
{
    const auto f = InterpretarFiltro("Imagenes (*.bmp;*.gif)|*.bmp;*.gif");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Descripcion, "Imagenes (*.bmp;*.gif)");
    EXPECT_EQ(f[0].Patrones, (std::vector<std::string>{"*.bmp", "*.gif"}));
}

TEST(FiltroArchivos, ElSeparadorFinalNoSeDuplica)
{
    // The closing bar must not open a second, empty entry.
    const auto con = InterpretarFiltro("Archivo HTML|*.html|");
    const auto sin = InterpretarFiltro("Archivo HTML|*.html");
    ASSERT_EQ(con.size(), 1u);
    ASSERT_EQ(sin.size(), 1u);
    EXPECT_EQ(con[0].Patrones, sin[0].Patrones);
}

TEST(FiltroArchivos, VariasParejasYDescripcionSola)
{
    const auto f = InterpretarFiltro("Texto|*.txt|Todo|*.*");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].Descripcion, "Todo");
    const auto solo = InterpretarFiltro("*.txt");
    ASSERT_EQ(solo.size(), 1u);
    EXPECT_EQ(solo[0].Descripcion, "*.txt");
    EXPECT_TRUE(solo[0].Patrones.empty());
}

TEST(FiltroArchivos, PatronSinMayusculas)
{
    // Each letter becomes a bracketed pair of both cases; digits, dots and wildcards stay as they
    // are.
    EXPECT_EQ(PatronSinMayusculas("*.bmp"), "*.[bB][mM][pP]");
    EXPECT_EQ(PatronSinMayusculas("*.*"), "*.*");
    EXPECT_EQ(PatronSinMayusculas("a1?"), "[aA]1?");
}

} // namespace zentipo
