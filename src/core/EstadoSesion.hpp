#pragma once
// El estado de la sesión: todo lo que dura más que una orden. Hay uno por
// proceso, lo crea la aplicación y se entrega a quien lo necesita.

#include "core/Color.hpp"
#include "core/Modos.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace zentipo {

struct EstadoSesion {
    // Carpeta privada de trabajo (fotogramas de GIF, mapas de bits de AnimArt).
    std::string CarpetaTemp;
    // Último arte generado, en códigos Windows-1252, líneas unidas por CR LF.
    std::string ArteAscii;
    std::int32_t AnchoCaracteres = 250;
    // Fondo de la página WebArt, "#rrggbb".
    std::string ColorFondoWeb = "#000000";
    // Fuente ASCII del área de texto y de la superficie de medida.
    std::string NombreFuente = "Lucida Console";
    std::int32_t TamanoFuente = 6;
    // Colores personalizados del diálogo de color; duran hasta el final.
    std::array<Color, 16> ColoresPersonalizados{};
    bool FigletIniciado = false;
    // Nombre del modo actual (uno de NombresModos); lo muestra lblModo.
    std::string Modo{NombresModos[0]};
};

} // namespace zentipo
