/*
 * Builds a symbol set's masks with a Qt drawer that lives for one call.
 */
#include "ascii/GlifosFuente.hpp"

#include "ascii/DibujanteMascarasQt.hpp"

namespace zentipo {

GlifosFormas GlifosDeFuente(const QFont& fuente, SimbolosFormas simbolos)
{
    DibujanteMascarasQt dibujante(fuente);
    return PrepararGlifos(simbolos, dibujante);
}

} // namespace zentipo
