// El panel de opciones, la conversión desde la ventana, guardar el arte, el
// aviso tras cambiar la fuente, las estadísticas y las fuentes fijas, vistos
// por quien los usa.

#include "Entorno.hpp"

#include "ascii/Conversion.hpp"
#include "ascii/RecursosAscii.hpp"
#include "ascii/frmFonts.hpp"
#include "app/frmOpcAlgoritmo.hpp"
#include "ascii/frmPreview.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/FuenteAscii.hpp"
#include "core/ServicioDialogosQt.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace zentipo;
using namespace zentipo::pruebas;

// The slots that need the application build their own Entorno, so no panel setting carries over
// from one to the next. They act on the controls by object name and then look at the application's
// state, the text area and the messages kept in e.Dialogos. Answers to dialogs are queued in
// e.Dialogos before the action that asks for them.
class PruebaAsciiVentanas : public QObject {
    Q_OBJECT

    static void Pulsar(Entorno& e, const char* etiqueta)
    {
        // With no position given, QTest clicks the centre of the widget.
        QTest::mouseClick(Control(e, etiqueta), Qt::LeftButton);
    }

    // Lo que daría la conversión en grises de la imagen actual con las opciones del panel.
    static std::string Grises(Entorno& e)
    {
        // The mode is left at its default whatever the panel shows, which lets the tests tell a
        // grey conversion from one in the current mode. The result is dereferenced unchecked, so
        // an image must be loaded before calling this.
        OpcionesConversion o;
        o.AnchoCaracteres = e.App->Estado().AnchoCaracteres;
        o.Luminosidad = e.Ventana->Opciones().Luminosidad();
        return *ConvertirAscii(e.App->Imagen().Actual(), o, e.App->Tabla(), e.App->Bloques());
    }

    // Inside the class this method hides the enum of the same name, so the type has to be written
    // zentipo::Modo.
    static void Modo(Entorno& e, zentipo::Modo m) { e.Ventana->SeleccionarModo(QDesdeUtf8(NombreModo(m))); }

    // Looks for a top-level window by object name. Hidden ones are skipped because a closed window
    // can stay in the list until it is deleted; with none visible the result is null.
    static QWidget* Abierta(const char* nombre)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(nombre) && w->isVisible())
                return w;
        return nullptr;
    }

