// Los juegos de símbolos del AsciiArt por formas y sus máscaras: las letras y
// el braille, de la fuente; los bloques y los sextantes, como geometría
// exacta, que es como los dibujan las terminales (muchas no los toman de la
// fuente sino que los pintan ellas).

#include "ascii/AsciiFormas.hpp"

#include "core/Win1252.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace zentipo {

namespace {

// Un rectángulo de la celda en fracciones de su ancho y de su alto.
struct Caja {
    double x0, y0, x1, y1;
};

// La parte de cada píxel que cubren las cajas (que no se solapan), como
// cobertura 0-255: con una celda que no se divide en octavos o en tercios el
// borde cae a medio píxel y queda gris, que es lo que se ve de media.
void PintarCajas(const std::vector<Caja>& cajas, int w, int h, std::uint8_t* cobertura)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double area = 0;
            for (const Caja& c : cajas) {
                const double ax = std::max(0.0, std::min(x + 1.0, c.x1 * w) - std::max<double>(x, c.x0 * w));
                const double ay = std::max(0.0, std::min(y + 1.0, c.y1 * h) - std::max<double>(y, c.y0 * h));
                area += ax * ay;
            }
            cobertura[static_cast<std::size_t>(y) * w + x] =
                static_cast<std::uint8_t>(std::lround(std::min(1.0, area) * 255));
        }
}

// Los cuadrantes (arriba izquierda 1, arriba derecha 2, abajo izquierda 4,
// abajo derecha 8) de U+2596 a U+259F.
constexpr int Cuadrantes[10] = {4, 8, 1, 13, 9, 7, 11, 2, 6, 14};

// Un bloque de U+2580 a U+259F (sin las tres sombras, que no son una forma
// sino un tono y que el ajuste de dos colores ya da) o un sextante de U+1FB00
// a U+1FB3B. false: no es ninguno de ellos.
bool DibujarGeometria(char32_t c, int w, int h, std::uint8_t* m)
{
    if (c == U' ')
        return true;
    if (c == 0x2580)
        PintarCajas({{0, 0, 1, 0.5}}, w, h, m);
    else if (c >= 0x2581 && c <= 0x2588)
        PintarCajas({{0, 1 - (c - 0x2580) / 8.0, 1, 1}}, w, h, m);
    else if (c >= 0x2589 && c <= 0x258F)
        PintarCajas({{0, 0, (0x2590 - c) / 8.0, 1}}, w, h, m);
    else if (c == 0x2590)
        PintarCajas({{0.5, 0, 1, 1}}, w, h, m);
    else if (c == 0x2594)
        PintarCajas({{0, 0, 1, 1 / 8.0}}, w, h, m);
    else if (c == 0x2595)
        PintarCajas({{7 / 8.0, 0, 1, 1}}, w, h, m);
    else if (c >= 0x2596 && c <= 0x259F) {
        const int q = Cuadrantes[c - 0x2596];
        std::vector<Caja> cajas;
        for (int i = 0; i < 4; ++i)
            if (q & (1 << i))
                cajas.push_back({(i % 2) * 0.5, (i / 2) * 0.5, (i % 2) * 0.5 + 0.5, (i / 2) * 0.5 + 0.5});
        PintarCajas(cajas, w, h, m);
    } else if (c >= 0x1FB00 && c <= 0x1FB3B) {
        // Los 62 dibujos de 2 × 3 sin el vacío ni el lleno, en orden, saltando
        // las dos medias celdas (21 y 42), que ya son ▌ y ▐.
        int patron = static_cast<int>(c - 0x1FB00) + 1;
        if (patron >= 21)
            ++patron;
        if (patron >= 42)
            ++patron;
        std::vector<Caja> cajas;
        for (int i = 0; i < 6; ++i)
            if (patron & (1 << i))
                cajas.push_back({(i % 2) * 0.5, (i / 2) / 3.0, (i % 2) * 0.5 + 0.5, (i / 2 + 1) / 3.0});
        PintarCajas(cajas, w, h, m);
    } else
        return false;
    return true;
}

std::vector<char32_t> CaracteresDe(SimbolosFormas s)
{
    std::vector<char32_t> v;
    const auto ascii = [&] {
        for (char32_t c = 32; c < 127; ++c)
            v.push_back(c);
    };
    const auto bloques = [&] {
        v.push_back(U' ');
        for (char32_t c = 0x2580; c <= 0x259F; ++c)
            if (c < 0x2591 || c > 0x2593)
                v.push_back(c);
    };
    switch (s) {
    case SimbolosFormas::Ascii: ascii(); break;
    case SimbolosFormas::Latin:
        ascii();
        // Sin los cinco códigos sin carácter, el espacio duro ni el guion
        // blando, que no son formas propias.
        for (int codigo = 128; codigo < 256; ++codigo)
            if (const char32_t c = CaracterWin1252(static_cast<unsigned char>(codigo));
                (c < 0x80 || c > 0x9F) && c != 0xA0 && c != 0xAD)
                v.push_back(c);
        break;
    case SimbolosFormas::Bloques: bloques(); break;
    case SimbolosFormas::Sextantes:
        for (char32_t c : {U' ', char32_t{0x2588}, char32_t{0x258C}, char32_t{0x2590}})
            v.push_back(c);
        for (char32_t c = 0x1FB00; c <= 0x1FB3B; ++c)
            v.push_back(c);
        break;
    case SimbolosFormas::Braille:
        v.push_back(U' ');
        for (char32_t c = 0x2801; c <= 0x28FF; ++c)
            v.push_back(c);
        break;
    case SimbolosFormas::Todos:
        for (SimbolosFormas una : {SimbolosFormas::Latin, SimbolosFormas::Bloques, SimbolosFormas::Sextantes,
                                   SimbolosFormas::Braille})
            for (char32_t c : CaracteresDe(una))
                if (std::find(v.begin(), v.end(), c) == v.end())
                    v.push_back(c);
        break;
    }
    return v;
}

} // namespace

GlifosFormas PrepararGlifos(SimbolosFormas simbolos, DibujanteMascaras& dibujante)
{
    GlifosFormas g;
    const auto [w, h] = dibujante.TamanoCelda();
    if (w <= 0 || h <= 0)
        return g;
    const auto [wf, hf] = dibujante.CeldaFuente();
    g.AnchoCelda = w;
    g.AltoCelda = h;
    g.AnchoFuente = wf > 0 && hf > 0 ? wf : w;
    g.AltoFuente = wf > 0 && hf > 0 ? hf : h;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    // Dos caracteres que se dibujan igual son uno solo para el ajuste: se
    // queda el primero, el de la lista más corta.
    std::set<std::string> vistas;
    std::vector<std::uint8_t> m(n);
    for (char32_t c : CaracteresDe(simbolos)) {
        // El espacio está siempre: sin él un fondo liso no tiene glifo.
        if (simbolos == SimbolosFormas::Todos && c != U' ' && !dibujante.Tiene(c))
            continue;
        // En latin, las letras que la fuente no tiene no se ven como tales.
        if (simbolos == SimbolosFormas::Latin && c >= 0x80 && !dibujante.Tiene(c))
            continue;
        std::fill(m.begin(), m.end(), std::uint8_t{0});
        if (!DibujarGeometria(c, w, h, m.data()))
            dibujante.Dibujar(c, m.data());
        if (!vistas.insert(std::string(m.begin(), m.end())).second)
            continue;
        g.Caracteres.push_back(c);
        g.Cobertura.insert(g.Cobertura.end(), m.begin(), m.end());
    }
    return g;
}

} // namespace zentipo
