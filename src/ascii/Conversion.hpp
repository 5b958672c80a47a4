#pragma once
// Lo que comparten las tres conversiones de imagen a texto: la reducción de
// la imagen a un píxel por celda (tres por celda a lo ancho en
// anti-aliasing) y el ancho del arte en caracteres.

#include "core/ImagenBGRA.hpp"

namespace zentipo {

enum class ModoConversion { Grises = 0, Bordes = 1, Antialias = 2 };

// Ancho de la imagen reducida para un modo (0, 1, 2 u otro) y un ancho en caracteres.
constexpr int AnchoReducido(int modo, int anchoCaracteres)
{
    return modo == 2 ? 3 * anchoCaracteres : anchoCaracteres;
}

// Alto de la imagen reducida: el de la imagen, encogido como su ancho y
// luego por la proporción de la celda, para que el texto conserve la forma
// de la imagen en la fuente ASCII. Se redondea al píxel más cercano.
int AltoReducido(int anchoImagen, int altoImagen, int anchoReducido, int anchoCelda, int altoCelda);

// Copia estirada al vecino más cercano (sin suavizado): cada píxel de destino
// toma el píxel de origen que cae bajo su centro.
ImagenBGRA Estirar(const ImagenBGRA& origen, int ancho, int alto);

// Ancho del arte en caracteres para el valor del deslizador de tamaño (1-100):
// las celdas que caben a lo ancho de la pantalla por el valor, en tanto por
// ciento. Las cuentas son en twips (1440 por pulgada), como en Windows.
int CalcularAncho(int valorTamano, int anchoPantallaPixeles, double puntosPorPulgada, int anchoCelda);

} // namespace zentipo
