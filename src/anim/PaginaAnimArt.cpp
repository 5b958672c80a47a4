/*
 * Builds the text of the page in pieces for the caller to write in order: one of the two headers,
 * a block for each frame and the closing. The frame count goes into the script of the header, so
 * it must be known before the first block. The timed header copies the script template line by
 * line, replacing or extending the lines it recognises by their text.
 */
#include "anim/PaginaAnimArt.hpp"

#include "anim/AnimacionGif.hpp"
#include "anim/PlantillaAnimArt.hpp"
#include "core/TextoDeFuera.hpp"

#include <algorithm>
#include <map>

namespace zentipo {

namespace {

void Linea(std::string& s, std::string_view l)
{
    s.append(l).append("\r\n");
}

// Una pasada: sustituir en el sitio movería el resto del texto en cada
// carácter, y un arte de 2000 columnas tardaría decenas de segundos. Un
// control que la página no admite (uno de un «Paleta 3x2.txt» ajeno, por
// ejemplo) se queda fuera.
void AnadirEscapado(std::string& s, std::string_view arte)
{
    s.reserve(s.size() + arte.size() + arte.size() / 8);
    for (const char c : arte) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        default:
            if (ValeEnXml(static_cast<unsigned char>(c)))
                s += c;
            break;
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

std::string CabeceraAnimArt(int fotogramas, const TiemposAnimArt& tiempos)
{
    // El campo de la velocidad empieza con el retardo más repetido: con todos
    // iguales, el del GIF.
    std::map<int, int> veces;
    for (const int r : tiempos.RetardosMs)
        ++veces[r];
    // Stays at 80 if there are no delays.
    int comun = 80;
    int mas = 0;
    // The map runs from the shortest delay up and the comparison is strict, so a tie goes to the
    // shortest: 100, 50, 100, 50 gives 50.
    for (const auto& [r, n] : veces)
        if (n > mas) {
            comun = r;
            mas = n;
        }
    // The leading 0 fills index 0, because blocks count from 1: delays 100 and 50 become
    // [0,100,50], and block 2 finds its 50 at index 2.
    std::string retardos = "  var retardos=[0";
    for (const int r : tiempos.RetardosMs)
        retardos += "," + std::to_string(r);
    retardos += "];";
    const int pasadas = PasadasVistas(tiempos.Vueltas);

    std::string s;
    for (const char* l : {"<html>", "<head>", " <title>Animacion</title>", " <script>", "  <!-- DHTML -->"})
        Linea(s, l);
    Linea(s, "  var max_pics=" + std::to_string(fotogramas) + ";");
    for (std::size_t i = 0; i < PlantillaAnimArt.size(); ++i) {
        const std::string_view l = PlantillaAnimArt[i];
        if (i == 0) {
            Linea(s, "  var delay=" + std::to_string(comun) + ";");
        } else if (l == "   if (run) setTimeout(\"show()\",delay);") {
            // Goes before the line that sets the timer because it may clear run. Each arrival at
            // the last block adds a pass: with vueltas at 3, the third one stops there, and vistas
            // returns to 0 for the next start. With vueltas at 0 it does not stop. The match needs
            // the template line letter for letter; if that text changes, the line is copied
            // unchanged and the delays go unused.
            Linea(s, "   if (run && vueltas>0 && posi==max_pics && ++vistas>=vueltas) {vistas=0; run=false; "
                     "document.F0.B0.value=\" Play  \";}");
            Linea(s, "   if (run) setTimeout(\"show()\",propios?retardos[posi]:delay);");
        } else if (l.find("onClick=\"delay=document.F0.D0.value;\"") != std::string_view::npos) {
            std::string c(l);
            const std::string_view viejo = "delay=document.F0.D0.value;";
            // Writing a speed turns propios off, and from then on the timer uses delay instead of
            // the list. The find cannot fail, since the condition above contains the same text.
            c.insert(c.find(viejo) + viejo.size(), "propios=false;");
            Linea(s, c);
        } else {
            Linea(s, l);
        }
        // Outside the chain above, so the new variables follow the line already written and exist
        // before the functions that use them run.
        if (l == "  var run=true;") {
            Linea(s, retardos);
            Linea(s, "  var vueltas=" + std::to_string(pasadas) + ";");
            Linea(s, "  var vistas=0;");
            Linea(s, "  var propios=true;");
        }
    }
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
