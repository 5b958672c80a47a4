#pragma once
// La JPEG con libjpeg-turbo directamente, la misma biblioteca y los mismos
// ajustes que usa el lector de Qt (transformada entera lenta, interpolación
// suave del color), así que da sus mismos píxeles; pero puede decodificar
// solo lo que se va a mirar: las filas en que no cae ninguna muestra se
// saltan sin transformarlas, y las columnas de fuera se recortan.
//
// Solo la JPEG corriente: de 1 componente (gris) o de 3 (YCbCr o RGB), sin
// un solo aviso de libjpeg. Cualquier otra (CMYK, datos dañados que libjpeg
// arregla a su manera, un error) no se hace aquí: quien llama la deja al
// lector de Qt, con lo que da lo de siempre.

#include "core/ImagenBGRA.hpp"
#include "core/MuestrasImagen.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace zentipo {

// Con el tamaño de la imagen, lo que se va a leer de ella; sin valor, todo.
using ElegirMuestras = std::function<std::optional<MuestrasImagen>(int ancho, int alto)>;

// Una JPEG que se empieza a decodificar antes de saber qué se va a leer de
// ella. Casi todo lo que cuesta una foto grande de la que se leen unas pocas
// filas es pasar por sus datos, fila a fila y en orden; así que mientras
// quien llama hace otra cosa, otro hilo prepara un segundo descompresor y
// pasa por los datos de la mitad de arriba. Al saber las muestras, cada
// descompresor transforma las filas de su mitad, a la vez.
class JpegMuestreada {
public:
    // Los bytes han de vivir lo que viva el objeto.
    explicit JpegMuestreada(std::span<const std::uint8_t> bytes);
    ~JpegMuestreada();
    JpegMuestreada(const JpegMuestreada&) = delete;
    JpegMuestreada& operator=(const JpegMuestreada&) = delete;

    // La imagen de ancho × alto, una sola vez. Con muestras, solo valen los
    // píxeles que caen en una fila y una columna de las elegidas; los demás
    // quedan a 0 y su memoria ni se llega a tocar. Sin valor si este camino
    // no la hace (véase arriba).
    std::optional<ImagenBGRA> Terminar(const ElegirMuestras& elegir);

    struct Estado;

private:
    std::unique_ptr<Estado> estado_;
};

// Lo mismo de una vez.
std::optional<ImagenBGRA> DecodificarJpegMuestras(std::span<const std::uint8_t> bytes, const ElegirMuestras& elegir);

} // namespace zentipo
