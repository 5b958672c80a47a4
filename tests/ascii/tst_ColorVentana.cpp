// El arte en color en la ventana: la casilla "AsciiArt en color" del panel de
// opciones y "Archivo → Exportar el AsciiArt…", vistos por quien los usa.

#include "Entorno.hpp"

#include "ascii/AreaAscii.hpp"
#include "ascii/ColoresAreaAscii.hpp"
#include "core/DibujoLienzoQt.hpp"
#include "app/frmOpcAlgoritmo.hpp"
#include "core/Modos.hpp"
#include "core/ServicioDialogosQt.hpp"
#include "core/TextoQt.hpp"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Los colores que el área pinta en la fila: uno por carácter, o vacío sin formatos.
QList<QColor> ColoresFila(QPlainTextEdit* area, int fila)
{
    const QTextBlock b = area->document()->findBlockByNumber(fila);
    QList<QColor> colores(b.text().size());
    const auto formatos = b.layout()->formats();
    if (formatos.isEmpty())
        return {};
    for (const auto& f : formatos)
        for (int i = f.start; i < f.start + f.length && i < colores.size(); ++i)
            colores[i] = f.format.foreground().color();
    return colores;
}

} // namespace

class PruebaColorVentana : public QObject {
    Q_OBJECT

    static void Convertir(Entorno& e)
    {
        // Dos mitades: roja arriba, azul abajo; la reducida sale de ellas.
        QImage img(200, 120, QImage::Format_RGB32);
        img.fill(QColor(220, 30, 30));
        for (int y = 60; y < 120; ++y)
            for (int x = 0; x < 200; ++x)
                img.setPixelColor(x, y, QColor(40, 60, 230));
        e.Cargar(e.Escribir(img, QStringLiteral("mitades.png")));
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
    }

private slots:
    void casillaDelColor()
    {
        Entorno e;
        auto* casilla = Control<QCheckBox>(e, "chkAsciiColor");
        QCOMPARE(casilla->text(), QStringLiteral("AsciiArt en color"));
        QVERIFY(!casilla->isChecked());
        Convertir(e);
        auto* area = Control<QPlainTextEdit>(e, "txtAscii");
        const QString plano = TextoArea(area);
        QVERIFY(ColoresFila(area, 0).isEmpty());

        casilla->click();
        // Los mismos caracteres, y cada fila en el color de su mitad de la imagen.
        QCOMPARE(TextoArea(area), plano);
        const int filas = area->document()->blockCount();
        QVERIFY(filas > 2);
        const QList<QColor> arriba = ColoresFila(area, 0);
        const QList<QColor> abajo = ColoresFila(area, filas - 2);
        QCOMPARE(arriba.size(), e.App->Estado().AnchoCaracteres);
        QCOMPARE(arriba.first(), QColor(220, 30, 30));
        QCOMPARE(arriba.last(), QColor(220, 30, 30));
        QCOMPARE(abajo.first(), QColor(40, 60, 230));
        QCOMPARE(area->font().family(), e.Ventana->FuenteEscaneo().family());

        // La casilla sigue marcada: la conversión siguiente sale ya en color.
        Control<QPlainTextEdit>(e, "txtAscii")->clear();
        e.Ventana->GenerarAsciiArt(0);
        QCOMPARE(ColoresFila(area, 0).first(), QColor(220, 30, 30));
        // Una fila cambiada a mano deja de tener los colores; las demás los conservan.
        QTextCursor c(area->document()->findBlockByNumber(0));
        c.insertText(QStringLiteral("x"));
        QVERIFY(ColoresFila(area, 0).isEmpty());
        QCOMPARE(ColoresFila(area, 1).first(), QColor(220, 30, 30));

        // Sin la casilla, el área vuelve a ser la de siempre.
        casilla->click();
        QVERIFY(ColoresFila(area, 1).isEmpty());
        QCOMPARE(TextoArea(area), QStringLiteral("x") + plano);
    }

