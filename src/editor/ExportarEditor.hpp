#pragma once
// Los formatos de "Exportar…" en una tabla: el diálogo, la elección por la
// extensión y la escritura salen de aquí. Un escritor de rejillas de celdas
// nuevo (SVG, HTML…) entra añadiendo su fila a FormatosExportacion.

#include "editor/PintorRejilla.hpp"
#include "editor/Rejilla.hpp"

#include <QByteArray>
#include <QString>

#include <span>

namespace zentipo {

struct FormatoExportacion {
    const char* descripcion; // lo que dice el filtro del diálogo
    const char* extension;   // sin el punto
    // Los bytes del archivo, o vacío con el motivo en "error".
    QByteArray (*escribir)(const VistaCeldas& rejilla, const PintorRejilla& pintor, QString& error);
};

std::span<const FormatoExportacion> FormatosExportacion();
// "Imagen PNG (*.png)|*.png|…" para el diálogo de guardar.
QString FiltroExportacion();
// El formato de la extensión de la ruta, o el primero si no es de ninguno.
const FormatoExportacion& FormatoDeRuta(const QString& ruta);
// Escribe el archivo de una vez; devuelve vacío o el motivo del fallo.
QString Exportar(const VistaCeldas& rejilla, const PintorRejilla& pintor, const QString& ruta);

} // namespace zentipo
