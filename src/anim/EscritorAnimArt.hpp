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

#include <functional>

namespace zentipo {

struct FotogramaAnimArt {
    int Numero;            // desde 1
    Imagen Foto;           // la que se ha convertido (la anterior si esta no se pudo leer)
    std::string Arte;      // ya escapado, como queda tras escribirlo
};

// Escribe la página en "ruta" con los archivos dados, en su orden, bloque a
// bloque (en memoria solo está el fotograma en curso). Un archivo
// que no se puede leer repite el arte del anterior. "porFotograma" se llama
// tras cada uno (puede ser desde otro hilo). Devuelve vacío o el motivo por el
// que no se pudo escribir la página.
QString EscribirAnimArt(const QString& ruta, const QStringList& archivos, const OpcionesConversion& opciones,
                        const TablaDensidades& tabla, const PaletaBloques& bloques,
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma = {});

} // namespace zentipo
