#include "web/PaginaWebArt.hpp"

#include "core/TextoDeFuera.hpp"

#include <algorithm>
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
        estado.Binaria = true;
        estado.Semilla = static_cast<std::uint32_t>(azar());
    } else if (indice == 1) {
        estado.TextoWeb = QuitarNoValidoEnXmlWin1252(textoUsuario);
        estado.Binaria = false;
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

const Cifras& CifrasCanal()
{
    static const Cifras cifras;
    return cifras;
}

// El color va como estilo: el atributo color="rgb(…)" solo lo entendían los
// navegadores antiguos; los de ahora lo leen como cifras hexadecimales
// sueltas y pintan otro color.
constexpr std::string_view Primera = "<font style=\"color:rgb(";
constexpr std::string_view Otra = "</font><font style=\"color:rgb(";
constexpr std::string_view CierreEtiqueta = ")\">";
constexpr std::string_view FinFila = "<br>\r\n";
constexpr std::string_view Cierre = "</div>\r\n</body>\r\n\r\n</html>\r\n";

std::string Cabecera(const OpcionesWebArt& opciones)
{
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
    return s;
}

// Lo que se muestrea: filas de "arriba" a "ultimaFila" cada pasoY, y en cada
// una columnas de "izquierda" a "ultimaColumna" cada pasoX. Cada borde pulsado
// de la copia exacta ensancha lo muestreado una fila o columna por su lado.
struct Muestreo {
    int pasoX, pasoY;
    int arriba, ultimaFila;
    int izquierda, ultimaColumna;

    explicit Muestreo(const ImagenBGRA& imagen, const OpcionesWebArt& o)
    {
        const int paso = 6 - o.Tamano;
        pasoX = paso;
        pasoY = o.Exacta ? paso : 2 * paso;
        const bool* b = o.Bordes;
        arriba = o.Exacta && b[0] ? -1 : 0;
        ultimaFila = imagen.Alto() + (o.Exacta && b[1] ? 0 : -1);
        ultimaColumna = imagen.Ancho() + (o.Exacta && b[2] ? 0 : -1);
        izquierda = o.Exacta && b[3] ? -1 : 0;
    }
    std::int64_t Filas() const { return ultimaFila >= arriba ? (ultimaFila - arriba) / pasoY + 1 : 0; }
    std::int64_t Columnas() const
    {
        return ultimaColumna >= izquierda ? (ultimaColumna - izquierda) / pasoX + 1 : 0;
    }
};

// Los tres canales de un punto muestreado; fuera de la imagen, el -1 partido
// en canales.
struct Rgb {
    int r = -1, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

Rgb Leer(const std::uint8_t* fila, int x, int ancho)
{
    if (!fila || x < 0 || x >= ancho)
        return {};
    const std::uint8_t* px = fila + 4 * static_cast<std::size_t>(x);
    return {px[2], px[1], px[0]};
}

const std::uint8_t* FilaImagen(const ImagenBGRA& imagen, int y)
{
    return y >= 0 && y < imagen.Alto() ? imagen.Fila(y) : nullptr;
}

// Los bytes de un carácter del texto tal como se escribe (escapado).
std::size_t LargoEscrito(char c)
{
    return c == '<' || c == '>' ? 4 : c == '&' ? 5 : 1;
}

} // namespace

bool GenerarPaginaWebArt(const ImagenBGRA& imagen, const OpcionesWebArt& opciones, EstadoWebArt& estado,
                         const std::function<void(std::string_view)>& escribir,
                         const std::function<void(int)>& progreso, const std::atomic<bool>* cancelar)
{
    const Cifras& cifras = CifrasCanal();
    const Muestreo m(imagen, opciones);
    escribir(Cabecera(opciones));
    const bool exacta = opciones.Exacta;
    const int w = imagen.Ancho();

    // Lo más que ocupa una celda: la etiqueta, sus cifras, el cierre y el
    // carácter escapado.
    constexpr std::size_t MaximoCelda = Otra.size() + 3 * 4 + 3 + 6;
    const auto celdasFila = static_cast<std::size_t>(m.Columnas());
    // Una fila se escribe en un búfer que se reutiliza, sin iniciarlo.
    std::unique_ptr<char[]> bufer(new char[celdasFila * MaximoCelda + FinFila.size()]);
    char* p = bufer.get();
    // Los dígitos de la paleta binaria, de 32 en 32 por cada número del generador.
    std::mt19937 azar(estado.Semilla);
    std::uint32_t bits = 0;
    int quedan = 0;
    const bool binaria = !exacta && estado.Binaria;
    bool primera = true;
    Rgb anterior;
    for (int y = m.arriba; y <= m.ultimaFila; y += m.pasoY) {
        if (cancelar && cancelar->load(std::memory_order_relaxed))
            return false;
        std::size_t pos = 0;
        const std::uint8_t* fila = FilaImagen(imagen, y);
        for (int x = m.izquierda; x <= m.ultimaColumna; x += m.pasoX) {
            const Rgb c = Leer(fila, x, w);
            if (primera || !(c == anterior)) {
                const std::string_view abre = primera ? Primera : Otra;
                std::memcpy(p + pos, abre.data(), abre.size());
                pos += abre.size();
                for (int v : {c.r, c.g, c.b}) {
                    const auto i = static_cast<std::size_t>(v + 1);
                    std::memcpy(p + pos, cifras.Texto[i], 4);
                    pos += cifras.Largo[i];
                    p[pos++] = ',';
                }
                std::memcpy(p + pos - 1, CierreEtiqueta.data(), CierreEtiqueta.size());
                pos += CierreEtiqueta.size() - 1;
                primera = false;
                anterior = c;
            }
            if (exacta) {
                p[pos++] = '0';
            } else if (binaria) {
                // La posición sigue avanzando como en SiguienteCaracterWeb,
                // para que un texto del usuario después continúe donde lo haría.
                if (++estado.PosicionWeb > static_cast<int>(estado.TextoWeb.size()))
                    estado.PosicionWeb = 1;
                if (quedan == 0) {
                    bits = static_cast<std::uint32_t>(azar());
                    quedan = 32;
                }
                p[pos++] = static_cast<char>('0' + (bits & 1U));
                bits >>= 1;
                --quedan;
            } else {
                const std::string ch = Escapar(SiguienteCaracterWeb(estado));
                std::memcpy(p + pos, ch.data(), ch.size());
                pos += ch.size();
            }
        }
        std::memcpy(p + pos, FinFila.data(), FinFila.size());
        pos += FinFila.size();
        escribir(std::string_view(p, pos));
        if (progreso && m.ultimaFila > m.arriba)
            progreso(static_cast<int>(100LL * (y - m.arriba) / (m.ultimaFila - m.arriba + 1)));
    }
    if (cancelar && cancelar->load(std::memory_order_relaxed))
        return false;
    escribir(Cierre);
    return true;
}

std::uint64_t EstimarTamanoWebArt(const ImagenBGRA& imagen, const OpcionesWebArt& opciones,
                                  const EstadoWebArt& estado)
{
    const Muestreo m(imagen, opciones);
    const std::int64_t filas = m.Filas();
    const std::int64_t columnas = m.Columnas();
    const auto celdas = static_cast<std::uint64_t>(filas) * static_cast<std::uint64_t>(columnas);
    std::uint64_t bytes = Cabecera(opciones).size() + Cierre.size() + static_cast<std::uint64_t>(filas) * FinFila.size();

    // Los caracteres: uno por celda, salvo el texto del usuario, cuyo ciclo
    // se sigue desde donde va (vueltas enteras más el trozo que sobra).
    const std::string& texto = estado.TextoWeb;
    if (opciones.Exacta || estado.Binaria) {
        bytes += celdas;
    } else if (!texto.empty()) {
        const auto largo = static_cast<std::uint64_t>(texto.size());
        std::uint64_t vuelta = 0;
        for (char c : texto)
            vuelta += LargoEscrito(c);
        bytes += celdas / largo * vuelta;
        // La siguiente posición tras PosicionWeb, desde 0.
        std::uint64_t i = estado.PosicionWeb >= 0 && static_cast<std::uint64_t>(estado.PosicionWeb) < largo
                              ? static_cast<std::uint64_t>(estado.PosicionWeb)
                              : 0;
        for (std::uint64_t n = celdas % largo; n > 0; --n, i = (i + 1) % largo)
            bytes += LargoEscrito(texto[static_cast<std::size_t>(i)]);
    }

    if (celdas == 0)
        return bytes;
    // Las etiquetas de color de la fila muestreada i (desde 0). Su primera
    // celda se compara con la última de la fila anterior de verdad.
    const Cifras& cifras = CifrasCanal();
    const int w = imagen.Ancho();
    const auto etiquetasFila = [&](std::int64_t i) {
        const int y = m.arriba + static_cast<int>(i) * m.pasoY;
        const std::uint8_t* fila = FilaImagen(imagen, y);
        bool hay = i > 0;
        Rgb anterior;
        if (hay)
            anterior = Leer(FilaImagen(imagen, y - m.pasoY), m.izquierda + static_cast<int>(columnas - 1) * m.pasoX, w);
        std::uint64_t n = 0;
        for (int x = m.izquierda; x <= m.ultimaColumna; x += m.pasoX) {
            const Rgb c = Leer(fila, x, w);
            if (!hay || !(c == anterior)) {
                n += Otra.size() + CierreEtiqueta.size() + 2;
                for (int v : {c.r, c.g, c.b})
                    n += cifras.Largo[static_cast<std::size_t>(v + 1)];
                anterior = c;
                hay = true;
            }
        }
        return n;
    };
    // Hasta Bloques × AltoBloque filas se cuentan todas. Con más, un bloque de
    // filas seguidas en cada tramo de la imagen, puesto al azar dentro del
    // tramo: seguidas, un dibujo que se repite cada pocas filas entra en todas
    // sus fases; al azar, no se cae siempre en la misma.
    constexpr std::int64_t Bloques = 32;
    constexpr std::int64_t AltoBloque = 32;
    std::uint64_t etiquetas = 0;
    std::int64_t contadas = 0;
    if (filas <= Bloques * AltoBloque) {
        for (std::int64_t i = 0; i < filas; ++i)
            etiquetas += etiquetasFila(i);
        contadas = filas;
    } else {
        std::minstd_rand sorteo(12345);
        for (std::int64_t k = 0; k < Bloques; ++k) {
            const std::int64_t desde = k * filas / Bloques;
            const std::int64_t holgura = (k + 1) * filas / Bloques - desde - AltoBloque;
            const std::int64_t inicio = desde + static_cast<std::int64_t>(sorteo() % static_cast<std::uint64_t>(holgura + 1));
            for (std::int64_t i = inicio; i < inicio + AltoBloque; ++i)
                etiquetas += etiquetasFila(i);
        }
        contadas = Bloques * AltoBloque;
    }
    // Extendido a todas las filas, redondeando; la primera etiqueta de la
    // página no cierra otra.
    bytes += (etiquetas * static_cast<std::uint64_t>(filas) + static_cast<std::uint64_t>(contadas) / 2) /
             static_cast<std::uint64_t>(contadas);
    return bytes - (Otra.size() - Primera.size());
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
