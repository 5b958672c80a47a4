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

struct ColorRGB {
    int R, G, B;
};

// Parte un color con divisiones truncadas: para 0..0xFFFFFF son sus tres
// canales; el -1 de fuera de la imagen da R = -1, G = 0, B = 0.
constexpr ColorRGB DescomponerColor(Color c)
{
    const int b = c / 65536;
    const int resto = c - b * 65536;
    const int g = resto / 256;
    return {resto - g * 256, g, b};
}
constexpr int Rojo(Color c) { return c & 0xFF; }
constexpr int Verde(Color c) { return (c >> 8) & 0xFF; }
constexpr int Azul(Color c) { return (c >> 16) & 0xFF; }

// Nivel de gris de la conversión: la media de los tres canales redondeada al
// entero más cercano. Los canales
// se sacan con resto y división truncada, como en Basic, y se toman en valor
// absoluto, así que el -1 de fuera de la imagen da 0.
constexpr int Gris(Color c)
{
    const int r = c % 256 < 0 ? -(c % 256) : c % 256;
    const int g0 = (c % 65536) / 256;
    const int b0 = c / 65536;
    const int g = g0 < 0 ? -g0 : g0;
    const int b = b0 < 0 ? -b0 : b0;
    const int suma = r + g + b;
    // La media de tres enteros nunca acaba en ,5: redondear es sumar 1 y truncar.
    return (suma + 1) / 3;
}

} // namespace zentipo
