#include "editor/AnsiEditor.hpp"

#include "core/Win1252.hpp"

#include <algorithm>

namespace zentipo {

namespace {

constexpr char Esc = '\x1B';
// Con él acaba el dibujo: detrás viene el registro SAUCE.
constexpr char FinDibujo = '\x1A';
constexpr std::size_t LargoSauce = 128;
constexpr std::size_t LargoComentario = 64;
// Sin SAUCE, el ancho de la pantalla de texto del PC.
constexpr int AnchoSinSauce = 80;

// Los colores 0–15 de la VGA; -1 en un índice es un color de 24 bits.
struct Pincel {
    int tinta = 7;
    int fondo = 0;
    Color tinta24 = ColorPorDefecto;
    Color fondo24 = ColorPorDefecto;
    bool negrita = false;
    bool parpadeo = false;
    bool inverso = false;
};

// Los parámetros numéricos de una secuencia CSI; uno vacío vale -1.
std::vector<int> Parametros(std::string_view p)
{
    std::vector<int> v;
    int actual = -1;
    for (const char ch : p) {
        if (ch >= '0' && ch <= '9') {
            actual = std::min((actual < 0 ? 0 : actual) * 10 + (ch - '0'), 100000);
        } else if (ch == ';' || ch == ':') {
            v.push_back(actual);
            actual = -1;
        }
    }
    v.push_back(actual);
    return v;
}

int Canal(const std::vector<int>& v, std::size_t i)
{
    return i < v.size() ? std::clamp(v[i], 0, 255) : 0;
}

void AplicarSgr(Pincel& p, const std::vector<int>& v)
{
    for (std::size_t i = 0; i < v.size(); ++i) {
        const int n = v[i] < 0 ? 0 : v[i];
        if (n == 0) {
            p = Pincel{};
        } else if (n == 1 || n == 22) {
            p.negrita = n == 1;
        } else if (n == 5 || n == 25) {
            p.parpadeo = n == 5;
        } else if (n == 7 || n == 27) {
            p.inverso = n == 7;
        } else if (n >= 30 && n <= 37) {
            p.tinta = n - 30;
            p.tinta24 = ColorPorDefecto;
        } else if (n == 39) {
            p.tinta = 7;
            p.tinta24 = ColorPorDefecto;
        } else if (n >= 40 && n <= 47) {
            p.fondo = n - 40;
            p.fondo24 = ColorPorDefecto;
        } else if (n == 49) {
            p.fondo = 0;
            p.fondo24 = ColorPorDefecto;
        } else if (n >= 90 && n <= 97) {
            p.tinta = n - 90 + 8;
            p.tinta24 = ColorPorDefecto;
        } else if (n >= 100 && n <= 107) {
            p.fondo = n - 100 + 8;
            p.fondo24 = ColorPorDefecto;
        } else if (n == 38 || n == 48) {
            Color c = ColorPorDefecto;
            const int modo = i + 1 < v.size() ? v[i + 1] : -1;
            if (modo == 5 && i + 2 < v.size()) {
                c = Color256(std::clamp(v[i + 2], 0, 255));
                i += 2;
            } else if (modo == 2 && i + 4 < v.size()) {
                c = RGB(Canal(v, i + 2), Canal(v, i + 3), Canal(v, i + 4));
                i += 4;
            } else {
                break;
            }
            (n == 38 ? p.tinta24 : p.fondo24) = c;
        }
    }
}

// ESC[1;R;G;Bt pone la tinta y ESC[0;R;G;Bt el fondo a 24 bits.
void AplicarColor24(Pincel& p, const std::vector<int>& v)
{
    if (v.size() < 4 || v[0] < 0 || v[0] > 1)
        return;
    (v[0] == 1 ? p.tinta24 : p.fondo24) = RGB(Canal(v, 1), Canal(v, 2), Canal(v, 3));
}

// Los colores con que se ve lo que escribe el pincel. La negrita aclara la
// tinta y, con iCE, el parpadeo el fondo. En inverso el fondo es la tinta
// sin aclarar y la tinta el fondo con los dos aclarados sumados (y vuelta a
// empezar al pasar del 15), como lo pinta la escena.
ColoresCelda ColoresPincel(const Pincel& p, bool ice)
{
    const auto& vga = PaletaVga();
    const int claroFondo = p.parpadeo && ice ? 8 : 0, claroTinta = p.negrita ? 8 : 0;
    auto De = [&](int i, Color c24) { return c24 != ColorPorDefecto ? c24 : vga[static_cast<std::size_t>(i % 16)]; };
    if (p.inverso)
        return {De(p.fondo + claroFondo + claroTinta, p.fondo24), De(p.tinta, p.tinta24)};
    return {De(p.tinta < 8 ? p.tinta + claroTinta : p.tinta, p.tinta24),
            De(p.fondo < 8 ? p.fondo + claroFondo : p.fondo, p.fondo24)};
}

int Palabra(std::string_view s, std::size_t i)
{
    return static_cast<unsigned char>(s[i]) | (static_cast<unsigned char>(s[i + 1]) << 8);
}

// Un campo de texto del registro, sin el relleno de espacios o ceros.
std::string Campo(std::string_view s, std::size_t desde, std::size_t largo)
{
    std::string_view c = s.substr(desde, largo);
    while (!c.empty() && (c.back() == ' ' || c.back() == '\0'))
        c.remove_suffix(1);
    return std::string(c);
}

// El registro SAUCE del final, si lo hay, y dónde acaba lo de delante (el
// dibujo con su SUB), sin el bloque de comentarios.
std::optional<DatosSauce> LeerSauce(std::string_view bytes, std::size_t& fin)
{
    fin = bytes.size();
    if (bytes.size() < LargoSauce || bytes.substr(bytes.size() - LargoSauce, 7) != "SAUCE00")
        return std::nullopt;
    fin = bytes.size() - LargoSauce;
    const std::string_view s = bytes.substr(fin);
    DatosSauce d;
    d.titulo = Campo(s, 7, 35);
    d.autor = Campo(s, 42, 20);
    d.grupo = Campo(s, 62, 20);
    d.fecha = Campo(s, 82, 8);
    d.fuente = Campo(s, 106, 22);
    // El ancho, el alto y las banderas dicen eso solo en un archivo de
    // caracteres ASCII, ANSI o de animación ANSI.
    if (s[94] == 1 && static_cast<unsigned char>(s[95]) <= 2) {
        d.ancho = Palabra(s, 96);
        d.alto = Palabra(s, 98);
        d.banderas = static_cast<std::uint8_t>(s[105]);
    }
    const std::size_t lineas = static_cast<unsigned char>(s[104]);
    const std::size_t bloque = 5 + lineas * LargoComentario;
    if (lineas > 0 && fin >= bloque && bytes.substr(fin - bloque, 5) == "COMNT") {
        for (std::size_t i = 0; i < lineas; ++i)
            d.comentarios.push_back(Campo(bytes, fin - bloque + 5 + i * LargoComentario, LargoComentario));
        fin -= bloque;
    }
    return d;
}

// El texto UTF-8 con cada carácter en su código de la página 437 ("?" si no
// lo tiene), o nada si los bytes no son de un texto así.
std::optional<std::string> Cp437DeUtf8(std::string_view bytes)
{
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) ||
        !EsUtf8(bytes))
        return std::nullopt;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::string s;
    s.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const char32_t c = LeerUtf8(bytes, i);
        // Lo que es ASCII se queda: los controles siguen siendo controles, y
        // los glifos de la página de debajo de 0x20 llegan con su carácter (☺, ♥…).
        const int codigo = c < 0x80 ? static_cast<int>(c) : CodigoDeCaracter(c, PaginaCodigos::Cp437);
        s += static_cast<char>(codigo < 0 ? '?' : codigo);
    }
    return s;
}

} // namespace

