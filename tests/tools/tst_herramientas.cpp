// La caja "Acerca de...", la vista de la imagen a pantalla completa y dónde
// se abren los diálogos y cómo se cierran.

#include "ServiciosGuion.hpp"

#include "core/ImagenTrabajo.hpp"
#include "figlet/frmFigAbout.hpp"
#include "tools/AlmacenRegistroArchivo.hpp"
#include "app/frmAbout.hpp"
#include "app/frmImagePreview.hpp"
#include "tools/frmSistema.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace zentipo;
using namespace zentipo::pruebas;

class PruebaHerramientas : public QObject {
    Q_OBJECT

    static ImagenTrabajo Trabajo(int w, int h)
    {
        // Builds a job holding a plain black image of the given size. The tests keep it in a local
        // declared before the preview, so it outlives the window that shows it.
        ImagenTrabajo t;
        t.CargarNueva(std::make_shared<const ImagenBGRA>(w, h, Negro));
        return t;
    }

private slots:
    void acercaDe()
    {
        // This stand-alone service notes the addresses in Abiertos, so the test can see what the
        // box asked to open.
        ServicioEscritorioGuion escritorio;
        frmAbout caja(escritorio);
        QCOMPARE(caja.windowTitle(), QStringLiteral("Acerca de Zentipo 0.6.2"));
        QVERIFY(caja.findChild<QLabel*>(QStringLiteral("lblVersion"))->text().contains(QStringLiteral("0.6.2")));
        auto* correo = caja.findChild<QLabel*>(QStringLiteral("lblMail"));
        auto* web = caja.findChild<QLabel*>(QStringLiteral("lblWeb"));
        QVERIFY(correo && web);
        // Emitting the signal directly checks the link between each label and the service without
        // having to find where its text is drawn.
        emit correo->linkActivated(QStringLiteral("mailto:x@y"));
        emit web->linkActivated(QStringLiteral("https://w"));
        QCOMPARE(escritorio.Abiertos, (QStringList{QStringLiteral("mailto:x@y"), QStringLiteral("https://w")}));
    }

    void imagenPequenaCentradaSinBarras()
    {
        const auto t = Trabajo(100, 60);
        frmImagePreview v(t);
        v.resize(800, 600);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* pic = v.findChild<QWidget*>(QStringLiteral("picFull"));
        // Centred in 800 x 600: (800 - 100) / 2 = 350 and (600 - 60) / 2 = 270.
        QCOMPARE(pic->pos(), QPoint(350, 270));
        QVERIFY(v.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->isHidden());
        QVERIFY(v.findChild<QScrollBar*>(QStringLiteral("VScroll1"))->isHidden());
    }

    // La comparación es estricta: una imagen justo tan alta como el sitio que
    // deja la barra de abajo se centra sin barra vertical; un píxel más, no.
    void imagenJustaSeCentra()
    {
        for (const int extra : {0, 1}) {
            // Never shown: it only tells how thick a horizontal bar is in the current style, since
            // that differs between platforms. With a bar of 16, the image that just fits is 584
            // high and starts at y = 8.
            QScrollBar muestra(Qt::Horizontal);
            const int alto = 600 - muestra.sizeHint().height() + extra;
            const auto t = Trabajo(100, alto);
            frmImagePreview v(t);
            v.resize(800, 600);
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            auto* barra = v.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
            QCOMPARE(barra->isHidden(), extra == 0);
            if (extra == 0)
                QCOMPARE(v.findChild<QWidget*>(QStringLiteral("picFull"))->y(), (600 - alto) / 2);
        }
    }

    void imagenAnchaSeDesplazaConLasReglasDelVisor()
    {
        const auto t = Trabajo(2000, 100);
        frmImagePreview v(t);
        v.resize(800, 600);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* h = v.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        QVERIFY(!h->isHidden());
        h->setValue(h->maximum());
        // The travel goes beyond the 2000 - 800 = 1200 that would bring the right edge into view:
        // at the end, 2000 - 1680 = 320 columns of the image remain, against the left side.
        QCOMPARE(v.findChild<QWidget*>(QStringLiteral("picFull"))->x(), -1680);
    }

    // Cada diálogo se abre centrado sobre la ventana que lo abre y entero en
    // la pantalla, aunque esa ventana salga por la esquina de abajo a la
    // izquierda; Escape lo cierra, tenga el foco donde lo tenga.
    void dialogosCentradosYEscape()
    {
        ServicioEscritorioGuion escritorio;
        QTemporaryDir carpeta;
        AlmacenRegistroArchivo registro(carpeta.filePath(QStringLiteral("registro.ini")));
        const auto trabajo = Trabajo(40, 30);
        // The dialog is made by a function because every position of the parent needs a new one.
        struct Caso {
            const char* nombre;
            std::function<QDialog*(QWidget*)> crear;
            bool aPantallaCompleta;
        };
        const Caso casos[] = {
            {"frmAbout", [&](QWidget* p) { return new frmAbout(escritorio, p); }, false},
            {"frmSistema", [&](QWidget* p) { return new frmSistema(registro, p); }, false},
            {"frmFigAbout", [](QWidget* p) { return new frmFigAbout("\r\nflf2a de prueba", p); }, false},
            {"frmImagePreview", [&](QWidget* p) { return new frmImagePreview(trabajo, p); }, true},
        };
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        // The first place lies in the middle of the screen. The second starts 300 pixels off the
        // left edge and, being 500 high from 150 above the bottom, also runs out below.
        const QRect sitios[] = {QRect(zona.center() - QPoint(300, 250), QSize(600, 500)),
                                QRect(zona.left() - 300, zona.bottom() - 150, 600, 500)};
        for (const auto& c : casos) {
            for (const QRect& r : sitios) {
                QWidget padre;
                padre.setGeometry(r);
                padre.show();
                // QPointer turns null if the dialog deletes itself on closing, so the delete at
                // the end of the loop is then harmless.
                QPointer<QDialog> v = c.crear(&padre);
                v->show();
                QVERIFY(QTest::qWaitForWindowExposed(v));
                // La vista de la imagen ocupa la pantalla: no se centra.
                if (!c.aPantallaCompleta) {
                    QVERIFY2(zona.contains(v->frameGeometry()), c.nombre);
                    // The centre is compared only when the parent is wholly on screen; otherwise
                    // keeping the dialog visible has to move it away from there. The margin of 2
                    // adds up both axes and absorbs the rounding of odd sizes.
                    if (zona.contains(r))
                        QVERIFY2((v->frameGeometry().center() - r.center()).manhattanLength() <= 2, c.nombre);
                }
                // The key goes to the control that has the focus, or to the dialog if none has, so
                // a child that kept Escape for itself would make the test fail.
                QTest::keyClick(v->focusWidget() ? v->focusWidget() : v.data(), Qt::Key_Escape);
                QVERIFY2(!v->isVisible(), c.nombre);
                delete v;
            }
        }
    }
};

QTEST_MAIN(PruebaHerramientas)
#include "tst_herramientas.moc"