    void exportarEnCadaFormato()
    {
        Entorno e;
        e.Ventana->ExportarAsciiArt();
        QVERIFY(e.Dialogos.TitulosArchivo.isEmpty()); // área vacía: ni diálogo
        Convertir(e);
        Control<QCheckBox>(e, "chkAsciiColor")->setChecked(true);
        const auto& estado = e.App->Estado();
        const auto o = MedirFuenteDibujo(QDesdeUtf8(estado.NombreFuente), estado.TamanoFuente, Negro, Blanco);
        const QString arte = TextoArea(Control<QPlainTextEdit>(e, "txtAscii"));
        const int columnas = arte.section(QLatin1Char('\n'), 0, 0).size();
        const int filas = static_cast<int>(arte.count(QLatin1Char('\n'))) + 1;
        const auto exportar = [&](const char* nombre) {
            const QString ruta = e.Carpeta.filePath(QString::fromUtf8(nombre));
            e.Dialogos.RutasGuardar.push_back(ruta);
            e.Ventana->Accion(QStringLiteral("mnuExportar"))->trigger();
            return Leer(ruta);
        };
        // PNG de columnas × celda por filas × celda, en los colores de la imagen.
        const QImage png = QImage::fromData(exportar("arte.png"), "png");
        QCOMPARE(e.Dialogos.TitulosArchivo.last(), QStringLiteral("Exportar el AsciiArt..."));
        QCOMPARE(e.Dialogos.NotasArchivo.last(), QStringLiteral("Se exporta en color, como se ve en el área de texto."));
        QVERIFY(e.Dialogos.FiltrosArchivo.last().contains(QStringLiteral("*.svg")));
        QCOMPARE(png.size(), QSize(columnas * o.AnchoCelda, filas * o.AltoCelda));
        const QByteArray ans = exportar("arte.ans");
        QVERIFY(ans.startsWith("\x1b[38;2;220;30;30m"));
        QVERIFY(exportar("arte.SVG").contains("<tspan fill=\"#283ce6\">"));
        QVERIFY(exportar("arte.html").contains("color:#dc1e1e"));
        // El texto es el del guardado de siempre.
        const QByteArray txt = exportar("arte.txt");
        e.Dialogos.RutasGuardar.push_back(e.Carpeta.filePath(QStringLiteral("guardado.txt")));
        e.Ventana->GuardarAsciiArt();
        QCOMPARE(txt, Leer(e.Carpeta.filePath(QStringLiteral("guardado.txt"))));
        // Una terminación desconocida: un aviso y ningún archivo.
        QVERIFY(exportar("arte.jpg").isEmpty());
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QVERIFY(!QFile::exists(e.Carpeta.filePath(QStringLiteral("arte.jpg"))));
    }

