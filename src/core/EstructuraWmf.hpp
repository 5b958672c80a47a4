#pragma once
// Recorrido de la estructura de un metarchivo de Windows antes de dárselo a
// libwmf, que se fía de lo que declara el archivo: reserva de una vez lo que
// diga el campo del mayor registro, lee cada registro con el tamaño que él
// mismo anuncia y los mapas de bits con el de su cabecera. También dibuja sin
// tope lo que le pidan: una pluma le cuesta el cuadrado de su anchura en cada
// punto del trazo, un mapa de bits volteado no lo acaba nunca y el texto muy
// estirado en horizontal la hace caer. Se rechaza lo que libwmf no sabe
// dibujar o no acabaría de dibujar, no lo que sólo es raro.

#include "core/Resultado.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace zentipo {

struct EstructuraWmf {
    bool colocable = false;     // lleva delante la cabecera de Aldus
    std::size_t registros = 0;  // contado el de fin
};

Resultado<EstructuraWmf> RecorrerWmf(std::span<const std::uint8_t> bytes);

} // namespace zentipo
