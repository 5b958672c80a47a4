// Lo que se espera de un programa de escritorio: soltar y pegar una imagen,
// los recientes y la ventana recordados de un arranque a otro, los atajos.

#include "Entorno.hpp"

#include "app/Preferencias.hpp"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <functional>

#include <sys/stat.h>

using namespace zentipo;
using namespace zentipo::pruebas;

// Every slot builds its own Entorno or Preferencias, so none depends on what another left behind
// and they can be run one by one.
class PruebaEscritorio : public QObject {
    Q_OBJECT

private slots:
    void soltarUnaImagenLaCarga()
    {
        // The drag is simulated by sending the two events straight to the window. They keep a
        // pointer to datos rather than a copy, so it has to live until the drop has been handled.
        Entorno e;
        const QString ruta = e.Escribir(ImagenDePrueba(31, 17), QStringLiteral("soltada.png"));
        QMimeData datos;
        datos.setUrls({QUrl::fromLocalFile(ruta)});
        QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e.Ventana.get(), &entra);
        QVERIFY(entra.isAccepted());
        QDropEvent suelta(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e.Ventana.get(), &suelta);
        QCOMPARE(e.App->Imagen().Actual().Ancho(), 31);
        QCOMPARE(e.App->Imagen().Actual().Alto(), 17);

