#pragma once
// Arte por anti-aliasing: cada celda representa un bloque de 2 × 3 píxeles y
// se escribe el carácter que la paleta de bloques da a su dibujo en blanco y
// negro. La paleta se lee del archivo "Paleta 3x2.txt".

#include "core/ImagenBGRA.hpp"
#include "core/Resultado.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

// Dibujo de un bloque (seis caracteres "@" negro puro, "." lo demás, fila a
// fila, izquierda y derecha) → carácter (puede ser vacío).
using PaletaBloques = std::map<std::string, std::string>;

// Registros de cinco líneas: tres filas del dibujo (cuentan sus dos primeros
// caracteres), el carácter (el primero de la línea) y un separador que se
// ignora y puede faltar tras el último. Un registro cortado por el final del
// archivo o un dibujo repetido es un error.
Resultado<PaletaBloques> LeerPaleta3x2(std::string_view contenido);

std::string DibujoBloque(const ImagenBGRA& imagen, int x, int y);
// Con "colores", cada carácter deja allí, en su orden, la media de los seis
// píxeles que lee su dibujo (cada canal redondeado al más cercano, las
// mitades hacia arriba; un píxel de fuera cuenta como blanco, como en el
// dibujo). Es la del bloque que escribió la celda; la de una celda que no
// escribió ninguno, la del último bloque que cayó en ella.
std::string AsciiAntialias(const ImagenBGRA& imagen, const PaletaBloques& paleta,
                           std::vector<Color>* colores = nullptr);

} // namespace zentipo
