#pragma once
// La JPEG con libjpeg-turbo directamente, la misma biblioteca y los mismos
// ajustes que usa el lector de Qt (transformada entera lenta, interpolación
// suave del color), así que da sus mismos píxeles; pero puede decodificar
// solo lo que se va a mirar: las filas en que no cae ninguna muestra se
// saltan sin transformarlas, y las columnas de fuera se recortan.
//
// Solo la JPEG corriente: de 1 componente (gris) o de 3 (YCbCr o RGB), sin
// un solo aviso de libjpeg (fuera de unos bytes sueltos entre los segmentos
// de la cabecera, que libjpeg salta). Cualquier otra (CMYK, datos dañados
// que libjpeg arregla a su manera, un error) no se hace aquí: quien llama la
// deja al lector de Qt, con lo que da lo de siempre. Salvo dos, que Qt daría por
// buenas o por dañadas sin serlo: unos datos que acaban antes de la última
// fila (una JPEG cortada a la que se ha pegado el marcador de fin: Qt pinta
// de gris lo que falta) y la memoria que no llega.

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

// Por qué el lector propio no ha dado la imagen.
enum class FalloJpeg {
    Otro,       // no es de este camino: se deja al lector de Qt
    Incompleta, // sus datos acaban antes de la última fila
    SinMemoria, // no hay memoria para el lienzo o para libjpeg
};

struct LecturaJpeg {
    ImagenMuestreada Imagen; // sin Pixeles si no se ha podido; Ancho y Alto, si se han leído
    FalloJpeg Fallo = FalloJpeg::Otro;
    explicit operator bool() const { return Imagen.Pixeles != nullptr; }
};

// Una JPEG que se empieza a decodificar antes de saber qué se va a leer de
// ella. Casi todo lo que cuesta una foto grande de la que se leen unas pocas
// filas es pasar por sus datos, fila a fila y en orden; así que mientras
// quien llama hace otra cosa, otro hilo prepara un segundo descompresor y
// pasa por los datos de la mitad de arriba. Al saber las muestras, cada
// descompresor transforma las filas de su mitad, a la vez.
class JpegMuestreada {
public:
    // Lo que se va a pedir: de eso depende que pague el otro hilo.
    enum class Prevista {
        EnEsteHilo, // sin otro hilo
        Muestras,   // unas muestras: el otro hilo, en las fotos muy grandes
        Entera,     // la imagen entera: la mitad de abajo, en el otro hilo
    };
    // Los bytes han de vivir lo que viva el objeto.
    explicit JpegMuestreada(std::span<const std::uint8_t> bytes, Prevista prevista = Prevista::Muestras);
    ~JpegMuestreada();
    JpegMuestreada(const JpegMuestreada&) = delete;
    JpegMuestreada& operator=(const JpegMuestreada&) = delete;

    // La imagen, una sola vez: entera, o con muestras solo sus píxeles,
    // juntos (véase ImagenMuestreada), sin reservar nunca el lienzo entero.
    // Sin imagen si este camino no la hace, con el motivo (véase arriba).
    LecturaJpeg Terminar(const ElegirMuestras& elegir);

    struct Estado;

private:
    std::unique_ptr<Estado> estado_;
};

// Lo mismo de una vez.
LecturaJpeg DecodificarJpegMuestras(std::span<const std::uint8_t> bytes, const ElegirMuestras& elegir);
// La imagen entera, en el hilo de quien llama.
LecturaJpeg DecodificarJpeg(std::span<const std::uint8_t> bytes);
// La imagen entera, la mitad de abajo en otro hilo si la foto es grande.
LecturaJpeg DecodificarJpegRepartida(std::span<const std::uint8_t> bytes);

} // namespace zentipo
