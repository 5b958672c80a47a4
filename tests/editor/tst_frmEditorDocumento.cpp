// El editor como documento: guardar y abrir, la pregunta al cerrar, el
// portapapeles, el tamaño del lienzo con sus barras, la ampliación, los
// colores, el texto con el teclado y la exportación.

#include "Entorno.hpp"
#include "core/DibujoLienzoQt.hpp"
#include "editor/AnsiEditor.hpp"
#include "editor/frmEditor.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace zentipo;
using pruebas::ServicioDialogosGuion;

namespace {

const QString Fuente = QStringLiteral("DejaVu Sans Mono");

template <class T>
T* Hijo(QObject& ventana, const char* nombre)
{
    T* c = ventana.findChild<T*>(QString::fromUtf8(nombre));
    if (!c)
        qFatal("falta el control %s", nombre);
    return c;
}

void Elegir(frmEditor& v, const char* clave)
{
    Hijo<QAction>(v, clave)->trigger();
}

// Un trazo de una celda con la herramienta libre, como lo hace el ratón.
void Trazo(frmEditor& v, int c, int r, const char* caracter = "x")
{
    Elegir(v, "Libre");
    v.Herramientas().CaracterActual = caracter;
    const QPoint p(8 * (c - 1) + 4, 12 * (r - 1) + 6);
    QTest::mouseClick(v.Lienzo(), Qt::LeftButton, {}, p);
}

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Las filas r1..r2 entre las columnas c1 y c2.
QStringList Trozo(frmEditor& v, int c1, int c2, int r1, int r2)
{
    QStringList filas;
    for (int r = r1; r <= r2; ++r) {
        std::string f;
        for (int c = c1; c <= c2; ++c)
            f += v.Rejilla().Contenido(c, r);
        filas << QString::fromLatin1(f.c_str());
    }
    return filas;
}

struct Editor {
    ServicioDialogosGuion dialogos;
    std::unique_ptr<frmEditor> v = std::make_unique<frmEditor>(Fuente, nullptr, &dialogos);
    Editor() { v->show(); }
};

} // namespace

class PruebaDocumento : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;
    QString Ruta(const char* nombre) const { return carpeta_.filePath(QString::fromUtf8(nombre)); }

