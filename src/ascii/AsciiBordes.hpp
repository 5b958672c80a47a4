#pragma once
// Arte por detección de bordes: los contornos de las formas negras de una
// imagen en blanco y negro, con "/", "\", "_" y "|", y su interior de espacios
// o, con "Relleno", de dos puntos.

#include "core/ImagenBGRA.hpp"

#include <string>
#include <vector>

namespace zentipo {

// Con "colores", cada carácter deja allí, en su orden, el color de su píxel.
std::string AsciiBordes(const ImagenBGRA& imagen, bool relleno, std::vector<Color>* colores = nullptr);

} // namespace zentipo
