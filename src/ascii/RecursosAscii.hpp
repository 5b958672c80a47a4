#pragma once
// Lo que la conversión necesita de fuera: la paleta de bloques del archivo de
// datos y la pantalla principal para el ancho en caracteres.

#include "ascii/AsciiAntialias.hpp"
#include "core/Resultado.hpp"

#include <QString>

namespace zentipo {

inline constexpr auto ArchivoPaleta3x2 = "Paleta 3x2.txt";
inline constexpr auto MensajeSinPaleta3x2 =
    "No se ha encontrado el archivo con la paleta 3x2. Restaurelo, o instale nuevamente la aplicación";
// Código con que termina el programa cuando falta la paleta: el que Windows
// da a un proceso que sigue en marcha (STILL_ACTIVE).
inline constexpr int CodigoSinPaleta3x2 = 259;

Resultado<PaletaBloques> CargarPaleta3x2(const QString& carpetaDatos);

// CalcularAncho con la pantalla principal: su ancho en píxeles lógicos y su
// resolución lógica horizontal.
int CalcularAnchoPantalla(int valorTamano, int anchoCelda);

} // namespace zentipo
