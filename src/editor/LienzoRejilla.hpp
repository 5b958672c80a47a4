#pragma once
// Lo que se ve en el editor como rejilla de celdas de las salidas del arte:
// todas las filas y columnas visibles, con la tinta y el fondo de cada celda.

#include "core/Lienzo.hpp"
#include "editor/Rejilla.hpp"

namespace zentipo {

// Cada celda con su carácter (el de la página del documento); la vacía, con un
// espacio, para que las columnas no se corran. Una celda sin color propio
// lleva la tinta negra y ningún fondo; la rejilla es en color solo si alguna
// celda tiene color.
Lienzo LienzoDeRejilla(const VistaCeldas& vista);

} // namespace zentipo
