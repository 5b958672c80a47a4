/*
 * Brings the colours of a canvas down to what a terminal can show. Each colour is matched to the
 * nearest xterm palette entry by squared RGB distance, and that index is turned straight back into
 * a colour, so the cells go on holding plain colours and not indices. The depth that drives this
 * can be picked from the terminal and two environment-style strings.
 */
#include "core/ColoresTerminal.hpp"

#include <array>
#include <cstring>

namespace zentipo {

namespace {

constexpr std::array<Color, 16> Basicos = {
    RGB(0, 0, 0),       RGB(205, 0, 0),     RGB(0, 205, 0),     RGB(205, 205, 0),
    RGB(0, 0, 238),     RGB(205, 0, 205),   RGB(0, 205, 205),   RGB(229, 229, 229),
    RGB(127, 127, 127), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(92, 92, 255),   RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

constexpr std::array<int, 6> Niveles = {0, 95, 135, 175, 215, 255};

// El nivel del cubo más cercano a cada valor de un canal; en un empate, el
// más bajo. La distancia al cuadrado se suma canal a canal, así que el color
// del cubo más cercano es el de los tres niveles más cercanos, y con los
// empates resueltos hacia abajo sale además el índice más bajo.
constexpr std::array<unsigned char, 256> NivelCercano = [] {
    std::array<unsigned char, 256> t{};
    for (int v = 0; v < 256; ++v) {
        int mejor = 0;
        for (int k = 1; k < 6; ++k) {
            const int d = v - Niveles[static_cast<std::size_t>(k)];
            const int dm = v - Niveles[static_cast<std::size_t>(mejor)];
            // Strictly less, so a tie keeps the lower level: 115 is 20 away from both 95 and 135
            // and stays at level 1.
            if (d * d < dm * dm)
                mejor = k;
        }
        t[static_cast<std::size_t>(v)] = static_cast<unsigned char>(mejor);
    }
    return t;
}();

int Distancia(Color a, Color b)
{
    const int r = Rojo(a) - Rojo(b);
    const int g = Verde(a) - Verde(b);
    const int z = Azul(a) - Azul(b);
    return r * r + g * g + z * z;
}

} // namespace

Color ColorXterm(int i)
{
    if (i < 16)
        return Basicos[static_cast<std::size_t>(i < 0 ? 0 : i)];
    // The cube index is read in base 6, red first: 110 gives n = 94, digits 2, 3 and 4, hence
    // RGB(135, 175, 215).
    if (i < 232) {
        const int n = i - 16;
        return RGB(Niveles[static_cast<std::size_t>(n / 36)], Niveles[static_cast<std::size_t>(n / 6 % 6)],
                   Niveles[static_cast<std::size_t>(n % 6)]);
    }
    // Greys run from 8 at 232 to 238 at 255; higher indices are clamped to the last.
    const int g = 8 + 10 * ((i > 255 ? 255 : i) - 232);
    return RGB(g, g, g);
}

int IndiceXterm256(Color c)
{
    // For RGB(130, 130, 130) the cube offers 102, at distance 75, and the grey 244, at distance
    // 12, wins.
    const int cubo = 16 + 36 * NivelCercano[static_cast<std::size_t>(Rojo(c))] +
                     6 * NivelCercano[static_cast<std::size_t>(Verde(c))] +
                     NivelCercano[static_cast<std::size_t>(Azul(c))];
    int mejor = cubo;
    int distancia = Distancia(c, ColorXterm(cubo));
    // Los grises van detrás del cubo: solo ganan si están más cerca.
    for (int i = 232; i < 256 && distancia > 0; ++i) {
        const int d = Distancia(c, ColorXterm(i));
        if (d < distancia) {
            distancia = d;
            mejor = i;
        }
    }
    return mejor;
}

int IndiceXterm16(Color c)
{
    int mejor = 0;
    int distancia = Distancia(c, Basicos[0]);
    for (int i = 1; i < 16; ++i) {
        const int d = Distancia(c, Basicos[static_cast<std::size_t>(i)]);
        if (d < distancia) {
            distancia = d;
            mejor = i;
        }
    }
    return mejor;
}

Color ColorEnProfundidad(Color c, ProfundidadColor p)
{
    switch (p) {
    case ProfundidadColor::Colores16: return ColorXterm(IndiceXterm16(c));
    case ProfundidadColor::Colores256: return ColorXterm(IndiceXterm256(c));
    default: return c;
    }
}

void ReducirColores(Lienzo& lienzo, ProfundidadColor p)
{
    if (p == ProfundidadColor::No) {
        lienzo.EnColor = false;
        return;
    }
    if (p == ProfundidadColor::Bits24)
        return;
    for (int i = 0; i < lienzo.Filas(); ++i)
        for (auto& celda : lienzo.Fila(i)) {
            // SinFondo marks a cell without background and must pass untouched: reduced like a
            // colour, it could become a real one.
            celda.Tinta = ColorEnProfundidad(celda.Tinta, p);
            if (celda.Fondo != SinFondo)
                celda.Fondo = ColorEnProfundidad(celda.Fondo, p);
        }
}

ProfundidadColor ProfundidadAutomatica(bool esTerminal, const char* noColor, const char* colorTerm)
{
    // An empty noColor counts as not set.
    if (!esTerminal || (noColor && *noColor))
        return ProfundidadColor::No;
    if (colorTerm && (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0))
        return ProfundidadColor::Bits24;
    return ProfundidadColor::Colores256;
}

} // namespace zentipo
