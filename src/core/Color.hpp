#pragma once
// Un color es un entero de 32 bits 0x00BBGGRR: el rojo en el byte bajo.
// Un píxel leído fuera de una superficie vale -1 (todos los bits a uno).

#include <cstdint>

namespace zentipo {

using Color = std::int32_t;

constexpr Color ColorFuera = -1;
constexpr Color Blanco = 0xFFFFFF;
constexpr Color Negro = 0;

constexpr Color RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int Rojo(Color c) { return c & 0xFF; }
constexpr int Verde(Color c) { return (c >> 8) & 0xFF; }
constexpr int Azul(Color c) { return (c >> 16) & 0xFF; }

} // namespace zentipo
