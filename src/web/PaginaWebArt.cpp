#include "web/PaginaWebArt.hpp"

#include <cstdio>

namespace zentipo {

namespace {

std::string Escapar(const std::string& c)
{
    if (c == "<")
        return "&lt;";
    if (c == ">")
        return "&gt;";
    if (c == "&")
        return "&amp;";
    return c;
}

void Linea(std::string& s, std::string_view l)
{
    s.append(l).append("\r\n");
}

} // namespace

void PrepararPaletaWeb(EstadoWebArt& estado, int indice, const std::string& textoUsuario, std::mt19937& azar)
{
    if (indice == 0) {
        std::uniform_real_distribution<double> r(0.0, 1.0);
        estado.TextoWeb.clear();
        for (int i = 0; i < 200; ++i)
            estado.TextoWeb += static_cast<char>('0' + static_cast<int>(2 * r(azar)));
    } else if (indice == 1) {
        estado.TextoWeb = textoUsuario;
    }
}

std::string SiguienteCaracterWeb(EstadoWebArt& estado)
{
    ++estado.PosicionWeb;
    if (estado.PosicionWeb > static_cast<int>(estado.TextoWeb.size()))
        estado.PosicionWeb = 1;
    if (estado.TextoWeb.empty())
        return {};
    return estado.TextoWeb.substr(static_cast<std::size_t>(estado.PosicionWeb - 1), 1);
}

std::string ColorHtml(Color c)
{
    const auto [r, g, b] = DescomponerColor(c);
    char texto[8];
    std::snprintf(texto, sizeof texto, "#%02X%02X%02X", r & 0xFF, g & 0xFF, b & 0xFF);
    return texto;
}

std::string GenerarPaginaWebArt(const ImagenBGRA& imagen, const OpcionesWebArt& opciones, EstadoWebArt& estado,
                                const std::function<void(int)>& progreso)
{
    const int paso = 6 - opciones.Tamano;
    const int pasoX = paso;
    const int pasoY = opciones.Exacta ? paso : 2 * paso;
    std::string s;
    Linea(s, "<html>");
    Linea(s, "");
    Linea(s, "<head><body bgcolor=\"" + opciones.ColorFondo + "\">");
    if (opciones.Exacta) {
        for (const char* l : {"<style type=\"text/css\">", "body {", "  font-size: 1pt;", "  line-height: 1px;", "}",
                              "</style>", "", "<title>Zentipo</title>", "</head>", "", "<body>",
                              "<br><br><br><br><br><br>", "<br><br><br><br><br><br>", "<br><br><br><br><br><br>",
                              "<div align=\"center\">"})
            Linea(s, l);
    } else {
        Linea(s, "<br>");
        Linea(s, "<div align=\"center\"><font face=\"Courier New \" size=\"1\">");
    }
    // Cada borde pulsado ensancha lo muestreado una fila o columna por su lado.
    const bool* b = opciones.Bordes;
    const bool exacta = opciones.Exacta;
    const int arriba = exacta && b[0] ? -1 : 0;
    const int abajo = exacta && b[1] ? 0 : -1;
    const int derecha = exacta && b[2] ? 0 : -1;
    const int izquierda = exacta && b[3] ? -1 : 0;
    const int w = imagen.Ancho();
    const int h = imagen.Alto();

    bool primera = true;
    ColorRGB anterior{};
    const std::string cero = "0";
    const int ultimaFila = h + abajo;
    for (int y = arriba; y <= ultimaFila; y += pasoY) {
        for (int x = izquierda; x <= w + derecha; x += pasoX) {
            const ColorRGB c = DescomponerColor(imagen.Pixel(x, y));
            const std::string caracter = exacta ? cero : Escapar(SiguienteCaracterWeb(estado));
            if (primera || c.R != anterior.R || c.G != anterior.G || c.B != anterior.B) {
                // El color va como estilo: el atributo color="rgb(…)" solo lo entendían
                // los navegadores antiguos; los de ahora lo leen como cifras
                // hexadecimales sueltas y pintan otro color.
                s += primera ? "<font style=\"color:rgb(" : "</font><font style=\"color:rgb(";
                s += std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ")\">";
                primera = false;
                anterior = c;
            }
            s += caracter;
        }
        Linea(s, "<br>");
        if (progreso && ultimaFila > arriba)
            progreso(static_cast<int>(100LL * (y - arriba) / (ultimaFila - arriba + 1)));
    }
    Linea(s, "</div>");
    Linea(s, "</body>");
    Linea(s, "");
    Linea(s, "</html>");
    return s;
}

} // namespace zentipo
