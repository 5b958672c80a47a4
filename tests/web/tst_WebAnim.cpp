// WebArt y AnimArt desde la ventana: el GIF cortado al cargarlo, la elección
// de fotogramas, las páginas escritas y la imagen de trabajo tras un AnimArt.

#include "Entorno.hpp"

#include "../anim/GifsDePrueba.hpp"

#include "anim/EstructuraGif.hpp"
#include "anim/frmGIFAvance.hpp"
#include "app/frmOpcAlgoritmo.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"
#include "web/PaginaWebArt.hpp"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

// Root of the fixture folder, fixed at build time by the macro. It has no trailing slash, so
// callers append names that begin with "/".
const QString Datos = QStringLiteral(ZENTIPO_DATOS_PRUEBA);

// The result of open goes unchecked because a missing file then reads as an empty array. A
// positive check such as startsWith fails on that, while a negated contains would pass, so each
// page also gets a positive check.
QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Ruido de colores: cada píxel abre etiqueta en la copia exacta, así que a
// tamaño 5 la página pasa de 50 MB con poco más de un millón de píxeles.
QImage Ruido(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A fixed seed yields the same pixels on every run, which keeps the estimated page size, and
    // with it the size question, repeatable.
    QRandomGenerator azar(11);
    for (int y = 0; y < h; ++y) {
        // Format_RGB32 stores one 32-bit word per pixel, so a scan line can be written as QRgb.
        // The top byte is forced to 0xFF, as that format expects.
        auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            fila[x] = 0xFF000000U | (azar.generate() & 0xFFFFFFU);
    }
    return img;
}

