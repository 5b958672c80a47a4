/*
 * Checks rounding to the nearest integer, with ties going to the even neighbour, and clamping to a
 * range.
 */
#include "core/Redondeo.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(Redondeo, EmpatesAlPar)
{
    struct Caso {
        double x;
        std::int64_t esperado;
    };
    // 1e9 + 0.5 is exact in a double, so it is a true tie and goes to the even 1000000000.
    const Caso casos[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {104.04, 104}, {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {1e9 + 0.5, 1000000000},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RedondearPar(c.x), c.esperado) << c.x;
}

TEST(Redondeo, LimitarAUnCanal)
{
    EXPECT_EQ(Limitar(-1), 0);
    EXPECT_EQ(Limitar(0), 0);
    EXPECT_EQ(Limitar(255), 255);
    EXPECT_EQ(Limitar(400), 255);
    EXPECT_EQ(Limitar(7, 10, 20), 10);
}

} // namespace zentipo
