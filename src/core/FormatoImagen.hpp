#pragma once
// El formato de un archivo de imagen se reconoce por su contenido, nunca por
// su nombre: los fotogramas de un GIF se guardan con nombre ".bmp".

#include "core/Bmp.hpp"
#include "core/ImagenBGRA.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace zentipo {

enum class FormatoImagen { Desconocido, Bmp, Gif, Jpeg, Png, Ico, Wmf };

// Bastan los primeros 16 bytes.
FormatoImagen DetectarFormato(std::span<const std::uint8_t> cabecera);
std::string_view NombreFormato(FormatoImagen f);

// Comprobaciones de estructura para lo que los decodificadores darían por
// bueno a medias: un JPEG cortado (sin el marcador de fin tras el primer
// barrido) y un GIF cuyo primer fotograma no llega a su terminador. A un
// fotograma cortado de un GIF le falta el byte final, y eso sí vale.
bool JpegCompleto(std::span<const std::uint8_t> bytes);
bool GifPrimerFotogramaCompleto(std::span<const std::uint8_t> bytes);
// Ancho y alto de la pantalla lógica de un GIF, de su cabecera; nada si no
// llega a tenerla. Qt decodifica a ese tamaño aunque el fotograma sea un punto.
std::optional<std::pair<int, int>> PantallaGif(std::span<const std::uint8_t> bytes);
// Un PNG entero: sus bloques caben en el archivo, su código de control cuadra
// y acaba en IEND. libpng no se entera de uno cortado sin escribir su propio
// mensaje de error en la salida de errores.
bool PngCompleto(std::span<const std::uint8_t> bytes);

// Funde el cuarto byte, tomado como opacidad, sobre blanco y lo deja a 255:
// lo transparente de un icono o de un GIF se ve como el fondo del visor.
void AplanarSobreBlanco(ImagenBGRA& imagen);

} // namespace zentipo
