#pragma once
// Abrir y guardar el documento del editor como texto. Se abre con las reglas
// de CargarTexto (el CR pasa de fila, el LF no cuenta) en una rejilla justa
// para el texto; se guarda cada fila visible entera seguida de CR LF, así que
// al abrir lo guardado vuelven el mismo tamaño y las mismas celdas.

#include "editor/AnsiEditor.hpp"
#include "editor/Rejilla.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace zentipo {

// Un texto de 1000 × 1000 ocupa unos pocos MB: lo que pasa de esto no es un
// dibujo y no se lee.
inline constexpr std::int64_t LimiteLecturaEditor = std::int64_t{64} << 20;

struct MedidaTexto {
    int columnas = 0;
    int filas = 0;
    bool operator==(const MedidaTexto&) const = default;
};

MedidaTexto MedirTexto(std::string_view texto);

// Deja la rejilla con el tamaño del texto (1000 × 1000 como mucho; un texto
// vacío, el tamaño por omisión) y el texto escrito. Devuelve si algo quedó fuera.
bool AbrirTexto(Rejilla& rejilla, std::string_view texto);
// Lo mismo con un arte ANSI ya leído.
bool AbrirArte(Rejilla& rejilla, const ArteAnsi& arte);

// Un bloque como texto para el portapapeles: sus filas separadas por LF (una
// celda vacía no escribe nada) y sin LF al final.
std::string TextoDeBloque(const BloqueCeldas& bloque);
// Lo contrario: una fila por línea (LF o CR LF), tan ancho como la más
// larga; lo que falta a las cortas queda en blanco.
BloqueCeldas BloqueDeTexto(std::string_view texto);

// Los códigos de otra página con el mismo carácter ("?" si no lo tiene).
// En el texto, CR y LF se quedan como están.
void PasarBloqueAPagina(BloqueCeldas& bloque, PaginaCodigos de, PaginaCodigos a);
std::string TextoEnPagina(std::string_view texto, PaginaCodigos de, PaginaCodigos a);

inline std::string TextoParaGuardar(const VistaCeldas& vista)
{
    return TextoDeVista(vista);
}

} // namespace zentipo
