// El AsciiArt por formas en la ventana principal: el modo, su marco de
// opciones, el arte en el área, la exportación con los fondos y el guardado
// de caracteres que Windows-1252 no tiene.

#include "Entorno.hpp"

#include "app/frmOpcAlgoritmo.hpp"
#include "ascii/ColoresAreaAscii.hpp"
#include "ascii/GlifosFuente.hpp"
#include "ascii/ReduccionFormas.hpp"
#include "core/DibujoLienzoQt.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

const QColor RojoImagen(200, 40, 30);
const QColor AzulImagen(30, 50, 220);

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Una imagen de dos mitades, roja a la izquierda y azul a la derecha, en el
// modo de las formas.
void CargarEnFormas(Entorno& e)
{
    QImage img(240, 90, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, x < img.width() / 2 ? RojoImagen : AzulImagen);
    e.Cargar(e.Escribir(img, QStringLiteral("mitades.png")));
    e.Ventana->SeleccionarModo(QDesdeUtf8(NombreModo(zentipo::Modo::Formas)));
}

void ElegirSimbolos(Entorno& e, SimbolosFormas s)
{
    auto* lista = Control<QComboBox>(e, "cboSimbolos");
    lista->setCurrentIndex(static_cast<int>(s));
    emit lista->activated(lista->currentIndex());
}

} // namespace

class PruebaFormas : public QObject {
    Q_OBJECT

private slots:
    // El marco de las formas solo se ve en su modo.
    void elSelectorSoloEnSuModo()
    {
        Entorno e;
        e.Ventana->show();
        auto* simbolos = Control<QComboBox>(e, "cboSimbolos");
        for (const DatosModo& d : TablaModos) {
            e.Ventana->SeleccionarModo(QDesdeUtf8(d.Titulo));
            if (d.Valor != zentipo::Modo::Texto) // el modo texto deja el panel como estaba
                QCOMPARE(simbolos->isVisible(), d.Valor == zentipo::Modo::Formas);
        }
    }

    // Cada juego de símbolos da en el área la rejilla del motor con las
    // máscaras de la fuente del área y la imagen reducida a su tamaño; sin
    // color, monocroma, y con él, en color.
    void elegirElModoConvierte()
    {
        Entorno e;
        CargarEnFormas(e);
        auto* area = Control<QPlainTextEdit>(e, "txtAscii");
        for (const auto s : {SimbolosFormas::Ascii, SimbolosFormas::Sextantes, SimbolosFormas::Braille}) {
            for (const bool color : {false, true}) {
                Control<QCheckBox>(e, "chkAsciiColor")->setChecked(color);
                ElegirSimbolos(e, s);
                const GlifosFormas glifos = GlifosDeFuente(e.Ventana->FuenteEscaneo(), s);
                OpcionesFormas o;
                o.Columnas = e.App->Estado().AnchoCaracteres;
                o.Simbolos = s;
                o.Profundidad = color ? ProfundidadColor::Bits24 : ProfundidadColor::No;
                o.Tramado = TramadoFormas::No;
                o.Filas = FilasFormas(240, 90, o, glifos);
                const ImagenBGRA reducida =
                    ReducirMedia(e.App->Imagen().Actual(), o.Columnas * glifos.AnchoCelda, o.Filas * glifos.AltoCelda);
                const Lienzo esperado = ConvertirFormas(reducida, glifos, o);
                QCOMPARE(TextoArea(area), ColoresAreaAscii::TextoDe(esperado));
                const auto& lienzo = e.Ventana->ColoresArea().LienzoActual();
                QVERIFY(lienzo);
                QCOMPARE(lienzo->EnColor, color);
                QCOMPARE(*lienzo, esperado);
            }
        }
    }

    // Lo exportado lleva los fondos de las celdas: en el PNG, el centro de una
    // celda de cada mitad tiene su color; en la página, el fondo en su CSS.
    void exportarConservaLosFondos()
    {
        Entorno e;
        CargarEnFormas(e);
        Control<QCheckBox>(e, "chkAsciiColor")->setChecked(true);
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
        const auto lienzo = e.Ventana->ColoresArea().LienzoActual();
        QVERIFY(lienzo && lienzo->Filas() > 2);
        const auto exportar = [&](const char* nombre) {
            const QString ruta = e.Carpeta.filePath(QString::fromUtf8(nombre));
            e.Dialogos.RutasGuardar.push_back(ruta);
            e.Ventana->Accion(QStringLiteral("mnuExportar"))->trigger();
            return Leer(ruta);
        };
        const auto& estado = e.App->Estado();
        const auto o = MedirFuenteDibujo(QDesdeUtf8(estado.NombreFuente), estado.TamanoFuente, Negro, Blanco);
        const QImage png = QImage::fromData(exportar("formas.png"), "png");
        QVERIFY(!png.isNull());
        const int fila = lienzo->Filas() / 2;
        const int columnas = static_cast<int>(lienzo->Fila(fila).size());
        const auto centro = [&](int columna) {
            return png.pixelColor(columna * o.AnchoCelda + o.AnchoCelda / 2, fila * o.AltoCelda + o.AltoCelda / 2);
        };
        QCOMPARE(centro(1), RojoImagen);
        QCOMPARE(centro(columnas - 2), AzulImagen);
        // La celda roja es un espacio sobre su fondo, o un bloque lleno de su tinta.
        const QByteArray html = exportar("formas.html");
        QVERIFY(html.contains("background:#c8281e") || html.contains("color:#c8281e"));
        const CeldaLienzo celda = lienzo->Fila(fila)[1];
        if (celda.Caracter == U' ')
            QVERIFY(html.contains("background:#c8281e"));
    }

    // Un arte con sextantes o braille no cabe en Windows-1252: se guarda en
    // UTF-8, con la cabecera de siempre, sin cambiar nada por "?".
    void guardarFueraDeWin1252EnUtf8()
    {
        Entorno e;
        CargarEnFormas(e);
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
        const QString arte = QString::fromUtf8("a\u2591\u28ff\n") + QString::fromUcs4(U"\U0001FB00\U0001FB3B", 2);
        Control<QPlainTextEdit>(e, "txtAscii")->setPlainText(arte);
        const QString ruta = e.Carpeta.filePath(QStringLiteral("formas.txt"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Ventana->GuardarAsciiArt();
        const QByteArray datos = Leer(ruta);
        QVERIFY(datos.startsWith("Ascii Art generado por Zentipo. Fuente: "));
        QVERIFY(!datos.contains('?'));
        QVERIFY(datos.endsWith("\r\n" + QString(arte).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8() +
                               "\r\n"));
        QVERIFY(e.Dialogos.Mensajes.empty());
    }
};

QTEST_MAIN(PruebaFormas)
#include "tst_Formas.moc"
