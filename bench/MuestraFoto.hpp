#pragma once
// Algo parecido a una foto, hecho en memoria y sin Qt: zonas suaves con
// bordes y ruido de sensor, siempre la misma para unos mismos ancho y alto.
// La usan los benchmarks del motor y, pasada a QImage, los de los
// codificadores.

#include "core/ImagenBGRA.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace zentipo::bench {

inline ImagenBGRA FotoSintetica(int ancho, int alto)
{
    ImagenBGRA img(ancho, alto);
    std::mt19937 azar(20240611);
    std::normal_distribution<float> ruido(0.0f, 10.0f);
    std::uniform_real_distribution<float> fase(0.0f, 6.2831853f);
    // Unas pocas ondas lentas por canal hacen de cielo y de sombras; el
    // escalón de la diagonal hace de bordes, que es donde JPEG gasta bits.
    float fases[3][3];
    for (auto& canal : fases)
        for (float& f : canal)
            f = fase(azar);
    const float escala = 6.2831853f / static_cast<float>(std::max(ancho, alto));
    for (int y = 0; y < alto; ++y) {
        std::uint8_t* p = img.Fila(y);
        for (int x = 0; x < ancho; ++x, p += 4) {
            for (int k = 0; k < 3; ++k) {
                float v = 128.0f + 50.0f * std::sin(1.3f * x * escala + fases[k][0]) +
                          35.0f * std::sin(2.9f * y * escala + fases[k][1]) +
                          20.0f * std::sin(7.0f * (x + y) * escala + fases[k][2]);
                if ((x / 97 + y / 61) % 5 == 0)
                    v = v * 0.6f + 40.0f;
                // k es rojo, verde, azul; en el píxel BGRA van al revés.
                p[2 - k] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(v + ruido(azar)), 0, 255));
            }
        }
    }
    return img;
}

} // namespace zentipo::bench
