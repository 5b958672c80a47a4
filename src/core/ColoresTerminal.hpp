#pragma once
// Las profundidades de color de una salida y la paleta de xterm: el mismo
// color de celda se lleva a 16 o a 256 colores igual para todos los
// formatos, así que el PNG de un arte de 256 colores se ve como lo enseña la
// terminal.

#include "core/Lienzo.hpp"
#include "core/Color.hpp"

namespace zentipo {

enum class ProfundidadColor { No, Colores16, Colores256, Bits24 };

// El color (0x00BBGGRR) de un índice 0..255 de la paleta de xterm: los 16 de
// su configuración de fábrica, el cubo de 6 × 6 × 6 (niveles 0, 95, 135, 175,
// 215, 255) y 24 grises (8 + 10k).
Color ColorXterm(int indice);

// El más cercano por distancia RGB al cuadrado; en un empate, el índice más
// bajo. Indice256 elige entre 16 y 255; Indice16, entre 0 y 15.
int IndiceXterm256(Color c);
int IndiceXterm16(Color c);

// El color que se ve con esa profundidad: el de su índice en 16 o 256, él
// mismo en 24 bits y sin color.
Color ColorEnProfundidad(Color c, ProfundidadColor p);

// Cada tinta y cada fondo llevados a la profundidad. Sin color, la rejilla
// queda monocroma.
void ReducirColores(Lienzo& lienzo, ProfundidadColor p);

// La regla de "auto": sin color si la salida no es una terminal o NO_COLOR
// está puesta y no vacía; si no, 24 bits cuando COLORTERM es "truecolor" o
// "24bit" y 256 en otro caso. Las variables ausentes llegan como nullptr.
ProfundidadColor ProfundidadAutomatica(bool esTerminal, const char* noColor, const char* colorTerm);

} // namespace zentipo
