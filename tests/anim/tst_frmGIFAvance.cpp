// "Propiedades avanzadas del AnimArt" con el teclado y el ratón: la vista
// sigue a la fila actual y Escape cierra guardando la selección. Con el GIF,
// la vista enseña cada fotograma compuesto y la lista sus retardos.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "GifsDePrueba.hpp"
#include "anim/AnimacionGif.hpp"
#include "anim/frmGIFAvance.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace zentipo;

namespace {

// Cada fotograma de un color liso, para saber cuál se ve.
const QColor Colores[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
// Carpeta and Visto index Colores with every value below this, so it must not exceed the four
// colours there.
constexpr int Fotogramas = 4;

// Holds the frames as image files on disk. QTemporaryDir deletes the folder when it is destroyed,
// so the tests declare a Carpeta before the dialog that reads from it.
struct Carpeta {
    QTemporaryDir dir;
    Carpeta()
    {
        for (int i = 0; i < Fotogramas; ++i) {
            QImage img(16, 12, QImage::Format_RGB32);
            img.fill(Colores[i]);
            // For i = 0 the name is "Fotograma 01.bmp". The zero is literal text, so the two-digit
            // names hold up to nine frames. BMP is lossless, which lets Visto compare colours
            // exactly.
            img.save(dir.filePath(QStringLiteral("Fotograma 0%1.bmp").arg(i + 1)), "BMP");
        }
    }
};

// El fotograma que enseña la vista (1…), o 0 si no enseña ninguno de ellos.
int Visto(frmGIFAvance& v)
{
    // The label is found by its object name, so renaming it in the dialog breaks this lookup and
    // the others like it.
    const QPixmap p = v.findChild<QLabel*>(QStringLiteral("imgGIFPreview"))->pixmap();
    if (p.isNull())
        return 0;
    // One pixel is enough because the frames are solid colours, and the centre stays clear of
    // anything drawn at the edges.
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
    // Un GIF optimizado: el segundo fotograma solo trae la mitad derecha.
    void conElGifSeVeCompuestoConSuRetardo()
    {
        using namespace pruebas;
        // The canvas is 16 by 12. The first frame fills it with red, the second paints green over
        // the columns from x = 8, and the third puts a 4 by 4 blue square in the top left corner.
        // Delays are in hundredths of a second, and the final 3 is the repeat count.
        const std::string bytes =
            GifDePrueba(16, 12, {CRojo, CVerde, CAzul, CAmarillo},
                        {{.Ancho = 16, .Alto = 12, .Retardo = 12},
                         {.X = 8, .Ancho = 8, .Alto = 12, .Lleno = 1, .Retardo = 25},
                         {.Ancho = 4, .Alto = 4, .Lleno = 2, .Retardo = 0}},
                        3);
        const auto gif = std::make_shared<const AnimacionGif>(
            std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
        // With no images in the folder, whatever the preview shows has to come from the GIF.
        QTemporaryDir vacia;
        std::vector<std::string> nombres{"01", "02", "03", ""};
        bool tiempos = false;
        // The dialog takes its starting state from tiempos and writes the answer back through the
        // pointer, so the flag must outlive it.
        frmGIFAvance v(3, nombres, vacia.path(), nullptr, gif, &tiempos);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* lista = v.findChild<QListWidget*>(QStringLiteral("lstwGIF"));
        // A delay of 12 hundredths reads as 120 ms and 25 as 250 ms. The third frame declares 0,
        // which is listed as 100 ms.
        QCOMPARE(lista->item(0)->text(), QStringLiteral("Fotograma 01 — 120 ms"));
        QCOMPARE(lista->item(1)->text(), QStringLiteral("Fotograma 02 — 250 ms"));
        QCOMPARE(lista->item(2)->text(), QStringLiteral("Fotograma 03 — 100 ms"));
        // Three repeats come after the first showing, hence 3 + 1 = 4.
        QCOMPARE(v.findChild<QLabel*>(QStringLiteral("lblInfoGif"))->text(), QStringLiteral("3 fotogramas — se ve 4 veces"));
        // Reads the label again on each call, so it sees the pixmap of the row just chosen. The
        // coordinates are those of the canvas: if the preview were scaled to double size, x = 12
        // would fall in the red half.
        auto color = [&v](int x, int y) {
            return v.findChild<QLabel*>(QStringLiteral("imgGIFPreview"))->pixmap().toImage().pixelColor(x, y);
        };
        lista->setCurrentRow(1);
        // La mitad izquierda es la del primero; la derecha, la nueva.
        QCOMPARE(color(2, 6), QColor(Qt::red));
        QCOMPARE(color(12, 6), QColor(Qt::green));
        // The blue square covers just the corner, so the green left by the second frame must still
        // be there at (12, 6).
        lista->setCurrentRow(2);
        QCOMPARE(color(1, 1), QColor(Qt::blue));
        QCOMPARE(color(12, 6), QColor(Qt::green));
        // Going back has to rebuild the picture without the later frames. A view that merely
        // painted on top of the last one would still show green here.
        lista->setCurrentRow(0); // hacia atrás
        QCOMPARE(color(12, 6), QColor(Qt::red));

        auto* casilla = v.findChild<QCheckBox*>(QStringLiteral("chkTiemposGif"));
        QVERIFY(casilla->isEnabled());
        QVERIFY(!casilla->isChecked());
        casilla->setChecked(true);
        v.close();
        QVERIFY(tiempos);
        // tiempos is now true, so a new dialog must open with the box already ticked.
        frmGIFAvance otra(3, nombres, vacia.path(), nullptr, gif, &tiempos);
        QVERIFY(otra.findChild<QCheckBox*>(QStringLiteral("chkTiemposGif"))->isChecked());
    }

    void laVistaSigueALaFilaActual()
    {
        Carpeta c;
        std::vector<std::string> nombres{"01", "02", "03", "04", ""};
        // Without a GIF the frames come from the files in the folder.
        frmGIFAvance v(Fotogramas, nombres, c.dir.path());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* lista = v.findChild<QListWidget*>(QStringLiteral("lstwGIF"));
        lista->setFocus();
        QCOMPARE(Visto(v), 1);
        QCOMPARE(lista->currentRow(), 0); // la fila resaltada es la que se ve

        // como is the message shown on failure, and visto is the frame expected afterwards,
        // counted from 1, so the matching row is visto - 1.
        struct Caso {
            const char* como;
            std::function<void()> mover;
            int visto;
        };
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        auto clic = [lista](int fila) {
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
        };
        // The order matters, as each case starts from the row the previous one left: from 1 the
        // view goes to 2, 3, 4, 3, 1, 2, 4 and 4. The last click lands on the row that is already
        // current, where the view must stay as it is.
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
        // The key is sent to the list, not to the dialog, so Escape has to work from the control
        // the user is moving in.
        QTest::keyClick(lista, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
        // Unticking row 1 drops "02". The rest keep their order, and the empty string still closes
        // the list.
        QCOMPARE(nombres, (std::vector<std::string>{"01", "03", "04", ""}));
    }

    // Centrada sobre la ventana que la abre y entera en la pantalla, aunque
    // esa ventana salga por una esquina.
    void seAbreSobreSuVentana()
    {
        Carpeta c;
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        // The second rectangle begins 300 pixels left of the available area and reaches about 250
        // below it, so just a corner of that window is on screen.
        for (const QRect& r : {QRect(zona.center() - QPoint(250, 200), QSize(500, 400)),
                               QRect(zona.left() - 300, zona.bottom() - 150, 500, 400)}) {
            QWidget padre;
            padre.setGeometry(r);
            padre.show();
            std::vector<std::string> nombres{""};
            frmGIFAvance v(Fotogramas, nombres, c.dir.path(), &padre);
            v.show();
            QVERIFY(zona.contains(v.frameGeometry()));
            // Centring can be asked for only when the parent fits whole. Otherwise the dialog has
            // to shift away from the centre to stay on screen.
            if (zona.contains(r)) {
                const QPoint d = v.frameGeometry().center() - r.center();
                // manhattanLength adds both offsets, so this allows a pixel of rounding on each
                // axis when the sizes differ in parity.
                QVERIFY2(d.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(d.x()).arg(d.y())));
            }
            v.close();
        }
    }
};

QTEST_MAIN(PruebaGIFAvance)
#include "tst_frmGIFAvance.moc"
