/*
 * Copies the visible cells row by row into a canvas, starting at column 1 and row 1, and swaps the
 * default-colour marker for concrete values on the way.
 */
#include "editor/LienzoRejilla.hpp"

namespace zentipo {

Lienzo LienzoDeRejilla(const VistaCeldas& vista)
{
    Lienzo l;
    const int columnas = vista.UltimaColumna(), filas = vista.UltimaFila();
    l.Reservar(static_cast<std::size_t>(filas), static_cast<std::size_t>(filas) * static_cast<std::size_t>(columnas));
    for (int r = 1; r <= filas; ++r) {
        l.NuevaFila();
        for (int c = 1; c <= columnas; ++c) {
            const CeldaRejilla& k = vista.CeldaEn(c, r);
            CeldaLienzo celda;
            celda.Caracter = vista.CaracterVisto(k);
            celda.Tinta = k.colores.tinta == ColorPorDefecto ? Negro : k.colores.tinta;
            celda.Fondo = k.colores.fondo == ColorPorDefecto ? SinFondo : k.colores.fondo;
            // Once one cell brings its own colour the flag stays set, whatever the later cells
            // hold.
            l.EnColor = l.EnColor || !k.colores.PorDefecto();
            l.Anadir(celda);
        }
    }
    return l;
}

} // namespace zentipo
