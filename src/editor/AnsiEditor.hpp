#pragma once
// Arte ANSI: texto con secuencias SGR de color. El lector toma los colores
// de tinta y de fondo (16, 256 y 24 bits), los avances del cursor y el
// registro SAUCE del final; el escritor guarda la rejilla con los 16 colores
// de siempre cuando el color es uno de ellos y con 24 bits si no.

#include "editor/Rejilla.hpp"

#include <array>
#include <string>
#include <string_view>

namespace zentipo {

// Los 16 colores de xterm por omisión (0x00BBGGRR): la paleta del editor y
// los que escriben ESC[30..37m / ESC[90..97m.
const std::array<Color, 16>& Paleta16();
// El color del índice de la paleta de 256 de xterm.
Color Color256(int indice);

struct ArteAnsi {
    BloqueCeldas celdas;
    // Lo que pasaba de 1000 columnas o filas se quedó fuera.
    bool cortado = false;
};

// Recibe los bytes ya en Windows-1252. El tamaño es el de lo escrito: la
// columna más lejana y la última fila con algo.
ArteAnsi LeerAnsi(std::string_view texto);
// Las filas visibles con sus colores; CR LF al final de cada una, con los
// colores puestos a cero antes si había alguno.
std::string EscribirAnsi(const VistaCeldas& vista);

} // namespace zentipo
