#pragma once
// La imagen que convierte la orden ascii. Se lee en otro hilo mientras se
// hace la tabla de densidades; un JPEG no se decodifica entonces, sino al
// final y solo en las filas que la reducción lee (JpegReducido), con los
// mismos píxeles que la imagen entera reducida. Los demás formatos, y un JPEG
// que no se deja, se decodifican enteros como siempre.

#include "ascii/AsciiAntialias.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/TablaDensidades.hpp"
#include "core/ImagenTrabajo.hpp"
#include "core/Resultado.hpp"

#include <QByteArray>
#include <QString>

#include <future>
#include <optional>
#include <utility>

namespace zentipo::cli {

class ImagenConversion {
public:
    // Empieza a leer la ruta (o la entrada estándar con «-»).
    explicit ImagenConversion(const QString& ruta);

    // Ancho y alto de la imagen, o el error con que no se carga (el mismo
    // texto que daría CargarImagen).
    Resultado<std::pair<int, int>> Medidas();

    // La imagen entera: antes de decir otro fallo se dice el suyo, si lo
    // tiene, y un JPEG roto por dentro solo lo dice al decodificarlo.
    Resultado<Imagen> Entera();

    // La imagen que se da a ConvertirAscii con "opciones": si ya va reducida,
    // "opciones.Escalar" pasa a false, y el arte es el mismo.
    Resultado<Imagen> ParaConvertir(OpcionesConversion& opciones, const TablaDensidades& tabla);

private:
    struct Lectura {
        std::optional<Resultado<Imagen>> Entera; // decodificada, o su error
        QByteArray Jpeg;                         // sin decodificar todavía
        std::pair<int, int> Medidas{};
    };
    Lectura& Leida();

    std::future<Lectura> lectura_;
    std::optional<Lectura> leida_;
};

} // namespace zentipo::cli
