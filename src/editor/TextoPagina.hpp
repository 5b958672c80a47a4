#pragma once
// Paso de los códigos de las celdas (en la página del documento) a QString y
// de vuelta: lo que enseñan la lista de caracteres y el portapapeles.

#include "editor/Rejilla.hpp"

#include <QString>

#include <string>
#include <string_view>

namespace zentipo {

// Cada código con su glifo, también los de debajo de 0x20.
QString QDeCodigos(std::string_view codigos, PaginaCodigos pagina);
inline QString QDeCodigo(unsigned char codigo, PaginaCodigos pagina)
{
    return QDeCodigos(std::string_view(reinterpret_cast<const char*>(&codigo), 1), pagina);
}
// Lo que la página no tiene se escribe como "?"; los CR y LF se quedan.
std::string CodigosDeQ(const QString& texto, PaginaCodigos pagina);
// El bloque para el portapapeles, como TextoDeBloque: sus filas separadas
// por LF, sin las celdas vacías.
QString QDeBloque(const BloqueCeldas& bloque, PaginaCodigos pagina);

} // namespace zentipo
