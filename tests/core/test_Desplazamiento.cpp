#include "core/Desplazamiento.hpp"

#include <gtest/gtest.h>

namespace zentipo {

TEST(Desplazamiento, PosicionesDeLasBarras)
{
    struct Caso {
        int tamano, v, m;
        ReglaDesplazamiento regla;
        int esperado;
    };
    const Caso casos[] = {
        {2000, 100, 100, DesplazamientoHorizontal, -1680}, // 1680 es múltiplo de 6
        {2000, 0, 100, DesplazamientoHorizontal, 0},
        {320, 100, 100, DesplazamientoHorizontal, 0},
        {333, 100, 100, DesplazamientoHorizontal, -12},    // 13 baja al paso: 12
        {321, 1, 2, DesplazamientoHorizontal, 0},          // 0,5 empata al par: 0
        {339, 1, 2, DesplazamientoHorizontal, -6},         // 9,5 → 10 → 6
        {200, 100, 100, DesplazamientoHorizontal, 120},    // más estrecha que 320: va a la derecha
        {310, 100, 100, DesplazamientoHorizontal, 6},      // -10 trunca hacia cero: -1 paso
        {1000, 100, 100, DesplazamientoVertical, -744},    // 750 → 62 pasos de 12
        {262, 100, 100, DesplazamientoVertical, -12},
        {261, 100, 100, DesplazamientoVertical, 0},
        {5000, 50, 0, DesplazamientoVertical, 0},          // barra sin recorrido
    };
    for (const auto& c : casos)
        EXPECT_EQ(PosicionDesplazada(c.tamano, c.v, c.m, c.regla), c.esperado)
            << c.tamano << " " << c.v << "/" << c.m;
}

TEST(Desplazamiento, BarraSoloSiLaImagenNoCabe)
{
    EXPECT_FALSE(NecesitaBarra(320, 320));
    EXPECT_TRUE(NecesitaBarra(321, 320));
    EXPECT_FALSE(NecesitaBarra(0, 320));
}

} // namespace zentipo
