// "Propiedades avanzadas del AnimArt" con el teclado y el ratón: la vista
// sigue a la fila actual y Escape cierra guardando la selección.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "anim/frmGIFAvance.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace zentipo;

namespace {

// Cada fotograma de un color liso, para saber cuál se ve.
const QColor Colores[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
constexpr int Fotogramas = 4;

struct Carpeta {
    QTemporaryDir dir;
    Carpeta()
    {
        for (int i = 0; i < Fotogramas; ++i) {
            QImage img(16, 12, QImage::Format_RGB32);
            img.fill(Colores[i]);
            img.save(dir.filePath(QStringLiteral("Fotograma 0%1.bmp").arg(i + 1)), "BMP");
        }
    }
};

// El fotograma que enseña la vista (1…), o 0 si no enseña ninguno de ellos.
int Visto(frmGIFAvance& v)
{
    const QPixmap p = v.findChild<QLabel*>(QStringLiteral("imgGIFPreview"))->pixmap();
    if (p.isNull())
        return 0;
    const QColor c = p.toImage().pixelColor(p.width() / 2, p.height() / 2);
    for (int i = 0; i < Fotogramas; ++i)
        if (c == Colores[i])
            return i + 1;
    return 0;
}

} // namespace

class PruebaGIFAvance : public QObject {
    Q_OBJECT

private slots:
    void laVistaSigueALaFilaActual()
    {
        Carpeta c;
        std::vector<std::string> nombres{"01", "02", "03", "04", ""};
        frmGIFAvance v(Fotogramas, nombres, c.dir.path());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* lista = v.findChild<QListWidget*>(QStringLiteral("lstwGIF"));
        lista->setFocus();
        QCOMPARE(Visto(v), 1);
        QCOMPARE(lista->currentRow(), 0); // la fila resaltada es la que se ve

        struct Caso {
            const char* como;
            std::function<void()> mover;
            int visto;
        };
        auto clic = [lista](int fila) {
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
        };
        const Caso casos[] = {
            {"flecha abajo", [lista]() { QTest::keyClick(lista, Qt::Key_Down); }, 2},
            {"otra flecha abajo", [lista]() { QTest::keyClick(lista, Qt::Key_Down); }, 3},
            {"fin", [lista]() { QTest::keyClick(lista, Qt::Key_End); }, 4},
            {"flecha arriba", [lista]() { QTest::keyClick(lista, Qt::Key_Up); }, 3},
            {"inicio", [lista]() { QTest::keyClick(lista, Qt::Key_Home); }, 1},
            {"clic en la segunda", [clic]() { clic(1); }, 2},
            {"desde el programa", [lista]() { lista->setCurrentRow(3); }, 4},
            {"clic en la misma", [clic]() { clic(3); }, 4},
        };
        for (const auto& caso : casos) {
            caso.mover();
            QVERIFY2(Visto(v) == caso.visto, caso.como);
            QVERIFY2(lista->currentRow() == caso.visto - 1, caso.como);
        }
        // Moverse no cambia las casillas.
        for (int i = 0; i < Fotogramas; ++i)
            QCOMPARE(lista->item(i)->checkState(), Qt::Checked);
    }

    void escapeCierraYGuarda()
    {
        Carpeta c;
        std::vector<std::string> nombres{"01", "02", "03", "04", ""};
        frmGIFAvance v(Fotogramas, nombres, c.dir.path());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* lista = v.findChild<QListWidget*>(QStringLiteral("lstwGIF"));
        lista->item(1)->setCheckState(Qt::Unchecked);
        QTest::keyClick(lista, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
        QCOMPARE(nombres, (std::vector<std::string>{"01", "03", "04", ""}));
    }

    // Centrada sobre la ventana que la abre y entera en la pantalla, aunque
    // esa ventana salga por una esquina.
    void seAbreSobreSuVentana()
    {
        Carpeta c;
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        for (const QRect& r : {QRect(zona.center() - QPoint(250, 200), QSize(500, 400)),
                               QRect(zona.left() - 300, zona.bottom() - 150, 500, 400)}) {
            QWidget padre;
            padre.setGeometry(r);
            padre.show();
            std::vector<std::string> nombres{""};
            frmGIFAvance v(Fotogramas, nombres, c.dir.path(), &padre);
            v.show();
            QVERIFY(zona.contains(v.frameGeometry()));
            if (zona.contains(r)) {
                const QPoint d = v.frameGeometry().center() - r.center();
                QVERIFY2(d.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(d.x()).arg(d.y())));
            }
            v.close();
        }
    }
};

QTEST_MAIN(PruebaGIFAvance)
#include "tst_frmGIFAvance.moc"
