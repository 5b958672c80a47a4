#pragma once
// El AsciiArt por formas de una imagen en la línea de órdenes: la rejilla del
// motor, escrita como texto UTF-8, en color o en cualquiera de los formatos
// de -o.

#include "ascii/AsciiFormas.hpp"
#include "cli/FormatosSalida.hpp"
#include "cli/OpcionesFormas.hpp"
#include "cli/Opciones.hpp"

#include <QString>

namespace zentipo::cli {

// Convierte la imagen (de "ruta", para los mensajes) a "columnas" × "filas"
// celdas y la escribe; con uno de los dos a 0, ese sale de la proporción de
// la imagen y de la celda. Devuelve el código de salida.
int EscribirArteFormas(const DefinicionOrden& orden, const ImagenBGRA& imagen, const QString& ruta, int columnas,
                       int filas,
                       const GlifosFormas& glifos, const AjustesFormas& ajustes, const SalidaArte& salida,
                       const QString& fuente, int puntos);

} // namespace zentipo::cli
