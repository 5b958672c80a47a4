/*
 * Turns text and ANSI art into grid cells, and blocks of cells back into text. Opening goes in
 * steps: the size is found, the grid is reset to it, and then the content is loaded or pasted. Two
 * line rules meet here: a document passes to the next row on CR and ignores LF, while a clipboard
 * block splits on LF and drops one CR before it. The page conversions swap codes one for one and
 * leave the shape alone.
 */
#include "editor/TextoEditor.hpp"

#include <algorithm>
#include <vector>

namespace zentipo {

// Counts a row at each CR, plus one for characters left after the last CR. With "ab\r\ncde" the CR
// closes row 1, the LF is skipped, and "cde" brings the result to 3 columns and 2 rows.
MedidaTexto MedirTexto(std::string_view texto)
{
    MedidaTexto m;
    int columna = 0;
    for (const char ch : texto) {
        if (ch == '\r') {
            // La fila que acaba cuenta aunque esté vacía: lo que viene detrás
            // empieza en la siguiente.
            m.filas = Avanzar(m.filas, 1);
            columna = 0;
        } else if (ch != '\n') {
            columna = Avanzar(columna, 1);
            m.columnas = std::max(m.columnas, columna);
        }
    }
    if (columna > 0)
        m.filas = Avanzar(m.filas, 1);
    return m;
}

bool AbrirTexto(Rejilla& rejilla, std::string_view texto)
{
    const MedidaTexto m = MedirTexto(texto);
    if (m.columnas == 0 && m.filas == 0) {
        rejilla.Reiniciar(UltimaColumnaRejilla, UltimaFilaRejilla);
        return false;
    }
    rejilla.Reiniciar(m.columnas, m.filas);
    rejilla.CargarTexto(texto);
    // Compares the measured size, not the size of the grid, to tell whether something was left
    // out.
    return m.columnas > MaximoLadoRejilla || m.filas > MaximoLadoRejilla;
}

bool AbrirArte(Rejilla& rejilla, const ArteAnsi& arte)
{
    if (arte.celdas.Vacio()) {
        rejilla.Reiniciar(UltimaColumnaRejilla, UltimaFilaRejilla);
        return arte.cortado;
    }
    rejilla.Reiniciar(arte.celdas.columnas, arte.celdas.filas);
    rejilla.Pegar(arte.celdas, 1, 1);
    return arte.cortado;
}

std::string TextoDeBloque(const BloqueCeldas& bloque)
{
    std::string texto;
    for (int r = 0; r < bloque.filas; ++r) {
        if (r > 0)
            texto += '\n';
        for (int c = 0; c < bloque.columnas; ++c)
            if (!bloque.En(c, r).vacia)
                texto += bloque.En(c, r).caracter;
    }
    return texto;
}

void PasarBloqueAPagina(BloqueCeldas& bloque, PaginaCodigos de, PaginaCodigos a)
{
    for (CeldaRejilla& k : bloque.celdas)
        if (!k.vacia)
            k.caracter = CodigoEnPaginaO(k.caracter, de, a);
}

std::string TextoEnPagina(std::string_view texto, PaginaCodigos de, PaginaCodigos a)
{
    std::string s(texto);
    for (char& ch : s)
        if (ch != '\r' && ch != '\n')
            ch = CodigoEnPaginaO(ch, de, a);
    return s;
}

BloqueCeldas BloqueDeTexto(std::string_view texto)
{
    std::vector<std::string_view> lineas;
    std::size_t inicio = 0;
    // With <= an empty text still gives one empty line. When no LF is left, fin is the size, so
    // inicio goes past it and the loop ends.
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string_view::npos)
            fin = texto.size();
        std::string_view linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r')
            linea.remove_suffix(1);
        lineas.push_back(linea);
        inicio = fin + 1;
    }
    // Un LF al final no abre otra fila.
    if (lineas.size() > 1 && lineas.back().empty())
        lineas.pop_back();
    BloqueCeldas b;
    for (const auto& l : lineas)
        b.columnas = std::max(b.columnas, static_cast<int>(std::min<std::size_t>(l.size(), MaximoLadoRejilla)));
    b.filas = static_cast<int>(std::min<std::size_t>(lineas.size(), MaximoLadoRejilla));
    // Nothing but blank lines: the block becomes empty instead of keeping rows without columns.
    if (b.columnas == 0) {
        b.filas = 0;
        return b;
    }
    b.celdas.assign(static_cast<std::size_t>(b.columnas) * static_cast<std::size_t>(b.filas), CeldaRejilla{});
    for (int r = 0; r < b.filas; ++r) {
        const auto& l = lineas[static_cast<std::size_t>(r)];
        for (int c = 0; c < b.columnas && static_cast<std::size_t>(c) < l.size(); ++c)
            b.celdas[static_cast<std::size_t>(r * b.columnas + c)].caracter = l[static_cast<std::size_t>(c)];
    }
    return b;
}

} // namespace zentipo
