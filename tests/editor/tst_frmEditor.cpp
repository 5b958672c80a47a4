// La ventana del editor con el ratón, como la usa una persona: lista de
// caracteres, herramientas, la banda de las cajas, barras y menús.

#include "Entorno.hpp"
#include "editor/frmEditor.hpp"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <optional>

using namespace zentipo;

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

// Un carácter de la lista, como lo elige el ratón: un clic en él.
void ElegirCaracter(frmEditor& v, char c)
{
    auto* lista = Hijo<QListWidget>(v, "lstCaracteres");
    QListWidgetItem* item = lista->item(static_cast<unsigned char>(c) - 32);
    lista->scrollToItem(item);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(item).center());
}

// QTest::mouseMove toma (0, 0) por el centro del control y no lleva botones.
void Mover(QWidget* lienzo, QPointF p, Qt::MouseButtons botones = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, p, lienzo->mapToGlobal(p), Qt::NoButton, botones, Qt::NoModifier);
    QApplication::sendEvent(lienzo, &e);
}

bool HayTinta(const QImage& imagen, QRect zona)
{
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (qGray(imagen.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

class PruebaEditor : public QObject {
    Q_OBJECT

private slots:
    void alAbrir()
    {
        frmEditor v(Fuente);
        v.show();
        QCOMPARE(v.windowTitle(), QStringLiteral("Editor Ascii"));
        QCOMPARE(v.Lienzo()->size(), QSize(800, 900));
        // El botón que se ve pulsado es la herramienta que actúa.
        QVERIFY(Hijo<QAction>(v, "Libre")->isChecked());
        QCOMPARE(v.Herramientas().Herramienta, std::string(HerramientaLibre));
        auto* lista = Hijo<QListWidget>(v, "lstCaracteres");
        // Toda la página de códigos del arte, del 32 al 255.
        QCOMPARE(lista->count(), 224);
        QCOMPARE(lista->item(33)->text(), QStringLiteral("A"));
        QCOMPARE(lista->item(0xF1 - 32)->text(), QStringLiteral("\u00f1"));
        QVERIFY(lista->isEnabled());
        const QImage& lienzo = v.Lienzo()->Imagen();
        QCOMPARE(lienzo.pixel(0, 5), qRgb(0xE0, 0xE0, 0xE0));
        QCOMPARE(lienzo.pixel(5, 12), qRgb(0xE0, 0xE0, 0xE0));
        QCOMPARE(lienzo.pixel(4, 5), qRgb(255, 255, 255));
        for (const char* nombre : {"mnuCLS", "mnuMayMin", "mnuMinMay", "mnuFlipVertical", "mnuFlipHorizontal",
                                   "mnuFlipCaracterH", "mnuFlipCaracterV", "mnureemplazar", "mnuInvertir"})
            QVERIFY2(v.findChild<QAction*>(QString::fromUtf8(nombre)), nombre);
    }

    // Sin tocar la barra de herramientas, el primer trazo ya dibuja.
    void elPrimerTrazoDibuja()
    {
        frmEditor v(Fuente);
        v.show();
        ElegirCaracter(v, '*');
        QTest::mousePress(v.Lienzo(), Qt::LeftButton, {}, QPoint(20, 30));
        Mover(v.Lienzo(), QPointF(28, 30), Qt::LeftButton);
        Mover(v.Lienzo(), QPointF(36, 42), Qt::LeftButton);
        QTest::mouseRelease(v.Lienzo(), Qt::LeftButton, {}, QPoint(36, 42));
        for (const Celda c : {Celda{3, 3}, Celda{4, 3}, Celda{5, 4}})
            QCOMPARE(v.Rejilla().Contenido(c.c, c.r), std::string("*"));
        QVERIFY(HayTinta(v.Lienzo()->Imagen(), QRect(16, 24, 8, 12)));
        // Otro botón y vuelta a "Libre": la herramienta sigue al botón.
        Elegir(v, "Borrar");
        QCOMPARE(v.Herramientas().Herramienta, std::string(HerramientaBorrar));
        QVERIFY(!Hijo<QAction>(v, "Libre")->isChecked());
        Elegir(v, "Libre");
        QCOMPARE(v.Herramientas().Herramienta, std::string(HerramientaLibre));
    }

    // Centrado sobre la ventana que lo abre o, solo, sobre la pantalla, y
    // entero en ella aunque esa ventana salga por una esquina o el editor
    // sea más grande que la pantalla.
    void seAbreCentradoYEntero()
    {
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        struct Caso {
            const char* como;
            std::optional<QRect> padre;
            QSize tamano;
        };
        const Caso casos[] = {
            {"solo", std::nullopt, QSize(500, 450)},
            {"sobre su ventana", QRect(zona.center() - QPoint(320, 260), QSize(600, 500)), QSize(500, 450)},
            {"ventana en la esquina", QRect(zona.left() - 300, zona.bottom() - 150, 600, 500), QSize(500, 450)},
            {"más grande que la pantalla", std::nullopt, zona.size() + QSize(200, 200)},
        };
        for (const auto& c : casos) {
            QWidget padre;
            if (c.padre) {
                padre.setGeometry(*c.padre);
                padre.show();
            }
            auto* v = new frmEditor(Fuente, c.padre ? &padre : nullptr);
            if (c.padre)
                v->setWindowFlag(Qt::Window); // como lo abre la ventana principal
            v->resize(c.tamano.expandedTo(v->minimumSizeHint()));
            v->show();
            QVERIFY2(zona.contains(v->frameGeometry()), c.como);
            const QPoint centro = c.padre ? c.padre->center() : zona.center();
            if (!c.padre || zona.contains(*c.padre))
                QVERIFY2((v->frameGeometry().center() - centro).manhattanLength() <= 2, c.como);
            delete v;
        }
    }

    void libreConElCaracterDeLaLista()
    {
        frmEditor v(Fuente);
        v.show();
        ElegirCaracter(v, 'A');
        QCOMPARE(v.Herramientas().CaracterActual, std::string("A"));
        Elegir(v, "Libre");
        Mover(v.Lienzo(), QPointF(0, 0));
        QCOMPARE(Hijo<QLabel>(v, "PanelCelda")->text(), QStringLiteral("(0,0)"));
        QTest::mouseClick(v.Lienzo(), Qt::LeftButton, {}, QPoint(92, 80));
        QCOMPARE(v.Rejilla().Contenido(12, 7), std::string("A"));
        QVERIFY(HayTinta(v.Lienzo()->Imagen(), QRect(88, 72, 8, 12)));
        // La goma escribe el glifo en blanco encima: no queda tinta.
        Elegir(v, "Borrar");
        QTest::mouseClick(v.Lienzo(), Qt::LeftButton, {}, QPoint(92, 80));
        QCOMPARE(v.Rejilla().Contenido(12, 7), std::string(" "));
        QVERIFY(!HayTinta(v.Lienzo()->Imagen(), QRect(80, 64, 24, 28)));
    }

    // La lista se usa desde el principio, y sigue encendida tras cada
    // elección; cmd1 lleva a ella con el carácter en uso marcado.
    void laListaEligeConUnClic()
    {
        frmEditor v(Fuente);
        v.show();
        auto* lista = Hijo<QListWidget>(v, "lstCaracteres");
        QVERIFY(lista->isEnabled());
        for (const char c : {'A', '#', '\xF1'}) {
            ElegirCaracter(v, c);
            QCOMPARE(v.Herramientas().CaracterActual, std::string(1, c));
            QVERIFY(lista->isEnabled());
        }
        QCOMPARE(Hijo<QLabel>(v, "PanelCaracter")->text(), QStringLiteral("Carácter: \u00f1"));
        QTest::mouseClick(Hijo<QPushButton>(v, "cmd1"), Qt::LeftButton);
        QCOMPARE(lista->currentRow(), 0xF1 - 32);
        // Intro en la lista elige el marcado.
        lista->setFocus();
        lista->setCurrentRow('b' - 32);
        QTest::keyClick(lista, Qt::Key_Return);
        QCOMPARE(v.Herramientas().CaracterActual, std::string("b"));
    }

    // Sin carácter elegido, un trazo sobre el arte no lo toca ni cuenta como
    // cambio, y la barra de estado dice qué falta; elegido uno, se dibuja.
    void sinCaracterNoSeDibuja()
    {
        for (const char* herramienta : {"Libre", "CajaR", "Rellenar"}) {
            frmEditor v(Fuente);
            v.show();
            v.CargarTexto("abcdef\r\nghijkl\r\nmnopqr");
            const std::string antes = v.Rejilla().TextoVisible();
            const std::size_t pasos = v.Historial().Pasos();
            Elegir(v, herramienta);
            auto* aviso = Hijo<QLabel>(v, "PanelAviso");
            QVERIFY(aviso->text().isEmpty());
            QTest::mousePress(v.Lienzo(), Qt::LeftButton, {}, QPoint(4, 6));
            Mover(v.Lienzo(), QPointF(60, 50), Qt::LeftButton);
            QTest::mouseRelease(v.Lienzo(), Qt::LeftButton, {}, QPoint(60, 50));
            QCOMPARE(v.Rejilla().TextoVisible(), antes);
            QVERIFY2(!v.Modificado(), herramienta);
            QCOMPARE(v.Historial().Pasos(), pasos);
            QVERIFY2(aviso->isVisible(), herramienta);
            QCOMPARE(aviso->text(),
                     QStringLiteral("Elija primero un carácter en la lista para dibujar con esta herramienta."));

            ElegirCaracter(v, '*');
            QVERIFY(aviso->text().isEmpty());
            QTest::mousePress(v.Lienzo(), Qt::LeftButton, {}, QPoint(4, 6));
            Mover(v.Lienzo(), QPointF(60, 50), Qt::LeftButton);
            QTest::mouseRelease(v.Lienzo(), Qt::LeftButton, {}, QPoint(60, 50));
            QVERIFY2(v.Rejilla().TextoVisible() != antes, herramienta);
            QVERIFY(v.Modificado());
        }
    }

    // Un arrastre rápido, de (1, 1) a (20, 5) en un solo movimiento del
    // ratón, deja una línea sin huecos con el lápiz y con la goma.
    void trazoRapidoSinHuecos()
    {
        for (const char* herramienta : {"Libre", "Borrar"}) {
            frmEditor v(Fuente);
            v.show();
            const bool goma = std::string(herramienta) == "Borrar";
            if (goma) {
                std::string arte;
                for (int r = 1; r <= 5; ++r)
                    arte += std::string(20, 'x') + "\r\n";
                v.CargarTexto(arte);
            } else {
                ElegirCaracter(v, '*');
            }
            Elegir(v, herramienta);
            const auto centro = [](int c, int r) { return QPoint(8 * (c - 1) + 4, 12 * (r - 1) + 6); };
            QTest::mousePress(v.Lienzo(), Qt::LeftButton, {}, centro(1, 1));
            Mover(v.Lienzo(), centro(20, 5), Qt::LeftButton);
            QTest::mouseRelease(v.Lienzo(), Qt::LeftButton, {}, centro(20, 5));
            const std::string marca = goma ? " " : "*";
            int anterior = 1;
            for (int c = 1; c <= 20; ++c) {
                int fila = 0, cuantas = 0;
                for (int r = 1; r <= 5; ++r)
                    if (v.Rejilla().Contenido(c, r) == marca) {
                        fila = r;
                        ++cuantas;
                    }
                QVERIFY2(cuantas == 1, qPrintable(QStringLiteral("%1, columna %2").arg(herramienta).arg(c)));
                QVERIFY2(std::abs(fila - anterior) <= 1, qPrintable(QStringLiteral("%1, columna %2").arg(herramienta).arg(c)));
                anterior = fila;
            }
            QCOMPARE(v.Rejilla().Contenido(20, 5), marca);
            // Un trazo es un paso: deshacerlo lo quita entero.
            Elegir(v, "mnuDeshacer");
            QCOMPARE(v.Rejilla().Contenido(10, 3), std::string(goma ? "x" : " "));
        }
    }

    void cajaArrastradaComoLaDibujaLaRejilla()
    {
        for (const char* herramienta : {"Caja", "CajaR"}) {
            frmEditor v(Fuente);
            v.show();
            ElegirCaracter(v, '#');
            Elegir(v, herramienta);
            QTest::mousePress(v.Lienzo(), Qt::LeftButton, {}, QPoint(20, 30));
            const QImage antes = v.Lienzo()->Imagen();
            Mover(v.Lienzo(), QPointF(60, 70), Qt::LeftButton);
            QVERIFY(v.Lienzo()->Imagen() != antes); // la banda se ve
            QTest::mouseRelease(v.Lienzo(), Qt::LeftButton, {}, QPoint(60, 70));

            // El mismo lienzo que dibujando la caja directamente: la banda se fue.
            frmEditor directo(Fuente);
            directo.Rejilla().DibujarCaja(16, 64, 24, 72, std::string(herramienta) == "CajaR", "#");
            QCOMPARE(v.Lienzo()->Imagen(), directo.Lienzo()->Imagen());
            QCOMPARE(v.Rejilla().Contenido(3, 3), std::string("+"));
            QCOMPARE(v.Rejilla().Contenido(4, 4), std::string(std::string(herramienta) == "CajaR" ? "#" : " "));
        }
    }

    void rellenarYMenus()
    {
        frmEditor v(Fuente);
        v.show();
        v.CargarTexto("ab\r\ncd");
        ElegirCaracter(v, '.');
        Elegir(v, "Rellenar");
        QTest::mouseClick(v.Lienzo(), Qt::LeftButton, {}, QPoint(400, 400));
        QCOMPARE(v.Rejilla().Contenido(3, 1), std::string("."));
        QCOMPARE(v.Rejilla().Contenido(1, 1), std::string("a"));

        Elegir(v, "mnuMinMay");
        QCOMPARE(v.Rejilla().Contenido(2, 2), std::string("D"));
        Elegir(v, "mnuFlipHorizontal");
        QCOMPARE(v.Rejilla().Contenido(100, 1), std::string("A"));
        const std::string antes = v.Rejilla().TextoVisible();
        Elegir(v, "mnuFlipCaracterH");
        Elegir(v, "mnuFlipCaracterV");
        QCOMPARE(v.Rejilla().TextoVisible(), antes);
        Elegir(v, "mnuCLS");
        QCOMPARE(v.Rejilla().Contenido(100, 1), std::string(" "));
        QVERIFY(!HayTinta(v.Lienzo()->Imagen(), v.Lienzo()->Imagen().rect()));
    }

    // La entrada del menú abre el editor con el texto del área y, abierto
    // ya, lo escribe encima sin borrar.
    void desdeLaVentanaPrincipal()
    {
        pruebas::Entorno e;
        QAction* mnuEditor = e.Ventana->Accion(QStringLiteral("mnuEditor"));
        QVERIFY(mnuEditor->isEnabled());
        auto* area = pruebas::Control<QPlainTextEdit>(e, "txtAscii");
        area->setPlainText(QStringLiteral("ab\ncd"));
        mnuEditor->trigger();
        auto* editor = e.Ventana->findChild<frmEditor*>();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->Rejilla().Contenido(2, 2), std::string("d"));
        editor->Rejilla().PintarCaracter(5, 5, "x");
        area->setPlainText(QStringLiteral("\u00f1"));
        e.Ventana->AbrirEditor();
        QCOMPARE(e.Ventana->findChildren<frmEditor*>().size(), 1);
        QCOMPARE(editor->Rejilla().Contenido(1, 1), std::string("\xF1"));
        QCOMPARE(editor->Rejilla().Contenido(2, 2), std::string("d"));
        QCOMPARE(editor->Rejilla().Contenido(5, 5), std::string("x"));
    }

    void barrasConSusPasos()
    {
        frmEditor v(Fuente);
        v.show();
        auto* h = Hijo<QScrollBar>(v, "HScroll1");
        auto* vb = Hijo<QScrollBar>(v, "VScroll1");
        h->setValue(h->maximum());
        vb->setValue(vb->maximum());
        // 800 − 320 = 480, múltiplo de 6; 900 − 250 = 650, que baja a 648.
        QCOMPARE(v.Lienzo()->pos(), QPoint(-480, -648));
        h->setValue(h->maximum() / 2);
        QCOMPARE(v.Lienzo()->x(), -240);
        h->setValue(0);
        vb->setValue(0);
        QCOMPARE(v.Lienzo()->pos(), QPoint(0, 0));
    }
};

QTEST_MAIN(PruebaEditor)
#include "tst_frmEditor.moc"