private slots:
    // Cada código del 32 al 255, y un lienzo de otro tamaño, vuelven igual;
    // el archivo es texto UTF-8 con CR LF y el título sigue al documento.
    void guardarYAbrirDevuelvenLoMismo()
    {
        struct Caso {
            const char* archivo;
            int columnas, filas;
        } casos[] = {{"codigos.txt", 100, 75}, {"ancho.txt", 230, 4}, {"diminuto.txt", 1, 1}};
        for (const auto& k : casos) {
            Editor e;
            frmEditor& v = *e.v;
            v.CambiarTamano(k.columnas, k.filas);
            for (int codigo = 32; codigo <= 255; ++codigo)
                v.Rejilla().PintarCaracter(1 + (codigo - 32) % k.columnas, 1 + (codigo - 32) / k.columnas % k.filas,
                                           std::string(1, static_cast<char>(codigo)));
            Trazo(v, 1, 1, "\xF1");
            QCOMPARE(v.windowTitle(), QStringLiteral("*Sin título - Editor Ascii"));
            e.dialogos.RutasGuardar = {Ruta(k.archivo)};
            QVERIFY(v.Guardar());
            QCOMPARE(v.windowTitle(), QString::fromUtf8(k.archivo) + QStringLiteral(" - Editor Ascii"));
            const QByteArray bytes = Leer(Ruta(k.archivo));
            QVERIFY(bytes.startsWith("\xC3\xB1"));
            QVERIFY(bytes.endsWith("\r\n"));
            QCOMPARE(bytes.count("\r\n"), k.filas);

            Editor otro;
            QVERIFY(otro.v->AbrirArchivo(Ruta(k.archivo)));
            QCOMPARE(otro.v->Rejilla().UltimaColumna(), k.columnas);
            QCOMPARE(otro.v->Rejilla().UltimaFila(), k.filas);
            QCOMPARE(otro.v->Rejilla().TextoVisible(), v.Rejilla().TextoVisible());
            QVERIFY(!otro.v->Modificado());
            QCOMPARE(otro.v->windowTitle(), QString::fromUtf8(k.archivo) + QStringLiteral(" - Editor Ascii"));
        }
    }

    // El texto no guarda colores: se dice antes, y el arte ANSI sí los guarda.
    void losColoresSeAvisanYElAnsiLosGuarda()
    {
        Editor e;
        frmEditor& v = *e.v;
        v.Herramientas().Colores = {Paleta16()[1], Paleta16()[4]};
        Trazo(v, 2, 1, "@");
        e.dialogos.Respuestas = {RespuestaNo};
        QVERIFY(!v.GuardarEn(Ruta("colores.txt")));
        QVERIFY(!QFile::exists(Ruta("colores.txt")));
        QCOMPARE(e.dialogos.Mensajes.size(), std::size_t{1});
        QVERIFY(e.dialogos.Mensajes[0].Texto.contains(QStringLiteral("no los guarda")));
        QVERIFY(v.GuardarEn(Ruta("colores.ans")));
        QCOMPARE(e.dialogos.Mensajes.size(), std::size_t{1});
        Editor otro;
        QVERIFY(otro.v->AbrirArchivo(Ruta("colores.ans")));
        QCOMPARE(otro.v->Rejilla().CeldaEn(2, 1), (CeldaRejilla{'@', false, {Paleta16()[1], Paleta16()[4]}}));
    }

    void cerrarConCambiosPregunta()
    {
        struct Caso {
            const char* respuesta;
            int codigo;
            bool cierra, guarda;
        } casos[] = {
            {"Guardar", RespuestaSi, true, true},
            {"Descartar", RespuestaNo, true, false},
            {"Cancelar", RespuestaCancelar, false, false},
        };
        for (const auto& k : casos) {
            const QString ruta = Ruta("cerrar.txt");
            QFile::remove(ruta);
            Editor e;
            frmEditor& v = *e.v;
            // Sin cambios no se pregunta nada.
            QVERIFY(v.close());
            QVERIFY(e.dialogos.Mensajes.empty());
            v.show();
            Trazo(v, 3, 3);
            e.dialogos.Respuestas = {k.codigo};
            e.dialogos.RutasGuardar = {ruta};
            v.close();
            QCOMPARE(e.dialogos.Mensajes.size(), std::size_t{1});
            QCOMPARE(e.dialogos.Mensajes[0].Estilo, Estilo::PreguntaGuardar);
            QVERIFY2(v.isVisible() != k.cierra, k.respuesta);
            QVERIFY2(QFile::exists(ruta) == k.guarda, k.respuesta);
            QCOMPARE(v.Modificado(), !k.guarda);
        }
        // Guardar sin elegir archivo tampoco cierra.
        Editor e;
        Trazo(*e.v, 3, 3);
        e.dialogos.Respuestas = {RespuestaSi};
        e.v->close();
        QVERIFY(e.v->isVisible());
    }

    // Cerrar la ventana principal se llevaría el editor: se pregunta antes y
    // Cancelar deja las dos abiertas.
    void laVentanaPrincipalNoSeLlevaLosCambios()
    {
        pruebas::Entorno e;
        e.Ventana->show();
        e.Ventana->Accion(QStringLiteral("mnuEditor"))->trigger();
        auto* editor = e.Ventana->findChild<frmEditor*>();
        QVERIFY(editor && !editor->Modificado());
        Trazo(*editor, 4, 4);
        e.Dialogos.Respuestas = {RespuestaCancelar};
        QVERIFY(!e.Ventana->close());
        QVERIFY(e.Ventana->isVisible() && editor->isVisible());
        QCOMPARE(e.Dialogos.Mensajes.back().Estilo, Estilo::PreguntaGuardar);
    }

    void copiarYPegarConElPortapapeles()
    {
        Editor e;
        frmEditor& v = *e.v;
        v.CargarTexto("ab\r\ncd");
        v.Rejilla().PintarCaracter(2, 2, "d", {Paleta16()[2], ColorPorDefecto});
        v.Herramientas().Seleccionar({1, 1, 2, 2});
        Elegir(v, "mnuCopiar");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab\ncd"));
        // Lo copiado vuelve con sus colores donde está la selección.
        v.Herramientas().Seleccionar({10, 5, 10, 5});
        Elegir(v, "mnuPegar");
        QCOMPARE(Trozo(v, 10, 11, 5, 6), (QStringList{"ab", "cd"}));
        QCOMPARE(v.Rejilla().CeldaEn(11, 6).colores.tinta, Paleta16()[2]);
        QCOMPARE(v.Herramientas().Seleccion(), (ZonaCeldas{10, 5, 11, 6}));
        QCOMPARE(v.Herramientas().Herramienta, std::string(HerramientaSeleccion));
        // Un texto de otro programa, con sus acentos, entra como caracteres.
        QApplication::clipboard()->setText(QStringLiteral("\u00f1o\r\nxyz\n"));
        v.Herramientas().Seleccionar({20, 1, 20, 1});
        Elegir(v, "mnuPegar");
        QCOMPARE(Trozo(v, 20, 22, 1, 2), (QStringList{QString::fromLatin1("\xF1o "), "xyz"}));
        // Cortar deja el hueco y el texto en el portapapeles; se deshace de una vez.
        v.Herramientas().Seleccionar({20, 1, 22, 2});
        Elegir(v, "mnuCortar");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\u00f1o \nxyz"));
        QCOMPARE(Trozo(v, 20, 22, 1, 2), (QStringList{"   ", "   "}));
        Elegir(v, "mnuDeshacer");
        QCOMPARE(Trozo(v, 20, 22, 1, 1), (QStringList{QString::fromLatin1("\xF1o ")}));
        Elegir(v, "mnuEliminar");
        QCOMPARE(Trozo(v, 20, 22, 2, 2), (QStringList{"   "}));
        Elegir(v, "mnuQuitarSeleccion");
        QVERIFY(v.Herramientas().Seleccion().Vacia());
    }

    void laSeleccionSeMueveConElRaton()
    {
        Editor e;
        frmEditor& v = *e.v;
        v.CargarTexto("ab\r\ncd");
        Elegir(v, "Seleccion");
        QTest::mousePress(v.Lienzo(), Qt::LeftButton, {}, QPoint(4, 6));
        QMouseEvent mover(QEvent::MouseMove, QPointF(12, 18), v.Lienzo()->mapToGlobal(QPointF(12, 18)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v.Lienzo(), &mover);
        QTest::mouseRelease(v.Lienzo(), Qt::LeftButton, {}, QPoint(12, 18));
        QCOMPARE(v.Herramientas().Seleccion(), (ZonaCeldas{1, 1, 2, 2}));
        QTest::mousePress(v.Lienzo(), Qt::LeftButton, {}, QPoint(4, 6));
        QMouseEvent llevar(QEvent::MouseMove, QPointF(28, 30), v.Lienzo()->mapToGlobal(QPointF(28, 30)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v.Lienzo(), &llevar);
        // Mientras se arrastra se ve en su sitio nuevo y la rejilla no cambia.
        QVERIFY(v.Lienzo()->Imagen() != QImage());
        QCOMPARE(v.Rejilla().Contenido(1, 1), std::string("a"));
        QTest::mouseRelease(v.Lienzo(), Qt::LeftButton, {}, QPoint(28, 30));
        QCOMPARE(Trozo(v, 1, 5, 1, 4), (QStringList{"     ", "     ", "   ab", "   cd"}));
        QCOMPARE(v.Herramientas().Seleccion(), (ZonaCeldas{4, 3, 5, 4}));
        Elegir(v, "mnuReflejarH");
        QCOMPARE(Trozo(v, 4, 5, 3, 4), (QStringList{"da", "bc"}));
        Elegir(v, "mnuReflejarH");
        QCOMPARE(Trozo(v, 4, 5, 3, 4), (QStringList{"ab", "cd"}));
        QCOMPARE(Hijo<QAction>(v, "mnuDeshacer")->text(), QStringLiteral("&Deshacer reflejo"));
    }

    // Ampliado, el lienzo se vuelve a pintar a su tamaño: las líneas siguen
    // de un píxel, no del doble como en un mapa de bits escalado.
    void ampliarRedibujaSinEscalar()
    {
        Editor e;
        frmEditor& v = *e.v;
        Trazo(v, 2, 1, "#");
        const QImage antes = v.Lienzo()->Imagen();
        Elegir(v, "mnuAcercar");
        Elegir(v, "mnuAcercar");
        QCOMPARE(v.Zoom(), 2.0);
        QCOMPARE(v.Lienzo()->size(), QSize(1600, 1800));
        QCOMPARE(Hijo<QLabel>(v, "PanelZoom")->text(), QStringLiteral("200 %"));
        const QImage ampliada = v.Lienzo()->grab(QRect(0, 0, 64, 48)).toImage();
        QCOMPARE(ampliada.pixel(16, 5), qRgb(0xE0, 0xE0, 0xE0));
        QCOMPARE(ampliada.pixel(17, 5), qRgb(255, 255, 255));
        QCOMPARE(ampliada.pixel(5, 24), qRgb(0xE0, 0xE0, 0xE0));
        QCOMPARE(ampliada.pixel(5, 25), qRgb(255, 255, 255));
        // El ratón cuenta en celdas: el mismo clic ampliado cae en la misma celda.
        Elegir(v, "Libre");
        QTest::mouseClick(v.Lienzo(), Qt::LeftButton, {}, QPoint(2 * (8 * 4 + 4), 2 * (12 * 2 + 6)));
        QCOMPARE(v.Rejilla().Contenido(5, 3), std::string("#"));
        // Ctrl y la rueda sobre el lienzo también amplían; Ctrl+0 vuelve.
        const QWidget* visor = Hijo<QWidget>(v, "Picture1");
        const QPointF sobre = v.Lienzo()->mapFrom(visor, visor->rect().center());
        QWheelEvent rueda(sobre, v.Lienzo()->mapToGlobal(sobre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v.Lienzo(), &rueda);
        QCOMPARE(v.Zoom(), 3.0);
        Elegir(v, "mnuTamanoReal");
        QCOMPARE(v.Zoom(), 1.0);
        v.Rejilla().PintarCaracter(5, 3, " ");
        QCOMPARE(v.Lienzo()->Imagen(), antes);
    }

    // El diálogo pide columnas y filas; las barras siguen al tamaño y, al
    // volver al de siempre, vuelven a las suyas.
    void tamanoDelLienzoYSusBarras()
    {
        Editor e;
        frmEditor& v = *e.v;
        v.resize(900, 600);
        v.CargarTexto("abc");
        QTimer::singleShot(0, this, []() {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d && d->objectName() == QStringLiteral("dlgTamanoLienzo"));
            Hijo<QSpinBox>(*d, "spnColumnas")->setValue(300);
            Hijo<QSpinBox>(*d, "spnFilas")->setValue(10);
            d->accept();
        });
        Elegir(v, "mnuTamanoLienzo");
        QCOMPARE(v.Rejilla().UltimaColumna(), 300);
        QCOMPARE(v.Rejilla().UltimaFila(), 10);
        QCOMPARE(v.Rejilla().Contenido(3, 1), std::string("c"));
        QCOMPARE(v.Lienzo()->size(), QSize(2400, 120));
        QCOMPARE(Hijo<QLabel>(v, "PanelTamano")->text(), QStringLiteral("300 × 10"));
        auto* h = Hijo<QScrollBar>(v, "HScroll1");
        auto* vb = Hijo<QScrollBar>(v, "VScroll1");
        const QWidget* visor = Hijo<QWidget>(v, "Picture1");
        QCOMPARE(h->maximum(), 2400 - visor->width());
        QCOMPARE(vb->maximum(), 0);
        h->setValue(h->maximum());
        QCOMPARE(v.Lienzo()->x() + v.Lienzo()->width(), visor->width());
        Elegir(v, "mnuDeshacer");
        QCOMPARE(v.Rejilla().UltimaColumna(), 100);
        QCOMPARE(h->maximum(), 100);
        QCOMPARE(vb->maximum(), 200);
        QCOMPARE(v.Lienzo()->size(), QSize(800, 900));
    }

    void textoConElTeclado()
    {
        Editor e;
        frmEditor& v = *e.v;
        Elegir(v, "Texto");
        QTest::mouseClick(v.Lienzo(), Qt::LeftButton, {}, QPoint(8 * 4 + 4, 12 * 1 + 6));
        QTest::keyClicks(v.Lienzo(), QStringLiteral("Hola"));
        QTest::keyClick(v.Lienzo(), Qt::Key_Return);
        for (const QChar c : QStringLiteral("a\u00f1oz")) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(v.Lienzo(), &tecla);
        }
        QTest::keyClick(v.Lienzo(), Qt::Key_Backspace);
        QCOMPARE(Trozo(v, 5, 8, 2, 3), (QStringList{"Hola", QString::fromLatin1("a\xF1o ")}));
        QCOMPARE(v.Herramientas().Cursor(), (std::optional<Celda>{{8, 3}}));
        // Las teclas de escribir no disparan los atajos mientras hay cursor.
        QTest::keyClick(v.Lienzo(), Qt::Key_Escape);
        QVERIFY(!v.Herramientas().Cursor());
        Elegir(v, "mnuDeshacer");
        QCOMPARE(Trozo(v, 5, 8, 2, 3), (QStringList{"    ", "    "}));
    }

    // Lo tecleado entra por su carácter, llegue en la tecla (una letra del
    // teclado) o del método de entrada (una tecla muerta, la de componer):
    // la página de códigos del arte da su código a "ñ", "ú" o "€"; lo que
    // no tiene código no se escribe y la barra de estado lo dice.
    void textoConLetrasDeFueraDelAscii()
    {
        struct Caso {
            const char* como;
            bool metodoEntrada;
        } casos[] = {{"teclas", false}, {"método de entrada", true}};
        for (const auto& k : casos) {
            Editor e;
            frmEditor& v = *e.v;
            Elegir(v, "Texto");
            QVERIFY(!v.Lienzo()->testAttribute(Qt::WA_InputMethodEnabled));
            QTest::mouseClick(v.Lienzo(), Qt::LeftButton, {}, QPoint(4, 6));
            // Con el cursor puesto, el lienzo acepta el método de entrada.
            QVERIFY(v.Lienzo()->testAttribute(Qt::WA_InputMethodEnabled));
            QVERIFY(v.Lienzo()->inputMethodQuery(Qt::ImEnabled).toBool());
            for (const QChar c : QStringLiteral("Hola \u00f1and\u00fa \u20ac\u2603!")) {
                if (k.metodoEntrada && c.unicode() >= 0x80) {
                    QInputMethodEvent compuesto;
                    compuesto.setCommitString(QString(c));
                    QApplication::sendEvent(v.Lienzo(), &compuesto);
                } else {
                    QTest::sendKeyEvent(QTest::Click, v.Lienzo(), Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
            }
            QCOMPARE(Trozo(v, 1, 14, 1, 1), QStringList{QString::fromLatin1("Hola \xF1" "and\xFA \x80! ")});
            QCOMPARE(Hijo<QLabel>(v, "PanelAviso")->text(),
                     QStringLiteral("«\u2603» no está en la página de códigos del arte (Windows-1252): no se escribe."));
            // Supr, que llega con el carácter de control 127, no es una letra: no escribe nada.
            QTest::sendKeyEvent(QTest::Click, v.Lienzo(), Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
            QCOMPARE(v.Rejilla().Contenido(14, 1), std::string(" "));
            QTest::keyClick(v.Lienzo(), Qt::Key_Escape);
            QVERIFY(!v.Lienzo()->testAttribute(Qt::WA_InputMethodEnabled));
            // Lo escrito seguido se deshace de una vez.
            Elegir(v, "mnuDeshacer");
            QCOMPARE(Trozo(v, 1, 4, 1, 1), QStringList{QStringLiteral("    ")});
        }
    }

    // «zentipo editor ARCHIVO» abre el archivo como el documento: su nombre
    // en el título, Guardar escribe en él y abrirlo no es un paso que se
    // deshaga. Lo mismo con arte ANSI, con sus colores.
    void laOrdenAbreElArchivoComoDocumento()
    {
        struct Caso {
            const char* archivo;
            QByteArray contenido;
            QByteArray guardado; // tras pintar una "x" en la celda (1, 1)
        } casos[] = {
            {"arte.txt", "ab\r\ncd\r\n", "xb\r\ncd\r\n"},
            {"lf.txt", "ab\ncd\n", "xb\r\ncd\r\n"},
            {"color.ans", "\x1b[31mab\x1b[0m\r\ncd\r\n", {}},
        };
        for (const auto& k : casos) {
            const QString ruta = Ruta(k.archivo);
            {
                QFile f(ruta);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(k.contenido);
            }
            QString titulo, rutaDocumento;
            bool deshacer = true, modificado = true;
            std::string celdas;
            bool conColor = false;
            QTimer::singleShot(0, [&]() {
                frmEditor* v = nullptr;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<frmEditor*>(w); f && f->isVisible())
                        v = f;
                if (!v) {
                    QApplication::exit(1);
                    return;
                }
                titulo = v->windowTitle();
                rutaDocumento = v->RutaDocumento();
                deshacer = v->Historial().PuedeDeshacer();
                modificado = v->Modificado();
                celdas = v->Rejilla().Contenido(1, 1) + v->Rejilla().Contenido(2, 2);
                conColor = v->Rejilla().CeldaEn(1, 1).colores.tinta != ColorPorDefecto;
                // Deshacer todo deja lo abierto.
                Elegir(*v, "mnuDeshacer");
                celdas += v->Rejilla().Contenido(1, 1);
                // Guardar sin ruta abriría el diálogo de verdad.
                if (!k.guardado.isEmpty() && rutaDocumento == ruta) {
                    Trazo(*v, 1, 1);
                    QAction* guardar = Hijo<QAction>(*v, "mnuGuardar");
                    if (guardar->shortcut() == QKeySequence(QKeySequence::Save))
                        guardar->trigger();
                }
                // Sin cerrar: cerrar con cambios preguntaría con una ventana de verdad.
                QApplication::exit(0);
            });
            QCOMPARE(EjecutarEditor(Fuente, ruta, Leer(ruta)), 0);
            QCOMPARE(titulo, QStringLiteral("%1 - Editor Ascii").arg(QString::fromUtf8(k.archivo)));
            QCOMPARE(rutaDocumento, ruta);
            QVERIFY(!deshacer);
            QVERIFY(!modificado);
            QCOMPARE(celdas, std::string("ada"));
            QCOMPARE(conColor, QByteArray(k.archivo).endsWith(".ans"));
            if (!k.guardado.isEmpty())
                QCOMPARE(Leer(ruta), k.guardado);
        }
    }

    // Un arte ANSI de la escena abierto con Archivo → Abrir: sus bytes son
    // glifos de la página 437 (█ y no Û) con los colores de la VGA. Así se
    // ve en el lienzo, en la lista de caracteres, en la paleta y en lo
    // exportado; lo tecleado entra en esa página; se guarda con sus bytes y
    // su registro, y un documento nuevo vuelve a Windows-1252.
    void elArteAnsiSeAbreConSusBloques()
    {
        std::string sauce(128, '\0');
        sauce.replace(0, 7, "SAUCE00");
        sauce.replace(7, 7, "Bloques");
        sauce[94] = 1;
        sauce[95] = 1;
        sauce[96] = 12;
        {
            QFile f(Ruta("bloques.ans"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString("\x1B[0;1;31;44m\xDB\xDB\xDC\xDF\x1B[0m \x01\x1A" + sauce));
        }
        Editor e;
        frmEditor& v = *e.v;
        e.dialogos.RutasAbrir = {Ruta("bloques.ans")};
        Elegir(v, "mnuAbrir");
        QCOMPARE(v.RutaDocumento(), Ruta("bloques.ans"));
        QCOMPARE(v.Capas().Pagina(), PaginaCodigos::Cp437);
        QCOMPARE(v.Rejilla().UltimaColumna(), 12);
        QCOMPARE(v.Rejilla().UltimaFila(), 1);
        const auto& vga = PaletaVga();
        QCOMPARE(v.Capas().CaracterVisto(v.Rejilla().CeldaEn(1, 1)), U'\u2588');
        QCOMPARE(v.Rejilla().CeldaEn(1, 1).colores, (ColoresCelda{vga[9], vga[4]}));
        QCOMPARE(v.Capas().CaracterVisto(v.Rejilla().CeldaEn(6, 1)), U'\u263A');
        QCOMPARE(v.Rejilla().CeldaEn(12, 1).colores, (ColoresCelda{vga[7], vga[0]}));
        // El bloque llena su celda de tinta; una Û dejaría ver el fondo.
        auto Tinta = [](const QImage& imagen, QRect celda, QRgb tinta) {
            int n = 0;
            for (int y = celda.top(); y <= celda.bottom(); ++y)
                for (int x = celda.left(); x <= celda.right(); ++x)
                    n += imagen.pixel(x, y) == tinta;
            return n * 100 / (celda.width() * celda.height());
        };
        const QRgb rojo = qRgb(0xFF, 0x55, 0x55);
        QVERIFY(Tinta(v.Lienzo()->Imagen(), QRect(1, 1, 6, 10), rojo) >= 90);
        auto* lista = Hijo<QListWidget>(v, "lstCaracteres");
        QCOMPARE(lista->item(0xDB - 32)->text(), QStringLiteral("\u2588"));
        QCOMPARE(lista->item(0xB0 - 32)->text(), QStringLiteral("\u2591"));
        Hijo<QToolButton>(v, "Paleta3")->click();
        QCOMPARE(v.Herramientas().Colores.tinta, vga[3]);

        Elegir(v, "Texto");
        QTest::mouseClick(v.Lienzo(), Qt::LeftButton, {}, QPoint(8 * 8 + 4, 6));
        for (const QChar c : QStringLiteral("\u2580\u00e9\u20ac"))
            QTest::sendKeyEvent(QTest::Click, v.Lienzo(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(v.Rejilla().Contenido(9, 1), std::string("\xDF"));
        QCOMPARE(v.Rejilla().Contenido(10, 1), std::string("\x82"));
        QCOMPARE(Hijo<QLabel>(v, "PanelAviso")->text(),
                 QStringLiteral("«\u20ac» no está en la página de códigos del arte ANSI (437): no se escribe."));
        QTest::keyClick(v.Lienzo(), Qt::Key_Escape);

        for (const char* nombre : {"bloques.png", "bloques.svg", "bloques.html"}) {
            e.dialogos.RutasGuardar = {Ruta(nombre)};
            Elegir(v, "mnuExportar");
            QVERIFY2(QFile::exists(Ruta(nombre)), nombre);
        }
        const OpcionesDibujoLienzo medida = MedirFuenteDibujo(Fuente, 10, Negro, Blanco);
        QVERIFY(Tinta(QImage(Ruta("bloques.png")).convertToFormat(QImage::Format_RGB32),
                      QRect(1, 1, medida.AnchoCelda - 2, medida.AltoCelda - 2), rojo) >= 90);
        for (const char* nombre : {"bloques.svg", "bloques.html"}) {
            const QString t = QString::fromUtf8(Leer(Ruta(nombre)));
            QVERIFY2(t.contains(QStringLiteral("\u2588\u2588\u2584\u2580")) || t.contains(QStringLiteral("&#9608;")),
                     nombre);
            QVERIFY2(!t.contains(QStringLiteral("\u00db")) && !t.contains(QStringLiteral("&#219;")), nombre);
        }

        e.dialogos.RutasGuardar = {Ruta("guardado.ans")};
        QVERIFY(v.GuardarComo());
        const QByteArray guardado = Leer(Ruta("guardado.ans"));
        QVERIFY(guardado.startsWith("\x1B[0;1;31;44m\xDB\xDB\xDC\xDF"));
        QVERIFY(guardado.contains("SAUCE00Bloques"));
        Editor otro;
        QVERIFY(otro.v->AbrirArchivo(Ruta("guardado.ans")));
        for (int c = 1; c <= 12; ++c) {
            // Lo tecleado sin fondo propio se guarda con el blanco que se ve.
            CeldaRejilla k = v.Rejilla().CeldaEn(c, 1);
            if (k.colores.fondo == ColorPorDefecto)
                k.colores.fondo = BlancoEditor;
            QCOMPARE(otro.v->Rejilla().CeldaEn(c, 1), k);
        }

        Elegir(v, "mnuNuevo");
        QCOMPARE(v.Capas().Pagina(), PaginaCodigos::Win1252);
        QCOMPARE(lista->item(0xDB - 32)->text(), QStringLiteral("\u00db"));
    }

    void buscarYRecientes()
    {
        Editor e;
        frmEditor& v = *e.v;
        auto* buscar = Hijo<QLineEdit>(v, "txtBuscarCaracter");
        auto* lista = Hijo<QListWidget>(v, "lstCaracteres");
        auto Vistos = [&]() {
            QString s;
            for (int i = 0; i < lista->count(); ++i)
                if (!lista->item(i)->isHidden())
                    s += lista->item(i)->text();
            return s;
        };
        buscar->setText(QStringLiteral("e"));
        QCOMPARE(Vistos(), QStringLiteral("Ee\u00c8\u00c9\u00ca\u00cb\u00e8\u00e9\u00ea\u00eb"));
        QVERIFY(lista->isEnabled());
        buscar->setText(QStringLiteral("16"));
        QCOMPARE(Vistos(), QString::fromLatin1("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9"));
        buscar->setText(QStringLiteral("126"));
        QTest::keyClick(buscar, Qt::Key_Return);
        QCOMPARE(v.Herramientas().CaracterActual, std::string("~"));
        buscar->setText(QStringLiteral("#"));
        QTest::keyClick(buscar, Qt::Key_Return);
        QCOMPARE(Hijo<QToolButton>(v, "Reciente0")->text(), QStringLiteral("#"));
        QCOMPARE(Hijo<QToolButton>(v, "Reciente1")->text(), QStringLiteral("~"));
        QTest::mouseClick(Hijo<QToolButton>(v, "Reciente1"), Qt::LeftButton);
        QCOMPARE(v.Herramientas().CaracterActual, std::string("~"));
        QCOMPARE(Hijo<QToolButton>(v, "Reciente0")->text(), QStringLiteral("~"));
    }

    void coloresDeLaPaletaYDelDialogo()
    {
        Editor e;
        frmEditor& v = *e.v;
        QTest::mouseClick(Hijo<QToolButton>(v, "Paleta1"), Qt::LeftButton);
        emit Hijo<QToolButton>(v, "Paleta4")->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(v.Herramientas().Colores, (ColoresCelda{Paleta16()[1], Paleta16()[4]}));
        Trazo(v, 3, 2, "#");
        QCOMPARE(v.Rejilla().CeldaEn(3, 2).colores, (ColoresCelda{Paleta16()[1], Paleta16()[4]}));
        // El fondo se ve en el lienzo.
        QCOMPARE(v.Lienzo()->Imagen().pixel(8 * 2 + 1, 12 + 1), qRgb(0, 0, 238));
        e.dialogos.Colores = {RespuestaColor{RGB(10, 20, 30), {}}};
        QTest::mouseClick(Hijo<QToolButton>(v, "cmdTinta"), Qt::LeftButton);
        QCOMPARE(v.Herramientas().Colores.tinta, RGB(10, 20, 30));
        QTest::mouseClick(Hijo<QToolButton>(v, "cmdSinColor"), Qt::LeftButton);
        QVERIFY(v.Herramientas().Colores.PorDefecto());
    }

    // Dos capas: se pinta en la activa, la casilla la esconde, lo guardado es
    // lo que se ve y fusionar se deshace.
    void capasConSuListaYSusBotones()
    {
        Editor e;
        frmEditor& v = *e.v;
        v.CargarTexto("abc");
        auto* lista = Hijo<QListWidget>(v, "lstCapas");
        QCOMPARE(lista->count(), 1);
        QVERIFY(!Hijo<QAction>(v, "mnuFusionarCapa")->isEnabled());
        QTest::mouseClick(Hijo<QToolButton>(v, "cmdNuevaCapa"), Qt::LeftButton);
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("Capa 1"));
        QCOMPARE(lista->currentRow(), 0);
        Trazo(v, 2, 1, "#");
        QCOMPARE(v.Capas().Capa(0).Contenido(2, 1), std::string("b"));
        QCOMPARE(v.Capas().CeldaEn(2, 1).caracter, '#');
        const QImage conLaDeArriba = v.Lienzo()->Imagen();
        lista->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(v.Capas().CeldaEn(2, 1).caracter, 'b');
        QVERIFY(v.Lienzo()->Imagen() != conLaDeArriba);
        lista->item(0)->setCheckState(Qt::Checked);
        // La de abajo, elegida en la lista, es donde pinta el lápiz.
        lista->setCurrentRow(1);
        Trazo(v, 3, 1, "%");
        QCOMPARE(v.Capas().Capa(0).Contenido(3, 1), std::string("%"));
        QVERIFY(v.GuardarEn(Ruta("capas.txt")));
        QVERIFY(Leer(Ruta("capas.txt")).startsWith("a#%"));
        lista->setCurrentRow(0);
        QTest::mouseClick(Hijo<QToolButton>(v, "cmdFusionarCapa"), Qt::LeftButton);
        QCOMPARE(lista->count(), 1);
        QCOMPARE(v.Rejilla().Contenido(2, 1), std::string("#"));
        Elegir(v, "mnuDeshacer");
        QCOMPARE(lista->count(), 2);
        QCOMPARE(v.Capas().Capa(0).Contenido(2, 1), std::string("b"));
        QTest::mouseClick(Hijo<QToolButton>(v, "cmdQuitarCapa"), Qt::LeftButton);
        QCOMPARE(lista->count(), 1);
        QCOMPARE(v.Rejilla().Contenido(2, 1), std::string("b"));
    }

    // Lo que se ve, con sus colores, por los escritores del programa: la
    // terminación elige el formato.
    void exportarComoImagenSvgHtmlYAnsi()
    {
        Editor e;
        frmEditor& v = *e.v;
        v.CambiarTamano(10, 3);
        v.Herramientas().Colores = {ColorPorDefecto, Paleta16()[9]};
        Trazo(v, 1, 1, " ");
        v.Herramientas().Colores = {Paleta16()[4], ColorPorDefecto};
        Trazo(v, 3, 2, "Z");
        for (const char* nombre : {"arte.png", "arte.svg", "arte.html", "arte.ans"}) {
            e.dialogos.RutasGuardar = {Ruta(nombre)};
            Elegir(v, "mnuExportar");
            QVERIFY2(QFile::exists(Ruta(nombre)), nombre);
        }
        const OpcionesDibujoLienzo medida = MedirFuenteDibujo(Fuente, 10, Negro, Blanco);
        const QImage png(Ruta("arte.png"));
        QCOMPARE(png.size(), QSize(10 * medida.AnchoCelda, 3 * medida.AltoCelda));
        QCOMPARE(png.pixel(1, 1), qRgb(255, 0, 0));
        QCOMPARE(png.pixel(5 * medida.AnchoCelda + 1, 1), qRgb(255, 255, 255));
        for (const char* nombre : {"arte.svg", "arte.html"}) {
            const QByteArray t = Leer(Ruta(nombre)).toLower();
            QVERIFY2(t.contains("z") && t.contains("#0000ee") && t.contains("#ff0000"), nombre);
        }
        // El texto ANSI exportado es el de las salidas del arte, a 24 bits: el
        // lector del editor lo toma con sus colores, y sin fondo, negro.
        const ArteAnsi ansi = LeerAnsi(Leer(Ruta("arte.ans")).toStdString());
        QCOMPARE(ansi.celdas.En(0, 0).colores.fondo, Paleta16()[9]);
        QCOMPARE(ansi.celdas.En(2, 1), (CeldaRejilla{'Z', false, {Paleta16()[4], PaletaVga()[0]}}));
        // Exportar no es guardar: los cambios siguen por guardar.
        QVERIFY(v.Modificado());
        // Una terminación que no es de ninguno lo dice y no escribe nada.
        e.dialogos.RutasGuardar = {Ruta("arte.xyz")};
        Elegir(v, "mnuExportar");
        QVERIFY(!QFile::exists(Ruta("arte.xyz")));
        QVERIFY(e.dialogos.Mensajes.back().Texto.contains(QStringLiteral("No se conoce el formato")));
    }
};

QTEST_MAIN(PruebaDocumento)
#include "tst_frmEditorDocumento.moc"
