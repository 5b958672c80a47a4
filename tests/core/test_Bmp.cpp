#include "core/Bmp.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zentipo {

// Las conversiones de fila van de cuatro en cuatro píxeles donde pueden (con
// el barajado de bytes del procesador) y de uno en uno en el resto: de
// cualquier ancho dan lo del bucle byte a byte, sin leer ni escribir fuera de
// los bytes de la fila (ASan lo vería; el relleno que sigue queda intacto).
TEST(Bmp, LasFilasDanLoDelBucleByteAByte)
{
    std::mt19937 azar(5);
    for (std::size_t ancho = 0; ancho <= 70; ++ancho) {
        DisposicionBmp d;
        d.Ancho = static_cast<int>(ancho);
        d.Bits = 24;
        // Justo los bytes de la fila: lo de después sería otro búfer.
        std::vector<std::uint8_t> bgr(3 * ancho);
        for (auto& b : bgr)
            b = static_cast<std::uint8_t>(azar());
        std::vector<std::uint8_t> bgra(4 * ancho, 0x11);
        FilaBmpABgra(d, bgr.data(), bgra.data());
        for (std::size_t x = 0; x < ancho; ++x) {
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(bgra[4 * x + k], bgr[3 * x + k]) << ancho << " " << x;
            ASSERT_EQ(bgra[4 * x + 3], 255) << ancho << " " << x;
        }
        for (std::size_t x = 3; x < bgra.size(); x += 4)
            bgra[x] = static_cast<std::uint8_t>(azar());
        // La fila del BMP con su relleno, que ha de seguir a cero.
        std::vector<std::uint8_t> vuelta(FilaBmp24(static_cast<int>(ancho)), 0);
        FilaBgraABgr(bgra.data(), vuelta.data(), ancho);
        EXPECT_TRUE(std::equal(bgr.begin(), bgr.end(), vuelta.begin())) << ancho;
        for (std::size_t i = 3 * ancho; i < vuelta.size(); ++i)
            EXPECT_EQ(vuelta[i], 0) << ancho;
    }
}

} // namespace zentipo
