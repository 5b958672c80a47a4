#pragma once
// Las máscaras del AsciiArt por formas en una fuente: el mismo paso en la
// ventana y en la línea de órdenes, para que las dos comparen con los mismos
// glifos.

#include "ascii/AsciiFormas.hpp"

#include <QFont>

namespace zentipo {

// Los glifos del juego dibujados en la fuente (la ASCII del programa, tal
// como la da FuenteAscii); vacío si la fuente no da celda.
GlifosFormas GlifosDeFuente(const QFont& fuente, SimbolosFormas simbolos);

} // namespace zentipo
