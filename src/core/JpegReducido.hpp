#pragma once
// Un JPEG grande reducido sin decodificarlo entero: la conversión a AsciiArt
// lee una fila de cada muchas, y las demás se saltan sin transformar sus
// bloques. Los píxeles que salen son los mismos que los de la imagen entera:
// el decodificador es el mismo que usa el lector de Qt, con sus mismos ajustes.

#include "core/ImagenBGRA.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace zentipo {

// Ancho y alto de la cabecera de un JPEG (YCbCr o gris, que son los que se
// reducen así), sin decodificar nada. Sin valor si no es uno de esos.
std::optional<std::pair<int, int>> MedidasJpeg(std::span<const std::uint8_t> bytes);

// La imagen de ancho × alto en que cada píxel (x, y) es el píxel
// (columna(x), fila(y)) del JPEG; "fila" debe crecer con y. Sin valor si el
// archivo no es de los que se reducen así o el decodificador avisa de algo:
// quien llama decodifica entonces la imagen entera, que dirá lo que haga falta.
std::optional<ImagenBGRA> MuestrearJpeg(std::span<const std::uint8_t> bytes, int ancho, int alto,
                                        const std::function<int(int)>& columna, const std::function<int(int)>& fila);

} // namespace zentipo
