// El menú Archivo del editor: el documento nuevo, abrir, guardar, exportar y
// cerrar sin perder lo que no se ha guardado.

#include "core/ArchivosTexto.hpp"
#include "core/ServicioDialogos.hpp"
#include "core/TextoQt.hpp"
#include "core/Traducciones.hpp"
#include "editor/AnsiEditor.hpp"
#include "editor/ExportarEditor.hpp"
#include "editor/TextoEditor.hpp"
#include "editor/frmEditor.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>

namespace zentipo {

namespace {

// Moves the document between disk and the layers and guards unsaved work on the way. Nuevo, Abrir
// and the closing of the window pass through ConfirmarCambios, which may itself run Guardar; the
// saving methods end in GuardarEn. Whether a file is ANSI art or text is decided by its extension
// alone, on reading and on writing. The shared state is the path, the SAUCE record, the
// colour-warning flag and the history's saved mark: loading resets all of it, a successful save
// updates the path and the mark, and exporting touches none of it.
const QString Titulo = QStringLiteral("Editor Ascii");

// Only what follows the last dot counts, in either case: "dibujo.v2.ANS" is ANSI art, while a name
// without a dot has an empty suffix and is treated as text.
bool EsAnsi(const QString& ruta)
{
    return QFileInfo(ruta).suffix().compare(QStringLiteral("ans"), Qt::CaseInsensitive) == 0;
}

// Label and patterns alternate, separated by "|", with ";" between the patterns of one entry; a
// label without its pattern would shift the ones after it.
QString FiltroAbrir()
{
    return QStringLiteral("AsciiArt (*.txt, *.ans, *.asc)|*.txt;*.ans;*.asc|Texto (*.txt)|*.txt|"
                          "Arte ANSI (*.ans)|*.ans|Todos los archivos (*.*)|*.*");
}

QString FiltroGuardar()
{
    return QStringLiteral("Texto (*.txt)|*.txt|Arte ANSI con colores (*.ans)|*.ans|Todos los archivos (*.*)|*.*");
}

} // namespace

void frmEditor::Avisar(const QString& texto, int estilo)
{
    MostrarMensaje(dialogos_, this, texto, estilo, Titulo);
}

void frmEditor::CargarTexto(std::string_view texto)
{
    // An open stroke is closed first, so that it does not get mixed into the step opened below.
    herramientas_.CerrarTrazo();
    // This has to be worked out before the load, because the load itself leaves a step to undo.
    // Having steps to redo also counts as touched.
    const bool sinTocar = ruta_.isEmpty() && !historial_.PuedeDeshacer() && !historial_.PuedeRehacer();
    {
        // The inner block ends the step before the saved mark is set; the mark has to fall after
        // the loaded text, not before it.
        PasoEditor paso(Rejilla(), "cargar texto");
        // El texto llega en Windows-1252; un arte ANSI lo toma en su página.
        Rejilla().CargarTexto(TextoEnPagina(texto, PaginaCodigos::Win1252, capas_.Pagina()));
    }
    if (sinTocar)
        historial_.MarcarGuardado();
    ActualizarEstado();
}

// Answering yes returns what Guardar returns, so cancelling the save dialog or failing to write
// also stops the caller. Answering no goes ahead and drops the changes. Any other answer, such as
// cancelling, returns false and leaves everything as it was.
bool frmEditor::ConfirmarCambios()
{
    herramientas_.CerrarTrazo();
    if (!historial_.Modificado())
        return true;
    const QString nombre = ruta_.isEmpty() ? QStringLiteral("el dibujo sin título")
                                           : QStringLiteral("«%1»").arg(QFileInfo(ruta_).fileName());
    const int r = MostrarMensaje(dialogos_, this,
                                 QStringLiteral("Hay cambios sin guardar en %1.\r\n¿Desea guardarlos?").arg(nombre),
                                 Estilo::PreguntaGuardar, Titulo);
    if (r == RespuestaSi)
        return Guardar();
    return r == RespuestaNo;
}

void frmEditor::closeEvent(QCloseEvent* e)
{
    // A close already confirmed skips the question, so the user is not asked twice about the same
    // document.
    if (cierreConfirmado_ || ConfirmarCambios()) {
        e->accept();
        return;
    }
    // Ignoring the event is what keeps the window open.
    e->ignore();
}

void frmEditor::Nuevo()
{
    if (!ConfirmarCambios())
        return;
    // The selection and the text cursor refer to cells of the old drawing, so they go before the
    // layers are rebuilt.
    herramientas_.QuitarSeleccion();
    herramientas_.QuitarCursor();
    capas_.Reiniciar(UltimaColumnaRejilla, UltimaFilaRejilla);
    capas_.PonerPagina(PaginaCodigos::Win1252);
    sauce_ = {};
    // Emptied after the layers are reset, so no step of the previous document can be applied to
    // the new one.
    historial_.Vaciar();
    ruta_.clear();
    avisadoColores_ = false;
    // It reads the page from capas_, so it has to come after PonerPagina.
    PaginaCambiada();
    ActualizarEstado();
}

void frmEditor::Abrir()
{
    if (!ConfirmarCambios())
        return;
    const QString ruta = dialogos_.DialogoAbrir(this, FiltroAbrir(), QStringLiteral("Abrir un AsciiArt"), QString());
    if (!ruta.isEmpty())
        AbrirArchivo(ruta);
}

// Como lo lee "zentipo editor ARCHIVO": un texto en la codificación del
// sistema (o los bytes tal cual si no es UTF-8), con las líneas acabadas en
// CR LF, LF o CR; un arte ANSI, con sus bytes en la página 437.
bool frmEditor::AbrirArchivo(const QString& ruta)
{
    // The file is read before anything is changed: if reading fails, the open document stays
    // intact. This method does not ask about unsaved changes; Abrir does that before calling it.
    const auto datos = LeerArchivo(ruta, LimiteLecturaEditor);
    if (!datos) {
        Avisar(QStringLiteral("No se puede abrir «%1»: %2").arg(ruta, QDesdeUtf8(datos.Error())), Estilo::Exclamacion);
        return false;
    }
    AbrirContenido(ruta, datos.Valor());
    return true;
}

// Takes the bytes already in memory, so a start with a file and the Abrir menu share one path. It
// closes the stroke itself because it can be called without going through ConfirmarCambios.
void frmEditor::AbrirContenido(const QString& ruta, const QByteArray& datos)
{
    herramientas_.CerrarTrazo();
    herramientas_.QuitarSeleccion();
    herramientas_.QuitarCursor();
    capas_.Reiniciar(UltimaColumnaRejilla, UltimaFilaRejilla);
    bool cortado = false;
    if (EsAnsi(ruta)) {
        const ArteAnsi arte = LeerAnsi(std::string_view(datos.constData(), static_cast<std::size_t>(datos.size())));
        // The page is set before the art goes into layer 0, and PaginaCambiada runs once both are
        // in place.
        capas_.PonerPagina(PaginaCodigos::Cp437);
        cortado = AbrirArte(capas_.Capa(0), arte);
        // Art without a record leaves an empty one, so that the previous file's title or author is
        // not written into this one.
        sauce_ = arte.sauce.value_or(DatosSauce{});
    } else {
        capas_.PonerPagina(PaginaCodigos::Win1252);
        cortado = AbrirTexto(capas_.Capa(0), LineasConRetorno(TextoDesdeSistema(datos)));
        sauce_ = {};
    }
    PaginaCambiada();
    // The history is emptied after loading, so that opening a file is neither a change to save nor
    // a step to undo.
    historial_.Vaciar();
    ruta_ = ruta;
    avisadoColores_ = false;
    ActualizarEstado();
    // The warning waits until path, history and status already describe the new document. The side
    // limit fills both "%2" marks.
    if (cortado)
        Avisar(QStringLiteral("«%1» pasa de %2 columnas o de %2 filas: lo que sobra se ha quedado fuera.")
                   .arg(QFileInfo(ruta).fileName())
                   .arg(MaximoLadoRejilla),
               Estilo::Exclamacion);
}

bool frmEditor::Guardar()
{
    if (ruta_.isEmpty())
        return GuardarComo();
    return GuardarEn(ruta_);
}

bool frmEditor::GuardarComo()
{
    herramientas_.CerrarTrazo();
    // The suggested extension follows the page of the document: ans for page 437, txt for the
    // other. The user may choose another, and GuardarEn goes by the one in the path.
    const QString ruta =
        dialogos_.DialogoGuardar(this, FiltroGuardar(), QStringLiteral("Guardar el AsciiArt"), QString(),
                                 capas_.Pagina() == PaginaCodigos::Cp437 ? QStringLiteral("ans") : QStringLiteral("txt"));
    if (ruta.isEmpty())
        return false;
    return GuardarEn(ruta);
}

bool frmEditor::GuardarEn(const QString& ruta)
{
    herramientas_.CerrarTrazo();
    const bool ansi = EsAnsi(ruta);
    // The question comes only when visible colours would be lost, and once per file: after
    // accepting for a.txt, saving a.txt again is silent, but saving to b.txt asks again because
    // the path differs from ruta_.
    if (!ansi && VistaConColores(capas_) && !(avisadoColores_ && ruta == ruta_)) {
        const int r = MostrarMensaje(
            dialogos_, this,
            QStringLiteral("El dibujo tiene colores y un archivo de texto no los guarda: en «%1» solo quedarán los "
                           "caracteres. Para conservarlos, guárdelo como arte ANSI (.ans) o expórtelo como "
                           "imagen.\r\n¿Guardar solo el texto?")
                .arg(QFileInfo(ruta).fileName()),
            Estilo::PreguntaSiNo, Titulo);
        if (r != RespuestaSi)
            return false;
        avisadoColores_ = true;
    }
    // Lo que se ve, con todas las capas juntas: el arte ANSI en los bytes de
    // la página 437, tal cual; el texto en la codificación del sistema.
    const QByteArray datos = ansi ? QByteArray::fromStdString(EscribirAnsi(capas_, SauceParaGuardar()))
                                  : TextoSistema(TextoParaGuardar(capas_));
    // An empty string means success. Path and saved mark change only after that, so a failed write
    // leaves the document modified and tied to its earlier file.
    const QString error = EscribirArchivo(ruta, datos);
    if (!error.isEmpty()) {
        Avisar(QStringLiteral("No se puede guardar «%1»: %2").arg(ruta, error), Estilo::Stop);
        return false;
    }
    ruta_ = ruta;
    historial_.MarcarGuardado();
    ActualizarEstado();
    return true;
}

// El registro del archivo abierto (su título, su autor, su fuente) o, en
// uno nuevo, el de hoy.
DatosSauce frmEditor::SauceParaGuardar() const
{
    // Works on a copy: the date filled in here does not stay in sauce_, so a document without one
    // takes the current day at each save.
    DatosSauce d = sauce_;
    if (d.fecha.empty())
        d.fecha = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString();
    return d;
}

void frmEditor::Exportar()
{
    herramientas_.CerrarTrazo();
    // The dialog receives this variable to report the chosen filter; FormatoExportado then weighs
    // it together with the path.
    int filtro = -1;
    const QString ruta = dialogos_.DialogoGuardarFiltro(this, FiltroExportacion(), QStringLiteral("Exportar el AsciiArt"),
                                                        QString(), QStringLiteral("png"), filtro);
    if (ruta.isEmpty())
        return;
    const auto formato = FormatoExportado(ruta, filtro);
    if (!formato) {
        Avisar(QStringLiteral("No se conoce el formato de %1: use .png, .svg, .html o .ans.").arg(ruta),
               Estilo::Exclamacion);
        return;
    }
    // If the bytes cannot be produced, nothing is written and their error takes the place of the
    // writing error, so one message serves both failures.
    const auto datos = BytesExportados(capas_, *formato, nombreFuente_);
    const QString error = datos ? EscribirArchivo(ruta, datos.Valor()) : QDesdeUtf8(datos.Error());
    if (!error.isEmpty())
        Avisar(QStringLiteral("No se puede exportar «%1»: %2").arg(ruta, error), Estilo::Stop);
}

// Needs the QApplication to exist already, since its instance is dereferenced. The window lives on
// the stack until exec returns. With an empty path the data is ignored and the document starts
// blank.
int EjecutarEditor(const QString& nombreFuente, const QString& ruta, const QByteArray& datos)
{
    // Los diálogos de Qt (abrir, guardar, colores) también en español.
    InstalarTraducciones(*QCoreApplication::instance());
    frmEditor ventana(nombreFuente);
    ventana.show();
    if (!ruta.isEmpty())
        ventana.AbrirContenido(ruta, datos);
    return QApplication::exec();
}

} // namespace zentipo
