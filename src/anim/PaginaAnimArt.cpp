#include "anim/PaginaAnimArt.hpp"

#include "anim/PlantillaAnimArt.hpp"

namespace zentipo {

namespace {

void Linea(std::string& s, std::string_view l)
{
    s.append(l).append("\r\n");
}

// Una pasada: sustituir en el sitio movería el resto del texto en cada
// carácter, y un arte de 2000 columnas tardaría decenas de segundos.
void AnadirEscapado(std::string& s, std::string_view arte)
{
    s.reserve(s.size() + arte.size() + arte.size() / 8);
    for (const char c : arte) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        default: s += c; break;
        }
    }
    s += "\r\n";
}

} // namespace

std::string CabeceraAnimArt(int fotogramas)
{
    std::string s;
    for (const char* l : {"<html>", "<head>", " <title>Animacion</title>", " <script>", "  <!-- DHTML -->"})
        Linea(s, l);
    Linea(s, "  var max_pics=" + std::to_string(fotogramas) + ";");
    for (const auto l : PlantillaAnimArt)
        Linea(s, l);
    return s;
}

std::string BloqueAnimArt(int numero, const std::string& arte)
{
    std::string s;
    Linea(s, " <div id=\"text" + std::to_string(numero) + "\">");
    Linea(s, std::string("  <pre><font face=") + FuenteBloqueAnimArt + "; Size = 1 > ");
    AnadirEscapado(s, arte);
    Linea(s, "  </font></pre>");
    Linea(s, " </div>");
    return s;
}

std::string CierreAnimArt()
{
    std::string s;
    Linea(s, "</body>");
    Linea(s, "</html>");
    return s;
}

} // namespace zentipo
