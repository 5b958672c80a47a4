#pragma once
// "Exportar…" del editor: lo que se ve, con sus colores, por los escritores
// de la rejilla de celdas del programa (PNG, SVG, HTML y texto ANSI), los
// mismos que exportan el arte de la ventana principal.

#include "core/FormatosExportacion.hpp"
#include "core/Resultado.hpp"
#include "editor/Rejilla.hpp"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zentipo {

// "Imagen PNG|*.png|…", en el orden de FormatoDeFiltro.
QString FiltroExportacion();
// La terminación de la ruta manda; si no dice nada conocido, el filtro
// elegido en el diálogo (desde 0, o -1 si no se sabe).
std::optional<FormatoExportacion> FormatoExportado(const QString& ruta, int filtro);
// Los bytes del archivo, con la fuente del arte a 10 puntos como en el lienzo.
Resultado<QByteArray> BytesExportados(const VistaCeldas& vista, FormatoExportacion formato,
                                      const QString& nombreFuente);

} // namespace zentipo
