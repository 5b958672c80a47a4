#pragma once
// Las opciones del AsciiArt por formas (--simbolos, --tramado, --solo-tinta):
// solo valen con --modo formas.

#include "ascii/AsciiFormas.hpp"
#include "cli/Opciones.hpp"

#include <array>
#include <optional>

namespace zentipo::cli {

inline constexpr std::array<Opcion, 3> OpcionesFormasArte = {{
    {"simbolos", 0, "JUEGO", "ascii, latin, bloques, sextantes, braille o todos (ascii si no se dice); solo en formas"},
    {"tramado", 0, "TRAMADO",
     "no, difusion u ordenado: el tramado entre celdas (difusion a 16 y 256 colores, no si no se dice); solo en "
     "formas"},
    {"solo-tinta", 0, nullptr, "el fondo queda el de las opciones y solo los glifos toman color; solo en formas"},
}};

struct AjustesFormas {
    SimbolosFormas Simbolos = SimbolosFormas::Ascii;
    std::optional<TramadoFormas> Tramado;
    bool SoloTinta = false;
};

// "formas": si el modo es formas; sin él, cualquiera de estas opciones es un
// error de la llamada. Sin valor si la llamada está bien; si no, su código
// de salida (ya escrito el error).
std::optional<int> LeerOpcionesFormas(const DefinicionOrden& orden, Llamada& llamada, bool formas, AjustesFormas& ajustes);

} // namespace zentipo::cli
