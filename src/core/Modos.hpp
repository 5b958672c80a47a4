#pragma once
// Los seis modos de trabajo. El nombre es lo que se muestra y lo que se
// guarda; el número es el que usan el panel de opciones y la conversión.

#include <array>
#include <string_view>

namespace zentipo {

enum class Modo {
    EscalaGrises = 0,
    DeteccionBordes = 1,
    Antialiasing = 2,
    Texto = 3,
    WebMosaico = 4,
    WebCopiaExacta = 5,
};

inline constexpr std::array<std::string_view, 6> NombresModos = {
    "AsciiArt -> Escala de grises",
    "AsciiArt -> Detección de bordes",
    "AsciiArt -> Anti-aliasing",
    "AsciiArt -> Texto",
    "WebArt -> Mosaico",
    "WebArt -> Copia exacta",
};

// Comparación exacta, sensible a mayúsculas; un nombre desconocido da 0.
int IndiceModo(std::string_view nombre);

constexpr std::string_view NombreModo(Modo m) { return NombresModos[static_cast<int>(m)]; }

} // namespace zentipo
