/*
 * Converts between Windows-1252 bytes, Unicode code points and UTF-8. Encoding works from a table
 * built at compile time from the 0x80-0x9F mapping, while validation and conversion back both
 * decode through the same strict UTF-8 reader. Codes outside that range equal their code points,
 * so only 32 entries need a lookup.
 */
#include "core/Win1252.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace zentipo {

namespace {

constexpr std::array<char32_t, 32> Tramo80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// El UTF-8 de cada código, hecho una vez.
struct Utf8DeCodigo {
    char bytes[4];
    unsigned char largo;
};

// No code exceeds U+FFFF, so three bytes are enough and the fourth stays zero as padding for the
// four-byte copies. Code 0x80, for instance, is U+20AC and is stored as E2 82 AC with length 3.
constexpr std::array<Utf8DeCodigo, 256> TablaUtf8 = [] {
    std::array<Utf8DeCodigo, 256> t{};
    for (std::size_t b = 0; b < 256; ++b) {
        const char32_t c = b >= 0x80 && b < 0xA0 ? Tramo80[b - 0x80] : static_cast<char32_t>(b);
        auto& u = t[b];
        if (c < 0x80) {
            u = {{static_cast<char>(c)}, 1};
        } else if (c < 0x800) {
            u = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
        } else {
            u = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))},
                 3};
        }
    }
    return t;
}();

// Needs eight readable bytes; memcpy lets them start at any alignment.
bool SoloAscii(const char* ocho)
{
    std::uint64_t v;
    std::memcpy(&v, ocho, 8);
    return (v & 0x8080808080808080u) == 0;
}

} // namespace

// The caller must ensure i < s.size(). At least one byte is consumed even on failure, so loops
// over a text always advance.
char32_t LeerUtf8(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    int resto;
    char32_t c;
    char32_t minimo;
    if ((b0 & 0xE0) == 0xC0) {
        resto = 1; c = b0 & 0x1F; minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        resto = 2; c = b0 & 0x0F; minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        resto = 3; c = b0 & 0x07; minimo = 0x10000;
    } else {
        return NoEsUtf8;
    }
    for (int k = 0; k < resto; ++k) {
        // The offending byte is not consumed, so the next call starts on it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return NoEsUtf8;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past U+10FFFF; C0 80 decodes to 0, below the
    // minimum 0x80.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return NoEsUtf8;
    return c;
}

char32_t CaracterWin1252(unsigned char codigo)
{
    if (codigo >= 0x80 && codigo < 0xA0)
        return Tramo80[codigo - 0x80];
    return codigo;
}

int CodigoWin1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (Tramo80[i] == c)
            return 0x80 + i;
    return -1;
}

std::string Win1252AUtf8(std::string_view bytes)
{
    // Primero el largo exacto y luego los bytes, sin crecer por el camino; el
    // arte es casi todo ASCII, que pasa de ocho en ocho bytes tal cual.
    const char* d = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t largo = n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        if (!SoloAscii(d + i))
            for (std::size_t k = 0; k < 8; ++k)
                largo += TablaUtf8[static_cast<unsigned char>(d[i + k])].largo - 1u;
    for (; i < n; ++i)
        largo += TablaUtf8[static_cast<unsigned char>(d[i])].largo - 1u;

    // Cada código se copia con sus cuatro bytes de tabla y se avanza su
    // largo: lo que sobra lo pisa el siguiente, o lo quita el resize final.
    std::string s(largo + 3, '\0');
    // The three spare bytes let the last four-byte copy stay inside the buffer when its code
    // advances only one.
    char* p = s.data();
    auto copiar = [&p](char b) {
        const Utf8DeCodigo& u = TablaUtf8[static_cast<unsigned char>(b)];
        std::memcpy(p, u.bytes, 4);
        p += u.largo;
    };
    for (i = 0; i + 8 <= n; i += 8) {
        if (SoloAscii(d + i)) {
            std::memcpy(p, d + i, 8);
            p += 8;
        } else {
            for (std::size_t k = 0; k < 8; ++k)
                copiar(d[i + k]);
        }
    }
    for (; i < n; ++i)
        copiar(d[i]);
    s.resize(largo);
    return s;
}

bool EsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();)
        if (LeerUtf8(bytes, i) == NoEsUtf8)
            return false;
    return true;
}

std::string Utf8AWin1252(std::string_view utf8, char sustituto)
{
    std::string s;
    // Each pass consumes at least one byte and writes exactly one, so the output never outgrows
    // this.
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = LeerUtf8(utf8, i);
        const int codigo = c == NoEsUtf8 ? -1 : CodigoWin1252(c);
        s += codigo < 0 ? sustituto : static_cast<char>(codigo);
    }
    return s;
}

} // namespace zentipo