const std::array<Color, 16>& Paleta16()
{
    static const std::array<Color, 16> paleta = {
        RGB(0, 0, 0),       RGB(205, 0, 0),     RGB(0, 205, 0),   RGB(205, 205, 0),
        RGB(0, 0, 238),     RGB(205, 0, 205),   RGB(0, 205, 205), RGB(229, 229, 229),
        RGB(127, 127, 127), RGB(255, 0, 0),     RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(92, 92, 255),   RGB(255, 0, 255),   RGB(0, 255, 255), RGB(255, 255, 255),
    };
    return paleta;
}

const std::array<Color, 16>& PaletaVga()
{
    static const std::array<Color, 16> paleta = {
        RGB(0x00, 0x00, 0x00), RGB(0xAA, 0x00, 0x00), RGB(0x00, 0xAA, 0x00), RGB(0xAA, 0x55, 0x00),
        RGB(0x00, 0x00, 0xAA), RGB(0xAA, 0x00, 0xAA), RGB(0x00, 0xAA, 0xAA), RGB(0xAA, 0xAA, 0xAA),
        RGB(0x55, 0x55, 0x55), RGB(0xFF, 0x55, 0x55), RGB(0x55, 0xFF, 0x55), RGB(0xFF, 0xFF, 0x55),
        RGB(0x55, 0x55, 0xFF), RGB(0xFF, 0x55, 0xFF), RGB(0x55, 0xFF, 0xFF), RGB(0xFF, 0xFF, 0xFF),
    };
    return paleta;
}

