#pragma once
// Los formatos en que sale el arte y cómo se reconocen por la terminación del
// archivo; la ventana y la línea de órdenes usan la misma regla.

#include <optional>
#include <string_view>

namespace zentipo {

enum class FormatoExportacion { Txt, Ans, Html, Svg, Png };

// Por el nombre del formato (txt, ans, html, svg, png), sin mayúsculas.
std::optional<FormatoExportacion> FormatoDeNombre(std::string_view nombre);

// La terminación de sus archivos, sin el punto: txt, ans, html, svg, png.
std::string_view TerminacionDeFormato(FormatoExportacion formato);

// Por la terminación de la ruta: .txt, .ans, .html o .htm, .svg, .png, sin
// distinguir mayúsculas. Sin valor si la terminación es otra o no la hay
// (SinTerminacion dice cuál de los dos).
std::optional<FormatoExportacion> FormatoDeRuta(std::string_view ruta);
bool SinTerminacion(std::string_view ruta);

} // namespace zentipo
