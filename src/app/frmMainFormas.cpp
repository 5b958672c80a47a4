// El AsciiArt por formas desde la ventana principal: la conversión con las
// opciones de su marco y el arte en Unicode en el área y en los archivos.

#include "app/frmMain.hpp"

#include "app/Aplicacion.hpp"
#include "app/VistaImagen.hpp"
#include "app/frmOpcAlgoritmo.hpp"
#include "ascii/ColoresAreaAscii.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/ReduccionFormas.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/Lienzo.hpp"
#include "core/TextoQt.hpp"
#include "core/Win1252.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace zentipo {

namespace {

Color ColorDe(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

bool CabeEnWin1252(const QString& texto)
{
    for (const char32_t c : texto.toUcs4())
        if (CodigoWin1252(c) < 0)
            return false;
    return true;
}

} // namespace

void frmMain::GenerarFormas()
{
    auto& estado = app_.Estado();
    const Imagen imagen = app_.Imagen().CopiaActual();
    const GlifosFormas& glifos = formas_.Glifos(FuenteEscaneo(), opciones_->Simbolos());
    if (!imagen || imagen->Vacia() || glifos.Vacio())
        return;
    OpcionesFormas o;
    o.Columnas = estado.AnchoCaracteres;
    o.Simbolos = opciones_->Simbolos();
    o.Profundidad = opciones_->ProfundidadFormas();
    o.Tramado = opciones_->Tramado();
    o.SoloTinta = opciones_->SoloTinta();
    const QPalette paleta = txtAscii_->palette();
    o.ColorTexto = ColorDe(paleta.color(QPalette::Text));
    o.ColorFondo = ColorDe(paleta.color(QPalette::Base));
    o.Filas = FilasFormas(imagen->Ancho(), imagen->Alto(), o, glifos);
    if (o.Columnas <= 0 || o.Filas <= 0)
        return;
    const std::string demasiado = ComprobarTamanoFormas(imagen->Ancho(), imagen->Alto(), o.Columnas, o.Filas, glifos);
    if (!demasiado.empty()) {
        MostrarMensaje(app_.Dialogos(), this, QStringLiteral("La imagen ") + QDesdeUtf8(demasiado) + QLatin1Char('.'),
                       Estilo::Exclamacion);
        return;
    }
    // La imagen ya a un píxel por píxel de máscara: la conversión no vuelve
    // a leer la foto entera en cada paso del deslizador.
    ImagenBGRA reducida = formas_.Reducida(imagen, o.Columnas * glifos.AnchoCelda, o.Filas * glifos.AltoCelda);
    auto lienzo = std::make_shared<const Lienzo>(ConvertirFormas(reducida, glifos, o));
    app_.PonerReducida(std::move(reducida));
    picResized_->Refrescar();
    const QString texto = ColoresAreaAscii::TextoDe(*lienzo);
    estado.ArteAscii = ArteDesdeQ(texto);
    arteFormas_ = texto;
    profundidadArte_ = o.Profundidad == ProfundidadColor::No ? ProfundidadColor::Bits24 : o.Profundidad;
    ColoresArea().PonerLienzo(std::move(lienzo));
    txtAscii_->setPlainText(texto);
    if (chkAsciiPrev_->isChecked() && !opciones_->AnimArt())
        MostrarPrevisualizacion();
}

QByteArray frmMain::ContenidoGuardado(const QString& panelTamano, const QString& texto) const
{
    if (CabeEnWin1252(texto))
        return TextoSistema(
            ContenidoGuardadoAscii(Win1252DesdeQ(textoPanelFuente_), Win1252DesdeQ(panelTamano), ArteDesdeQ(texto)));
    // Un sextante o un punto braille no tienen código en Windows-1252: en vez
    // de cambiarlos por "?", el archivo entero va en UTF-8, que es lo que ya
    // escribe el sistema fuera de Windows; en Windows, con su marca de orden
    // de bytes para que el Bloc de notas lo lea bien.
    QString arte = texto;
    arte.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::string utf8 = ContenidoGuardadoAscii(Utf8DesdeQ(textoPanelFuente_), Utf8DesdeQ(panelTamano),
                                                    Utf8DesdeQ(arte));
    QByteArray datos;
#ifdef Q_OS_WIN
    datos = QByteArray("\xEF\xBB\xBF", 3);
#endif
    datos.append(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return datos;
}

} // namespace zentipo
