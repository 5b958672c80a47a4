#pragma once
// Un PNG de 24 bits escrito deprisa: las filas sin filtro, comprimidas por
// franjas fijas en varios hilos (cada franja, un trozo de deflate que acaba
// en un vaciado, y todos juntos, un solo flujo). El lector de Qt y cualquier
// otro lo leen como un PNG corriente. Las franjas no dependen de los hilos
// que haya, así que los bytes son siempre los mismos para la misma imagen.

#include "core/ImagenBGRA.hpp"

#include <QByteArray>

namespace zentipo {

// Vacío si la imagen está vacía.
QByteArray CodificarPng(const ImagenBGRA& imagen);

} // namespace zentipo
