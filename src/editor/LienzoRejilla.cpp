#include "editor/LienzoRejilla.hpp"

#include "core/Win1252.hpp"

namespace zentipo {

Lienzo LienzoDeRejilla(const Rejilla& rejilla)
{
    Lienzo l;
    l.Reservar(UltimaFilaRejilla, static_cast<std::size_t>(UltimaFilaRejilla) * UltimaColumnaRejilla);
    for (int r = 1; r <= UltimaFilaRejilla; ++r) {
        l.NuevaFila();
        for (int c = 1; c <= UltimaColumnaRejilla; ++c) {
            const std::string& s = rejilla.Contenido(c, r);
            CeldaLienzo celda;
            celda.Caracter = s.empty() ? U' ' : CaracterWin1252(static_cast<unsigned char>(s[0]));
            l.Anadir(celda);
        }
    }
    return l;
}

} // namespace zentipo
