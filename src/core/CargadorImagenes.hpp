#pragma once
// Lectura de archivos de imagen a la imagen BGRA del motor: BMP, GIF (el
// primer fotograma), JPEG, PNG e ICO con los lectores de Qt; WMF con libwmf.
// El formato se decide por el contenido. Un archivo que no se puede leer, que
// está corrupto o cortado, o cuya cabecera anuncia más de LimitePixeles
// píxeles da un error y ninguna imagen.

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

// Píxeles BGRA como los de ImagenBGRA (de arriba abajo, filas de ancho × 4
// bytes, el cuarto a 255), en un vector que es de quien los recibe: la orden
// «filtro» se lo da entero al despachador.
struct MapaBGRA {
    int Ancho = 0;
    int Alto = 0;
    std::vector<std::uint8_t> Pixeles;
};

// Lo que CargarImagen, con los mismos errores, en un vector propio. Un BMP
// sin comprimir de 24 o 32 bits se decodifica ahí directamente; cualquier
// otro archivo pasa por CargarImagen y se copia una vez.
Resultado<MapaBGRA> CargarMapaBGRA(const QString& ruta);

// El BMP más corriente (cabecera de Windows, sin comprimir, 24 bits, o 32
// con la cabecera de 40 bytes) sin pasar por Qt, con los mismos píxeles que
// su lector. Sin valor si el archivo es de otra clase o algo no cuadra: así
// lo decide el lector de Qt, que conoce todas las variantes.
std::optional<MapaBGRA> DecodificarBmpSencillo(std::span<const std::uint8_t> bytes);

// Escribe la imagen BGRA en un BMP de 24 bits de abajo arriba, con los mismos
// bytes que el escritor de Qt, fila a fila y sin la imagen entera en memoria;
// un fallo no deja medio archivo. Vacío si todo fue bien, o el motivo.
QString GuardarBmp24(const QString& ruta, const std::uint8_t* bgra, int ancho, int alto);

// Una QImage que mira los píxeles de la imagen sin copiarlos; vale mientras
// la imagen viva y no cambie de tamaño.
QImage VistaQImage(const ImagenBGRA& imagen);

// Tamaño máximo de archivo que se lee entero en memoria.
constexpr qint64 LimiteBytesArchivo = qint64{1} << 30;

} // namespace zentipo
