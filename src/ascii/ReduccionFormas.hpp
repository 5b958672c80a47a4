#pragma once
// La imagen que compara el AsciiArt por formas: un píxel por píxel de
// máscara, cada uno la media del trozo de imagen que cubre. Al contrario que
// Estirar (un píxel de origen por celda), aquí cuenta todo lo que cae en la
// celda, que es lo que la forma del glifo ha de imitar.

#include "ascii/AsciiFormas.hpp"
#include "core/ImagenBGRA.hpp"

#include <string>

namespace zentipo {

// Cada píxel de destino, la media de los de origen bajo su área (los del
// borde, en la parte que cubren). También amplía: un píxel de destino más
// pequeño que uno de origen toma la mezcla de los uno o dos que toca.
// Las franjas de filas se reparten entre HilosPorTrabajo() hilos; el
// resultado es el mismo con cualquier número.
ImagenBGRA ReducirMedia(const ImagenBGRA& origen, int ancho, int alto);

// El tamaño intermedio al que conviene reducir una vez una imagen que se va
// a convertir muchas veces (el deslizador de tamaño): el lado mayor a
// "lado" píxeles como mucho, sin ampliar nunca.
struct TamanoImagen {
    int Ancho = 0;
    int Alto = 0;
};
TamanoImagen TamanoIntermedio(int ancho, int alto, int lado);

// Vacío si la rejilla de columnas × filas y su imagen reducida caben en los
// topes de toda conversión (LimiteCeldasColor, LimitePixeles); si no, el
// motivo, con las palabras de las otras conversiones ("es demasiado alta…").
std::string ComprobarTamanoFormas(int anchoImagen, int altoImagen, int columnas, int filas,
                                  const GlifosFormas& glifos);

} // namespace zentipo
