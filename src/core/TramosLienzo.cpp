#include "core/TramosLienzo.hpp"

#include "core/TextoDeFuera.hpp"

#include <cmath>
#include <cstdio>

namespace zentipo::tramos {

std::vector<Tramo> TramosFila(std::span<const CeldaLienzo> fila, bool enColor, Color texto)
{
    std::vector<Tramo> t;
    // Los espacios del principio esperan al primer color que llegue.
    std::size_t pendientes = 0;
    for (std::size_t i = 0; i < fila.size(); ++i) {
        const auto& c = fila[i];
        const bool vacia = c.Caracter == U' ' && c.Fondo == SinFondo;
        if (vacia) {
            if (t.empty())
                ++pendientes;
            else
                t.back().Hasta = i + 1;
            continue;
        }
        const Color tinta = enColor ? c.Tinta : texto;
        if (!t.empty() && t.back().Tinta == tinta && t.back().Fondo == c.Fondo) {
            t.back().Hasta = i + 1;
            continue;
        }
        t.push_back({t.empty() ? i - pendientes : i, i + 1, tinta, c.Fondo});
    }
    if (t.empty() && !fila.empty())
        t.push_back({0, fila.size(), texto, SinFondo});
    return t;
}

void AnadirHex(std::string& s, Color c)
{
    static constexpr char Cifras[] = "0123456789abcdef";
    const int canales[3] = {Rojo(c), Verde(c), Azul(c)};
    s += '#';
    for (int v : canales) {
        s += Cifras[v >> 4];
        s += Cifras[v & 15];
    }
}

std::string Hex(Color c)
{
    std::string s;
    AnadirHex(s, c);
    return s;
}

void AnadirEscapado(std::string& s, char32_t c)
{
    switch (c) {
    case U'&': s += "&amp;"; return;
    case U'<': s += "&lt;"; return;
    case U'>': s += "&gt;"; return;
    default: break;
    }
    // U+FFFE y U+FFFF son caracteres para CaracterVisible, pero no para XML.
    const char32_t v = CaracterVisible(c);
    AnadirUtf8(s, ValeEnXml(v) ? v : U'\uFFFD');
}

namespace {

// Un nombre de familia dentro de una cadena de CSS entre comillas simples.
// Los caracteres de control que XML no admite se quitan: el nombre es del
// usuario, y uno solo deja el SVG mal formado.
std::string FamiliaCss(const std::string& familia)
{
    std::string s = "'";
    for (char ch : QuitarNoValidoEnXml(familia)) {
        if (ch == '\\' || ch == '\'')
            s += '\\';
        // Ni un salto de línea ni un "<" que cierre el <style> ni unas comillas
        // dobles que cierren el atributo del SVG.
        if (ch == '\n' || ch == '\r' || ch == '<' || ch == '"' || ch == '&')
            s += ' ';
        else
            s += ch;
    }
    return s + "'";
}

} // namespace

std::string FamiliasCss(const std::string& familia, const std::string& usada)
{
    std::string s = FamiliaCss(familia) + ", ";
    if (!usada.empty() && usada != familia)
        s += FamiliaCss(usada) + ", ";
    return s + "monospace";
}

std::string Numero(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", std::round(v * 100.0) / 100.0);
    std::string s = b;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

} // namespace zentipo::tramos
