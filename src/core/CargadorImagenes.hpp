#pragma once
// Lectura de archivos de imagen a la imagen BGRA del motor: BMP, GIF (el
// primer fotograma), JPEG, PNG e ICO con los lectores de Qt; WMF con libwmf.
// El formato se decide por el contenido. Un archivo que no se puede leer, que
// está corrupto o cortado, o cuya cabecera anuncia más de LimitePixeles
// píxeles da un error y ninguna imagen. La memoria que no llega para una
// cabecera que vale se dice como tal («no hay memoria suficiente para…»),
// nunca como un archivo dañado.

#include "core/ArchivoBmp.hpp"
#include "core/Bmp.hpp"
#include "core/ImagenTrabajo.hpp"
#include "core/LectorJpeg.hpp"
#include "core/Resultado.hpp"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zentipo {

Resultado<Imagen> CargarImagen(const QString& ruta);
Resultado<Imagen> DecodificarImagen(std::span<const std::uint8_t> bytes);

// Lo mismo, con los mismos errores, cuando de la imagen solo se van a leer
// las muestras que elija "elegir": de una JPEG corriente se decodifican solo
// ellas (véase LectorJpeg) y salen juntas; las demás imágenes se decodifican
// enteras, como siempre (véase ImagenMuestreada).
Resultado<ImagenMuestreada> DecodificarImagenMuestras(std::span<const std::uint8_t> bytes,
                                                      const ElegirMuestras& elegir);

// Lo mismo en dos tiempos, para quien aún no sabe qué muestras va a leer:
// al crearla se lee el archivo y se empieza a decodificar la imagen en otro
// hilo (de una JPEG, lo que no depende de las muestras); Terminar la acaba,
// con los mismos errores que CargarImagen. Con "entera", quien llama ya sabe
// que la quiere entera: también la JPEG se decodifica toda en otro hilo (y
// si es grande, con un segundo descompresor para la mitad de abajo).
// Con "antesDeQt", que puede crearse antes que la aplicación de Qt: en otro
// hilo solo trabaja el lector propio de JPEG; lo demás (otro formato, o la
// JPEG que ese lector no sabe leer) se decodifica en Terminar, con Qt.
class CargaMuestreada {
public:
    explicit CargaMuestreada(const QString& ruta, bool entera = false, bool antesDeQt = false);
    // Unos bytes ya leídos, o el motivo por el que no se han podido leer.
    explicit CargaMuestreada(Resultado<QByteArray> bytes, bool entera = false, bool antesDeQt = false);
    ~CargaMuestreada();
    CargaMuestreada(const CargaMuestreada&) = delete;
    CargaMuestreada& operator=(const CargaMuestreada&) = delete;

    // Una sola vez. Sin "elegir", la imagen entera.
    Resultado<ImagenMuestreada> Terminar(const ElegirMuestras& elegir);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// Lo que CargarImagen, con los mismos errores, en un vector propio. Un BMP
// sin comprimir de 24 o 32 bits se decodifica ahí directamente; cualquier
// otro archivo pasa por CargarImagen y se copia una vez.
Resultado<MapaBGRA> CargarMapaBGRA(const QString& ruta);
// Lo mismo de unos bytes ya leídos.
Resultado<MapaBGRA> DecodificarMapaBGRA(std::span<const std::uint8_t> bytes);

// El ancho y el alto que dice la cabecera de un archivo de imagen, sin
// decodificarlo (de un GIF, su pantalla lógica, a la que lo decodifica Qt);
// nada si no es un archivo normal o su cabecera no lo dice.
std::optional<std::pair<int, int>> MedidasImagen(const QString& ruta);

// Una QImage que mira los píxeles de la imagen sin copiarlos; vale mientras
// la imagen viva y no cambie de tamaño.
QImage VistaQImage(const ImagenBGRA& imagen);

// Tamaño máximo de archivo que se lee entero en memoria.
constexpr qint64 LimiteBytesArchivo = qint64{1} << 30;

} // namespace zentipo
