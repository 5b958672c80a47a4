// El dibujo SVG de la rejilla: una línea de texto por fila, del ancho exacto
// de sus celdas, para que se vea como el PNG.

#include "core/EscritoresLienzo.hpp"
#include "core/GlifosGeometricos.hpp"
#include "core/TramosLienzo.hpp"

namespace zentipo {

namespace {
using namespace tramos;

// Las cajas de los caracteres geométricos del tramo, en un solo <path>: con
// un elemento por caja el suavizado del visor dejaría una raya clara entre
// dos cajas que se tocan a medio píxel.
void AnadirGeometria(std::string& s, std::span<const CeldaLienzo> fila, const Tramo& t, int i,
                     const OpcionesDibujoLienzo& o)
{
    std::string d;
    for (std::size_t k = t.Desde; k < t.Hasta; ++k) {
        const double x = static_cast<double>(k) * o.AnchoCelda, y = static_cast<double>(i) * o.AltoCelda;
        for (const CajaCelda& c : CajasGeometricas(fila[k].Caracter, o.AnchoCelda, o.AltoCelda))
            d += "M" + Numero(x + c.x0) + " " + Numero(y + c.y0) + "H" + Numero(x + c.x1) + "V" + Numero(y + c.y1) +
                 "H" + Numero(x + c.x0) + "z";
    }
    if (!d.empty())
        s += "<path fill=\"" + Hex(t.Tinta) + "\" d=\"" + d + "\"/>\n";
}

} // namespace

std::string EscribirSvg(const Lienzo& lienzo, const OpcionesDibujoLienzo& o)
{
    const int ancho = lienzo.Columnas() * o.AnchoCelda;
    const int alto = lienzo.Filas() * o.AltoCelda;
    const std::string w = std::to_string(ancho);
    const std::string h = std::to_string(alto);
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
                    "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<rect width=\"" + w +
                    "\" height=\"" + h + "\" fill=\"" + Hex(o.ColorFondo) + "\"/>\n";
    // Los fondos propios de las celdas, tramo a tramo, debajo del texto.
    for (int i = 0; i < lienzo.Filas(); ++i) {
        const auto fila = lienzo.Fila(i);
        for (std::size_t k = 0; k < fila.size();) {
            const Color f = fila[k].Fondo;
            std::size_t fin = k + 1;
            while (fin < fila.size() && fila[fin].Fondo == f)
                ++fin;
            if (f != SinFondo)
                s += "<rect x=\"" + std::to_string(k * static_cast<std::size_t>(o.AnchoCelda)) + "\" y=\"" +
                     std::to_string(i * o.AltoCelda) + "\" width=\"" +
                     std::to_string((fin - k) * static_cast<std::size_t>(o.AnchoCelda)) + "\" height=\"" +
                     std::to_string(o.AltoCelda) + "\" fill=\"" + Hex(f) + "\"/>\n";
            k = fin;
        }
    }
    s += "<g font-family=\"" + FamiliasCss(o.Familia, o.FamiliaUsada) + "\" font-size=\"" + Numero(o.PixelesFuente) +
         "px\" fill=\"" + Hex(o.ColorTexto) + "\">\n";
    for (int i = 0; i < lienzo.Filas(); ++i) {
        const auto fila = lienzo.Fila(i);
        // xml:space en cada <text>: Chromium no lo hereda del grupo y se
        // come los espacios del principio de la fila.
        s += "<text xml:space=\"preserve\" x=\"0\" y=\"" + std::to_string(i * o.AltoCelda + o.Ascenso) + "\"";
        if (!fila.empty())
            s += " textLength=\"" + std::to_string(fila.size() * static_cast<std::size_t>(o.AnchoCelda)) +
                 "\" lengthAdjust=\"spacing\"";
        s += '>';
        // Cada tramo en su <tspan>, también los del color del texto: el
        // color de cada carácter se lee sin mirar lo que hereda.
        for (const auto& t : TramosFila(fila, lienzo.EnColor, o.ColorTexto)) {
            s += "<tspan fill=\"" + Hex(t.Tinta) + "\">";
            for (std::size_t k = t.Desde; k < t.Hasta;) {
                // Los geométricos siguen en el texto (se buscan y se copian),
                // pero sin pintar: los pinta su <path>.
                std::size_t fin = k;
                while (fin < t.Hasta && EsGeometrico(fila[fin].Caracter))
                    ++fin;
                if (fin > k) {
                    s += "<tspan fill-opacity=\"0\">";
                    for (; k < fin; ++k)
                        AnadirEscapado(s, fila[k].Caracter);
                    s += "</tspan>";
                } else
                    AnadirEscapado(s, fila[k++].Caracter);
            }
            s += "</tspan>";
        }
        s += "</text>\n";
    }
    s += "</g>\n";
    for (int i = 0; i < lienzo.Filas(); ++i) {
        const auto fila = lienzo.Fila(i);
        for (const auto& t : TramosFila(fila, lienzo.EnColor, o.ColorTexto))
            AnadirGeometria(s, fila, t, i, o);
    }
    s += "</svg>\n";
    return s;
}

} // namespace zentipo
