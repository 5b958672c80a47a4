// La caja "Acerca de..." y la vista de la imagen a pantalla completa.

#include "ServiciosGuion.hpp"

#include "core/ImagenTrabajo.hpp"
#include "tools/frmAbout.hpp"
#include "tools/frmImagePreview.hpp"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace zentipo;
using namespace zentipo::pruebas;

class PruebaHerramientas : public QObject {
    Q_OBJECT

    static ImagenTrabajo Trabajo(int w, int h)
    {
        ImagenTrabajo t;
        t.CargarNueva(std::make_shared<const ImagenBGRA>(w, h, Negro));
        return t;
    }

private slots:
    void acercaDe()
    {
        ServicioEscritorioGuion escritorio;
        frmAbout caja(escritorio);
        QCOMPARE(caja.windowTitle(), QStringLiteral("Acerca de Zentipo 0.6.2"));
        QVERIFY(caja.findChild<QLabel*>(QStringLiteral("lblVersion"))->text().contains(QStringLiteral("0.6.2")));
        auto* correo = caja.findChild<QLabel*>(QStringLiteral("lblMail"));
        auto* web = caja.findChild<QLabel*>(QStringLiteral("lblWeb"));
        QVERIFY(correo && web);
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
        QCOMPARE(pic->pos(), QPoint(350, 270));
        QVERIFY(v.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->isHidden());
        QVERIFY(v.findChild<QScrollBar*>(QStringLiteral("VScroll1"))->isHidden());
    }

    // La comparación es estricta: una imagen justo tan alta como el sitio que
    // deja la barra de abajo se centra sin barra vertical; un píxel más, no.
    void imagenJustaSeCentra()
    {
        for (const int extra : {0, 1}) {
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
        QCOMPARE(v.findChild<QWidget*>(QStringLiteral("picFull"))->x(), -1680);
    }
};

QTEST_MAIN(PruebaHerramientas)
#include "tst_herramientas.moc"
