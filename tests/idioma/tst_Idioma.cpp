// La lengua de la interfaz, según el entorno con que se corre la prueba
// (LANGUAGE=en, LANGUAGE=es o LANGUAGE=fr, una lengua sin traducción): en
// inglés, una muestra de los textos de cada ventana en inglés y ningún texto a
// la vista sin traducir; en español, los textos de siempre, tal cual. Lo que
// se escribe en archivos es lo mismo en las dos lenguas.

#include "Recorrido.hpp"

#include "core/Modos.hpp"
#include "core/TextoQt.hpp"
#include "core/Traducciones.hpp"
#include "core/TraductorVentanas.hpp"
#include "editor/frmEditor.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <map>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

const QString CarpetaTraducciones = QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION "/traducciones");

// La lengua que el entorno pide: la prueba se registra con LANGUAGE=en,
// LANGUAGE=es y LANGUAGE=fr.
Idioma Esperada()
{
    return qEnvironmentVariable("LANGUAGE").startsWith(QStringLiteral("en")) ? Idioma::Ingles : Idioma::Espanol;
}

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Una muestra por ventana: el principio del nombre de la visita, el final del
// camino del control, el campo y el texto en cada lengua.
struct Muestra {
    const char* Ventana;
    const char* Control;
    const char* Campo;
    const char* Espanol;
    const char* Ingles;
};

const Muestra Muestras[] = {
    {"frmMain [AsciiArt -> Escala", "frmMain/QMenuBar/mnuArchivo", "text", "&Archivo", "&File"},
    {"frmMain [AsciiArt -> Escala", "mnuArchivo/mnuLoadImage", "text", "Cargar nueva imagen", "Load new image"},
    {"frmMain [AsciiArt -> Escala", "columnaImagen/lblModo", "text", "AsciiArt -> Escala de grises",
     "AsciiArt -> Grayscale"},
    {"frmMain [AsciiArt -> Escala", "SBMain/Tamaño", "text", "Tamaño: 6", "Size: 6"},
    {"frmMain [AsciiArt -> Escala", "SBMain/Modo", "text", "MODO ASCIIART", "ASCIIART MODE"},
    {"frmMain [AsciiArt -> Escala", "mrcAscii(0)/cboPaletas", "item 1", "AsciiArt clasico (32-127)",
     "Classic ASCII art (32-127)"},
    {"frmMain [AsciiArt -> Escala", "Toolbar1/CargarImagen", "text", "Cargar imagen", "Load image"},
    {"frmMain [AsciiArt -> Escala", "mrcAnimArt/cmdGIFAvance", "text", "Avanzado >>", "Advanced >>"},
    {"frmMain [AsciiArt -> Detección", "columnaImagen/lblModo", "text", "AsciiArt -> Detección de bordes",
     "AsciiArt -> Edge detection"},
    {"frmMain [AsciiArt -> Detección", "mrcAscii(1)/chkRelleno", "text", "Relleno", "Fill"},
    {"frmMain [AsciiArt -> Texto", "frmFiglet/lblMain(0)", "text", "Texto a transformar", "Text to transform"},
    {"frmMain [AsciiArt -> Texto", "frmFiglet/cmdInfoFIG", "toolTip", "Información sobre la fuente seleccionada",
     "Information about the selected font"},
    {"frmMain [WebArt -> Mosaico", "mrcweb(0)/cboPaletaWeb", "item 1", "Texto del usuario", "User's text"},
    {"frmMain [WebArt -> Copia", "mrcweb(1)/TBBordesWeb/WebBArriba", "text", "Borde superior", "Top border"},
    {"frmEfectConfig [mnuAumentarbrillo]", "frmEfectConfig", "windowTitle", "Parámetros del filtro",
     "Filter parameters"},
    {"frmEfectConfig [mnuAumentarbrillo]", "frmEfectConfig/lblRango", "text", "Rango del filtro: -100 , 100",
     "Filter range: -100 , 100"},
    {"frmEstadisticas", "lsvEstadistica/QHeaderView", "cabecera 1", "Número", "Number"},
    {"frmFonts", "frmFonts", "windowTitle", "Fuentes de tamaño fijo", "Fixed-width fonts"},
    {"frmPreview", "barraPreview/cmdCerrar", "text", "Cerrar (Esc)", "Close (Esc)"},
    {"frmImagePreview", "frmImagePreview", "windowTitle", "Imagen a tratar", "Image to process"},
    {"frmGIFAvance", "frmGIFAvance/cmdAll", "text", "&Todos", "&All"},
    {"frmFigAbout", "frmFigAbout", "windowTitle", "Información sobre la fuente", "Font information"},
    {"frmSistema", "mrcNotePad/QLabel", "text", "Ajuste de linea:", "Word wrap:"},
    {"frmAbout", "frmAbout", "windowTitle", "Acerca de Zentipo " ZENTIPO_VERSION, "About Zentipo " ZENTIPO_VERSION},
    {"frmEditor", "TbTool/CajaR", "text", "Caja rellena", "Filled box"},
    {"frmEditor", "mnuEdicion/mnureemplazar/mnuMayMin", "text", "Mayúsculas a minúsculas", "Uppercase to lowercase"},
    {"frmEditor", "lstCaracteres", "toolTip del elemento 1", "Código 33", "Code 33"},
};

} // namespace

