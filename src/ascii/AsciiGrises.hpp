#pragma once
// Arte por escala de grises: cada píxel de la imagen reducida se vuelve el
// carácter que la tabla de densidades da a su nivel de gris.

#include "ascii/TablaDensidades.hpp"
#include "core/ImagenBGRA.hpp"

#include <string>
#include <vector>

namespace zentipo {

// "luminosidad" es el valor del deslizador (-100..100); cada nivel se desplaza
// el doble. Da una fila de texto por fila de la imagen, todas de su ancho,
// unidas por CR LF. Con "colores", cada carácter del texto deja allí, en su
// orden, el color del píxel del que sale.
std::string AsciiGrises(const ImagenBGRA& imagen, const TablaDensidades& tabla, int luminosidad,
                        std::vector<Color>* colores = nullptr);

} // namespace zentipo
