#pragma once
// Los metarchivos de Windows se dibujan con libwmf a píxeles, a 96 puntos por
// pulgada, sobre blanco.

#include "core/ImagenTrabajo.hpp"
#include "core/Resultado.hpp"

#include <QString>

#include <cstdint>
#include <span>

namespace zentipo {

// libwmf es antigua y confía en lo que dicen los archivos: con algunos se
// cae. Con un ejecutable de ayuda (el propio zentipo), cada metarchivo se
// dibuja en un proceso aparte y lo que se cae es ese proceso, no el programa.
// Sin él (las pruebas, el fuzzing) se dibuja aquí mismo.
void UsarProcesoWmf(const QString& ejecutable);
inline constexpr auto OrdenProcesoWmf = "__wmf";

Resultado<Imagen> DecodificarWmf(std::span<const std::uint8_t> bytes);
Resultado<Imagen> DecodificarWmfAqui(std::span<const std::uint8_t> bytes);

// El otro lado: lee el metarchivo de la entrada estándar y escribe la imagen
// en la salida. Devuelve el código de salida del proceso.
int ServirProcesoWmf();

} // namespace zentipo
