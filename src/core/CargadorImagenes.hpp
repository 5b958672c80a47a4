#pragma once
// Lectura de archivos de imagen a la imagen BGRA del motor: BMP, GIF (el
// primer fotograma), JPEG, PNG e ICO con los lectores de Qt; WMF con libwmf.
// El formato se decide por el contenido. Un archivo que no se puede leer, que
// está corrupto o cortado, o cuya cabecera anuncia más de LimitePixeles
// píxeles da un error y ninguna imagen.

#include "core/ArchivoBmp.hpp"
#include "core/Bmp.hpp"
#include "core/ImagenTrabajo.hpp"
#include "core/Resultado.hpp"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zentipo {

Resultado<Imagen> CargarImagen(const QString& ruta);
Resultado<Imagen> DecodificarImagen(std::span<const std::uint8_t> bytes);

// Lo que CargarImagen, con los mismos errores, en un vector propio. Un BMP
// sin comprimir de 24 o 32 bits se decodifica ahí directamente; cualquier
// otro archivo pasa por CargarImagen y se copia una vez.
Resultado<MapaBGRA> CargarMapaBGRA(const QString& ruta);

// Una QImage que mira los píxeles de la imagen sin copiarlos; vale mientras
// la imagen viva y no cambie de tamaño.
QImage VistaQImage(const ImagenBGRA& imagen);

// Tamaño máximo de archivo que se lee entero en memoria.
constexpr qint64 LimiteBytesArchivo = qint64{1} << 30;

} // namespace zentipo
