/*
 * Builds one 256-entry table per direction at compile time from short lists of pairs, so that
 * reflecting a code is a single array lookup.
 */
#include "editor/ReflejosCaracteres.hpp"

#include <array>

namespace zentipo {

namespace {

// Solo parejas que la página de códigos tiene enteras.
constexpr ParejaReflejo Horizontales[] = {
    {'/', '\\'}, {'(', ')'}, {'[', ']'}, {'{', '}'}, {'<', '>'}, {'b', 'd'}, {'p', 'q'},
    {0xAB, 0xBB}, // « »
    {0x8B, 0x9B}, // ‹ ›
    {'`', 0xB4},  // ` ´
};

constexpr ParejaReflejo Verticales[] = {
    {'/', '\\'}, {'^', 'v'}, {'\'', ','}, {'b', 'p'}, {'d', 'q'}, {'u', 'n'}, {'M', 'W'},
    {'_', 0xAF},  // _ ¯
    {'!', 0xA1},  // ! ¡
    {'?', 0xBF},  // ? ¿
    {'"', 0x84},  // " „
    {0x91, 0x82}, // ‘ ‚
};

using Tabla = std::array<unsigned char, 256>;

// Starts with each code mapped to itself, then writes each pair both ways: '(' gives ')' and ')'
// gives '('. A code may appear in only one pair of a list; in a second one, the later pair would
// overwrite it and reflecting twice would no longer return the original.
constexpr Tabla Construir(std::span<const ParejaReflejo> parejas)
{
    Tabla t{};
    for (int i = 0; i < 256; ++i)
        t[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    for (const ParejaReflejo& p : parejas) {
        t[p.a] = p.b;
        t[p.b] = p.a;
    }
    return t;
}

constexpr Tabla TablaHorizontal = Construir(Horizontales);
constexpr Tabla TablaVertical = Construir(Verticales);

} // namespace

std::span<const ParejaReflejo> ParejasHorizontales()
{
    return Horizontales;
}

std::span<const ParejaReflejo> ParejasVerticales()
{
    return Verticales;
}

unsigned char ReflejoHorizontal(unsigned char codigo)
{
    return TablaHorizontal[codigo];
}

unsigned char ReflejoVertical(unsigned char codigo)
{
    return TablaVertical[codigo];
}

} // namespace zentipo
