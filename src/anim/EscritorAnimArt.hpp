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
    Imagen Foto;           // la leída; nula si no se pudo leer (la de trabajo se queda)
    std::string Arte;      // ya escapado, como queda tras escribirlo
};

// Escribe la página en "ruta" con los archivos dados, en su orden, bloque a
// bloque (en memoria solo está el fotograma en curso). Cada archivo pasa por
// la imagen de trabajo: uno que no se puede leer la deja como estaba, y su
// bloque es el arte de esa imagen; para el primero, "anterior" (la imagen que
// había antes de empezar, o ninguna). "porFotograma" se llama tras cada uno
// (puede ser desde otro hilo). Devuelve vacío o el motivo por el que no se
// pudo escribir la página.
QString EscribirAnimArt(const QString& ruta, const QStringList& archivos, const OpcionesConversion& opciones,
                        const TablaDensidades& tabla, const PaletaBloques& bloques, Imagen anterior = {},
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma = {});

} // namespace zentipo
