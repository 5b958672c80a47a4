#pragma once
// El lector propio de BMP, el de todo camino que lee un BMP: las cabeceras de
// Windows (40, 52, 56, 108 y 124 bytes) y las de OS/2 (12 bytes, con la
// paleta de tres bytes por color, y de 16 a 64), paletas de 1, 2, 4 y 8 bits,
// RLE8 y RLE4, y 16, 24 y 32 bits con o sin máscaras de bits.
//
// Cada canal de una máscara se lleva a toda la escala (v × 255 / máximo,
// redondeado): un blanco de 16 bits es 255, no 248. El alfa solo cuenta si
// el archivo lo declara con una máscara (BITFIELDS con cabecera V3 o mayor,
// o ALPHABITFIELDS), y se aplana sobre blanco como el de toda imagen con
// transparencia. En un RLE, los píxeles que un fin de línea, un fin de imagen
// o un salto dejan sin escribir toman el primer color de la paleta, como
// el fondo que se borra antes de dibujar.
//
// Sin Qt: el motor.

#include "core/Bmp.hpp"
#include "core/Resultado.hpp"

#include <cstdint>
#include <span>

namespace zentipo {

// Los píxeles, o el motivo: «imagen BMP incompleta» si faltan datos,
// «imagen BMP dañada o incompleta» si la cabecera no cuadra, «la imagen es
// demasiado grande (…)» por encima de LimitePixeles, antes de reservar nada.
Resultado<MapaBGRA> DecodificarBmp(std::span<const std::uint8_t> bytes);

} // namespace zentipo
