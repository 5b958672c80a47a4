#pragma once
// Lo que comparten los escritores de HTML y SVG: las filas partidas en
// tramos de un color, los colores que más se repiten y el escape del texto.

#include "core/Lienzo.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zentipo::tramos {

// Un tramo de celdas [Desde, Hasta) de una fila con la misma tinta y el
// mismo fondo. Un espacio sin fondo no tiene nada que pintar y entra en el
// tramo en que cae: así un arte de 24 bits no pide un elemento por espacio.
struct Tramo {
    std::size_t Desde = 0;
    std::size_t Hasta = 0;
    Color Tinta = Negro;
    Color Fondo = SinFondo;
};

inline std::int64_t Clave(Color tinta, Color fondo)
{
    return (static_cast<std::int64_t>(fondo) + 1) << 32 | static_cast<std::uint32_t>(tinta);
}

// Los tramos de una fila; en una rejilla monocroma todas las tintas son "texto".
std::vector<Tramo> TramosFila(std::span<const CeldaLienzo> fila, bool enColor, Color texto);

// "#rrggbb".
std::string Hex(Color c);
void AnadirHex(std::string& s, Color c);

// El carácter como texto de HTML o XML: &, < y > escapados, y los que no se
// pueden escribir, con su sustituto visible (CaracterVisible; U+FFFD los
// dos que XML tampoco admite, U+FFFE y U+FFFF).
void AnadirEscapado(std::string& s, char32_t c);

// La lista de familias de CSS: la pedida, la que la sustituyó al dibujar el
// PNG (para que el navegador use la misma) y monospace.
std::string FamiliasCss(const std::string& familia, const std::string& usada);

// Un número con hasta dos decimales, sin ceros de más: "8", "10.67".
std::string Numero(double v);

} // namespace zentipo::tramos