const std::array<Color, 16>& PaletaDePagina(PaginaCodigos pagina)
{
    return pagina == PaginaCodigos::Cp437 ? PaletaVga() : Paleta16();
}

Color Color256(int indice)
{
    if (indice < 16)
        return Paleta16()[static_cast<std::size_t>(std::max(indice, 0))];
    if (indice >= 232) {
        const int g = 8 + 10 * (indice - 232);
        return RGB(g, g, g);
    }
    static constexpr int Niveles[] = {0, 95, 135, 175, 215, 255};
    const int k = indice - 16;
    return RGB(Niveles[k / 36], Niveles[(k / 6) % 6], Niveles[k % 6]);
}

CeldaRejilla CeldaSinEscribir()
{
    return CeldaRejilla{' ', false, {PaletaVga()[7], PaletaVga()[0]}};
}

ArteAnsi LeerAnsi(std::string_view bytes)
{
    ArteAnsi arte;
    std::size_t fin = 0;
    arte.sauce = LeerSauce(bytes, fin);
    std::string_view texto = bytes.substr(0, fin);
    if (const auto sub = texto.find(FinDibujo); sub != std::string_view::npos)
        texto = texto.substr(0, sub);
    const std::optional<std::string> convertido = arte.sauce ? std::nullopt : Cp437DeUtf8(texto);
    if (convertido)
        texto = *convertido;

    const int ancho = arte.sauce && arte.sauce->ancho > 0 ? arte.sauce->ancho : AnchoSinSauce;
    const bool ice = arte.sauce && arte.sauce->Ice();
    const int columnas = std::min(ancho, MaximoLadoRejilla);
    const CeldaRejilla blanco = CeldaSinEscribir();

    // Las filas escritas, cada una del ancho del arte: nunca más de
    // 1000 × 1000 celdas, por mucho que escriba el archivo.
    std::vector<std::vector<CeldaRejilla>> escritas;
    Pincel p;
    // La columna llega como mucho al ancho: ahí, lo siguiente que se
    // escribe va al principio de la fila de abajo.
    int x = 0, y = 0, guardadaX = 0, guardadaY = 0;
    auto Columna = [ancho](int c) { return std::min(c, ancho); };
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char ch = texto[i];
        if (ch == Esc) {
            // Un ESC que no abre una secuencia CSI no es nada.
            if (i + 1 >= texto.size() || texto[i + 1] != '[')
                continue;
            std::size_t j = i + 2;
            while (j < texto.size() && !(texto[j] >= 0x40 && texto[j] <= 0x7E))
                ++j;
            if (j >= texto.size())
                break;
            const std::string_view parametros = texto.substr(i + 2, j - i - 2);
            const auto v = Parametros(parametros);
            const int n = std::max(v[0], 1);
            const bool privada = !parametros.empty() && (parametros[0] < '0' || parametros[0] > ';');
            if (!privada) {
                switch (texto[j]) {
                case 'm': AplicarSgr(p, v); break;
                case 't': AplicarColor24(p, v); break;
                case 'C': x = Columna(Avanzar(x, n)); break;
                case 'D': x = Avanzar(x, -n); break;
                case 'A': y = Avanzar(y, -n); break;
                case 'B': y = Avanzar(y, n); break;
                case 'H':
                case 'f':
                    y = Avanzar(std::max(v[0], 1), -1);
                    x = Columna(Avanzar(std::max(v.size() > 1 ? v[1] : 1, 1), -1));
                    break;
                case 's': guardadaX = x, guardadaY = y; break;
                case 'u': x = guardadaX, y = guardadaY; break;
                case 'J':
                    // Borrar la pantalla entera es empezar otra vez arriba.
                    if (v[0] == 2) {
                        escritas.clear();
                        x = y = 0;
                    }
                    break;
                default: break; // los demás borrados y los modos: nada que dibujar
                }
            }
            i = j;
            continue;
        }
        if (ch == '\r') {
            x = 0;
            continue;
        }
        if (ch == '\n') {
            x = 0;
            y = Avanzar(y, 1);
            continue;
        }
        if (ch == '\t') {
            // Ocho columnas más, como lo pinta la escena: no hay paradas.
            x = Columna(Avanzar(x, 8));
            continue;
        }
        // Todo lo demás, también los bytes de control, es un glifo.
        if (x >= ancho) {
            x = 0;
            y = Avanzar(y, 1);
        }
        if (x >= columnas || y >= MaximoLadoRejilla) {
            arte.cortado = true;
        } else {
            const auto r = static_cast<std::size_t>(y);
            if (r >= escritas.size())
                escritas.resize(r + 1, std::vector<CeldaRejilla>(static_cast<std::size_t>(columnas), blanco));
            escritas[r][static_cast<std::size_t>(x)] = CeldaRejilla{ch, false, ColoresPincel(p, ice)};
        }
        x = Avanzar(x, 1);
        // La fila llena pasa a la siguiente en cuanto se escribe su última celda.
        if (x == ancho) {
            x = 0;
            y = Avanzar(y, 1);
        }
    }
    if (escritas.empty())
        return arte;
    arte.celdas.columnas = columnas;
    arte.celdas.filas = static_cast<int>(escritas.size());
    arte.celdas.celdas.reserve(static_cast<std::size_t>(columnas) * escritas.size());
    for (const auto& fila : escritas)
        arte.celdas.celdas.insert(arte.celdas.celdas.end(), fila.begin(), fila.end());
    return arte;
}

