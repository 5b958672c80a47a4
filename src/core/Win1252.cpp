#include "core/Win1252.hpp"

#include <array>

namespace zentipo {

namespace {

constexpr std::array<char32_t, 32> Tramo80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AnadirUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Lee un carácter UTF-8 desde i; devuelve 0xFFFFFFFF si la secuencia no vale.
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
        return 0xFFFFFFFF;
    }
    for (int k = 0; k < resto; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFFFFFF;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0xFFFFFFFF;
    return c;
}

} // namespace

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
    std::string s;
    s.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes)
        AnadirUtf8(s, CaracterWin1252(static_cast<unsigned char>(b)));
    return s;
}

bool EsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();)
        if (LeerUtf8(bytes, i) == 0xFFFFFFFF)
            return false;
    return true;
}

std::string Utf8AWin1252(std::string_view utf8, char sustituto)
{
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = LeerUtf8(utf8, i);
        const int codigo = c == 0xFFFFFFFF ? -1 : CodigoWin1252(c);
        s += codigo < 0 ? sustituto : static_cast<char>(codigo);
    }
    return s;
}

} // namespace zentipo
