/*
 * Keeps a grid of character cells in one flat vector, with a second vector of row start indices.
 * Both builders open a row before adding cells, because cells go to the last row opened, and open
 * another at each line break; empty input therefore gives one empty row, and a final break leaves
 * an empty last row. The remaining functions handle single code points for output.
 */
#include "core/Lienzo.hpp"

#include "core/Win1252.hpp"

#include <algorithm>
#include <utility>

namespace zentipo {

std::span<const CeldaLienzo> Lienzo::Fila(int i) const
{
    const std::size_t desde = inicios_[static_cast<std::size_t>(i)];
    // A row ends where the next one starts, the last at the end of the cells: starts 0, 3, 3 with
    // 5 cells give lengths 3, 0 and 2.
    const std::size_t hasta =
        static_cast<std::size_t>(i) + 1 < inicios_.size() ? inicios_[static_cast<std::size_t>(i) + 1] : celdas_.size();
    return {celdas_.data() + desde, hasta - desde};
}

std::span<CeldaLienzo> Lienzo::Fila(int i)
{
    // Without as_const this overload would call itself forever.
    const auto f = std::as_const(*this).Fila(i);
    return {const_cast<CeldaLienzo*>(f.data()), f.size()};
}

int Lienzo::Columnas() const
{
    std::size_t mayor = 0;
    for (int i = 0; i < Filas(); ++i)
        mayor = std::max(mayor, Fila(i).size());
    return static_cast<int>(mayor);
}

void Lienzo::Reservar(std::size_t filas, std::size_t celdas)
{
    inicios_.reserve(filas);
    celdas_.reserve(celdas);
}

void Lienzo::QuitarFilaFinalVacia()
{
    if (inicios_.size() > 1 && inicios_.back() == celdas_.size())
        inicios_.pop_back();
}

Lienzo LienzoDesdeArte(std::string_view arte, const std::vector<Color>* colores)
{
    Lienzo l;
    l.EnColor = colores != nullptr;
    l.Reservar(static_cast<std::size_t>(std::count(arte.begin(), arte.end(), '\n')) + 1, arte.size());
    l.NuevaFila();
    std::size_t k = 0;
    for (std::size_t i = 0; i < arte.size(); ++i) {
        if (arte[i] == '\r' && i + 1 < arte.size() && arte[i + 1] == '\n') {
            l.NuevaFila();
            ++i;
            continue;
        }
        CeldaLienzo c;
        c.Caracter = CaracterWin1252(static_cast<unsigned char>(arte[i]));
        // k counts cells, not bytes, so breaks use up no colour: in "A\r\nB", B is byte 3 but
        // takes colour 1. Cells past the end of the list keep the default ink.
        if (colores && k < colores->size())
            c.Tinta = (*colores)[k];
        ++k;
        l.Anadir(c);
    }
    return l;
}

Lienzo LienzoDesdeTexto(std::u32string_view texto)
{
    Lienzo l;
    l.Reservar(static_cast<std::size_t>(std::count(texto.begin(), texto.end(), U'\n')) + 1, texto.size());
    l.NuevaFila();
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // A CR without LF after it stays as a cell.
        if (texto[i] == U'\n' || (texto[i] == U'\r' && i + 1 < texto.size() && texto[i + 1] == U'\n')) {
            if (texto[i] == U'\r')
                ++i;
            l.NuevaFila();
            continue;
        }
        CeldaLienzo c;
        c.Caracter = texto[i];
        l.Anadir(c);
    }
    return l;
}

char32_t CaracterVisible(char32_t c)
{
    if (c < 0x20)
        return 0x2400 + c;
    if (c == 0x7F)
        return 0x2421;
    if ((c >= 0x80 && c < 0xA0) || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
        return 0xFFFD;
    return c;
}

void AnadirUtf8(std::string& d, char32_t c)
{
    // Surrogates and values above 0x10FFFF are not filtered here; CaracterVisible replaces them.
    // U+20AC takes the three-byte branch: E2 82 AC.
    if (c < 0x80) {
        d += static_cast<char>(c);
    } else if (c < 0x800) {
        d += static_cast<char>(0xC0 | (c >> 6));
        d += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        d += static_cast<char>(0xE0 | (c >> 12));
        d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        d += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        d += static_cast<char>(0xF0 | (c >> 18));
        d += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        d += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace zentipo
