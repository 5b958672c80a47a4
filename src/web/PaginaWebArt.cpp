#include "web/PaginaWebArt.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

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

namespace {

// Las cifras de cada valor de un canal (y el -1 de fuera de la imagen), hechas
// una vez: la página de una foto grande escribe millones de etiquetas.
struct Cifras {
    std::array<char[4], 257> Texto{};
    std::array<std::uint8_t, 257> Largo{};
    Cifras()
    {
        for (int v = -1; v <= 255; ++v) {
            const std::string t = std::to_string(v);
            std::memcpy(Texto[static_cast<std::size_t>(v + 1)], t.data(), t.size());
            Largo[static_cast<std::size_t>(v + 1)] = static_cast<std::uint8_t>(t.size());
        }
    }
};

} // namespace

void GenerarPaginaWebArt(const ImagenBGRA& imagen, const OpcionesWebArt& opciones, EstadoWebArt& estado,
                         const std::function<void(std::string_view)>& escribir,
                         const std::function<void(int)>& progreso)
{
    static const Cifras cifras;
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
    escribir(s);
    // Cada borde pulsado ensancha lo muestreado una fila o columna por su lado.
    const bool* b = opciones.Bordes;
    const bool exacta = opciones.Exacta;
    const int arriba = exacta && b[0] ? -1 : 0;
    const int abajo = exacta && b[1] ? 0 : -1;
    const int derecha = exacta && b[2] ? 0 : -1;
    const int izquierda = exacta && b[3] ? -1 : 0;
    const int w = imagen.Ancho();
    const int h = imagen.Alto();

    // El color va como estilo: el atributo color="rgb(…)" solo lo entendían los
    // navegadores antiguos; los de ahora lo leen como cifras hexadecimales
    // sueltas y pintan otro color.
    constexpr std::string_view Primera = "<font style=\"color:rgb(";
    constexpr std::string_view Otra = "</font><font style=\"color:rgb(";
    constexpr std::string_view FinFila = "<br>\r\n";
    // Lo más que ocupa una celda: la etiqueta, sus cifras, el cierre y el
    // carácter escapado.
    constexpr std::size_t MaximoCelda = Otra.size() + 3 * 4 + 3 + 6;
    const std::size_t celdasFila = w + derecha - izquierda >= 0
                                       ? static_cast<std::size_t>((w + derecha - izquierda) / pasoX + 1)
                                       : 0;
    // Una fila se escribe en un búfer que se reutiliza, sin iniciarlo.
    std::unique_ptr<char[]> bufer(new char[celdasFila * MaximoCelda + FinFila.size()]);
    char* p = bufer.get();
    bool primera = true;
    int anteriorR = 0, anteriorG = 0, anteriorB = 0;
    const int ultimaFila = h + abajo;
    for (int y = arriba; y <= ultimaFila; y += pasoY) {
        std::size_t pos = 0;
        const std::uint8_t* fila = y >= 0 && y < h ? imagen.Fila(y) : nullptr;
        for (int x = izquierda; x <= w + derecha; x += pasoX) {
            int r = -1, g = 0, bl = 0; // fuera de la imagen: el -1 partido en canales
            if (fila && x >= 0 && x < w) {
                const std::uint8_t* px = fila + 4 * static_cast<std::size_t>(x);
                r = px[2];
                g = px[1];
                bl = px[0];
            }
            if (primera || r != anteriorR || g != anteriorG || bl != anteriorB) {
                const std::string_view abre = primera ? Primera : Otra;
                std::memcpy(p + pos, abre.data(), abre.size());
                pos += abre.size();
                for (int c : {r, g, bl}) {
                    const auto i = static_cast<std::size_t>(c + 1);
                    std::memcpy(p + pos, cifras.Texto[i], 4);
                    pos += cifras.Largo[i];
                    p[pos++] = ',';
                }
                std::memcpy(p + pos - 1, ")\">", 3);
                pos += 2;
                primera = false;
                anteriorR = r;
                anteriorG = g;
                anteriorB = bl;
            }
            if (exacta) {
                p[pos++] = '0';
            } else {
                const std::string c = Escapar(SiguienteCaracterWeb(estado));
                std::memcpy(p + pos, c.data(), c.size());
                pos += c.size();
            }
        }
        std::memcpy(p + pos, FinFila.data(), FinFila.size());
        pos += FinFila.size();
        escribir(std::string_view(p, pos));
        if (progreso && ultimaFila > arriba)
            progreso(static_cast<int>(100LL * (y - arriba) / (ultimaFila - arriba + 1)));
    }
    escribir("</div>\r\n</body>\r\n\r\n</html>\r\n");
}

std::string GenerarPaginaWebArt(const ImagenBGRA& imagen, const OpcionesWebArt& opciones, EstadoWebArt& estado,
                                const std::function<void(int)>& progreso)
{
    std::string pagina;
    GenerarPaginaWebArt(
        imagen, opciones, estado, [&](std::string_view trozo) { pagina.append(trozo); }, progreso);
    return pagina;
}

} // namespace zentipo
