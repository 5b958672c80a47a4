#pragma once
// Los caracteres que tienen un gemelo reflejado, en una sola tabla: "/" y "\"
// al reflejar de izquierda a derecha, "^" y "v" al reflejar de arriba abajo…
// Cada pareja va en los dos sentidos, así que reflejar dos veces devuelve el
// carácter; el que no tiene gemelo se queda como está.

#include <cstdint>
#include <span>

namespace zentipo {

struct ParejaReflejo {
    unsigned char a, b;
};

// Códigos Windows-1252.
std::span<const ParejaReflejo> ParejasHorizontales();
std::span<const ParejaReflejo> ParejasVerticales();

unsigned char ReflejoHorizontal(unsigned char codigo);
unsigned char ReflejoVertical(unsigned char codigo);

} // namespace zentipo
