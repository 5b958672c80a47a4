#include "editor/AnsiEditor.hpp"

#include <algorithm>
#include <vector>

namespace zentipo {

namespace {

constexpr char Esc = '\x1B';
// Con él empieza el registro SAUCE, que no es parte del dibujo.
constexpr char FinDibujo = '\x1A';

struct Pincel {
    Color tinta = ColorPorDefecto;
    Color fondo = ColorPorDefecto;
    bool intenso = false;
    int indiceTinta = -1; // 0–7 mientras la tinta sea de los ocho primeros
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
    const auto& paleta = Paleta16();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const int n = v[i] < 0 ? 0 : v[i];
        if (n == 0) {
            p = Pincel{};
        } else if (n == 1 || n == 22) {
            // En el arte ANSI clásico la negrita aclara los ocho primeros colores.
            p.intenso = n == 1;
            if (p.indiceTinta >= 0)
                p.tinta = paleta[static_cast<std::size_t>(p.indiceTinta + (p.intenso ? 8 : 0))];
        } else if (n >= 30 && n <= 37) {
            p.indiceTinta = n - 30;
            p.tinta = paleta[static_cast<std::size_t>(p.indiceTinta + (p.intenso ? 8 : 0))];
        } else if (n == 39) {
            p.tinta = ColorPorDefecto;
            p.indiceTinta = -1;
        } else if (n >= 40 && n <= 47) {
            p.fondo = paleta[static_cast<std::size_t>(n - 40)];
        } else if (n == 49) {
            p.fondo = ColorPorDefecto;
        } else if (n >= 90 && n <= 97) {
            p.tinta = paleta[static_cast<std::size_t>(n - 90 + 8)];
            p.indiceTinta = -1;
        } else if (n >= 100 && n <= 107) {
            p.fondo = paleta[static_cast<std::size_t>(n - 100 + 8)];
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
                i = v.size();
                break;
            }
            if (n == 38) {
                p.tinta = c;
                p.indiceTinta = -1;
            } else {
                p.fondo = c;
            }
        }
    }
}

// El ancho del registro SAUCE de un archivo de caracteres, o 0.
int AnchoSauce(std::string_view texto)
{
    if (texto.size() < 128)
        return 0;
    const std::string_view sauce = texto.substr(texto.size() - 128);
    if (sauce.substr(0, 7) != "SAUCE00")
        return 0;
    const auto tipo = static_cast<unsigned char>(sauce[94]);
    if (static_cast<unsigned char>(sauce[95]) > 1 || tipo != 1)
        return 0; // solo ASCII y ANSI de la clase de caracteres
    const int ancho = static_cast<unsigned char>(sauce[96]) | (static_cast<unsigned char>(sauce[97]) << 8);
    return ancho;
}

void ColorSgr(std::string& s, Color c, bool tinta)
{
    const auto& paleta = Paleta16();
    if (c == ColorPorDefecto) {
        s += tinta ? "39" : "49";
        return;
    }
    const auto i = std::find(paleta.begin(), paleta.end(), c) - paleta.begin();
    if (i < 16) {
        s += std::to_string((i < 8 ? (tinta ? 30 : 40) : (tinta ? 90 : 100)) + static_cast<int>(i % 8));
        return;
    }
    s += tinta ? "38;2;" : "48;2;";
    s += std::to_string(Rojo(c)) + ';' + std::to_string(Verde(c)) + ';' + std::to_string(Azul(c));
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

ArteAnsi LeerAnsi(std::string_view texto)
{
    const int ajuste = AnchoSauce(texto);
    if (const auto fin = texto.find(FinDibujo); fin != std::string_view::npos)
        texto = texto.substr(0, fin);

    // Las filas escritas, cada una tan larga como su última celda escrita:
    // nunca más de 1000 × 1000 celdas, por mucho que escriba el archivo.
    std::vector<std::vector<CeldaRejilla>> escritas;
    Pincel p;
    int x = 0, y = 0, guardadaX = 0, guardadaY = 0;
    bool cortado = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char ch = texto[i];
        if (ch == Esc) {
            if (i + 1 < texto.size() && texto[i + 1] == '[') {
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
                    case 'C': x = Avanzar(x, n); break;
                    case 'D': x = Avanzar(x, -n); break;
                    case 'A': y = Avanzar(y, -n); break;
                    case 'B': y = Avanzar(y, n); break;
                    case 'H':
                    case 'f':
                        y = Avanzar(std::max(v[0], 1), -1);
                        x = Avanzar(std::max(v.size() > 1 ? v[1] : 1, 1), -1);
                        break;
                    case 's': guardadaX = x, guardadaY = y; break;
                    case 'u': x = guardadaX, y = guardadaY; break;
                    default: break; // borrados y modos: nada que dibujar
                    }
                }
                i = j;
            } else {
                ++i; // otra secuencia de escape de dos bytes
            }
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
            x = Avanzar(x - x % 8, 8);
            continue;
        }
        if (static_cast<unsigned char>(ch) < 32)
            continue;
        if (ajuste > 0 && x >= ajuste) {
            x = 0;
            y = Avanzar(y, 1);
        }
        if (x < 0 || x >= MaximoLadoRejilla || y < 0 || y >= MaximoLadoRejilla) {
            cortado = true;
        } else {
            const auto c = static_cast<std::size_t>(x), r = static_cast<std::size_t>(y);
            if (r >= escritas.size())
                escritas.resize(r + 1);
            if (c >= escritas[r].size())
                escritas[r].resize(c + 1);
            escritas[r][c] = CeldaRejilla{ch, false, {p.tinta, p.fondo}};
        }
        x = Avanzar(x, 1);
    }
    std::size_t columnas = 0;
    for (const auto& fila : escritas)
        columnas = std::max(columnas, fila.size());
    ArteAnsi arte;
    arte.cortado = cortado;
    arte.celdas.columnas = static_cast<int>(columnas);
    arte.celdas.filas = static_cast<int>(escritas.size());
    arte.celdas.celdas.reserve(columnas * escritas.size());
    for (auto& fila : escritas) {
        fila.resize(columnas);
        arte.celdas.celdas.insert(arte.celdas.celdas.end(), fila.begin(), fila.end());
    }
    return arte;
}

std::string EscribirAnsi(const VistaCeldas& rejilla)
{
    std::string s;
    for (int r = 1; r <= rejilla.UltimaFila(); ++r) {
        ColoresCelda puestos;
        for (int c = 1; c <= rejilla.UltimaColumna(); ++c) {
            const CeldaRejilla& k = rejilla.CeldaEn(c, r);
            if (k.vacia)
                continue;
            if (k.colores != puestos) {
                s += "\x1B[";
                if (k.colores.PorDefecto()) {
                    s += '0';
                } else {
                    ColorSgr(s, k.colores.tinta, true);
                    s += ';';
                    ColorSgr(s, k.colores.fondo, false);
                }
                s += 'm';
                puestos = k.colores;
            }
            s += k.caracter;
        }
        if (!puestos.PorDefecto())
            s += "\x1B[0m";
        s += "\r\n";
    }
    return s;
}

} // namespace zentipo
