// Los juegos de símbolos del AsciiArt por formas y sus máscaras: las letras,
// de la fuente; los bloques, los sextantes y el braille, como la geometría
// exacta con que los pintan todas las salidas del arte (véase
// GlifosGeometricos), así el ajuste compara con lo que luego se ve.

#include "ascii/AsciiFormas.hpp"

#include "core/GlifosGeometricos.hpp"
#include "core/Win1252.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace zentipo {

namespace {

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
        if (c != U' ' && !DibujarGeometria(c, w, h, m.data()))
            dibujante.Dibujar(c, m.data());
        if (!vistas.insert(std::string(m.begin(), m.end())).second)
            continue;
        g.Caracteres.push_back(c);
        g.Cobertura.insert(g.Cobertura.end(), m.begin(), m.end());
    }
    return g;
}

} // namespace zentipo
