#pragma once
// La imagen de las conversiones de imagen a texto: degradados con ruido, la
// misma para unos mismos ancho y alto; en blanco y negro (umbral a media
// altura) para los dos modos que esperan una imagen así.

#include "core/ImagenBGRA.hpp"

#include <cstdint>
#include <random>

namespace zentipo::bench {

inline ImagenBGRA DegradadoConRuido(int w, int h, bool blancoNegro)
{
    ImagenBGRA img(w, h);
    std::mt19937 azar(3);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* p = img.Fila(y);
        for (int x = 0; x < w; ++x, p += 4) {
            const int v = ((x * 255 / w + y * 255 / h) / 2 + static_cast<int>(azar() % 64) - 32) & 0xFF;
            const int c = blancoNegro ? (v < 128 ? 0 : 255) : v;
            p[0] = static_cast<std::uint8_t>(c);
            p[1] = static_cast<std::uint8_t>(blancoNegro ? c : (c + x) & 0xFF);
            p[2] = static_cast<std::uint8_t>(blancoNegro ? c : (c + y) & 0xFF);
        }
    }
    return img;
}

} // namespace zentipo::bench