    // Con la casilla sin marcar el área se ve en blanco y negro, y así se
    // exporta: en cada formato, sin un solo color de la imagen; el
    // diálogo lo avisa. Al marcarla, la misma conversión sale en color.
    void exportarSinLaCasillaEsMonocromo()
    {
        Entorno e;
        Convertir(e);
        auto* casilla = Control<QCheckBox>(e, "chkAsciiColor");
        QVERIFY(!casilla->isChecked());
        const auto exportar = [&](const char* nombre) {
            const QString ruta = e.Carpeta.filePath(QString::fromUtf8(nombre));
            e.Dialogos.RutasGuardar.push_back(ruta);
            e.Ventana->ExportarAsciiArt();
            return Leer(ruta);
        };
        for (const char* archivo : {"gris.ans", "gris.svg", "gris.html"}) {
            const QByteArray datos = exportar(archivo);
            QVERIFY2(!datos.isEmpty(), archivo);
            for (const char* color : {"\x1b[", "#dc1e1e", "#283ce6", "220;30;30", "40;60;230"})
                QVERIFY2(!datos.contains(color), archivo);
            QCOMPARE(e.Dialogos.NotasArchivo.last(),
                     QStringLiteral("Se exporta sin color, como se ve: la casilla «AsciiArt en color» está desmarcada."));
        }
        // El PNG, en el negro y el blanco del área y sus grises.
        const QImage png = QImage::fromData(exportar("gris.png"), "png").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!png.isNull());
        bool gris = true;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const QRgb p = png.pixel(x, y);
                gris = gris && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            }
        QVERIFY(gris);

        casilla->setChecked(true);
        QVERIFY(exportar("color.ans").startsWith("\x1b[38;2;220;30;30m"));
        QCOMPARE(e.Dialogos.NotasArchivo.last(), QStringLiteral("Se exporta en color, como se ve en el área de texto."));
    }

    // La nota se lee en el diálogo de verdad, bajo los archivos.
    void notaEnElDialogoDeGuardar()
    {
        QString vista;
        QTimer::singleShot(0, [&]() {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            auto* nota = dialogo->findChild<QLabel*>(QStringLiteral("lblNota"));
            QVERIFY(nota && nota->isVisible());
            vista = nota->text();
            dialogo->reject();
        });
        ServicioDialogosQt dialogos;
        int filtro = -1;
        const QString ruta = dialogos.DialogoGuardarFiltro(nullptr, QStringLiteral("Texto|*.txt"),
                                                           QStringLiteral("Exportar el AsciiArt..."), QString(),
                                                           QStringLiteral("txt"), filtro, QStringLiteral("Una nota."));
        QVERIFY(ruta.isEmpty());
        QCOMPARE(vista, QStringLiteral("Una nota."));
    }

    void geometricosEnSuCelda()
    {
        // Un braille y un sextante, que la fuente del área no trae, entre dos «M».
        const Color rojo = RGB(200, 0, 0), azul = RGB(0, 0, 200);
        const std::u32string filas[] = {U"M\u2809M", U"M\U0001FB01M"};
        auto lienzo = std::make_shared<Lienzo>();
        lienzo->EnColor = true;
        for (const auto& f : filas) {
            lienzo->NuevaFila();
            for (char32_t c : f)
                lienzo->Anadir({c, rojo, c == U'M' ? SinFondo : azul});
        }
        for (const bool enColor : {false, true}) {
            AreaAscii area;
            area.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 24));
            QPalette paleta = area.palette();
            paleta.setColor(QPalette::Text, Qt::black);
            paleta.setColor(QPalette::Base, Qt::white);
            area.setPalette(paleta);
            area.resize(400, 300);
            ColoresAreaAscii colores(&area);
            colores.PonerLienzo(lienzo);
            colores.Activar(enColor);
            area.setPlainText(ColoresAreaAscii::TextoDe(*lienzo));
            area.show();
            QVERIFY(QTest::qWaitForWindowExposed(&area));
            const QImage img = area.viewport()->grab().toImage();
            const qreal celda = QFontMetricsF(area.font()).horizontalAdvance(QLatin1Char('M'));
            const QColor tinta = enColor ? QColor(200, 0, 0) : QColor(Qt::black);
            const QColor fondo = enColor ? QColor(0, 0, 200) : QColor(Qt::white);
            for (int fila = 0; fila < 2; ++fila) {
                const QTextBlock b = area.document()->findBlockByNumber(fila);
                const auto x = [&](int i) {
                    QTextCursor c(b);
                    c.setPosition(b.position() + i);
                    return area.cursorRect(c);
                };
                // La «M» de detrás sigue en su columna.
                const QRect m = x(static_cast<int>(b.length()) - 2);
                QVERIFY2(std::abs(m.x() - x(0).x() - 2 * celda) <= 1, qPrintable(QString::number(fila)));
                // Dentro de la celda: tinta donde la geometría pinta, fondo donde no.
                const QRect r = x(1);
                const int w = m.x() - r.x(), h = r.height();
                const QPoint dentro = fila == 0 ? QPoint(r.x() + w / 4, r.y() + h / 8)
                                                : QPoint(r.x() + 3 * w / 4, r.y() + h / 6);
                const QPoint fuera(r.x() + w / 4, r.y() + 3 * h / 4);
                QCOMPARE(img.pixelColor(dentro), tinta);
                QCOMPARE(img.pixelColor(fuera), fondo);
            }
            // El texto es el mismo: lo que se copia y se guarda.
            QCOMPARE(TextoArea(&area), ColoresAreaAscii::TextoDe(*lienzo));
        }
    }

    void exportarEnModoFigletEsMonocromo()
    {
        Entorno e;
        Convertir(e);
        e.Ventana->SeleccionarModo(QDesdeUtf8(NombreModo(zentipo::Modo::Texto)));
        auto* area = Control<QPlainTextEdit>(e, "txtAscii");
        QVERIFY(!TextoArea(area).isEmpty());
        Control<QCheckBox>(e, "chkAsciiColor")->setChecked(true);
        QVERIFY(ColoresFila(area, 0).isEmpty()); // el arte FIGlet no tiene colores que pintar
        const QString ruta = e.Carpeta.filePath(QStringLiteral("letras.ans"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Ventana->ExportarAsciiArt();
        QCOMPARE(e.Dialogos.NotasArchivo.last(), QStringLiteral("Se exporta sin color, como se ve en el área de texto."));
        const QByteArray ans = Leer(ruta);
        QVERIFY(!ans.isEmpty());
        QVERIFY(!ans.contains('\x1b'));
        // Las líneas del área, sin la vacía que dejaría el último salto.
        QString esperado = TextoArea(area);
        if (!esperado.endsWith(QLatin1Char('\n')))
            esperado += QLatin1Char('\n');
        QCOMPARE(QString::fromUtf8(ans), esperado);
    }
};

QTEST_MAIN(PruebaColorVentana)
#include "tst_ColorVentana.moc"
