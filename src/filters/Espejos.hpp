#pragma once
// Volteos y espejos de la imagen de trabajo. No pasan por el despachador de
// filtros: trabajan sobre la imagen directamente.

#include "core/ImagenBGRA.hpp"

#include <functional>

namespace zentipo {

// Izquierda y derecha, o arriba y abajo, intercambiadas.
void VoltearHorizontal(ImagenBGRA& img);
void VoltearVertical(ImagenBGRA& img);

// Se llama tras cada pasada del bucle exterior (una fila, o un par de filas en
// los espejos de arriba y abajo) para que la ventana muestre cómo crece el
// espejo; el refresco del final es cosa de quien llama.
using TrasPasada = std::function<void()>;

// Una mitad se vuelve la imagen reflejada de la otra; con un tamaño impar la
// columna o la fila del medio no cambia.
void EspejoDenI(ImagenBGRA& img, const TrasPasada& trasPasada = {});
void EspejoIenD(ImagenBGRA& img, const TrasPasada& trasPasada = {});
void EspejoBenA(ImagenBGRA& img, const TrasPasada& trasPasada = {});
void EspejoAenB(ImagenBGRA& img, const TrasPasada& trasPasada = {});

} // namespace zentipo
