// El arte fuera del programa en color: la exportación a PNG, SVG, HTML y
// texto ANSI, y el área de texto en los colores de la conversión.

#include "app/frmMain.hpp"

#include "ascii/ColoresAreaAscii.hpp"
#include "ascii/Conversion.hpp"
#include "core/DibujoLienzoQt.hpp"
#include "core/FormatosExportacion.hpp"
#include "app/Aplicacion.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"

#include <QLabel>
#include <QPlainTextEdit>

#include <array>

namespace zentipo {

namespace {

// En el orden de los filtros del diálogo.
constexpr std::array<FormatoExportacion, 5> FormatosFiltro = {FormatoExportacion::Png, FormatoExportacion::Svg,
                                                              FormatoExportacion::Html, FormatoExportacion::Ans,
                                                              FormatoExportacion::Txt};
const char* const FiltroExportar = "Imagen PNG|*.png|Dibujo SVG|*.svg|Página HTML|*.html;*.htm|"
                                   "Texto ANSI en color|*.ans|Texto|*.txt";

Color ColorDe(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace

ColoresAreaAscii& frmMain::ColoresArea()
{
    if (!coloresArea_)
        coloresArea_ = new ColoresAreaAscii(txtAscii_);
    return *coloresArea_;
}

void frmMain::MostrarEnColor(bool si)
{
    // Las formas eligen otros glifos con color que sin él: se vuelve a convertir.
    if (ModoPorTitulo(app_.Estado().Modo) == zentipo::Modo::Formas && app_.Imagen().TieneImagen())
        GenerarFormas();
    ColoresArea().Activar(si);
}

void frmMain::ExportarAsciiArt()
{
    if (txtAscii_->document()->isEmpty())
        return;
    // Se exporta lo que se ve: en color solo si el área pinta ahora los
    // colores de la última conversión (la casilla marcada y el mismo texto);
    // si no (la casilla sin marcar, FIGlet, un texto cambiado a mano),
    // monocromo. El diálogo lo dice antes de elegir.
    const QString texto = TextoArea(txtAscii_);
    const auto& ultimo = ColoresArea().LienzoActual();
    const bool enColor = ColoresArea().Activo() && ultimo && ultimo->EnColor &&
                         ColoresAreaAscii::MismoTexto(*ultimo, texto);
    const char* nota = "Se exporta en color, como se ve en el área de texto.";
    if (!enColor)
        nota = ColoresArea().Activo() ? "Se exporta sin color, como se ve en el área de texto."
                                      : "Se exporta sin color, como se ve: la casilla «AsciiArt en color» está desmarcada.";
    int filtro = -1;
    const QString ruta = app_.Dialogos().DialogoGuardarFiltro(this, QString::fromUtf8(FiltroExportar),
                                                               QStringLiteral("Exportar el AsciiArt..."), QString(),
                                                               QStringLiteral("png"), filtro, QString::fromUtf8(nota));
    if (ruta.isEmpty())
        return;
    // La terminación manda; si no dice nada conocido, el filtro elegido.
    std::optional<FormatoExportacion> formato = FormatoDeRuta(Utf8DesdeQ(ruta));
    if (!formato && filtro >= 0 && filtro < static_cast<int>(FormatosFiltro.size()))
        formato = FormatosFiltro[static_cast<std::size_t>(filtro)];
    if (!formato) {
        MostrarMensaje(app_.Dialogos(), this,
                       QStringLiteral("No se conoce el formato de %1: use .png, .svg, .html, .ans o .txt.").arg(ruta),
                       Estilo::Exclamacion);
        return;
    }
    QByteArray datos;
    if (*formato == FormatoExportacion::Txt) {
        datos = ContenidoGuardado(PanelEstado(QStringLiteral("Tamaño"))->text(), texto);
    } else {
        Lienzo lienzo;
        if (enColor) {
            lienzo = *ultimo;
        } else {
            const auto unidades = texto.toUcs4();
            lienzo = LienzoDesdeTexto(std::u32string_view(reinterpret_cast<const char32_t*>(unidades.constData()),
                                                          static_cast<std::size_t>(unidades.size())));
            lienzo.QuitarFilaFinalVacia();
        }
        const QPalette paleta = txtAscii_->palette();
        const auto& estado = app_.Estado();
        const auto bytes = BytesDeLienzo(
            lienzo, *formato, lienzo.EnColor ? profundidadArte_ : ProfundidadColor::No,
            MedirFuenteDibujo(QDesdeUtf8(estado.NombreFuente), estado.TamanoFuente,
                              ColorDe(paleta.color(QPalette::Text)), ColorDe(paleta.color(QPalette::Base))));
        if (!bytes) {
            MostrarMensaje(app_.Dialogos(), this,
                           QStringLiteral("No se ha podido exportar el AsciiArt: %1.").arg(QDesdeUtf8(bytes.Error())),
                           Estilo::Stop, QStringLiteral("Error al exportar"));
            return;
        }
        datos = bytes.Valor();
    }
    const QString error = EscribirArchivo(ruta, datos);
    if (!error.isEmpty())
        MostrarMensaje(app_.Dialogos(), this,
                       QStringLiteral("No se ha podido exportar el AsciiArt en %1:\r\n%2").arg(ruta, error),
                       Estilo::Stop, QStringLiteral("Error al exportar"));
}

} // namespace zentipo
