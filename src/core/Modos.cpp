/*
 * Linear search of TablaModos; IndiceModo cannot tell an unknown title from EscalaGrises, since
 * both give 0.
 */
#include "core/Modos.hpp"

namespace zentipo {

std::optional<Modo> ModoPorTitulo(std::string_view titulo)
{
    for (const DatosModo& d : TablaModos)
        if (d.Titulo == titulo)
            return d.Valor;
    return std::nullopt;
}

int IndiceModo(std::string_view nombre)
{
    return static_cast<int>(ModoPorTitulo(nombre).value_or(Modo::EscalaGrises));
}

} // namespace zentipo
