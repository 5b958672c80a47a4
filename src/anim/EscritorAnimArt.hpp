#pragma once
// El recorrido de un AnimArt: cada imagen se carga, se convierte con las
// opciones dadas (la ventana, siempre en escala de grises) y se escribe como
// un bloque de la página. Lo usan la ventana y la línea de órdenes.

#include "ascii/AsciiAntialias.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/TablaDensidades.hpp"
#include "core/ImagenTrabajo.hpp"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>

namespace zentipo {

struct FotogramaAnimArt {
    int Numero;            // desde 1
    Imagen Foto;           // la leída; nula si no se pudo leer (la de trabajo se queda)
    std::string Arte;      // tal cual, sin el escape de la página
};

// Tope de los píxeles que decodifica un AnimArt entre todas sus imágenes: un
// GIF de 115 KB con 5000 fotogramas en una pantalla de 11000 × 11000 pediría
// 600 000 millones.
inline constexpr std::int64_t LimitePixelesAnimArt = std::int64_t{2'000'000'000};
// Vacío si las imágenes caben en el tope, mirando solo sus cabeceras; si no,
// el mensaje para el usuario.
std::string ComprobarPixelesAnimArt(const QStringList& archivos);

// Escribe la página en "ruta" con los archivos dados, en su orden, bloque a
// bloque (en memoria solo está el fotograma en curso). Cada archivo pasa por
// la imagen de trabajo: uno que no se puede leer la deja como estaba, y su
// bloque es el arte de esa imagen; para el primero, "anterior" (la imagen que
// había antes de empezar, o ninguna). "porFotograma" se llama tras cada uno
// (puede ser desde otro hilo). Devuelve vacío o el motivo por el que no se
// pudo escribir la página. Si "cancelar" se pone a true mientras tanto, para
// tras el fotograma en curso sin dejar archivo (ni el temporal) y devuelve
// vacío: quien lo pidió ya lo sabe.
[[nodiscard]] QString EscribirAnimArt(const QString& ruta, const QStringList& archivos, const OpcionesConversion& opciones,
                        const TablaDensidades& tabla, const PaletaBloques& bloques, Imagen anterior = {},
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma = {},
                        const std::atomic<bool>* cancelar = nullptr);

} // namespace zentipo
