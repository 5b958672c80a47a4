#include "core/TextoDeFuera.hpp"

#include "core/Lienzo.hpp"
#include "core/Win1252.hpp"

namespace zentipo {

namespace {

constexpr char Cifras[] = "0123456789abcdef";

void AnadirDosCifras(std::string& s, unsigned v)
{
    s += Cifras[(v >> 4) & 15];
    s += Cifras[v & 15];
}

std::string Escapar(std::string_view utf8, bool guardarSaltos)
{
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t desde = i;
        const char32_t c = LeerUtf8(utf8, i);
        if (c == NoEsUtf8) {
            // Solo el primer byte: lo que sigue puede empezar un carácter bueno.
            i = desde + 1;
            s += "\\x";
            AnadirDosCifras(s, static_cast<unsigned char>(utf8[desde]));
        } else if (c == U'\n' && guardarSaltos) {
            s += '\n';
        } else if (c < 0x20 || c == 0x7F) {
            switch (c) {
            case 0x1B: s += "\\e"; break;
            case U'\t': s += "\\t"; break;
            case U'\n': s += "\\n"; break;
            case U'\r': s += "\\r"; break;
            default: s += "\\x"; AnadirDosCifras(s, c); break;
            }
        } else if (c >= 0x80 && c < 0xA0) {
            s += "\\u{";
            AnadirDosCifras(s, c);
            s += '}';
        } else {
            s.append(utf8.substr(desde, i - desde));
        }
    }
    return s;
}

} // namespace

std::string EscaparControles(std::string_view utf8)
{
    return Escapar(utf8, false);
}

std::string EscaparControlesSalvoSaltos(std::string_view utf8)
{
    return Escapar(utf8, true);
}

bool ValeEnXml(char32_t c)
{
    if (c < 0x20)
        return c == U'\t' || c == U'\n' || c == U'\r';
    return !(c >= 0xD800 && c < 0xE000) && c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

std::string QuitarNoValidoEnXml(std::string_view utf8)
{
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t desde = i;
        const char32_t c = LeerUtf8(utf8, i);
        if (c == NoEsUtf8)
            i = desde + 1;
        else if (ValeEnXml(c))
            s.append(utf8.substr(desde, i - desde));
    }
    return s;
}

std::string QuitarNoValidoEnXmlWin1252(std::string_view win1252)
{
    std::string s;
    s.reserve(win1252.size());
    for (const char b : win1252)
        if (ValeEnXml(static_cast<unsigned char>(b)))
            s += b;
    return s;
}

namespace {

// Un byte que empieza algo que una terminal puede tomar por una orden: un C0
// que no es el salto, DEL, o el primero de un C1 en UTF-8 (C2 80 a C2 9F);
// también cualquier byte que no sea ASCII, que se mira entero después.
bool PideMirar(const std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    return (b < 0x20 && b != '\n') || b == 0x7F || b >= 0x80;
}

} // namespace

std::string ArteVisibleEnTerminal(std::string_view utf8)
{
    std::size_t i = 0;
    // El caso de siempre, sin controles: se copia tal cual.
    for (; i < utf8.size(); ++i) {
        if (!PideMirar(utf8, i))
            continue;
        std::size_t j = i;
        const char32_t c = LeerUtf8(utf8, j);
        if (c == NoEsUtf8 || CaracterVisible(c) != c)
            break;
        i = j - 1;
    }
    if (i == utf8.size())
        return std::string(utf8);
    std::string s(utf8.substr(0, i));
    while (i < utf8.size()) {
        const std::size_t desde = i;
        const char32_t c = LeerUtf8(utf8, i);
        if (c == NoEsUtf8) {
            i = desde + 1;
            AnadirUtf8(s, 0xFFFD);
        } else if (c == U'\n') {
            s += '\n';
        } else {
            AnadirUtf8(s, CaracterVisible(c));
        }
    }
    return s;
}

} // namespace zentipo
