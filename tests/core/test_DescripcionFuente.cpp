/*
 * Pins the conversion between points and pixel height, where fractions are dropped and the sign of
 * a negative height doesn't affect the points.
 */
#include "core/DescripcionFuente.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(DescripcionFuente, AltoInicialYTamanoDevuelto)
{
    EXPECT_EQ(AltoInicialFuente(6), 8);   // 8,01
    EXPECT_EQ(AltoInicialFuente(4), 5);   // 5,34
    EXPECT_EQ(AltoInicialFuente(36), 48); // 48,06
    EXPECT_EQ(PuntosDesdeAlto(-12), 9);
    EXPECT_EQ(PuntosDesdeAlto(-13), 9);   // 9,75 baja a 9
    EXPECT_EQ(PuntosDesdeAlto(8), 6);
    EXPECT_EQ(PuntosDesdeAlto(0), 0);
}

} // namespace zentipo
