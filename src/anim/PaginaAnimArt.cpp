#include "anim/PaginaAnimArt.hpp"

#include "anim/PlantillaAnimArt.hpp"

namespace zentipo {

namespace {

void Linea(std::string& s, std::string_view l)
{
    s.append(l).append("\r\n");
}

void Reemplazar(std::string& s, std::string_view que, std::string_view por)
{
    for (auto p = s.find(que); p != std::string::npos; p = s.find(que, p + por.size()))
        s.replace(p, que.size(), por);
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
    // El "&" primero, para no volver a escapar el de las otras dos entidades.
    std::string escapado = arte;
    Reemplazar(escapado, "&", "&amp;");
    Reemplazar(escapado, "<", "&lt;");
    Reemplazar(escapado, ">", "&gt;");
    Linea(s, escapado);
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
