// La ventana principal vista por quien la usa: lo que muestra al arrancar, los
// menús, la carga de imágenes, deshacer, el desplazamiento, el portapapeles,
// la fuente y los dos caminos de salida.

#include "Entorno.hpp"

#include "core/Modos.hpp"
#include "filters/CatalogoFiltros.hpp"
#include "core/TextoQt.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace zentipo;
using namespace zentipo::pruebas;

// Each slot builds its own Entorno, so queued answers, recorded messages and program state do not
// pass from one test to the next. The clipboard and the list of top-level windows do belong to the
// whole process.
class PruebaFrmMain : public QObject {
    Q_OBJECT

private slots:
    void arranque()
    {
        Entorno e;
        QCOMPARE(e.Ventana->windowTitle(), QStringLiteral("Zentipo"));
        QCOMPARE(Control<QLabel>(e, "lblModo")->text(), QStringLiteral("AsciiArt -> Escala de grises"));
        auto* txt = Control<QPlainTextEdit>(e, "txtAscii");
        // Sin "Lucida Console" instalada, la barra dice también con qué letra
        // se pinta de verdad.
        const QString real = QFontInfo(txt->font()).family();
        // The expected text depends on the machine: font().family() is the family that was asked
        // for, while QFontInfo gives the one Qt really found. With the font installed both agree
        // and the parenthesis disappears.
        QCOMPARE(e.Ventana->PanelEstado(QStringLiteral("Fuente"))->text(),
                 real == QStringLiteral("Lucida Console") ? QStringLiteral("Fuente: Lucida Console")
                                                          : QStringLiteral("Fuente: Lucida Console (") + real + ')');
        QVERIFY(!real.isEmpty());
        QCOMPARE(e.Ventana->PanelEstado(QStringLiteral("Tamaño"))->text(), QStringLiteral("Tamaño: 6"));
        QCOMPARE(e.Ventana->PanelEstado(QStringLiteral("Modo"))->text(), QStringLiteral("MODO ASCIIART"));
        // The key is looked up exactly as written here, so correcting its spelling on one side
        // alone would break the lookup.
        QVERIFY(e.Ventana->PanelEstado(QStringLiteral("Progeso")));
        QCOMPARE(txt->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(txt->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(txt->font().family(), QStringLiteral("Lucida Console"));
        QCOMPARE(txt->font().pointSize(), 6);
        // Si la familia no está instalada, el sustituto es de ancho fijo.
        const QFontMetrics medidas(txt->font());
        // Narrow, wide, accented and punctuation characters must all advance as much as the A. A
        // proportional substitute would already fail on the i or the W, and the columns of the
        // drawing would no longer line up.
        for (QChar c : QStringLiteral("iW @.ñ|_M"))
            QCOMPARE(medidas.horizontalAdvance(c), medidas.horizontalAdvance(QLatin1Char('A')));
        QCOMPARE(Control(e, "picCharScan")->font().family(), QStringLiteral("Lucida Console"));

        const auto& estado = e.App->Estado();
        QCOMPARE(estado.ColorFondoWeb, std::string("#000000"));
        QCOMPARE(estado.TamanoFuente, 6);
        QVERIFY(!estado.FigletIniciado);
        for (Color c : estado.ColoresPersonalizados)
            QCOMPARE(c, 0);

        // These names are how the tests reach the controls, so renaming one in the window has to
        // be matched here. The returned pointer is not needed.
        for (const char* nombre : {"Toolbar1", "Toolbar2", "picMarco", "picMain", "HScroll1", "VScroll1",
                                   "cmdPreview", "picUndo", "picResized", "picCharScan", "PicAlgoritmos",
                                   "frmOpcAlgoritmo", "frmFiglet", "chkAsciiPrev", "prgBar1", "SBMain"})
            Control(e, nombre);
        QCOMPARE(Control<QCheckBox>(e, "chkAsciiPrev")->text(),
                 QStringLiteral("Previsualizar el AsciiArt tras generarlo"));
        QVERIFY(Control(e, "frmOpcAlgoritmo")->parentWidget() == Control(e, "PicAlgoritmos"));
        // isHidden reads the flag of the widget itself and not that of its ancestors, so it is
        // useful even while the window is not on screen, where isVisible would be false for every
        // control.
        QVERIFY(Control(e, "prgBar1")->isHidden());
        QVERIFY(Control(e, "frmFiglet")->isHidden());
        for (const char* oculta : {"picUndo", "picResized", "picCharScan"})
            QVERIFY(Control(e, oculta)->isHidden());
    }

    void carpetaTemporalPrivadaYBorradaAlCerrar()
    {
        Entorno e;
        const QString carpeta = QDesdeUtf8(e.App->Estado().CarpetaTemp);
        QVERIFY(QFileInfo(carpeta).isDir());
        // Takes the owner and current user bits away and expects nothing to be left, that is, no
        // access for the group or for others. Mode 0700 passes; 0750 would leave the group's read
        // and execute bits and fail.
        QCOMPARE(QFileInfo(carpeta).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                      QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::Permissions());
        // With a file inside, the folder cannot go away with a plain rmdir: closing has to delete
        // the content too.
        QFile bmp(carpeta + QStringLiteral("/Fotograma 01.bmp"));
        QVERIFY(bmp.open(QIODevice::WriteOnly));
        bmp.close();
        e.Ventana->close();
        QVERIFY(!QFileInfo::exists(carpeta));

        // The first Entorno is still alive here, but its folder is already gone. The second one
        // must get another name, and it leaves through the menu instead of closing the window, so
        // both exits are covered.
        Entorno otro;
        const QString segunda = QDesdeUtf8(otro.App->Estado().CarpetaTemp);
        QVERIFY(segunda != carpeta);
        otro.Ventana->Accion(QStringLiteral("mnuSalir"))->trigger();
        QVERIFY(!QFileInfo::exists(segunda));
    }

    void menusYBarras()
    {
        Entorno e;
        const auto menus = e.Ventana->menuBar()->actions();
        QStringList titulos;
        for (auto* a : menus)
            titulos << a->text();
        QCOMPARE(titulos, (QStringList{QStringLiteral("&Archivo"), QStringLiteral("&Imagen"),
                                       QStringLiteral("&Herramientas"), QStringLiteral("Ay&uda")}));
        auto* archivo = Control<QMenu>(e, "mnuArchivo");
        // Las entradas de siempre, en su orden; las que se han añadido después
        // (pegar, recientes, exportar) van aparte.
        QStringList entradas;
        // Separators go into the list as a dash, so their position counts too. One whose name
        // carries a skipped prefix is left out together with its entries.
        for (auto* a : archivo->actions())
            if (!a->objectName().startsWith(QStringLiteral("mnuPegar")) &&
                !a->objectName().startsWith(QStringLiteral("mnuReciente")))
                entradas << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entradas, (QStringList{QStringLiteral("Cargar nueva imagen"), QStringLiteral("-"),
                                        QStringLiteral("Copiar AsciiArt al portapapeles"),
                                        QStringLiteral("Exportar el AsciiArt…"), QStringLiteral("Salir")}));
        QCOMPARE(e.Ventana->Accion(QStringLiteral("mnuUndoPicture"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        // Las dos entradas que el programa tiene apagadas.
        for (const char* apagada : {"mnuImageReload", "mnuGrabarIni"})
            QVERIFY(!e.Ventana->Accion(QString::fromUtf8(apagada))->isEnabled());
        // The number in parentheses is part of the object name; the five RGB entries follow the
        // same pattern.
        QCOMPARE(e.Ventana->findChild<QAction*>(QStringLiteral("mnuRGB(4)"))->text(), QStringLiteral("RGB -> BGR"));

        struct Boton {
            const char* clave;
            const char* ayuda;
        };
        const Boton botones[] = {{"CargarImagen", "Cargar imagen"}, {"Play", "Crear"}, {"Guardar", "Guardar AsciiArt"},
                                 {"VistaPrevia", "Vista previa del AsciiArt"}, {"Fuentes", "Cambiar la fuente"}};
        const auto barra = Control<QToolBar>(e, "Toolbar1")->actions();
        // Checked before the loop because QCOMPARE leaves the test when it fails, so barra[i]
        // below cannot go past the end.
        QCOMPARE(barra.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(barra[i]->objectName(), QString::fromUtf8(botones[i].clave));
            QCOMPARE(barra[i]->toolTip(), QString::fromUtf8(botones[i].ayuda));
        }
        auto* modo = Control<QToolButton>(e, "Modo");
        QStringList modos;
        for (auto* a : modo->menu()->actions())
            modos << a->text();
        // Las formas, con las demás conversiones a AsciiArt.
        const QStringList esperados = {QStringLiteral("AsciiArt -> Escala de grises"),
                                       QStringLiteral("AsciiArt -> Detección de bordes"),
                                       QStringLiteral("AsciiArt -> Anti-aliasing"),
                                       QStringLiteral("AsciiArt por formas"),
                                       QStringLiteral("AsciiArt -> Texto"),
                                       QStringLiteral("WebArt -> Mosaico"),
                                       QStringLiteral("WebArt -> Copia exacta")};
        // The order matters as well as the texts: elegirModoMuestraElPanelFiglet picks the entries
        // by their position in this menu.
        QCOMPARE(modos, esperados);
    }

    void elegirModoMuestraElPanelFiglet()
    {
        Entorno e;
        auto* modo = Control<QToolButton>(e, "Modo");
        // The position in the menu is not the mode index. The fifth entry, position 4, is the text
        // mode with index 3, and position 6 gives index 5. Code that picks a mode must not mix the
        // two numbers.
        modo->menu()->actions()[4]->trigger();
        QCOMPARE(Control<QLabel>(e, "lblModo")->text(), QStringLiteral("AsciiArt -> Texto"));
        QCOMPARE(IndiceModo(e.App->Estado().Modo), 3);
        QVERIFY(!Control(e, "frmFiglet")->isHidden());
        modo->menu()->actions()[6]->trigger();
        QCOMPARE(IndiceModo(e.App->Estado().Modo), 5);
        QVERIFY(Control(e, "frmFiglet")->isHidden());
    }

    void generarSinImagenPregunta()
    {
        Entorno e;
        // Answers are queued before the action that asks for them, since the question is asked and
        // answered inside trigger().
        e.Dialogos.Respuestas.push_back(RespuestaNo);
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        const auto& m = e.Dialogos.Mensajes[0];
        QCOMPARE(m.Texto, QStringLiteral("Antes debe cargar una imagen\r\n¿Desea cargarla ahora?"));
        QCOMPARE(m.Estilo, 68);
        QCOMPARE(m.Titulo, QStringLiteral("Zentipo"));
        // After "No" the file dialog must not open, so no title has been recorded yet.
        QVERIFY(e.Dialogos.TitulosArchivo.isEmpty());

        // "Sí" carga la imagen, pero no convierte.
        const QString ruta = e.Escribir(ImagenDePrueba(30, 20), QStringLiteral("a.bmp"));
        e.Dialogos.Respuestas.push_back(RespuestaSi);
        e.Dialogos.RutasAbrir.push_back(ruta);
        e.Ventana->Generar();
        // The list has been growing since the start of the test, so a single title also confirms
        // that the first attempt did not open the dialog.
        QCOMPARE(e.Dialogos.TitulosArchivo, QStringList{QStringLiteral("Seleccione una imagen...")});
        QCOMPARE(e.Dialogos.FiltrosArchivo.first(),
                 QStringLiteral("Imagenes (*.bmp;*.gif;*.jpg;*.ico;*.wmf)|*.bmp;*.gif;*.jpg;*.ico;*.wmf"));
        QVERIFY(e.App->Imagen().TieneImagen());
        // The image is loaded but there is still no art in the state or on the screen: converting
        // takes another order.
        QVERIFY(e.App->Estado().ArteAscii.empty());
        QVERIFY(Control<QPlainTextEdit>(e, "txtAscii")->toPlainText().isEmpty());
    }

    void cargarCadaFormato()
    {
        Entorno e;
        const QString datos = QStringLiteral(ZENTIPO_DATOS_PRUEBA);
        struct Caso {
            QString ruta;
            int ancho, alto;
        };
        // Neighbouring cases have different sizes, so an image left over from the previous turn
        // would be noticed.
        const Caso casos[] = {
            {e.Escribir(ImagenDePrueba(7, 5), QStringLiteral("a.bmp")), 7, 5},
            {e.Escribir(ImagenDePrueba(9, 4), QStringLiteral("b.jpg"), "JPG"), 9, 4},
            {datos + QStringLiteral("/dos_fotogramas.gif"), 6, 4},
            {datos + QStringLiteral("/icono.ico"), 16, 16},
            // Un JPEG con la extensión de otro formato: manda el contenido.
            {e.Escribir(ImagenDePrueba(3, 8), QStringLiteral("c.Gif"), "JPG"), 3, 8},
        };
        for (const auto& c : casos) {
            e.Cargar(c.ruta);
            // The messages are not cleared between turns, so one from an earlier load would also
            // stop the loop here.
            QVERIFY2(e.Dialogos.Mensajes.empty(), qPrintable(c.ruta));
            QCOMPARE(e.App->Imagen().Ancho(), c.ancho);
            QCOMPARE(e.App->Imagen().Alto(), c.alto);
            QCOMPARE(Control(e, "picMain")->size(), QSize(c.ancho, c.alto));
            // Loading also replaces the undo copy, so undoing cannot bring back the image of the
            // previous case.
            QCOMPARE(e.App->Imagen().CopiaDeshacer()->Ancho(), c.ancho);
        }
        // Cancelar el diálogo no cambia nada.
        e.Ventana->AbrirImagen();
        // The width is still 3, that of the last case in the table.
        QCOMPARE(e.App->Imagen().Ancho(), 3);
    }

    void unFalloConservaLaImagenAnterior()
    {
        Entorno e;
        e.Cargar(e.Escribir(ImagenDePrueba(12, 10), QStringLiteral("buena.bmp")));
        const auto antes = e.App->Imagen().CopiaActual();
        QFile malo(e.Carpeta.filePath(QStringLiteral("mala.jpg")));
        QVERIFY(malo.open(QIODevice::WriteOnly));
        // The content starts with the marker bytes of a JPEG but has no usable image after them,
        // so the start of the file alone is not enough to accept it.
        malo.write("\xFF\xD8\xFF\xE0 roto");
        malo.close();
        // Three different failures must end in the same way: a damaged file, a folder given as a
        // file and a path that does not exist.
        for (const QString& ruta : {malo.fileName(), e.Carpeta.path(), e.Carpeta.filePath(QStringLiteral("no.bmp"))}) {
            // Cleared on each turn so that the count of 1 belongs to this failure alone.
            e.Dialogos.Mensajes.clear();
            e.Cargar(ruta);
            QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
            QCOMPARE(e.Dialogos.Mensajes[0].Texto, QStringLiteral("No se ha podido cargar la imagen"));
            QCOMPARE(e.Dialogos.Mensajes[0].Estilo, 16);
            QCOMPARE(e.Dialogos.Mensajes[0].Titulo, QStringLiteral("Error en la carga"));
            // CopiaActual gives a pointer, so this asks for the very same image object and not
            // just one with equal pixels. The undo copy must be that object too, as it was after
            // the good load.
            QCOMPARE(e.App->Imagen().CopiaActual(), antes);
            QCOMPARE(e.App->Imagen().CopiaDeshacer(), antes);
        }
    }

    void deshacerYRecargar()
    {
        Entorno e;
        e.Cargar(e.Escribir(ImagenDePrueba(10, 10), QStringLiteral("a.bmp")));
        auto& img = e.App->Imagen();
        const Color original = img.Actual().Pixel(3, 3);
        // The copy is saved before writing. The write that follows must not reach the saved image,
        // or the undo below would give back the changed pixel.
        img.GuardarDeshacer();
        img.ActualEscribible().PonerPixel(3, 3, RGB(1, 2, 3));
        e.Ventana->Accion(QStringLiteral("mnuUndoPicture"))->trigger();
        QCOMPARE(img.Actual().Pixel(3, 3), original);
        // A second undo changes nothing: the undo copy stays as it was and is not swapped with the
        // current image, so this entry does not work as a redo.
        e.Ventana->Accion(QStringLiteral("mnuUndoPicture"))->trigger();
        QCOMPARE(img.Actual().Pixel(3, 3), original);

        // This time the pixel is changed without saving an undo copy first, and it is
        // RecargarImagen that has to bring the original back.
        img.ActualEscribible().PonerPixel(3, 3, RGB(9, 9, 9));
        e.Ventana->RecargarImagen();
        QCOMPARE(img.Actual().Pixel(3, 3), original);
    }

    void barrasYDesplazamiento()
    {
        Entorno e;
        auto* h = Control<QScrollBar>(e, "HScroll1");
        auto* v = Control<QScrollBar>(e, "VScroll1");
        // The viewer measures 320 × 250. An image of exactly that size needs no scrolling, and one
        // more pixel each way is enough to switch both bars on.
        e.Cargar(e.Escribir(ImagenDePrueba(320, 250), QStringLiteral("justa.bmp")));
        QVERIFY(!h->isEnabled());
        QVERIFY(!v->isEnabled());
        e.Cargar(e.Escribir(ImagenDePrueba(321, 251), QStringLiteral("mas.bmp")));
        QVERIFY(h->isEnabled());
        QVERIFY(v->isEnabled());

        e.Cargar(e.Escribir(ImagenDePrueba(2000, 1000), QStringLiteral("grande.bmp")));
        auto* pic = Control(e, "picMain");
        h->setValue(h->maximum());
        v->setValue(v->maximum());
        // Horizontally 2000 - 320 = 1680 pixels are hidden, and all of them can be reached.
        // Vertically there are 1000 - 250 = 750, but the position stops at 744, because it is
        // rounded down to a step coarser than one pixel.
        QCOMPARE(pic->pos(), QPoint(-1680, -744));
        QCOMPARE(e.App->Imagen().Izquierda(), -1680);
        h->setValue(h->minimum());
        QCOMPARE(pic->x(), 0);
        // Más estrecha que 320 pero más que el visor no se da aquí: el visor mide 320.
        // Una imagen nueva se ve con el desplazamiento que había.
        e.Cargar(e.Escribir(ImagenDePrueba(400, 300), QStringLiteral("otra.bmp")));
        // The new image hides only 300 - 250 = 50 pixels, so -744 lies beyond its range. Loading
        // does not correct it; the position is worked out again when the bar moves, as the next
        // step shows.
        QCOMPARE(pic->y(), -744);
        v->setValue(v->maximum() / 2);
        QCOMPARE(pic->y(), -24); // (300 - 250) / 2 = 25 → 24
    }

    void portapapeles()
    {
        Entorno e;
        e.Ventana->CopiarAlPortapapeles();
        QVERIFY(e.Dialogos.Mensajes.empty()); // área vacía: nada

        // Se copia lo que se ve (un texto FIGlet, por ejemplo), no la última
        // conversión que guarda ArteAscii.
        e.App->Estado().ArteAscii = "ab\r\n\xF1";
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("_ _\n|ñ|"));
        e.Ventana->Accion(QStringLiteral("mnuClipboard"))->trigger();
        // The text box separates lines with \n, and the clipboard receives \r\n. The ñ must also
        // come through unchanged.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("_ _\r\n|ñ|"));
        // The list still includes the first attempt, so one message confirms that copying an empty
        // area said nothing.
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QCOMPARE(e.Dialogos.Mensajes[0].Texto,
                 QStringLiteral("Dibujo copiado en el portapapeles.\r\nUsar fuente: Lucida Console. Tamaño: 6"));
        QCOMPARE(e.Dialogos.Mensajes[0].Estilo, 0);
        QCOMPARE(e.Dialogos.Mensajes[0].Titulo, QStringLiteral("Zentipo"));
    }

    void cambiarFuente()
    {
        Entorno e;
        // Cancelar no cambia nada.
        e.Ventana->Accion(QStringLiteral("Fuentes"))->trigger();
        QCOMPARE(e.Dialogos.FuentesIniciales.size(), std::size_t{1});
        // The dialog works with heights in pixels: 6 points at 96 dots per inch are 6 × 96 / 72 =
        // 8.
        QCOMPARE(e.Dialogos.FuentesIniciales[0].Alto, 8);
        QCOMPARE(e.Dialogos.FuentesIniciales[0].Peso, 400);
        QCOMPARE(e.Dialogos.FuentesIniciales[0].Nombre, std::string("Lucida Console"));
        QCOMPARE(e.App->Estado().NombreFuente, std::string("Lucida Console"));

        DescripcionFuente elegida;
        elegida.Nombre = "DejaVu Sans Mono";
        // The sign does not count for the size: 13 × 72 / 96 = 9.75, which is cut to 9 points and
        // not rounded to 10.
        elegida.Alto = -13;
        elegida.Peso = 700;
        e.Dialogos.Fuentes.push_back(elegida);
        // This is the menu entry, while the cancelled attempt used the toolbar button; both lead
        // to the same dialog.
        e.Ventana->Accion(QStringLiteral("mnuFontsChange"))->trigger();
        QCOMPARE(e.App->Estado().NombreFuente, std::string("DejaVu Sans Mono"));
        QCOMPARE(e.App->Estado().TamanoFuente, 9);
        // Without the real family in parentheses, this text needs DejaVu Sans Mono to be installed
        // where the test runs.
        QCOMPARE(e.Ventana->PanelEstado(QStringLiteral("Fuente"))->text(), QStringLiteral("Fuente: DejaVu Sans Mono"));
        QCOMPARE(e.Ventana->PanelEstado(QStringLiteral("Tamaño"))->text(), QStringLiteral("Tamaño: 9"));
        auto* txt = Control<QPlainTextEdit>(e, "txtAscii");
        QCOMPARE(txt->font().family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(txt->font().pointSize(), 9);
        // The chosen weight was 700, but just the name and the size are taken from the answer: the
        // art is not painted in bold.
        QVERIFY(!txt->font().bold());
        QCOMPARE(Control(e, "picCharScan")->font().pointSize(), 9);
    }

    void coloresPersonalizados()
    {
        Entorno e;
        auto& estado = e.App->Estado();
        estado.ColoresPersonalizados[0] = RGB(1, 2, 3);
        // The braces set every field to zero, so the custom colours that are not filled in below
        // are 0.
        RespuestaColor r{};
        r.Elegido = RGB(10, 20, 30);
        r.Personalizados[0] = RGB(9, 9, 9);
        // The answers are used in order: the first call gets the cancellation and the second gets
        // r.
        e.Dialogos.Colores.push_back(std::nullopt); // cancelado tras tocar los colores
        e.Dialogos.Colores.push_back(r);
        // Cancelling gives -1, which no RGB colour can be, since those go from 0 to 0xFFFFFF. The
        // caller has to check for it before using the value as a colour.
        QCOMPARE(DialogoColor(e.Dialogos, e.Ventana.get(), estado), -1);
        QCOMPARE(estado.ColoresPersonalizados[0], RGB(1, 2, 3));
        QCOMPARE(DialogoColor(e.Dialogos, e.Ventana.get(), estado), RGB(10, 20, 30));
        // Accepting brings back the custom colours together with the chosen one, and they replace
        // those in the state.
        QCOMPARE(estado.ColoresPersonalizados[0], RGB(9, 9, 9));
        // The first opening must have received the colours that were in the state at that moment,
        // not the ones that came back later.
        QCOMPARE(e.Dialogos.ColoresIniciales[0][0], RGB(1, 2, 3));
    }

    void enlacesMapaYVistaPrevia()
    {
        Entorno e;
        e.Ventana->Accion(QStringLiteral("mnuMailAutor"))->trigger();
        e.Ventana->Accion(QStringLiteral("mnuVisitarWeb"))->trigger();
        e.Ventana->Accion(QStringLiteral("mnuVisitarForo"))->trigger();
        QCOMPARE(e.Escritorio.Abiertos.size(), 3);
        QVERIFY(e.Escritorio.Abiertos[0].startsWith(QStringLiteral("mailto:")));
        e.Ventana->Accion(QStringLiteral("mnuCharMap"))->trigger();
        QCOMPARE(e.Escritorio.MapasAbiertos, 1);

        // Sin arte no se abre la vista previa; con arte, sí, con su texto.
        e.Ventana->Accion(QStringLiteral("VistaPrevia"))->trigger();
        QVERIFY(!qApp->findChild<QWidget*>(QStringLiteral("frmPreview")));
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("xy\nzw"));
        // Works from the text on screen: ArteAscii is never filled in this test, and yet the
        // preview has something to show.
        e.Ventana->MostrarPrevisualizacion();
        QWidget* vista = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmPreview"))
                vista = w;
        QVERIFY(vista && vista->isVisible());
        QCOMPARE(vista->windowTitle(), QStringLiteral("Previsualización del AsciiArt"));
        // Searched from the preview window, because the main window has a txtAscii of its own.
        QCOMPARE(vista->findChild<QPlainTextEdit*>(QStringLiteral("txtAscii"))->toPlainText(), QStringLiteral("xy\nzw"));
        // Closed here so that the window does not stay open during the tests that follow.
        vista->close();
    }

    void botonDeVistaSobreLaImagen()
    {
        Entorno e;
        auto* boton = Control(e, "cmdPreview");
        auto* pic = Control(e, "picMain");
        // A move event made by hand and delivered straight to each control, so neither the real
        // pointer nor a visible window is needed. The same event serves for every control because
        // sendEvent does not keep it.
        QMouseEvent sobre(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Control(e, "picMarco"), &sobre);
        QVERIFY(boton->isHidden()); // sin imagen no aparece
        e.Cargar(e.Escribir(ImagenDePrueba(50, 50), QStringLiteral("a.bmp")));
        QApplication::sendEvent(pic, &sobre);
        QVERIFY(!boton->isHidden());
        QApplication::sendEvent(Control(e, "fondo"), &sobre);
        QVERIFY(boton->isHidden());
    }

    // Cada filtro del catálogo con entrada de menú tiene su acción, con el
    // título de su fila: el menú no repite la declaración del filtro.
    void cadaFiltroTieneSuEntrada()
    {
        Entorno e;
        for (const FiltroCatalogo& f : CatalogoFiltros) {
            // Filters without a menu entry have nothing to look for. The RGB exchange is a single
            // row of the catalogue with several entries, mnuRGB(1) to mnuRGB(5), which are checked
            // after the loop.
            if (f.Menu.empty() || f.Numero == NumeroIntercambioRGB)
                continue;
            QAction* a = e.Ventana->Accion(QDesdeUtf8(f.Menu));
            QVERIFY2(a, f.Menu.data());
            QCOMPARE(a->text(), QDesdeUtf8(f.Titulo));
            QVERIFY(a->isEnabled());
        }
        for (int i = 1; i <= 5; ++i)
            QVERIFY(e.Ventana->Accion(QStringLiteral("mnuRGB(%1)").arg(i)));
    }

    // Un BMP RLE8 de 1 KB y 1 × 30 000 000 píxeles: estirarlo a las columnas
    // de la ventana pediría más de mil millones de filas. Se dice y la
    // ventana sigue con el arte que tenía.
    void imagenDemasiadoAltaParaConvertir()
    {
        Entorno e;
        auto* txt = Control<QPlainTextEdit>(e, "txtAscii");
        e.Cargar(e.Escribir(ImagenDePrueba(40, 30), QStringLiteral("a.bmp")));
        // A normal conversion first, so that there is art to lose when the next one is refused.
        e.Ventana->Generar();
        const QString antes = txt->toPlainText();
        QVERIFY(!antes.isEmpty());
        e.Cargar(QStringLiteral(ZENTIPO_DATOS_PRUEBA "/topes/tall_1x30000000_rle8.bmp"));
        // The image does load with its full height; the limit is applied later, when it is
        // converted.
        QCOMPARE(e.App->Imagen().Actual().Alto(), 30000000);
        // Forgets whatever the loads may have said, so that the single message expected below
        // comes from Generar.
        e.Dialogos.Mensajes.clear();
        e.Ventana->Generar();
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QVERIFY2(e.Dialogos.Mensajes[0].Texto.startsWith(QStringLiteral("La imagen es demasiado alta")),
                 qPrintable(e.Dialogos.Mensajes[0].Texto));
        QCOMPARE(txt->toPlainText(), antes);
    }

    // Un GIF de 972 KB cuyo corte escribiría 9,7 GB: la imagen se carga, el
    // corte se rechaza con su motivo, sin un solo fotograma en la carpeta
    // temporal, y sin AnimArt.
    void gifQueLlenariaElDisco()
    {
        Entorno e;
        e.Cargar(QStringLiteral(ZENTIPO_DATOS_PRUEBA "/topes/dividir_amplification.gif"));
        QVERIFY(e.App->Imagen().TieneImagen());
        // One message and a loaded image: failing to split the GIF does not undo the load.
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QVERIFY2(e.Dialogos.Mensajes[0].Texto.contains(QStringLiteral("el GIF pide escribir")),
                 qPrintable(e.Dialogos.Mensajes[0].Texto));
        QCOMPARE(e.App->FotogramasGif(), 0);
        QVERIFY(QDir(QDesdeUtf8(e.App->Estado().CarpetaTemp)).entryList({QStringLiteral("*.bmp")}).isEmpty());
    }

    // Una pantalla de 1280 × 720 y otra de 1600 × 1000 a doble escala (800 ×
    // 500 lógicos), menos lo que se lleva el marco de la ventana: todo
    // control con nombre se alcanza, sea a la vista o desplazando la columna.
    void cabeEnPantallasPequenas_data()
    {
        // QTest runs cabeEnPantallasPequenas once for each row, and each run has its own Entorno.
        // To cover another screen it is enough to add a row here.
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("1280x720") << QSize(1280, 690);
        QTest::newRow("1600x1000 a 2x") << QSize(800, 470);
    }
    void cabeEnPantallasPequenas()
    {
        QFETCH(QSize, tamano);
        Entorno e;
        e.Cargar(e.Escribir(ImagenDePrueba(50, 50), QStringLiteral("a.bmp")));
        // Checked before resizing, because a window does not shrink below the minimum of its
        // layout. A control that grows too much is then reported here and not as an odd size
        // further on.
        QVERIFY(e.Ventana->minimumSizeHint().height() <= tamano.height());
        QVERIFY(e.Ventana->minimumSizeHint().width() <= tamano.width());
        e.Ventana->resize(tamano);
        e.Ventana->show();
        // Positions are final once the window is on screen and its layout has run; measuring
        // earlier could give old coordinates.
        QVERIFY(QTest::qWaitForWindowExposed(e.Ventana.get()));
        QCOMPARE(e.Ventana->size(), tamano);
        auto* desplazable = Control<QScrollArea>(e, "desplazableColumna");
        const QRect ventana = e.Ventana->rect();
        for (QWidget* w : e.Ventana->findChildren<QWidget*>()) {
            // Leaves out what a user cannot look for by name: unnamed widgets, Qt's internal ones,
            // hidden ones and those that belong to another window, since findChildren also goes
            // down into child dialogs.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")) || !w->isVisible() ||
                w->window() != e.Ventana.get())
                continue;
            // The scrolling has to come before the measuring, because it moves the control inside
            // the window.
            if (desplazable->widget()->isAncestorOf(w))
                desplazable->ensureWidgetVisible(w, 0, 0);
            const QRect donde(w->mapTo(e.Ventana.get(), QPoint(0, 0)), w->size());
            // A control of the column is cut off by the viewport even when it lies inside the
            // window, so it is measured against the viewport; the rest are measured against the
            // whole window.
            const QRect visible = desplazable->widget()->isAncestorOf(w)
                                      ? QRect(desplazable->viewport()->mapTo(e.Ventana.get(), QPoint(0, 0)),
                                              desplazable->viewport()->size())
                                      : ventana;
            // Basta con que se vea un trozo que se pueda pulsar.
            const QRect comun = donde.intersected(visible);
            // At least 8 pixels each way, or the full size if the control is smaller: one 5 pixels
            // high has to show all 5.
            QVERIFY2(comun.width() >= qMin(donde.width(), 8) && comun.height() >= qMin(donde.height(), 8),
                     qPrintable(w->objectName()));
        }
        // The status bar is held to a stricter rule: it must fit in the window completely, not
        // just show a piece.
        QVERIFY(ventana.contains(QRect(Control(e, "SBMain")->mapTo(e.Ventana.get(), QPoint(0, 0)),
                                       Control(e, "SBMain")->size())));
    }
};

QTEST_MAIN(PruebaFrmMain)
#include "tst_frmMain.moc"
