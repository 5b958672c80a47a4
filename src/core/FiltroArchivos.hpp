#pragma once
// Texto de filtro de los diálogos de archivo: parejas de descripción y
// patrones separadas por "|", p. ej. "Archivo HTML|*.html".

#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

struct FiltroArchivo {
    std::string Descripcion;
    std::vector<std::string> Patrones; // separados por ";" en el texto
};

// Añade un "|" final si falta y parte en parejas; una descripción sin
// patrón detrás queda con la lista vacía.
std::vector<FiltroArchivo> InterpretarFiltro(std::string_view texto);

// Patrón comodín que casa sin distinguir mayúsculas: "*.bmp" → "*.[bB][mM][pP]".
std::string PatronSinMayusculas(std::string_view patron);

} // namespace zentipo
