/*
 * Turns text art into the lines of a terminal recording. The caller writes the header once, with
 * sizes that MedidasArte can supply, then one event per frame in time order; the functions share
 * no state. An event converts the art to UTF-8 before escaping it as JSON.
 */
#include "anim/Asciicast.hpp"

#include "core/Win1252.hpp"

#include <algorithm>

namespace zentipo {

namespace {

// Una cadena JSON: las comillas, la barra y los caracteres de control
// escapados; lo demás, tal cual en UTF-8.
void AnadirJson(std::string& s, std::string_view utf8)
{
    static constexpr char Hex[] = "0123456789abcdef";
    s += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        default:
            // Tested on the unsigned value: where char is signed, UTF-8 bytes from 0x80 up would
            // be negative and get escaped too.
            if (u < 0x20) {
                s += "\\u00";
                s += Hex[u >> 4];
                s += Hex[u & 15];
            } else {
                s += c;
            }
        }
    }
    s += '"';
}

} // namespace

std::pair<int, int> MedidasArte(std::string_view arte)
{
    if (arte.empty())
        return {0, 0};
    int columnas = 0;
    int filas = 0;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fin = arte.find("\r\n", inicio);
        const std::size_t largo = (fin == std::string_view::npos ? arte.size() : fin) - inicio;
        // Bytes serve as columns because the art has one byte per character. A closing CR LF still
        // opens a row, so "ab\r\n" measures 2 by 2.
        columnas = std::max(columnas, static_cast<int>(largo));
        ++filas;
        if (fin == std::string_view::npos)
            break;
        inicio = fin + 2;
    }
    return {columnas, filas};
}

std::string CabeceraAsciicast(int columnas, int filas)
{
    return "{\"version\": 2, \"width\": " + std::to_string(std::max(columnas, 1)) +
           ", \"height\": " + std::to_string(std::max(filas, 1)) + "}\n";
}

std::string SucesoAsciicast(std::int64_t ms, std::string_view arte)
{
    std::string s = "[" + std::to_string(ms / 1000) + ".";
    // The remainder loses its leading zeros: 1045 ms leaves "45", which must be padded to give
    // 1.045 and not 1.45.
    const std::string fraccion = std::to_string(ms % 1000);
    s += std::string(3 - fraccion.size(), '0') + fraccion + ", \"o\", ";
    // Arriba a la izquierda y la pantalla en blanco antes de cada fotograma.
    AnadirJson(s, "\x1b[H\x1b[2J" + Win1252AUtf8(arte));
    s += "]\n";
    return s;
}

} // namespace zentipo
