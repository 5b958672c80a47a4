/*
 * Maps between export formats and file endings. FormatoDeRuta cuts the ending off with Terminacion
 * and hands it to FormatoDeNombre, which lowercases it before comparing; SinTerminacion uses the
 * same cut, so a missing ending can be told from an unknown one.
 */
#include "core/FormatosExportacion.hpp"

#include <string>

namespace zentipo {

namespace {

std::string Minusculas(std::string_view s)
{
    std::string r(s);
    // Only ASCII letters change, whatever the locale.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Lo que sigue al último punto del último componente de la ruta.
std::string_view Terminacion(std::string_view ruta)
{
    // Both separators count, so a dot in a folder name is ignored: "v1.2/art" has no ending.
    const auto barra = ruta.find_last_of("/\\");
    const std::string_view nombre = barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
    const auto punto = nombre.rfind('.');
    // A leading dot starts no ending: ".png" yields nothing, and "art." comes out empty too,
    // further down.
    if (punto == std::string_view::npos || punto == 0)
        return {};
    return nombre.substr(punto + 1);
}

} // namespace

std::optional<FormatoExportacion> FormatoDeNombre(std::string_view nombre)
{
    const std::string n = Minusculas(nombre);
    if (n == "txt")
        return FormatoExportacion::Txt;
    if (n == "ans")
        return FormatoExportacion::Ans;
    // "htm" is only accepted here; TerminacionDeFormato gives back "html".
    if (n == "html" || n == "htm")
        return FormatoExportacion::Html;
    if (n == "svg")
        return FormatoExportacion::Svg;
    if (n == "png")
        return FormatoExportacion::Png;
    return std::nullopt;
}

std::string_view TerminacionDeFormato(FormatoExportacion formato)
{
    switch (formato) {
    case FormatoExportacion::Ans:
        return "ans";
    case FormatoExportacion::Html:
        return "html";
    case FormatoExportacion::Svg:
        return "svg";
    case FormatoExportacion::Png:
        return "png";
    case FormatoExportacion::Txt:
        break;
    }
    return "txt";
}

std::optional<FormatoExportacion> FormatoDeRuta(std::string_view ruta)
{
    const std::string_view t = Terminacion(ruta);
    if (t.empty())
        return std::nullopt;
    return FormatoDeNombre(t);
}

bool SinTerminacion(std::string_view ruta)
{
    return Terminacion(ruta).empty();
}

} // namespace zentipo