namespace {

// Lo que escribe el SGR de un color: su índice de la VGA o -1 (24 bits).
int IndiceVga(Color c)
{
    const auto& vga = PaletaVga();
    const auto i = std::find(vga.begin(), vga.end(), c) - vga.begin();
    return i < 16 ? static_cast<int>(i) : -1;
}

// Un campo de texto del registro: cortado a su largo y relleno con "relleno".
void AnadirCampo(std::string& s, std::string_view texto, std::size_t largo, char relleno)
{
    texto = texto.substr(0, std::min(texto.size(), largo));
    s += texto;
    s.append(largo - texto.size(), relleno);
}

void AnadirPalabra(std::string& s, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

std::string EscribirAnsi(const VistaCeldas& vista, const DatosSauce& sauce)
{
    const int columnas = vista.UltimaColumna(), filas = vista.UltimaFila();
    const PaginaCodigos pagina = vista.Pagina();
    const CeldaRejilla blanco = CeldaSinEscribir();
    // Cada celda como la deja el lector: su byte de la página 437 y sus
    // colores; sin color propio, los que se ven en el lienzo.
    auto Celda = [&](int c, int r) {
        CeldaRejilla k = vista.CeldaEn(c, r);
        k.caracter = k.vacia ? ' ' : CodigoEnPaginaO(k.caracter, pagina, PaginaCodigos::Cp437);
        if (EsControlAnsi(static_cast<unsigned char>(k.caracter)))
            k.caracter = '?';
        k.vacia = false;
        if (k.colores.tinta == ColorPorDefecto)
            k.colores.tinta = NegroEditor;
        if (k.colores.fondo == ColorPorDefecto)
            k.colores.fondo = BlancoEditor;
        return k;
    };
    bool ice = sauce.Ice();
    for (int r = 1; r <= filas && !ice; ++r)
        for (int c = 1; c <= columnas && !ice; ++c)
            ice = IndiceVga(Celda(c, r).colores.fondo) >= 8;

    std::string s;
    ColoresCelda puestos = blanco.colores;
    for (int r = 1; r <= filas; ++r) {
        // Lo que queda en blanco al final de la fila no se escribe, salvo en
        // la última, que tiene que escribir algo para contar.
        int largo = columnas;
        while (largo > 0 && Celda(largo, r) == blanco)
            --largo;
        if (r == filas)
            largo = std::max(largo, 1);
        for (int c = 1; c <= largo; ++c) {
            const CeldaRejilla k = Celda(c, r);
            if (k.colores != puestos) {
                const int t = IndiceVga(k.colores.tinta), f = IndiceVga(k.colores.fondo);
                s += "\x1B[0;";
                if (t >= 8)
                    s += "1;";
                if (f >= 8)
                    s += "5;";
                s += std::to_string(30 + (t < 0 ? 7 : t % 8)) + ';' + std::to_string(40 + (f < 0 ? 0 : f % 8)) + 'm';
                if (t < 0)
                    s += "\x1B[1;" + std::to_string(Rojo(k.colores.tinta)) + ';' + std::to_string(Verde(k.colores.tinta)) +
                         ';' + std::to_string(Azul(k.colores.tinta)) + 't';
                if (f < 0)
                    s += "\x1B[0;" + std::to_string(Rojo(k.colores.fondo)) + ';' + std::to_string(Verde(k.colores.fondo)) +
                         ';' + std::to_string(Azul(k.colores.fondo)) + 't';
                puestos = k.colores;
            }
            s += k.caracter;
        }
        // Una fila entera ya pasa sola a la siguiente.
        if (largo < columnas && r < filas)
            s += "\r\n";
    }
    if (puestos != blanco.colores)
        s += "\x1B[0m";
    const std::size_t tamano = s.size();
    s += FinDibujo;
    const std::size_t lineas = std::min<std::size_t>(sauce.comentarios.size(), 255);
    if (lineas > 0) {
        s += "COMNT";
        for (std::size_t i = 0; i < lineas; ++i)
            AnadirCampo(s, sauce.comentarios[i], LargoComentario, ' ');
    }
    s += "SAUCE00";
    AnadirCampo(s, sauce.titulo, 35, ' ');
    AnadirCampo(s, sauce.autor, 20, ' ');
    AnadirCampo(s, sauce.grupo, 20, ' ');
    AnadirCampo(s, sauce.fecha, 8, ' ');
    AnadirPalabra(s, static_cast<std::uint32_t>(tamano), 4);
    s += '\x01'; // caracteres
    s += '\x01'; // ANSI
    AnadirPalabra(s, static_cast<std::uint32_t>(columnas), 2);
    AnadirPalabra(s, static_cast<std::uint32_t>(filas), 2);
    AnadirPalabra(s, 0, 4);
    s += static_cast<char>(lineas);
    s += static_cast<char>((sauce.banderas & ~1) | (ice ? 1 : 0));
    AnadirCampo(s, sauce.fuente.empty() ? std::string_view("IBM VGA") : std::string_view(sauce.fuente), 22, '\0');
    return s;
}

} // namespace zentipo
