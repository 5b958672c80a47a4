#pragma once
// Los metarchivos de Windows se dibujan con libwmf a píxeles, a 96 puntos por
// pulgada, sobre blanco.

#include "core/ImagenTrabajo.hpp"
#include "core/Resultado.hpp"

#include <cstdint>
#include <span>

namespace zentipo {

Resultado<Imagen> DecodificarWmf(std::span<const std::uint8_t> bytes);

} // namespace zentipo
