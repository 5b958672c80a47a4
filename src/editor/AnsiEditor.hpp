#pragma once
// Arte ANSI como lo leen las herramientas de la escena: los bytes son glifos
// de la página 437 (también los de debajo de 0x20 que no son los controles
// de siempre), las filas se parten a 80 columnas o al ancho del registro
// SAUCE del final, los colores son los 16 de la VGA (la negrita aclara la
// tinta, también la de por omisión) y, con la bandera iCE del registro, el
// parpadeo aclara el fondo. El escritor guarda lo mismo, con su registro.

#include "editor/Rejilla.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

// Los 16 colores de xterm por omisión (0x00BBGGRR): la paleta del editor en
// un documento de texto.
const std::array<Color, 16>& Paleta16();
// Los 16 de la VGA, en el orden de ESC[30..37m (el 3 es el marrón 0xAA5500)
// y luego los claros: los del arte ANSI y la paleta del editor en sus documentos.
const std::array<Color, 16>& PaletaVga();
const std::array<Color, 16>& PaletaDePagina(PaginaCodigos pagina);
// El color del índice de la paleta de 256 de xterm.
Color Color256(int indice);

// El registro SAUCE de un archivo de caracteres. Los textos van en la página
// 437, sin el relleno del final.
struct DatosSauce {
    std::string titulo, autor, grupo;
    std::string fecha; // AAAAMMDD
    int ancho = 0, alto = 0; // 0: no lo dice
    // Bit 0: colores iCE. Los demás (el espaciado y la proporción de la
    // fuente) se guardan como venían.
    std::uint8_t banderas = 0;
    std::string fuente;
    std::vector<std::string> comentarios;
    bool Ice() const { return (banderas & 1) != 0; }
    bool operator==(const DatosSauce&) const = default;
};

// La celda que el arte no escribe: un blanco gris sobre negro.
CeldaRejilla CeldaSinEscribir();

struct ArteAnsi {
    // Códigos de la página 437, con el ancho del arte.
    BloqueCeldas celdas;
    // Lo que pasaba de 1000 columnas o filas se quedó fuera.
    bool cortado = false;
    std::optional<DatosSauce> sauce;
};

// Recibe los bytes del archivo. Uno sin SAUCE que es UTF-8 con algún
// carácter de más de un byte es texto de terminal (lo escriben así las
// salidas del arte): sus caracteres pasan a la página 437. Las filas llegan
// hasta la última con algo escrito.
ArteAnsi LeerAnsi(std::string_view bytes);
// Las filas visibles en la página 437, con sus colores y el registro SAUCE
// (ancho, alto, bandera iCE, fuente, y lo demás de "sauce"). Un carácter que
// esa página no tiene se escribe como "?"; una celda sin color propio, como
// se ve: negro sobre blanco.
std::string EscribirAnsi(const VistaCeldas& vista, const DatosSauce& sauce = {});

} // namespace zentipo
