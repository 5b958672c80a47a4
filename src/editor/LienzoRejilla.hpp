#pragma once
// La rejilla del editor como rejilla de celdas de las salidas del arte:
// monocroma, las 75 filas y las 100 columnas que enseña el lienzo.

#include "core/Lienzo.hpp"
#include "editor/Rejilla.hpp"

namespace zentipo {

// Cada celda con su carácter (el primero de su cadena, en Windows-1252); la
// que está vacía, con un espacio, para que las columnas no se corran.
Lienzo LienzoDeRejilla(const Rejilla& rejilla);

} // namespace zentipo