class PruebaIdioma : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Como al arrancar el programa: la lengua del sistema, antes de nada.
        QVERIFY(PonerIdioma(IdiomaDelSistema(), CarpetaTraducciones));
        QCOMPARE(IdiomaActual(), Esperada());
        InstalarTraducciones(*qApp);
        TraducirVentanas(*qApp);
    }

    void laLenguaSaleDeLaLista()
    {
        struct Caso {
            QStringList Lista;
            Idioma Lengua;
        };
        const Caso casos[] = {
            {{QStringLiteral("en-US"), QStringLiteral("en")}, Idioma::Ingles},
            {{QStringLiteral("en-GB")}, Idioma::Ingles},
            {{QStringLiteral("es-ES"), QStringLiteral("es")}, Idioma::Espanol},
            // La primera con textos: el francés no tiene, el inglés sí.
            {{QStringLiteral("fr-FR"), QStringLiteral("en")}, Idioma::Ingles},
            {{QStringLiteral("es"), QStringLiteral("en")}, Idioma::Espanol},
            {{QStringLiteral("fr"), QStringLiteral("de")}, Idioma::Espanol},
            {{QStringLiteral("C")}, Idioma::Espanol},
            {{}, Idioma::Espanol},
        };
        for (const auto& c : casos)
            QCOMPARE(IdiomaDeLista(c.Lista), c.Lengua);
        QCOMPARE(IdiomaPorNombre(QStringLiteral("en")), std::optional(Idioma::Ingles));
        QCOMPARE(IdiomaPorNombre(QStringLiteral("es")), std::optional(Idioma::Espanol));
        QVERIFY(!IdiomaPorNombre(QStringLiteral("fr")));
        QVERIFY(!IdiomaPorNombre(QStringLiteral("EN")));
    }

    void textosEnteroYPorPatron()
    {
        struct Caso {
            const char* Espanol;
            const char* Ingles;
        };
        const Caso casos[] = {
            {"Cargar nueva imagen", "Load new image"},
            {"Fuente: Lucida Console (DejaVu Sans Mono)", "Font: Lucida Console (DejaVu Sans Mono)"},
            // El motivo, un texto del programa, también se traduce; la ruta no.
            // Los CR LF de los mensajes siguen en su sitio.
            {"No se ha podido guardar el AsciiArt en /tmp/Método 1.txt:\r\nes una carpeta",
             "Could not save the ASCII art to /tmp/Método 1.txt:\r\nit is a folder"},
            {"La imagen es demasiado alta (10 × 99999 píxeles) para convertirla a 5 columnas: saldrían 70000 filas.",
             "The image is too tall (10 × 99999 pixels) to convert to 5 columns: it would give 70000 rows."},
            // Casan "la imagen %1 %2" y "la imagen «%1»": gana el más concreto.
            {"la imagen «mi foto.png»", "the image \"mi foto.png\""},
            {"Método 4", "Method 4"},
            // Lo que no es un texto del programa se queda como está.
            {"Lucida Console", "Lucida Console"},
            {"Fuente:Lucida", "Fuente:Lucida"},
            {"", ""},
        };
        QVERIFY(PonerIdioma(Idioma::Ingles, CarpetaTraducciones));
        for (const auto& c : casos)
            QCOMPARE(Traducir(c.Espanol), QString::fromUtf8(c.Ingles));
        QVERIFY(TieneTraduccion(QStringLiteral("Tamaño: 12")));
        QVERIFY(!TieneTraduccion(QStringLiteral("Tamaño 12")));
        // En español, todo tal cual.
        QVERIFY(PonerIdioma(Idioma::Espanol));
        for (const auto& c : casos)
            QCOMPARE(Traducir(c.Espanol), QString::fromUtf8(c.Espanol));
        QVERIFY(PonerIdioma(Esperada(), CarpetaTraducciones));
        // Sin el .qm, el programa sigue en español.
        QVERIFY(!PonerIdioma(Idioma::Ingles, QStringLiteral("/no/existe")));
        QCOMPARE(IdiomaActual(), Idioma::Espanol);
        QVERIFY(PonerIdioma(Esperada(), CarpetaTraducciones));
    }

    void textosDeCadaVentana()
    {
        const bool ingles = Esperada() == Idioma::Ingles;
        Entorno e;
        QVERIFY(e.Arrancado);
        std::map<QString, std::vector<TextoVisible>> vistos;
        QStringList sinTraducir;
        RecorrerVentanas(e, [&](const QString& nombre, QWidget* ventana) {
            auto textos = TextosVisibles(ventana);
            for (const TextoVisible& t : textos) {
                if (ingles && !EstaTraducido(t))
                    sinTraducir << QStringLiteral("%1: %2 (%3): «%4»").arg(nombre, t.Control, t.Campo, t.Original);
                // En español nada ha cambiado: lo que se ve es lo que puso el programa.
                if (!ingles && t.Texto != t.Original)
                    sinTraducir << QStringLiteral("%1: %2 (%3) cambiado: «%4»").arg(nombre, t.Control, t.Campo, t.Texto);
            }
            vistos[nombre] = std::move(textos);
        });
        if (!sinTraducir.isEmpty())
            QFAIL(qPrintable(QStringLiteral("textos a la vista sin traducir (añádalos a translations/zentipo_en.ts; "
                                            "scripts/traducciones.py --anadir):\n") +
                             sinTraducir.join(QLatin1Char('\n'))));

        for (const Muestra& m : Muestras) {
            const QString ventana = QString::fromUtf8(m.Ventana);
            const QString control = QString::fromUtf8(m.Control);
            const QString esperado = QString::fromUtf8(ingles ? m.Ingles : m.Espanol);
            bool visitada = false, hallado = false;
            for (const auto& [nombre, textos] : vistos) {
                if (!nombre.startsWith(ventana))
                    continue;
                visitada = true;
                for (const TextoVisible& t : textos)
                    if (t.Control.endsWith(control) && t.Campo == QString::fromUtf8(m.Campo) &&
                        t.Original == QString::fromUtf8(m.Espanol)) {
                        hallado = true;
                        QCOMPARE(t.Texto, esperado);
                    }
            }
            QVERIFY2(visitada, m.Ventana);
            QVERIFY2(hallado, qPrintable(ventana + QStringLiteral(": ") + control));
        }
        // La ventana sigue sabiendo su modo aunque la etiqueta se vea en inglés.
        QCOMPARE(e.Ventana->Modo(), QDesdeUtf8(NombresModos.back()));
    }

    // Los elementos de una lista no se tocan, pero su ayuda emergente sale
    // traducida: la etiqueta en que Qt la enseña se traduce al mostrarse.
    // Desde aquí la lengua del proceso cambia: estas dos van al final.
    void ayudaDeUnElemento()
    {
        QVERIFY(PonerIdioma(Idioma::Ingles, CarpetaTraducciones));
        TraducirVentanas(*qApp);
        frmEditor editor(QStringLiteral("Lucida Console"));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* lista = editor.findChild<QListWidget*>(QStringLiteral("lstCaracteres"));
        QVERIFY(lista);
        QListWidgetItem* elemento = lista->item(1);
        QCOMPARE(elemento->toolTip(), QStringLiteral("Código 33"));
        const QPoint aqui = lista->visualItemRect(elemento).center();
        QHelpEvent ayuda(QEvent::ToolTip, aqui, lista->viewport()->mapToGlobal(aqui));
        QCoreApplication::sendEvent(lista->viewport(), &ayuda);
        QCOMPARE(QToolTip::text(), QStringLiteral("Code 33"));
        QCOMPARE(elemento->toolTip(), QStringLiteral("Código 33"));
        QToolTip::hideText();
    }

    void archivosIgualesEnLasDosLenguas()
    {
        std::map<Idioma, std::pair<QByteArray, QByteArray>> escritos;
        for (const Idioma lengua : {Idioma::Ingles, Idioma::Espanol}) {
            QVERIFY(PonerIdioma(lengua, CarpetaTraducciones));
            TraducirVentanas(*qApp);
            Entorno e;
            e.Cargar(QStringLiteral(ZENTIPO_DATOS_PRUEBA "/muestra.png"));
            e.Ventana->Generar();
            Asentar();
            // Lo que se ve está en la lengua; lo que se guarda, no.
            QCOMPARE(e.Ventana->PanelEstado(QStringLiteral("Tamaño"))->text(),
                     lengua == Idioma::Ingles ? QStringLiteral("Size: 6") : QStringLiteral("Tamaño: 6"));
            const QString arte = e.Carpeta.filePath(QStringLiteral("arte.txt"));
            e.Dialogos.RutasGuardar.push_back(arte);
            e.Ventana->Accion(QStringLiteral("Guardar"))->trigger();

            e.Ventana->SeleccionarModo(QDesdeUtf8(NombreModo(Modo::WebCopiaExacta)));
            Control<QComboBox>(e, "cboPaletaWeb")->setCurrentIndex(1);
            Control<QLineEdit>(e, "txtPaletaWeb")->setText(QStringLiteral("Zentipo"));
            const QString pagina = e.Carpeta.filePath(QStringLiteral("pagina.html"));
            e.Dialogos.RutasGuardar.push_back(pagina);
            e.Ventana->Generar();
            e.Ventana->EsperarTrabajo();
            escritos[lengua] = {Leer(arte), Leer(pagina)};
            QVERIFY(e.Dialogos.Mensajes.empty());
        }
        QVERIFY(PonerIdioma(Esperada(), CarpetaTraducciones));
        const auto& [arteEn, paginaEn] = escritos[Idioma::Ingles];
        const auto& [arteEs, paginaEs] = escritos[Idioma::Espanol];
        QVERIFY(arteEs.startsWith("Ascii Art generado por Zentipo. Fuente: Lucida Console Tama"));
        QVERIFY(arteEs.contains(QStringLiteral("Tamaño: 6\r\n").toUtf8()));
        QCOMPARE(arteEn, arteEs);
        QVERIFY(paginaEs.contains("<font style=\"color:rgb("));
        QCOMPARE(paginaEn, paginaEs);
    }
};

QTEST_MAIN(PruebaIdioma)
#include "tst_Idioma.moc"
