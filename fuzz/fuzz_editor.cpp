// Lo que el editor lee de fuera: arte ANSI (secuencias, SAUCE), texto y lo
// pegado. Lo leído cabe en los topes del lienzo, y lo que se escribe de ello
// vuelve a leerse igual. Los fallos del cursor piden entradas grandes (miles
// de avances de 100 000 para pasar de un int): fuzz/ansi.dict da las
// secuencias, fuzz/semillas_editor.sh las semillas que ya desbordan, y la
// entrada puede llegar al MB de LimiteEntrada.

#include "Comun.hpp"

#include "editor/AnsiEditor.hpp"
#include "editor/TextoEditor.hpp"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    using namespace zentipo;
    const std::string_view contenido(reinterpret_cast<const char*>(datos), tamano);

    const ArteAnsi arte = LeerAnsi(contenido);
    if (arte.celdas.columnas > MaximoLadoRejilla || arte.celdas.filas > MaximoLadoRejilla ||
        arte.celdas.celdas.size() != static_cast<std::size_t>(arte.celdas.columnas) * arte.celdas.filas)
        std::abort();
    Rejilla g;
    g.PonerPagina(PaginaCodigos::Cp437);
    AbrirArte(g, arte);
    const ArteAnsi otra = LeerAnsi(EscribirAnsi(g, arte.sauce.value_or(DatosSauce{})));
    if (otra.celdas.columnas != g.UltimaColumna() || otra.celdas.filas != g.UltimaFila())
        std::abort();
    for (int r = 1; r <= g.UltimaFila(); ++r)
        for (int c = 1; c <= g.UltimaColumna(); ++c) {
            // Una celda sin color propio se guarda como se ve: negro sobre blanco.
            CeldaRejilla vista = g.CeldaEn(c, r);
            if (vista.colores.tinta == ColorPorDefecto)
                vista.colores.tinta = NegroEditor;
            if (vista.colores.fondo == ColorPorDefecto)
                vista.colores.fondo = BlancoEditor;
            if (otra.celdas.En(c - 1, r - 1) != vista)
                std::abort();
        }

    Rejilla t;
    AbrirTexto(t, LineasConRetorno(contenido));
    if (t.UltimaColumna() > MaximoLadoRejilla || t.UltimaFila() > MaximoLadoRejilla)
        std::abort();
    Rejilla vuelta;
    AbrirTexto(vuelta, TextoParaGuardar(t));
    if (TextoParaGuardar(vuelta) != TextoParaGuardar(t))
        std::abort();

    // Lo que se pega del portapapeles también viene de fuera.
    const BloqueCeldas pegado = BloqueDeTexto(contenido);
    if (pegado.columnas > MaximoLadoRejilla || pegado.filas > MaximoLadoRejilla ||
        pegado.celdas.size() != static_cast<std::size_t>(pegado.columnas) * static_cast<std::size_t>(pegado.filas))
        std::abort();
    t.Pegar(pegado, 1, 1);
    return 0;
}