        // Lo que no es un archivo no se acepta.
        QMimeData texto;
        texto.setText(QStringLiteral("hola"));
        QDragEnterEvent otro(QPoint(10, 10), Qt::CopyAction, &texto, Qt::LeftButton, Qt::NoModifier);
        // The flag is cleared first, so if it were set afterwards it could only be because the
        // window accepted the text.
        otro.setAccepted(false);
        QCoreApplication::sendEvent(e.Ventana.get(), &otro);
        QVERIFY(!otro.isAccepted());
    }

    void pegarUnaImagen()
    {
        Entorno e;
        const QImage img = ImagenDePrueba(23, 9);
        // The 23 by 9 size identifies the pasted image, and the pixel compared below shows that
        // its colours arrived too.
        QGuiApplication::clipboard()->setImage(img);
        QAction* pegar = e.Ventana->Accion(QStringLiteral("mnuPegarImagen"));
        QVERIFY(pegar);
        QCOMPARE(pegar->shortcut(), QKeySequence(QKeySequence::Paste));
        pegar->trigger();
        QCOMPARE(e.App->Imagen().Actual().Ancho(), 23);
        // The mask drops the top byte, so an alpha value there does not count. The expected colour
        // is rebuilt channel by channel with RGB() because a QRgb need not keep its channels in
        // the same order.
        QCOMPARE(e.App->Imagen().Actual().Pixel(5, 4) & 0xFFFFFF,
                 static_cast<Color>(RGB(qRed(img.pixel(5, 4)), qGreen(img.pixel(5, 4)), qBlue(img.pixel(5, 4)))));
    }

    void recordadoDeUnArranqueAOtro()
    {
        // This folder holds the preferences and both images, and it outlives the two Entorno
        // objects that stand for the two runs.
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("preferencias.ini"));
        QString primera, segunda;
        {
            // The block destroys the first Entorno before the second one opens the same
            // preferences file, as happens between two real runs.
            Entorno e({}, archivo);
            // Fuera de la carpeta del entorno, que se va con él.
            primera = dir.filePath(QStringLiteral("a.bmp"));
            segunda = dir.filePath(QStringLiteral("b.bmp"));
            QVERIFY(ImagenDePrueba(8, 8).save(primera) && ImagenDePrueba(9, 9).save(segunda));
            e.Cargar(primera);
            e.Cargar(segunda);
            // Loading the first image again must move it to the front without repeating it: a, b,
            // a leaves the list as a, b.
            e.Cargar(primera);
            e.Ventana->resize(900, 610);
            e.Ventana->move(40, 30);
            e.Ventana->close();
        }
        Entorno e({}, archivo);
        QCOMPARE(e.App->Prefs().Recientes(), (QStringList{primera, segunda}));
        // The menu entries count from 1, so number 2 is the second recent file, segunda, whose
        // image is 9 pixels wide.
        QAction* reciente = e.Ventana->findChild<QAction*>(QStringLiteral("mnuReciente(2)"));
        QVERIFY(reciente);
        QCOMPARE(reciente->toolTip(), segunda);
        reciente->trigger();
        QCOMPARE(e.App->Imagen().Actual().Ancho(), 9);
        // Both images are in the same folder, so the path of primera serves here even though
        // segunda was the last one loaded.
        QCOMPARE(e.App->Prefs().UltimaCarpeta(QStringLiteral("imagen")), QFileInfo(primera).absolutePath());
        QCOMPARE(e.Ventana->size(), QSize(900, 610));

        // Como mucho diez, la última primero.
        for (int i = 0; i < 12; ++i)
            e.App->Prefs().AnadirReciente(QStringLiteral("/x/%1.bmp").arg(i));
        // Twelve additions go on top of the two files already there, and the list must stop at
        // ten. The last one added, number 11, comes first.
        QCOMPARE(e.App->Prefs().Recientes().size(), 10);
        QCOMPARE(e.App->Prefs().Recientes().front(), QStringLiteral("/x/11.bmp"));
    }

    // Cada escritura de las preferencias espera al disco (cerrar la ventana
    // guarda dónde estaba, y con el disco ocupado el programa tardaría en
    // acabar): lo que no cambia no se escribe, tampoco de un arranque a otro.
    void loQueNoCambiaNoSeReescribe()
    {
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("preferencias.ini"));
        // Tells whether the file was written, without looking at its contents. Replacing it with a
        // new file changes the inode, and writing in place changes the modification time, which is
        // taken to the nanosecond. A file that does not exist gives an empty string.
        const auto huella = [&]() {
            struct stat s {};
            if (::stat(QFile::encodeName(archivo).constData(), &s) != 0)
                return QString();
            return QStringLiteral("%1 %2.%3").arg(s.st_ino).arg(s.st_mtim.tv_sec).arg(s.st_mtim.tv_nsec);
        };
        // Treated here as plain bytes: what matters is that the first case stores exactly the same
        // value again.
        const QByteArray geometria = QByteArray::fromHex("01d9d0cb00030000000000000000001200000000");
        {
            // The object dies at the end of the block, so anything it leaves to be written on
            // destruction is on disk before the first huella.
            Preferencias p;
            p.Usar(archivo);
            p.PonerGeometriaVentana(geometria);
            p.AnadirReciente(QStringLiteral("/a/uno.bmp"));
            p.PonerUltimaCarpeta(QStringLiteral("imagen"), QStringLiteral("/a"));
        }
        const QString escrita = huella();
        // If the file did not exist, every huella would be an empty string and the cases that
        // expect no writing would pass without proving anything.
        QVERIFY(!escrita.isEmpty());

        struct Caso {
            const char* que;
            std::function<void(Preferencias&)> hacer;
            bool escribe;
        };
        // The first three repeat what was stored above, so the file must stay untouched. The one
        // that changes the geometry goes last, and the checks after the loop count on its value.
        const Caso casos[] = {
            {"la misma ventana", [&](Preferencias& p) { p.PonerGeometriaVentana(geometria); }, false},
            {"el mismo reciente", [](Preferencias& p) { p.AnadirReciente(QStringLiteral("/a/uno.bmp")); }, false},
            {"la misma carpeta", [](Preferencias& p) { p.PonerUltimaCarpeta(QStringLiteral("imagen"), QStringLiteral("/a")); },
             false},
            {"la ventana en otro sitio", [](Preferencias& p) { p.PonerGeometriaVentana(QByteArray("otra")); }, true},
        };
        for (const auto& c : casos) {
            // Taken afresh for each case, so a write in one is not blamed on the next.
            const QString antes = huella();
            {
                // A new object has no memory of earlier calls, so it can spot an unchanged value
                // only by comparing with what it reads from the file.
                Preferencias p; // como en otro arranque
                p.Usar(archivo);
                c.hacer(p);
            }
            QVERIFY2((huella() != antes) == c.escribe, c.que);
        }
        // Reading everything back shows that skipping writes lost nothing: the new geometry is
        // there, and the repeated recent file appears once.
        Preferencias p;
        p.Usar(archivo);
        QCOMPARE(p.GeometriaVentana(), QByteArray("otra"));
        QCOMPARE(p.Recientes(), QStringList{QStringLiteral("/a/uno.bmp")});
    }

    void atajosDeSiempre()
    {
        Entorno e;
        // The standard keys take the platform's own binding when the table is built, while F11 and
        // Ctrl+E are fixed. A new action goes here with the name that Accion looks it up by.
        const std::pair<const char*, QKeySequence> atajos[] = {
            {"mnuLoadImage", QKeySequence::Open},
            {"Guardar", QKeySequence::Save},
            {"mnuSalir", QKeySequence::Quit},
            {"mnuPreviewAsciiArt", QKeySequence(Qt::Key_F11)},
            {"mnuClipboard", QKeySequence::Copy},
            {"mnuExportar", QKeySequence(QStringLiteral("Ctrl+E"))},
        };
        for (const auto& [nombre, atajo] : atajos)
            QCOMPARE(e.Ventana->Accion(QString::fromUtf8(nombre))->shortcut(), atajo);
        // El deshacer de siempre sigue donde estaba.
        QCOMPARE(e.Ventana->Accion(QStringLiteral("mnuUndoPicture"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    }
};

QTEST_MAIN(PruebaEscritorio)
#include "tst_Escritorio.moc"