private slots:
    void valoresDeArranque()
    {
        Entorno e;
        QVERIFY(e.Arrancado);
        struct Deslizador {
            const char* nombre;
            int minimo, maximo, paso, salto, marca, valor;
        };
        // Columns follow the struct: minimum, maximum, single step, page step, tick interval and
        // starting value. Other tests count on these starting values: 51 for the size, 0 for the
        // luminosity and 5 for the web size.
        const Deslizador deslizadores[] = {{"sldTamaño", 1, 100, 1, 5, 10, 51},
                                           {"sldLuminosidad", -100, 100, 5, 10, 5, 0},
                                           {"sldWTamaño", 1, 5, 1, 1, 1, 5}};
        for (const auto& d : deslizadores) {
            auto* s = Control<QSlider>(e, d.nombre);
            QCOMPARE(s->minimum(), d.minimo);
            QCOMPARE(s->maximum(), d.maximo);
            QCOMPARE(s->singleStep(), d.paso);
            QCOMPARE(s->pageStep(), d.salto);
            QCOMPARE(s->tickInterval(), d.marca);
            QCOMPARE(s->value(), d.valor);
        }
        auto* paletas = Control<QComboBox>(e, "cboPaletas");
        QCOMPARE(paletas->count(), 4);
        QCOMPARE(paletas->itemText(3), QStringLiteral("Números (0-9)"));
        QCOMPARE(paletas->currentIndex(), 0);
        QCOMPARE(Control<QComboBox>(e, "cboPaletaWeb")->currentIndex(), 0);
        QVERIFY(!Control(e, "txtPaletaWeb")->isEnabled());
        for (const char* apagado : {"chkAnimArt", "cmdGIFAvance"})
            QVERIFY2(!Control(e, apagado)->isEnabled(), apagado);
        // La tabla de densidades ya está hecha con la fuente de arranque.
        const auto& t = e.App->Tabla();
        QVERIFY(t.AnchoCelda > 0 && t.AltoCelda > 0);
        // The lightest level must map to the space, the character with no ink.
        QCOMPARE(t.Mapa[255], ' ');
        // The width in characters is not stored on its own: it comes from the slider's 51 and the
        // width of the measured cell, so a change in either must recalculate it.
        QCOMPARE(e.App->Estado().AnchoCaracteres, CalcularAnchoPantalla(51, t.AnchoCelda));
        QCOMPARE(e.App->Bloques().size(), std::size_t{64});
    }

    // La tabla del arranque y la del negativo se miden una vez: el segundo
    // arranque las toma de la caché tal cual (sin reescribirla) y son las mismas.
    void laTablaDeLaVentanaSaleDeLaCache()
    {
        // A new, empty cache folder makes the first start measure its tables for certain. The
        // variable has to be set before the first Entorno is built, since the table is already
        // made during start-up.
        QTemporaryDir cache;
        const QByteArray antes = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        // Each entry joins the file name with its modification time in milliseconds, so a file
        // rewritten with the same content still changes the list.
        const auto archivos = [&] {
            QStringList l;
            for (const QFileInfo& i : QDir(cache.path() + QStringLiteral("/zentipo")).entryInfoList(QDir::Files))
                l << i.fileName() + QLatin1Char(' ') + i.lastModified().toString(Qt::ISODateWithMs);
            return l;
        };
        std::vector<std::pair<TablaDensidades, TablaDensidades>> tablas;
        QStringList escritos;
        for (int vez = 0; vez < 2; ++vez) {
            // The Entorno dies at the end of each turn, so the second turn is a real second start
            // that shares just the cache folder with the first.
            Entorno e;
            QVERIFY(e.Arrancado);
            const TablaDensidades arranque = e.App->Tabla();
            // A check box responds only over its box and label. The click goes near the left edge
            // because the centre of a wide one may fall on empty space.
            QTest::mouseClick(Control(e, "chkAsciiNegativo"), Qt::LeftButton, {}, QPoint(5, 5));
            tablas.emplace_back(arranque, e.App->Tabla());
            if (vez == 0)
                escritos = archivos();
        }
        qputenv("XDG_CACHE_HOME", antes);
        // Two files after the first turn: one for the starting table and one for the negative.
        QCOMPARE(escritos.size(), 2);
        QCOMPARE(archivos(), escritos);
        // Compares the measured table with the cached one, first for the start and then for the
        // negative.
        for (const auto& [primera, segunda] : {std::pair{tablas[0].first, tablas[1].first},
                                               std::pair{tablas[0].second, tablas[1].second}}) {
            QVERIFY(primera.Densidad == segunda.Densidad);
            QVERIFY(primera.Mapa == segunda.Mapa);
            QCOMPARE(primera.ColorContado, segunda.ColorContado);
        }
        // Without this the test would also pass if the click on the negative had changed nothing.
        QVERIFY(tablas[0].first.Densidad != tablas[0].second.Densidad);
    }

    void sinPaletaDeBloquesNoArranca()
    {
        QTemporaryDir vacia;
        // The folder handed to Entorno is empty, so the block palette cannot be found there.
        // Start-up must stop with a single message, not go on with an empty palette.
        Entorno e(vacia.path());
        QVERIFY(!e.Arrancado);
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QCOMPARE(e.Dialogos.Mensajes[0].Texto, QString::fromUtf8(MensajeSinPaleta3x2));
        QCOMPARE(e.Dialogos.Mensajes[0].Estilo, 16);
    }

    void marcosDeCadaModo()
    {
        Entorno e;
        QWidget* panel = &e.Ventana->Opciones();
        // isVisibleTo asks whether the control would show if the panel did, so the answer does not
        // depend on the main window being on screen.
        auto visible = [&](const char* n) { return Control(e, n)->isVisibleTo(panel); };
        struct Caso {
            zentipo::Modo modo;
            bool ascii, web, m0, m1, m2, w0, w1;
        };
        using M = zentipo::Modo;
        // The order of the rows matters, because a mode changes just its own group and the other
        // keeps what it had. That is why m2 stays true in the web rows, left by Antialiasing, and
        // why the text row repeats the one before it.
        const Caso casos[] = {
            {M::EscalaGrises, true, false, true, false, false, true, false},
            {M::DeteccionBordes, true, false, false, true, false, true, false},
            {M::Antialiasing, true, false, false, false, true, true, false},
            {M::WebMosaico, false, true, false, false, true, true, false},
            {M::WebCopiaExacta, false, true, false, false, true, false, true},
            {M::Texto, false, true, false, false, true, false, true}, // deja todo como estaba
        };
        for (const auto& c : casos) {
            Modo(e, c.modo);
            // Copied with its explicit length, so the failure message does not rely on the name
            // ending in a zero.
            const QByteArray n(NombreModo(c.modo).data(), qsizetype(NombreModo(c.modo).size()));
            QVERIFY2(visible("mrcAlgoritmo(0)") == c.ascii, n);
            QVERIFY2(visible("mrcAlgoritmo(1)") == c.web, n);
            // The inner frames are asked about relative to their own group, not to the panel.
            // Inside a hidden group a frame still counts as shown, which is how the state it keeps
            // can be checked.
            QVERIFY2(Control(e, "mrcAscii(0)")->isVisibleTo(Control(e, "mrcAlgoritmo(0)")) == c.m0, n);
            QVERIFY2(Control(e, "mrcAscii(1)")->isVisibleTo(Control(e, "mrcAlgoritmo(0)")) == c.m1, n);
            QVERIFY2(Control(e, "mrcAscii(2)")->isVisibleTo(Control(e, "mrcAlgoritmo(0)")) == c.m2, n);
            QVERIFY2(Control(e, "mrcweb(0)")->isVisibleTo(Control(e, "mrcAlgoritmo(1)")) == c.w0, n);
            QVERIFY2(Control(e, "mrcweb(1)")->isVisibleTo(Control(e, "mrcAlgoritmo(1)")) == c.w1, n);
        }
    }

    void generarEnLosTresModos()
    {
        Entorno e;
        e.Cargar(e.Escribir(ImagenDePrueba(300, 200), QStringLiteral("a.png")));
        const int ancho = e.App->Estado().AnchoCaracteres;
        for (auto m : {zentipo::Modo::EscalaGrises, zentipo::Modo::DeteccionBordes, zentipo::Modo::Antialiasing}) {
            Modo(e, m);
            e.Ventana->Accion(QStringLiteral("Play"))->trigger();
            const QString texto = Control<QPlainTextEdit>(e, "txtAscii")->toPlainText();
            QVERIFY(!texto.isEmpty());
            // The area must show exactly the stored art once QDesdeArte has turned it into widget
            // text, which separates lines with a single line feed.
            QCOMPARE(texto, QDesdeArte(e.App->Estado().ArteAscii));
            QCOMPARE(texto.section(QLatin1Char('\n'), 0, 0).size(), ancho);
        }
        // Antialiasing ran last, and it reduces the image to three pixels per character across, so
        // the reduced image is three times as wide as the text.
        QCOMPARE(e.App->Reducida().Ancho(), 3 * ancho);
        // En modo texto, "Crear" no hace nada.
        const std::string antes = e.App->Estado().ArteAscii;
        Modo(e, zentipo::Modo::Texto);
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("figlet"));
        e.Ventana->Generar();
        QCOMPARE(Control<QPlainTextEdit>(e, "txtAscii")->toPlainText(), QStringLiteral("figlet"));
    }

    void paletaNegativoYLuminosidadConviertenEnGrises()
    {
        Entorno e;
        e.Cargar(e.Escribir(ImagenDePrueba(200, 120), QStringLiteral("a.png")));
        // Starting from edge detection makes the checks below mean something: palette, negative
        // and luminosity must all give the grey conversion even though another mode is selected.
        Modo(e, zentipo::Modo::DeteccionBordes);
        auto* paletas = Control<QComboBox>(e, "cboPaletas");
        // Elegir en la lista como el usuario.
        paletas->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, the signal Qt keeps for a choice made by the
        // user, so it is emitted by hand.
        emit paletas->activated(3);
        QCOMPARE(e.App->Estado().ArteAscii, Grises(e));
        // Palette 3 is the one with numbers, so apart from the line ends every character must be a
        // digit.
        for (char c : e.App->Estado().ArteAscii)
            QVERIFY(c == '\r' || c == '\n' || (c >= '0' && c <= '9'));

        QTest::mouseClick(Control(e, "chkAsciiNegativo"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(e.App->Tabla().ColorContado, Negro);
        QCOMPARE(e.App->Estado().ArteAscii, Grises(e));

        // Ticked first so that the next step can show that moving the luminosity slider unticks it
        // as well as converting.
        auto* prev = Control<QCheckBox>(e, "chkAsciiPrev");
        prev->setChecked(true);
        // setValue emits valueChanged at once, so the conversion has finished when it returns.
        Control<QSlider>(e, "sldLuminosidad")->setValue(40);
        QVERIFY(!prev->isChecked());
        QCOMPARE(e.App->Estado().ArteAscii, Grises(e));
        Modo(e, zentipo::Modo::EscalaGrises);
        Pulsar(e, "Label1");
        QCOMPARE(Control<QSlider>(e, "sldLuminosidad")->value(), 0);
        // El "^" convierte como el deslizador: el arte es el de luminosidad 0.
        QCOMPARE(e.App->Estado().ArteAscii, Grises(e));
    }

    void tamanoYSusEtiquetas()
    {
        Entorno e;
        e.Cargar(e.Escribir(ImagenDePrueba(200, 120), QStringLiteral("a.png")));
        auto* tamano = Control<QSlider>(e, "sldTamaño");
        const int celda = e.App->Tabla().AnchoCelda;
        // The slider starts at 51, so this click really moves it and the change of value sets off
        // a conversion.
        Pulsar(e, "lblTamañoAsciiMax");
        QCOMPARE(tamano->value(), 100);
        QCOMPARE(e.App->Estado().AnchoCaracteres, CalcularAnchoPantalla(100, celda));
        // Las etiquetas convierten como el deslizador, con el ancho nuevo.
        QCOMPARE(e.App->Estado().ArteAscii, Grises(e));
        // The art is emptied to see whether the next click converts. The slider is already at 100,
        // its value does not change and no signal is emitted, so the art has to remain empty.
        e.App->Estado().ArteAscii.clear();
        Pulsar(e, "lblTamañoAsciiMax"); // ya arriba: solo el ancho
        QVERIFY(e.App->Estado().ArteAscii.empty());
        Pulsar(e, "lblTamañoAsciiMin");
        QCOMPARE(tamano->value(), 1);
        QCOMPARE(e.App->Estado().ArteAscii, Grises(e));
        Pulsar(e, "lbl100");
        QCOMPARE(tamano->value(), 51);
        QCOMPARE(e.App->Estado().AnchoCaracteres, CalcularAnchoPantalla(51, celda));
        QCOMPARE(e.App->Estado().ArteAscii, Grises(e));

        // Mover el deslizador convierte en el modo actual.
        Modo(e, zentipo::Modo::Antialiasing);
        tamano->setValue(30);
        QCOMPARE(e.App->Estado().AnchoCaracteres, CalcularAnchoPantalla(30, celda));
        // The factor of three shows that the conversion used Antialiasing and not greys.
        QCOMPARE(e.App->Reducida().Ancho(), 3 * e.App->Estado().AnchoCaracteres);

        // En modo texto el conductor recibe el modo 3: no convierte y vuelve a
        // poner el último arte en el área, en lugar del texto FIGlet.
        const std::string arte = e.App->Estado().ArteAscii;
        Modo(e, zentipo::Modo::Texto);
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("figlet"));
        // From 30 to 60, a real change, since an equal value would emit nothing and the area would
        // keep the FIGlet text.
        tamano->setValue(60);
        QCOMPARE(e.App->Estado().ArteAscii, arte);
        QCOMPARE(Control<QPlainTextEdit>(e, "txtAscii")->toPlainText(), QDesdeArte(arte));

        // This slider starts at its maximum, 5, so the minimum goes first; the other way round,
        // the click on the maximum would prove nothing.
        auto* web = Control<QSlider>(e, "sldWTamaño");
        Pulsar(e, "lblTamañowebMin");
        QCOMPARE(web->value(), 1);
        Pulsar(e, "lblTamañowebMax");
        QCOMPARE(web->value(), 5);
    }

    void coloresDelTexto()
    {
        // The queued colours are used in order, one per dialog: blue for the text, then an empty
        // answer that stands for Cancel on the background.
        Entorno e;
        RespuestaColor azul{};
        azul.Elegido = RGB(0, 0, 200);
        e.Dialogos.Colores.push_back(azul);
        e.Dialogos.Colores.push_back(std::nullopt);
        auto* txt = Control<QPlainTextEdit>(e, "txtAscii");
        Pulsar(e, "lblAsciiForeColor");
        QCOMPARE(txt->palette().color(QPalette::Text), QColor(0, 0, 200));
        QCOMPARE(Control(e, "lblAsciiForeColor")->palette().color(QPalette::Window), QColor(0, 0, 200));
        Pulsar(e, "lblAsciiBackcolor"); // cancelado
        // Cancelling must leave the white background as it was, not paint it with some default
        // colour.
        QCOMPARE(txt->palette().color(QPalette::Base), QColor(Qt::white));

        RespuestaColor web{};
        web.Elegido = RGB(10, 0, 255);
        e.Dialogos.Colores.push_back(web);
        Modo(e, zentipo::Modo::WebMosaico);
        Pulsar(e, "lblWebBackColor");
        // Red goes first and each component takes two digits: 10 gives 0A, 0 gives 00 and 255
        // gives FF.
        QCOMPARE(e.App->Estado().ColorFondoWeb, std::string("#0A00FF"));

        auto* paletaWeb = Control<QComboBox>(e, "cboPaletaWeb");
        paletaWeb->setCurrentIndex(1);
        emit paletaWeb->activated(1);
        // The box is disabled at start-up; choosing entry 1 of the list enables it.
        QVERIFY(Control(e, "txtPaletaWeb")->isEnabled());
    }

    void guardarElArte()
    {
        Entorno e;
        e.Ventana->GuardarAsciiArt();
        QVERIFY(e.Dialogos.TitulosArchivo.isEmpty()); // área vacía: ni diálogo

        // El espacio duro (código 160) se guarda como tal.
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("añ@\n#\u00A0"));
        const QString ruta = e.Carpeta.filePath(QStringLiteral("arte.txt"));
        // The path has to be queued before the action is triggered, because the save dialog takes
        // its answer from there.
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Ventana->Accion(QStringLiteral("Guardar"))->trigger();
        QCOMPARE(e.Dialogos.TitulosArchivo.last(), QStringLiteral("Guardar el AsciiArt..."));
        QCOMPARE(e.Dialogos.FiltrosArchivo.last(), QStringLiteral("*.txt"));
        QFile f(ruta);
        // Opened without the Text flag, so that the CR LF pairs reach the comparison untouched.
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is UTF-8: a heading with the font and size, then the area's text with each line
        // ended by CR LF, the last one included. The ñ is C3 B1 and the hard space C2 A0.
        // QPlainTextEdit's toPlainText returns that character as an ordinary space, so the
        // comparison would catch a save that went through it.
        QCOMPARE(f.readAll(), QByteArray("Ascii Art generado por Zentipo. Fuente: Lucida Console Tama\xC3\xB1o: 6\r\n"
                                         "a\xC3\xB1@\r\n#\xC2\xA0\r\n"));
        f.close();

        // Cancelar no escribe; una carpeta que no existe da un aviso con la ruta.
        e.Ventana->GuardarAsciiArt();
        const QString imposible = e.Carpeta.filePath(QStringLiteral("no/existe/arte.txt"));
        e.Dialogos.RutasGuardar.push_back(imposible);
        e.Ventana->GuardarAsciiArt();
        // A count of one also proves that neither the successful save nor the cancelled one showed
        // a message.
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QVERIFY(e.Dialogos.Mensajes[0].Texto.contains(imposible));
        QCOMPARE(e.Dialogos.Mensajes[0].Estilo, 16);
    }

    void cambioDeFuente()
    {
        Entorno e;
        DescripcionFuente misma;
        misma.Nombre = "Lucida Console";
        // A negative height is the size of the letter in pixels: at 96 dots per inch, 6 points are
        // 6 × 96 / 72 = 8, and the 18 points used further down are 24.
        misma.Alto = -8; // 6 puntos
        e.Dialogos.Fuentes.push_back(misma);
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("x"));
        e.Ventana->CambiarFuente();
        // Choosing the font already in use asks nothing, even with text in the area.
        QVERIFY(e.Dialogos.Mensajes.empty());

        // Otro tamaño con texto en el área: se pregunta; "Sí" convierte en
        // grises aunque el modo sea el de texto.
        e.Cargar(e.Escribir(ImagenDePrueba(120, 80), QStringLiteral("a.png")));
        Modo(e, zentipo::Modo::Texto);
        const int celdaAntes = e.App->Tabla().AnchoCelda;
        DescripcionFuente grande = misma;
        grande.Alto = -24; // 18 puntos
        e.Dialogos.Fuentes.push_back(grande);
        // Font and answer are both queued before the call, because CambiarFuente opens the font
        // dialog and the question one after the other before it returns.
        e.Dialogos.Respuestas.push_back(RespuestaSi);
        e.Ventana->CambiarFuente();
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QCOMPARE(e.Dialogos.Mensajes[0].Texto,
                 QStringLiteral("Se ha cambiado la fuente. Para un resultado óptimo es conveniente crear de nuevo el "
                                "AsciiArt\r\n¿Desea generarlo ahora?"));
        QCOMPARE(e.Dialogos.Mensajes[0].Estilo, 68);
        QVERIFY(e.App->Tabla().AnchoCelda > celdaAntes);
        // The slider is still at 51, but the cell is wider, so the width in characters has to be
        // worked out again before converting.
        QCOMPARE(e.App->Estado().AnchoCaracteres, CalcularAnchoPantalla(51, e.App->Tabla().AnchoCelda));
        QCOMPARE(e.App->Estado().ArteAscii, Grises(e));
    }

    void estadisticas()
    {
        Entorno e;
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("ab\na"));
        // The statistics window is modal and holds trigger() until it closes. The checks are
        // therefore scheduled beforehand and run inside the window's own event loop.
        QTimer::singleShot(0, [&]() {
            auto* ventana = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(ventana);
            QCOMPARE(ventana->objectName(), QStringLiteral("frmEstadisticas"));
            auto* lista = ventana->findChild<QTreeWidget*>(QStringLiteral("lsvEstadistica"));
            QStringList filas;
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                filas << lista->topLevelItem(i)->text(0) + QLatin1Char('=') + lista->topLevelItem(i)->text(1);
            // The area holds four characters, but the line break counts as CR and LF: a, b, CR,
            // LF, a make 5. The longest line gives 2 columns. Control codes are shown as ^ and the
            // letter 64 places above, so 10 is ^J and 13 is ^M, and the rows go from lower to
            // higher code.
            QCOMPARE(filas, (QStringList{QStringLiteral("Caracteres=5"), QStringLiteral("Lineas=2"),
                                         QStringLiteral("Columnas=2"), QStringLiteral("^J (Cod. 10)=1"),
                                         QStringLiteral("^M (Cod. 13)=1"), QStringLiteral("a (Cod. 97)=2"),
                                         QStringLiteral("b (Cod. 98)=1")}));
            // Closing it lets trigger() return; otherwise the test would wait here.
            ventana->close();
        });
        e.Ventana->Accion(QStringLiteral("mnuEstadisticas"))->trigger();
    }

    void fuentesFijas()
    {
        const QStringList fijas = ListarFuentesFijas();
        QVERIFY(fijas.contains(QStringLiteral("DejaVu Sans Mono")));
        QVERIFY(!fijas.contains(QStringLiteral("DejaVu Sans")));
        // La que pinta en lugar de la de arranque se puede elegir.
        QVERIFY(fijas.contains(QFontInfo(FuenteAscii(QStringLiteral("Lucida Console"), 6)).family()));
        // Cada una, con el mismo avance en las letras estrechas, las anchas
        // y las de Windows-1252 que el arte usa.
        for (const QString& f : fijas) {
            const QFontMetrics m(FuenteAscii(f, 12));
            // In a fixed-width font all advances equal that of the M. Checking narrow, wide and
            // accented characters rules out families that match on just some of them.
            for (QChar c : QStringLiteral("il.W@€ñ"))
                QVERIFY2(m.horizontalAdvance(c) == m.horizontalAdvance(QLatin1Char('M')), qPrintable(f));
        }

        Entorno e;
        e.Ventana->Accion(QStringLiteral("mnuFixedFonts"))->trigger();
        QWidget* ventana = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmFonts") && w->isVisible())
                ventana = w;
        QVERIFY(ventana);
        auto* lista = ventana->findChild<QTreeWidget*>(QStringLiteral("lvwFuentes"));
        QCOMPARE(ventana->findChild<QLabel*>(QStringLiteral("lblFontCount"))->text(),
                 QStringLiteral("Fuentes encontradas: ") + QString::number(lista->topLevelItemCount()));
        const auto encontradas = lista->findItems(QStringLiteral("DejaVu Sans Mono"), Qt::MatchExactly);
        QCOMPARE(encontradas.size(), 1);
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(QStringLiteral("arte"));
        // The double click is emitted as a signal, so the row need not be on screen to be hit.
        emit lista->itemDoubleClicked(encontradas[0], 0);
        QCOMPARE(e.App->Estado().NombreFuente, std::string("DejaVu Sans Mono"));
        // Picking from the list changes the family and leaves the size at 6 points.
        QCOMPARE(e.App->Estado().TamanoFuente, 6);
        QCOMPARE(e.Ventana->PanelEstado(QStringLiteral("Fuente"))->text(), QStringLiteral("Fuente: DejaVu Sans Mono"));
        QCOMPARE(Control<QPlainTextEdit>(e, "txtAscii")->font().family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(Control<QPlainTextEdit>(e, "txtAscii")->toPlainText(), QStringLiteral("arte")); // no convierte
        QVERIFY(e.Dialogos.Mensajes.empty());
        QVERIFY(ventana->isVisible()); // la ventana sigue abierta
        ventana->close();
    }

    // El diálogo de "Cambiar la fuente" ofrece solo las familias de ancho
    // fijo, se abre con la que pinta la de arranque y no acepta otra.
    void dialogoDeFuenteSoloDeAnchoFijo()
    {
        const QStringList fijas = ListarFuentesFijas();
        const QString sustituta = QFontInfo(FuenteAscii(QStringLiteral("Lucida Console"), 6)).family();
        DescripcionFuente inicial;
        inicial.Nombre = "Lucida Console";
        inicial.Alto = -8;
        QStringList vistas, escondidas, avisos;
        QString alAbrir;
        // PedirFuente blocks until its dialog closes, so everything done to the dialog is
        // scheduled first. The variables captured by reference are declared outside, as they are
        // compared after the call.
        QTimer::singleShot(0, [&]() {
            auto* dialogo = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            QListView* familias = nullptr;
            // Returns the row whose text is exactly the name, or an invalid index if there is
            // none: value(0) on an empty list gives a default one.
            const auto fila = [&](QListView* v, const char* nombre) {
                return v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, QString::fromUtf8(nombre), 1,
                                         Qt::MatchExactly).value(0);
            };
            // The dialog has several lists, for families, styles and sizes; the right one is
            // recognised by containing a known family.
            for (QListView* v : dialogo->findChildren<QListView*>())
                if (fila(v, "DejaVu Sans Mono").isValid())
                    familias = v;
            QVERIFY(familias);
            // Unwanted families are hidden in the view and stay in the model, so going through the
            // rows gives both groups.
            for (int i = 0; i < familias->model()->rowCount(); ++i)
                (familias->isRowHidden(i) ? escondidas : vistas) << familias->model()->index(i, 0).data().toString();
            // Read before touching the selection, since the next step changes the current font.
            alAbrir = dialogo->currentFont().family();
            // Una escondida elegida a la fuerza: un aviso, y el diálogo sigue.
            familias->setCurrentIndex(fila(familias, "DejaVu Sans"));
            // The warning box is modal too and holds accept() until it is closed. This second
            // timer has to be set before accept(), so that it fires while the box is open.
            QTimer::singleShot(0, [&]() {
                if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    avisos << caja->text();
                    caja->accept();
                }
            });
            dialogo->accept();
            QVERIFY(dialogo->isVisible());
            // A fixed-width family is accepted at last, which closes the dialog and lets
            // PedirFuente return.
            familias->setCurrentIndex(fila(familias, "DejaVu Sans Mono"));
            dialogo->accept();
        });
        ServicioDialogosQt dialogos;
        const DescripcionFuente elegida = dialogos.PedirFuente(nullptr, inicial);
        // The view has its own order, so the names are sorted without regard to case, the order
        // expected of ListarFuentesFijas.
        vistas.sort(Qt::CaseInsensitive);
        QCOMPARE(vistas, fijas);
        QVERIFY(escondidas.contains(QStringLiteral("DejaVu Sans")));
        QCOMPARE(alAbrir, sustituta);
        QCOMPARE(avisos, QStringList{QStringLiteral("DejaVu Sans no es de ancho fijo: el AsciiArt no saldría alineado.")});
        QCOMPARE(elegida.Nombre, std::string("DejaVu Sans Mono"));
    }

    // La vista previa enseña el arte que tiene el área aunque ArteAscii guarde
    // otro (el texto FIGlet tras una conversión o un AnimArt), no deja
    // escribir y se cierra sin gestor de ventanas: con Escape, con un clic
    // sobre el arte o con su botón.
    void vistaPreviaDelAreaYComoSeCierra()
    {
        Entorno e;
        e.Cargar(e.Escribir(ImagenDePrueba(120, 80), QStringLiteral("a.png")));
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
        auto* area = Control<QPlainTextEdit>(e, "txtAscii");
        Modo(e, zentipo::Modo::Texto);
        area->setPlainText(QStringLiteral(" _\n|_|")); // lo que escribe el panel FIGlet
        // Makes sure the area and the stored art differ; if they were equal, the test could not
        // tell which of them the preview shows.
        QVERIFY(QDesdeArte(e.App->Estado().ArteAscii) != area->toPlainText());

        // Each case brings its own way of closing, and the same checks run before all three. Keys
        // go to the text widget, while clicks go to its viewport, the part of a scrolling widget
        // that receives the mouse.
        struct Caso {
            const char* como;
            std::function<void(QWidget* vista, QPlainTextEdit* arte)> cerrar;
        };
        const Caso casos[] = {
            {"Escape", [](QWidget*, QPlainTextEdit* arte) { QTest::keyClick(arte, Qt::Key_Escape); }},
            {"clic en el arte",
             [](QWidget*, QPlainTextEdit* arte) { QTest::mouseClick(arte->viewport(), Qt::LeftButton, {}, QPoint(30, 30)); }},
            {"botón",
             [](QWidget* vista, QPlainTextEdit*) {
                 QTest::mouseClick(vista->findChild<QPushButton*>(QStringLiteral("cmdCerrar")), Qt::LeftButton);
             }},
        };
        for (const auto& c : casos) {
            e.Ventana->Accion(QStringLiteral("VistaPrevia"))->trigger();
            // A QPointer turns null by itself if closing the window deletes it, so the check after
            // closing can accept either a deleted window or a hidden one.
            QPointer<QWidget> vista = Abierta("frmPreview");
            QVERIFY2(vista, c.como);
            auto* arte = vista->findChild<QPlainTextEdit*>(QStringLiteral("txtAscii"));
            QCOMPARE(arte->toPlainText(), area->toPlainText());
            QVERIFY(arte->isReadOnly());
            // Typing and deleting are both tried, as being read-only must stop the two of them.
            QTest::keyClicks(arte, QStringLiteral("xy"));
            QTest::keyClick(arte, Qt::Key_Backspace);
            QCOMPARE(arte->toPlainText(), area->toPlainText());
            auto* boton = vista->findChild<QPushButton*>(QStringLiteral("cmdCerrar"));
            QVERIFY(boton && boton->isVisible());
            QCOMPARE(boton->text(), QStringLiteral("Cerrar (Esc)"));
            c.cerrar(vista, arte);
            QVERIFY2(!vista || !vista->isVisible(), c.como);
            // Deferred deletions wait for an event loop, which does not run between turns. Forcing
            // them here removes a window marked for deletion before the next one opens.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Soltar el botón sin haberlo pulsado sobre el arte no cierra: es el
        // final del clic que la abrió desde otra ventana.
        e.Ventana->Accion(QStringLiteral("VistaPrevia"))->trigger();
        QWidget* vista = Abierta("frmPreview");
        QTest::mouseRelease(vista->findChild<QPlainTextEdit*>(QStringLiteral("txtAscii"))->viewport(), Qt::LeftButton);
        QVERIFY(vista->isVisible());
        vista->close();
    }

    void fuentesFijasSobreSuVentanaYConEscape()
    {
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        // En medio de la pantalla y saliéndose por la esquina de abajo a la izquierda.
        for (const QRect& r : {QRect(zona.center() - QPoint(300, 250), QSize(600, 500)),
                               QRect(zona.left() - 300, zona.bottom() - 150, 600, 500)}) {
            QWidget padre;
            padre.setGeometry(r);
            padre.show();
            QPointer<frmFonts> v = new frmFonts(&padre);
            v->show();
            // The window must be whole on the screen, frame included, even when its parent is not.
            QVERIFY(zona.contains(v->frameGeometry()));
            // Centring is required just when the parent fits, because otherwise the window has to
            // be moved to stay visible. The two pixels of margin absorb the rounding of the
            // centres.
            if (zona.contains(r))
                QVERIFY((v->frameGeometry().center() - r.center()).manhattanLength() <= 2);
            // Escape is sent to the list, so it has to close the window from there and not just
            // from the window itself.
            QTest::keyClick(v->findChild<QTreeWidget*>(QStringLiteral("lvwFuentes")), Qt::Key_Escape);
            QVERIFY(!v || !v->isVisible());
        }
    }
};

QTEST_MAIN(PruebaAsciiVentanas)
#include "tst_AsciiVentanas.moc"
