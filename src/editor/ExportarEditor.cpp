/*
 * Turns the visible grid into the bytes of an exported file and settles which format to write. The
 * Formatos table ties the dialog's filter text to its formats: FiltroExportacion lists it in order
 * and FormatoExportado indexes it by the chosen filter, so both follow any reordering.
 */
#include "editor/ExportarEditor.hpp"

#include "core/DibujoLienzoQt.hpp"
#include "core/TextoQt.hpp"
#include "editor/LienzoRejilla.hpp"

#include <QStringList>

#include <array>

namespace zentipo {

namespace {

struct FormatoFiltro {
    const char* filtro;
    FormatoExportacion formato;
};

// En el orden del diálogo.
constexpr std::array<FormatoFiltro, 4> Formatos = {{
    {"Imagen PNG|*.png", FormatoExportacion::Png},
    {"Dibujo SVG|*.svg", FormatoExportacion::Svg},
    {"Página HTML|*.html;*.htm", FormatoExportacion::Html},
    {"Texto ANSI en color|*.ans", FormatoExportacion::Ans},
}};

} // namespace

QString FiltroExportacion()
{
    QStringList partes;
    for (const FormatoFiltro& f : Formatos)
        partes << QString::fromUtf8(f.filtro);
    return partes.join(QLatin1Char('|'));
}

// A known extension beats the filter: "a.png" with filter 1 gives Png, while a path with no known
// extension and filter 1 gives Svg. Without either, the result is empty.
std::optional<FormatoExportacion> FormatoExportado(const QString& ruta, int filtro)
{
    std::optional<FormatoExportacion> formato = FormatoDeRuta(Utf8DesdeQ(ruta));
    if (formato == FormatoExportacion::Txt)
        return std::nullopt; // el texto se guarda con Guardar como…
    if (!formato && filtro >= 0 && filtro < static_cast<int>(Formatos.size()))
        formato = Formatos[static_cast<std::size_t>(filtro)].formato;
    return formato;
}

// The font is measured at 10 points in black on white; cell colours travel in the canvas at 24
// bits.
Resultado<QByteArray> BytesExportados(const VistaCeldas& vista, FormatoExportacion formato,
                                      const QString& nombreFuente)
{
    return BytesDeLienzo(LienzoDeRejilla(vista), formato, ProfundidadColor::Bits24,
                         MedirFuenteDibujo(nombreFuente, 10, Negro, Blanco));
}

} // namespace zentipo