// Un degradado de gris de negro a blanco: su arte recorre la paleta entera.
QImage Degradado(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Spreads 0 to 255 over the columns with integer division: with w = 600, x = 0 gives
            // 0, x = 300 gives 127 and x = 599 gives 255. The width must be at least 2, or the
            // divisor is zero.
            const int g = x * 255 / (w - 1);
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// Snapshot used to prove that a cancelled or refused job leaves nothing behind. It compares names,
// not contents, and leaves subfolders out, so a "fotos" folder does not appear in it.
QStringList Archivos(const QString& carpeta)
{
    // Hidden is included so that a leftover temporary file with a hidden name would also show up.
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// Drives the real window through a scripted Entorno: a test queues the dialog answers, triggers an
// action, waits for the background job, then inspects the written page, the controls and the
// working image. Answers must be queued before the action that consumes them, and EsperarTrabajo
// must come before reading a page, because generation continues after the trigger returns. Each
// private slot is run by Qt Test as a separate case and builds its own Entorno, so no window state
// passes from one to the next.
class PruebaWebAnim : public QObject {
    Q_OBJECT

    static void Modo(Entorno& e, zentipo::Modo m) { e.Ventana->SeleccionarModo(QDesdeUtf8(NombreModo(m))); }

private slots:
    void gifCortadoYRetirado()
    {
        Entorno e;
        e.Cargar(Datos + QStringLiteral("/dos_fotogramas.gif"));
        const QDir temporal(QDesdeUtf8(e.App->Estado().CarpetaTemp));
        // Loading alone has already split the GIF into one numbered bitmap per frame. Comparing
        // the whole list also proves that nothing else lies in the temporary folder.
        QCOMPARE(temporal.entryList(QDir::Files), (QStringList{QStringLiteral("Fotograma 01.bmp"),
                                                               QStringLiteral("Fotograma 02.bmp")}));
        QVERIFY(Control(e, "chkAnimArt")->isEnabled());
        QVERIFY(Control(e, "cmdGIFAvance")->isEnabled());
        // The list of chosen frames ends with an empty entry, which is there in addition to the
        // two real names.
        QCOMPARE(e.App->NombresFotogramas(), (std::vector<std::string>{"01", "02", ""}));
        // Ticked before the next load so that the later check can tell unticking apart from a box
        // that was never ticked.
        Control<QCheckBox>(e, "chkAnimArt")->setChecked(true);

        // Cualquier otra imagen retira la opción y la desmarca.
        e.Cargar(e.Escribir(ImagenDePrueba(20, 10), QStringLiteral("a.bmp")));
        QVERIFY(!Control(e, "chkAnimArt")->isEnabled());
        QVERIFY(!Control<QCheckBox>(e, "chkAnimArt")->isChecked());
        QFile::copy(Datos + QStringLiteral("/dos_fotogramas.gif"), e.Carpeta.filePath(QStringLiteral("copia.GIF")));
        e.Cargar(e.Carpeta.filePath(QStringLiteral("copia.GIF"))); // el nombre, sin mirar mayúsculas
        QVERIFY(Control(e, "chkAnimArt")->isEnabled());
    }

    void eleccionDeFotogramas()
    {
        Entorno e;
        e.Cargar(Datos + QStringLiteral("/cinco_fotogramas.gif"));
        // A reference to the application's own list. The dialog edits that list, so the
        // comparisons after each block see the outcome without asking for it again.
        auto& nombres = e.App->NombresFotogramas();
        {
            // The dialog is built directly and never executed, so no modal loop blocks the test.
            // The block destroys it before the second one opens on the same list.
            frmGIFAvance ventana(e.App->FotogramasGif(), nombres, QDesdeUtf8(e.App->Estado().CarpetaTemp));
            auto* lista = ventana.findChild<QListWidget*>(QStringLiteral("lstwGIF"));
            QCOMPARE(lista->count(), 5);
            QCOMPARE(lista->item(0)->text(), QStringLiteral("Fotograma 01"));
            // The visible text and the stored key number the frame differently: row 4 holds "F5",
            // while the list of names uses "05".
            QCOMPARE(lista->item(4)->data(Qt::UserRole).toString(), QStringLiteral("F5"));
            for (int i = 0; i < 5; ++i)
                QCOMPARE(lista->item(i)->checkState(), Qt::Checked);
            // Rows count from 0, so unticking rows 1 and 3 drops frames 02 and 04 and leaves 01,
            // 03 and 05.
            lista->item(1)->setCheckState(Qt::Unchecked);
            lista->item(3)->setCheckState(Qt::Unchecked);
            // Un clic que solo toca la casilla también muestra el fotograma: la
            // fila resaltada es la que se ve.
            lista->setCurrentItem(lista->item(2));
            // Changing a check state from code does not produce a click, so the signal is emitted
            // by hand. Row 2 was made current first, which makes the move to row 3 observable.
            emit lista->itemClicked(lista->item(3));
            QCOMPARE(lista->currentItem(), lista->item(3));
            ventana.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
        }
        QCOMPARE(nombres, (std::vector<std::string>{"01", "03", "05", ""}));
        {
            // Reabrir muestra la selección; cerrar de otra forma también guarda.
            frmGIFAvance ventana(e.App->FotogramasGif(), nombres, QDesdeUtf8(e.App->Estado().CarpetaTemp));
            auto* lista = ventana.findChild<QListWidget*>(QStringLiteral("lstwGIF"));
            QCOMPARE(lista->item(1)->checkState(), Qt::Unchecked);
            QCOMPARE(lista->item(2)->checkState(), Qt::Checked);
            ventana.findChild<QPushButton*>(QStringLiteral("cmdNome"))->click();
            ventana.reject();
        }
        // With no frame chosen the closing empty entry remains, so an empty selection is a list of
        // one element, not of zero.
        QCOMPARE(nombres, (std::vector<std::string>{""}));
    }

    void animArtDelGif()
    {
        Entorno e;
        e.Cargar(Datos + QStringLiteral("/dos_fotogramas.gif"));
        Control<QCheckBox>(e, "chkAnimArt")->setChecked(true);
        const QString ruta = e.Carpeta.filePath(QStringLiteral("anim.html"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
        e.Ventana->EsperarTrabajo();
        QCOMPARE(e.Dialogos.TitulosArchivo.last(), QStringLiteral("Guardar el AnimArt"));
        const QByteArray pagina = Leer(ruta);
        // The page must open with the UTF-8 byte order mark and use CRLF line ends.
        QVERIFY(pagina.startsWith("\xEF\xBB\xBF<html>\r\n"));
        QVERIFY(pagina.contains("\r\n  var max_pics=2;\r\n"));
        QVERIFY(pagina.contains(" <div id=\"text2\">\r\n  <pre><font face=Arial; Size = 1 > \r\n"));
        // Together with the text2 check above, this pins the number of blocks: a second frame
        // exists and a third does not.
        QVERIFY(!pagina.contains("text3"));
        // La imagen de trabajo se queda con el último fotograma (azul); el
        // ajuste automático vuelve a estar puesto.
        QCOMPARE(e.App->Imagen().Actual().Pixel(0, 0), RGB(0, 0, 255));
        QVERIFY(e.App->Imagen().AjusteAutomatico());
        QVERIFY(e.Ventana->Accion(QStringLiteral("mnuLoadImage"))->isEnabled());
        // El arte que queda es el de convertir ese fotograma, sin escapar.
        const std::string arte = e.App->Estado().ArteAscii;
        QCOMPARE(Control<QPlainTextEdit>(e, "txtAscii")->toPlainText(), QDesdeArte(arte));
        e.Ventana->GenerarAsciiArt(0);
        QCOMPARE(e.App->Estado().ArteAscii, arte);
    }

    // Un GIF optimizado: cada fotograma se ve sobre los anteriores, y con los
    // tiempos del GIF la página espera los suyos.
    void animArtDeUnGifOptimizado()
    {
        using namespace pruebas;
        Entorno e;
        // Three layers on a 16x12 canvas: red over everything, green over the right half (x from
        // 8), and blue over the 4x4 top left corner. Lleno is an index into the palette, so 1 is
        // red, not yellow.
        const std::string bytes = GifDePrueba(
            16, 12, {CAmarillo, CRojo, CVerde, CAzul},
            {{.Ancho = 16, .Alto = 12, .Lleno = 1, .Retardo = 12},
             {.X = 8, .Ancho = 8, .Alto = 12, .Lleno = 2, .Retardo = 25},
             {.Ancho = 4, .Alto = 4, .Lleno = 3, .Retardo = 0}},
            3);
        const QString gif = e.Carpeta.filePath(QStringLiteral("optimizado.gif"));
        QFile f(gif);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Closed before loading so that the buffered bytes have reached the disk.
        f.close();
        e.Cargar(gif);
        Control<QCheckBox>(e, "chkAnimArt")->setChecked(true);
        // The same GIF is exported without and then with its own timing. Each pass writes to a
        // different name, so the second cannot pass by reading the first page.
        for (const bool tiempos : {false, true}) {
            e.App->TiemposGif() = tiempos;
            const QString ruta = e.Carpeta.filePath(tiempos ? QStringLiteral("t.html") : QStringLiteral("p.html"));
            e.Dialogos.RutasGuardar.push_back(ruta);
            e.Ventana->Accion(QStringLiteral("Play"))->trigger();
            e.Ventana->EsperarTrabajo();
            const QByteArray pagina = Leer(ruta);
            QVERIFY(pagina.contains("\r\n  var max_pics=3;\r\n"));
            // Delays of 12, 25 and 0 hundredths become 120, 250 and 100 milliseconds: a zero delay
            // is replaced by 100. The leading 0 fills index 0, since frames count from 1. The 3
            // passed last to GifDePrueba comes out as vueltas=4.
            QCOMPARE(pagina.contains("\r\n  var retardos=[0,120,250,100];\r\n  var vueltas=4;\r\n"), tiempos);
            // The fixed delay and the list of delays exclude each other, so each pass checks that
            // one is present and the other absent.
            QCOMPARE(pagina.contains("\r\n  var delay=80;\r\n"), !tiempos);
            // La imagen de trabajo es el último fotograma como se ve: el azul
            // de arriba, el verde del segundo y el rojo del primero.
            const ImagenBGRA& actual = e.App->Imagen().Actual();
            // Pixel (1, 1) falls inside the 4x4 blue corner, (12, 10) in the right half, and (2,
            // 10) below the corner on the left, where the first frame still shows.
            QCOMPARE(actual.Pixel(1, 1), RGB(0, 0, 255));
            QCOMPARE(actual.Pixel(12, 10), RGB(0, 255, 0));
            QCOMPARE(actual.Pixel(2, 10), RGB(255, 0, 0));
        }
    }

    // Los fotogramas son las imágenes del GIF: sin extensiones de control
    // gráfico (el corte no da ninguno) y con un 0x21 0xF9 en una paleta
    // local (el corte da uno de más), tres imágenes son tres fotogramas.
    void animArtDeUnaImagenPorFotograma()
    {
        using namespace pruebas;
        Entorno e;
        // The second frame's local palette begins with a colour whose bytes are 21 F9 00, the same
        // pair that introduces a graphic control extension. Counting that pair in the raw bytes
        // would find four frames instead of three.
        const std::string conControl = GifDePrueba(8, 8, {CAmarillo, CRojo, CVerde, CAzul},
                                                   {{.Ancho = 8, .Alto = 8, .Lleno = 1},
                                                    {.Ancho = 8, .Alto = 8, .Lleno = 1, .Local = {0x21F900, CVerde}},
                                                    {.Ancho = 8, .Alto = 8, .Lleno = 3}});
        std::string sinControl;
        std::size_t desde = 0;
        // Builds the variant without control blocks by copying the stretches between them. The
        // offsets come from the structure reader and not from a byte search, so the lookalike in
        // the palette stays in place.
        for (const std::size_t c : LeerEstructuraGif(std::span(reinterpret_cast<const std::uint8_t*>(conControl.data()),
                                                               conControl.size()))
                                       .Controles) {
            sinControl += conControl.substr(desde, c - desde);
            // A graphic control extension takes 8 bytes: introducer, label, size, four of data and
            // a terminator. A block at offset 100 is therefore skipped by resuming at 108. Offsets
            // must be ascending, or the subtraction above would wrap.
            desde = c + 8;
        }
        // The tail after the last block holds the final image data, so leaving it out would
        // truncate the GIF.
        sinControl += conControl.substr(desde);
        for (const std::string& bytes : {conControl, sinControl}) {
            const QString gif = e.Carpeta.filePath(QStringLiteral("tres.gif"));
            // EscribirArchivo reports failure through its returned text, so empty means the file
            // was written. The second pass replaces the first GIF under the same name.
            QVERIFY(EscribirArchivo(gif, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))).isEmpty());
            e.Cargar(gif);
            QCOMPARE(e.App->FotogramasGif(), 3);
            QVERIFY(Control(e, "chkAnimArt")->isEnabled());
            Control<QCheckBox>(e, "chkAnimArt")->setChecked(true);
            const QString ruta = e.Carpeta.filePath(QStringLiteral("tres.html"));
            e.Dialogos.RutasGuardar.push_back(ruta);
            e.Ventana->Accion(QStringLiteral("Play"))->trigger();
            e.Ventana->EsperarTrabajo();
            QVERIFY(Leer(ruta).contains("\r\n  var max_pics=3;\r\n"));
            // The third frame covers the whole 8x8 canvas with palette index 3, so the corner is
            // blue whatever lies beneath.
            QCOMPARE(e.App->Imagen().Actual().Pixel(0, 0), RGB(0, 0, 255));
        }
    }

    void elArteDelAnimArtLlegaTalCualAlAreaAlPortapapelesYAGuardar()
    {
        Entorno e;
        // La paleta clásica tiene "<", ">" y "&"; el degradado las recorre.
        auto* paletas = Control<QComboBox>(e, "cboPaletas");
        paletas->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the signal is sent by hand to make the window adopt the palette.
        emit paletas->activated(1);
        // The source image gets its own folder, so the page and the text file saved later do not
        // land among the frames.
        QDir(e.Carpeta.path()).mkdir(QStringLiteral("fotos"));
        const QString fotos = e.Carpeta.filePath(QStringLiteral("fotos"));
        Degradado(600, 60).save(fotos + QStringLiteral("/a.bmp"));
        // The folder action asks for confirmation, a source folder and a destination. Each kind of
        // answer has its own queue, and all three must be filled before the trigger.
        e.Dialogos.Respuestas.push_back(RespuestaSi);
        e.Dialogos.Carpetas.push_back(fotos);
        const QString ruta = e.Carpeta.filePath(QStringLiteral("anim.html"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Ventana->Accion(QStringLiteral("mnuAnimArtDirectorio"))->trigger();
        e.Ventana->EsperarTrabajo();

        const std::string arte = e.App->Estado().ArteAscii;
        // Guards the checks below: if the art held none of these characters, finding no entities
        // in the saved text would prove nothing.
        QVERIFY(arte.find_first_of("<>&") != std::string::npos);
        const QByteArray pagina = Leer(ruta);
        QVERIFY(pagina.contains("&lt;") || pagina.contains("&gt;") || pagina.contains("&amp;"));
        QCOMPARE(Control<QPlainTextEdit>(e, "txtAscii")->toPlainText(), QDesdeArte(arte));

        e.Ventana->Accion(QStringLiteral("mnuClipboard"))->trigger();
        // The clipboard is compared through the Windows-1252 conversion, whereas the text area
        // above goes through QDesdeArte, so the two expected strings are not interchangeable.
        QCOMPARE(QGuiApplication::clipboard()->text(), QDesdeWin1252(arte));
        const QString txt = e.Carpeta.filePath(QStringLiteral("arte.txt"));
        e.Dialogos.RutasGuardar.push_back(txt);
        e.Ventana->GuardarAsciiArt();
        const QByteArray guardado = Leer(txt);
        // Compares the first row, up to the first CRLF, in the system encoding used for saved
        // text. This positive check also rules out an empty file before the negated ones below.
        QVERIFY(guardado.contains(TextoSistema(arte.substr(0, arte.find("\r\n")))));
        for (const char* entidad : {"&lt;", "&gt;", "&amp;"})
            QVERIFY(!guardado.contains(entidad));

        // La imagen de trabajo no es el último fotograma: no había ninguna, y
        // sigue sin haberla.
        QVERIFY(!e.App->Imagen().TieneImagen());
    }

    void animArtDeUnaCarpeta()
    {
        Entorno e;
        // La imagen de trabajo, con un filtro encima y desplazada en el visor:
        // el AnimArt de una carpeta la deja como estaba.
        e.Cargar(e.Escribir(Degradado(900, 700), QStringLiteral("propia.png")));
        // The undo copy is taken before the pixel changes. The current image then differs from the
        // base while the undo copy still equals it, so the final checks can tell the three apart.
        e.App->Imagen().GuardarDeshacer();
        // The gradient's first column is black, so (1, 2, 3) at the corner is a real change that a
        // reload from disk would lose.
        e.App->Imagen().ActualEscribible().PonerPixel(0, 0, RGB(1, 2, 3));
        e.App->Imagen().PonerIzquierda(-40);
        const ImagenBGRA antes = e.App->Imagen().Actual();
        const Imagen base = e.App->Imagen().ImagenBase();
        e.Dialogos.Respuestas.push_back(RespuestaSi);
        e.Dialogos.Carpetas.push_back(Datos + QStringLiteral("/carpeta_animart"));
        const QString ruta = e.Carpeta.filePath(QStringLiteral("carpeta.html"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        // Preview is ticked so that the finished page is opened, which the Abiertos check relies
        // on.
        Control<QCheckBox>(e, "chkAsciiPrev")->setChecked(true);
        e.Ventana->Accion(QStringLiteral("mnuAnimArtDirectorio"))->trigger();
        e.Ventana->EsperarTrabajo();
        QCOMPARE(e.Dialogos.Mensajes[0].Estilo, 68);
        QVERIFY(e.Dialogos.Mensajes[0].Texto.endsWith(QStringLiteral(" ¿Desea continuar?")));
        QVERIFY(e.Dialogos.Mensajes[0].Titulo.isEmpty());
        const QByteArray pagina = Leer(ruta);
        QVERIFY(pagina.contains("var max_pics=2;"));
        QCOMPARE(e.Escritorio.Abiertos, QStringList{ruta});
        const ImagenTrabajo& despues = e.App->Imagen();
        QCOMPARE(despues.Ancho(), 900);
        QCOMPARE(despues.Alto(), 700);
        QVERIFY(despues.Actual() == antes);
        QCOMPARE(despues.Actual().Pixel(0, 0), RGB(1, 2, 3));
        QCOMPARE(despues.ImagenBase(), base);
        QCOMPARE(despues.Izquierda(), -40);
        QVERIFY(despues.CopiaDeshacer() == base);

        // Una carpeta sin imágenes no pregunta dónde guardar.
        Entorno otro;
        otro.Dialogos.Respuestas.push_back(RespuestaSi);
        otro.Dialogos.Carpetas.push_back(otro.Carpeta.path());
        otro.Ventana->AnimArtDeCarpeta();
        QVERIFY(otro.Dialogos.TitulosArchivo.isEmpty());
    }

    void paginaWebArt()
    {
        Entorno e;
        QImage lisa(30, 20, QImage::Format_RGB32);
        lisa.fill(qRgb(10, 20, 30)); // un solo color: el texto sale seguido
        e.Cargar(e.Escribir(lisa, QStringLiteral("a.png")));
        Modo(e, zentipo::Modo::WebMosaico);
        auto* paleta = Control<QComboBox>(e, "cboPaletaWeb");
        paleta->setCurrentIndex(1);
        emit paleta->activated(1);
        // Mixes markup with a non-ASCII letter, so one string covers both HTML escaping and UTF-8
        // output: the last letter must arrive as the bytes C3 B1.
        Control<QLineEdit>(e, "txtPaletaWeb")->setText(QStringLiteral("<b>ñ"));
        const QString ruta = e.Carpeta.filePath(QStringLiteral("web.html"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
        e.Ventana->EsperarTrabajo();
        QCOMPARE(e.Dialogos.TitulosArchivo.last(), QStringLiteral("Guardar el WebArt"));
        QCOMPARE(e.Dialogos.FiltrosArchivo.last(), QStringLiteral("Archivo HTML|*.html"));
        const QByteArray pagina = Leer(ruta);
        QVERIFY(pagina.startsWith("\xEF\xBB\xBF<html>\r\n"));
        QVERIFY(pagina.contains("&lt;b&gt;\xC3\xB1"));
        QVERIFY(!pagina.contains("<b>"));
        QVERIFY(e.Escritorio.Abiertos.isEmpty()); // sin vista previa no se abre

        // Una página que no se puede escribir da un aviso con su nombre.
        Modo(e, zentipo::Modo::WebCopiaExacta);
        // The parent folders do not exist, so the file cannot be created there.
        const QString imposible = e.Carpeta.filePath(QStringLiteral("no/hay/web.html"));
        e.Dialogos.RutasGuardar.push_back(imposible);
        e.Ventana->Generar();
        e.Ventana->EsperarTrabajo();
        // Exactly one message also proves that the first page raised none and that a 30x20 image
        // is too small to trigger the size question.
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QVERIFY(e.Dialogos.Mensajes[0].Texto.contains(imposible));
        QVERIFY(!QFileInfo::exists(imposible));
    }

    void unaPaginaEnormePreguntaAntesYSePuedeCancelar()
    {
        Entorno e;
        e.Cargar(e.Escribir(Ruido(1400, 1000), QStringLiteral("ruido.bmp")));
        Modo(e, zentipo::Modo::WebCopiaExacta);
        Control<QCheckBox>(e, "chkAsciiPrev")->setChecked(true);
        auto* cancelar = Control<QPushButton>(e, "cmdCancelar");
        QVERIFY(cancelar->isHidden());
        // Taken after the source bitmap is written, so that file is part of the expected list.
        const QStringList antes = Archivos(e.Carpeta.path());
        const QString ruta = e.Carpeta.filePath(QStringLiteral("web.html"));

        // "No" no escribe nada.
        OpcionesWebArt opciones;
        opciones.Exacta = true;
        // Adding half a megabyte before the integer division rounds to the nearest: 50.5 MB gives
        // 51 and 50.4 MB gives 50.
        const auto megas = (EstimarTamanoWebArt(e.App->Imagen().Actual(), opciones, e.App->Web()) + 524288) / 1048576;
        QVERIFY(megas > 50);
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Dialogos.Respuestas.push_back(RespuestaNo);
        e.Ventana->Generar();
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QCOMPARE(e.Dialogos.Mensajes[0].Texto,
                 QStringLiteral("La página WebArt ocupará unos %1 MB.\r\n¿Desea generarla?").arg(megas));
        QCOMPARE(e.Dialogos.Mensajes[0].Estilo, 68);
        // A refusal starts no job, so there is nothing to wait for before looking at the folder.
        QVERIFY(!e.Ventana->Ocupado());
        QCOMPARE(Archivos(e.Carpeta.path()), antes);

        // "Sí" la empieza, con "Cancelar" junto a la barra; cancelada, ni la
        // página, ni su temporal, ni el navegador, ni un aviso.
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Dialogos.Respuestas.push_back(RespuestaSi);
        e.Ventana->Generar();
        // Generar returns with the job still running. Waiting here would let the page finish and
        // leave nothing to cancel.
        QVERIFY(e.Ventana->Ocupado());
        QVERIFY(cancelar->isVisible() && cancelar->isEnabled());
        // Either way of blocking a new load is accepted: the action itself disabled, or the whole
        // menu bar.
        QVERIFY(!e.Ventana->Accion(QStringLiteral("mnuLoadImage"))->isEnabled() ||
                !e.Ventana->menuBar()->isEnabled());
        QTest::mouseClick(cancelar, Qt::LeftButton);
        // The button goes dead with the click itself, before the job has stopped, so a second
        // click cannot repeat the request.
        QVERIFY(!cancelar->isEnabled());
        e.Ventana->EsperarTrabajo();
        QCOMPARE(Archivos(e.Carpeta.path()), antes);
        QVERIFY(e.Escritorio.Abiertos.isEmpty());
        // Two messages are the two size questions, one per attempt. The cancellation adds none.
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{2});
        QVERIFY(cancelar->isHidden());
        QVERIFY(Control(e, "prgBar1")->isHidden());
        QVERIFY(e.Ventana->menuBar()->isEnabled());
    }

    void unAnimArtCanceladoNoDejaPagina()
    {
        Entorno e;
        QDir(e.Carpeta.path()).mkdir(QStringLiteral("fotos"));
        const QString fotos = e.Carpeta.filePath(QStringLiteral("fotos"));
        // Forty images keep the job busy long enough for the click to reach it. Names are zero
        // padded, f00 to f39, so alphabetical and numeric order agree.
        for (int i = 0; i < 40; ++i)
            Degradado(320, 240).save(fotos + QStringLiteral("/f%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
        e.Dialogos.Respuestas.push_back(RespuestaSi);
        e.Dialogos.Carpetas.push_back(fotos);
        e.Dialogos.RutasGuardar.push_back(e.Carpeta.filePath(QStringLiteral("anim.html")));
        // The page would be written beside "fotos", so this level is the one compared. The images
        // inside that folder do not count.
        const QStringList antes = Archivos(e.Carpeta.path());
        e.Ventana->Accion(QStringLiteral("mnuAnimArtDirectorio"))->trigger();
        QVERIFY(e.Ventana->Ocupado());
        QTest::mouseClick(Control<QPushButton>(e, "cmdCancelar"), Qt::LeftButton);
        e.Ventana->EsperarTrabajo();
        QCOMPARE(Archivos(e.Carpeta.path()), antes);
        QVERIFY(Control(e, "cmdCancelar")->isHidden());
    }

    // Cerrar la ventana con un trabajo en marcha lo cancela en vez de
    // esperar a que acabe: la página no llega a escribirse.
    void cerrarLaVentanaCancelaElTrabajo()
    {
        Entorno e;
        e.Cargar(e.Escribir(Ruido(1400, 1000), QStringLiteral("ruido.bmp")));
        Modo(e, zentipo::Modo::WebCopiaExacta);
        const QStringList antes = Archivos(e.Carpeta.path());
        e.Dialogos.RutasGuardar.push_back(e.Carpeta.filePath(QStringLiteral("web.html")));
        // This noise image exceeds the size that triggers the question, so a yes is needed for the
        // job to start at all.
        e.Dialogos.Respuestas.push_back(RespuestaSi);
        e.Ventana->Generar();
        QVERIFY(e.Ventana->Ocupado());
        e.Ventana->close();
        // Read straight after close, with no EsperarTrabajo in between: once close returns,
        // neither a page nor a temporary file may remain.
        QCOMPARE(Archivos(e.Carpeta.path()), antes);
    }
};

// Supplies main with the application object that the widgets and the clipboard need. As the class
// is declared in a .cpp, its moc output has to be included after it.
QTEST_MAIN(PruebaWebAnim)
#include "tst_WebAnim.moc"
