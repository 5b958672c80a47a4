// WebArt y AnimArt desde la ventana: el GIF cortado al cargarlo, la elección
// de fotogramas, las páginas escritas y la imagen de trabajo tras un AnimArt.

#include "Entorno.hpp"

#include "anim/frmGIFAvance.hpp"
#include "ascii/frmOpcAlgoritmo.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

const QString Datos = QStringLiteral(ZENTIPO_DATOS_PRUEBA);

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class PruebaWebAnim : public QObject {
    Q_OBJECT

    static void Modo(Entorno& e, zentipo::Modo m) { e.Ventana->SeleccionarModo(QDesdeUtf8(NombreModo(m))); }

private slots:
    void gifCortadoYRetirado()
    {
        Entorno e;
        e.Cargar(Datos + QStringLiteral("/dos_fotogramas.gif"));
        const QDir temporal(QDesdeUtf8(e.App->Estado().CarpetaTemp));
        QCOMPARE(temporal.entryList(QDir::Files), (QStringList{QStringLiteral("Fotograma 01.bmp"),
                                                               QStringLiteral("Fotograma 02.bmp")}));
        QVERIFY(Control(e, "chkAnimArt")->isEnabled());
        QVERIFY(Control(e, "cmdGIFAvance")->isEnabled());
        QCOMPARE(e.App->NombresFotogramas(), (std::vector<std::string>{"01", "02", ""}));
        Control<QCheckBox>(e, "chkAnimArt")->setChecked(true);

        // Cualquier otra imagen retira la opción y la desmarca.
        e.Cargar(e.Escribir(ImagenDePrueba(20, 10), QStringLiteral("a.bmp")));
        QVERIFY(!Control(e, "chkAnimArt")->isEnabled());
        QVERIFY(!Control<QCheckBox>(e, "chkAnimArt")->isChecked());
        QFile::copy(Datos + QStringLiteral("/dos_fotogramas.gif"), e.Carpeta.filePath(QStringLiteral("copia.GIF")));
        e.Cargar(e.Carpeta.filePath(QStringLiteral("copia.GIF"))); // el nombre, sin mirar mayúsculas
        QVERIFY(Control(e, "chkAnimArt")->isEnabled());
    }

    void eleccionDeFotogramas()
    {
        Entorno e;
        e.Cargar(Datos + QStringLiteral("/cinco_fotogramas.gif"));
        auto& nombres = e.App->NombresFotogramas();
        {
            frmGIFAvance ventana(e.App->FotogramasGif(), nombres, QDesdeUtf8(e.App->Estado().CarpetaTemp));
            auto* lista = ventana.findChild<QListWidget*>(QStringLiteral("lstwGIF"));
            QCOMPARE(lista->count(), 5);
            QCOMPARE(lista->item(0)->text(), QStringLiteral("Fotograma 01"));
            QCOMPARE(lista->item(4)->data(Qt::UserRole).toString(), QStringLiteral("F5"));
            for (int i = 0; i < 5; ++i)
                QCOMPARE(lista->item(i)->checkState(), Qt::Checked);
            lista->item(1)->setCheckState(Qt::Unchecked);
            lista->item(3)->setCheckState(Qt::Unchecked);
            // Un clic que solo toca la casilla también muestra el fotograma: la
            // fila resaltada es la que se ve.
            lista->setCurrentItem(lista->item(2));
            emit lista->itemClicked(lista->item(3));
            QCOMPARE(lista->currentItem(), lista->item(3));
            ventana.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
        }
        QCOMPARE(nombres, (std::vector<std::string>{"01", "03", "05", ""}));
        {
            // Reabrir muestra la selección; cerrar de otra forma también guarda.
            frmGIFAvance ventana(e.App->FotogramasGif(), nombres, QDesdeUtf8(e.App->Estado().CarpetaTemp));
            auto* lista = ventana.findChild<QListWidget*>(QStringLiteral("lstwGIF"));
            QCOMPARE(lista->item(1)->checkState(), Qt::Unchecked);
            QCOMPARE(lista->item(2)->checkState(), Qt::Checked);
            ventana.findChild<QPushButton*>(QStringLiteral("cmdNome"))->click();
            ventana.reject();
        }
        QCOMPARE(nombres, (std::vector<std::string>{""}));
    }

    void animArtDelGif()
    {
        Entorno e;
        e.Cargar(Datos + QStringLiteral("/dos_fotogramas.gif"));
        Control<QCheckBox>(e, "chkAnimArt")->setChecked(true);
        const QString ruta = e.Carpeta.filePath(QStringLiteral("anim.html"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
        e.Ventana->EsperarTrabajo();
        QCOMPARE(e.Dialogos.TitulosArchivo.last(), QStringLiteral("Guardar el AnimArt"));
        const QByteArray pagina = Leer(ruta);
        QVERIFY(pagina.startsWith("\xEF\xBB\xBF<html>\r\n"));
        QVERIFY(pagina.contains("\r\n  var max_pics=2;\r\n"));
        QVERIFY(pagina.contains(" <div id=\"text2\">\r\n  <pre><font face=Arial; Size = 1 > \r\n"));
        QVERIFY(!pagina.contains("text3"));
        // La imagen de trabajo se queda con el último fotograma (azul); el
        // ajuste automático vuelve a estar puesto.
        QCOMPARE(e.App->Imagen().Actual().Pixel(0, 0), RGB(0, 0, 255));
        QVERIFY(e.App->Imagen().AjusteAutomatico());
        QVERIFY(e.Ventana->Accion(QStringLiteral("mnuLoadImage"))->isEnabled());
    }

    void animArtDeUnaCarpeta()
    {
        Entorno e;
        e.Dialogos.Respuestas.push_back(RespuestaSi);
        e.Dialogos.Carpetas.push_back(Datos + QStringLiteral("/carpeta_animart"));
        const QString ruta = e.Carpeta.filePath(QStringLiteral("carpeta.html"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        Control<QCheckBox>(e, "chkAsciiPrev")->setChecked(true);
        e.Ventana->Accion(QStringLiteral("mnuAnimArtDirectorio"))->trigger();
        e.Ventana->EsperarTrabajo();
        QCOMPARE(e.Dialogos.Mensajes[0].Estilo, 68);
        QVERIFY(e.Dialogos.Mensajes[0].Texto.endsWith(QStringLiteral(" ¿Desea continuar?")));
        QVERIFY(e.Dialogos.Mensajes[0].Titulo.isEmpty());
        const QByteArray pagina = Leer(ruta);
        QVERIFY(pagina.contains("var max_pics=2;"));
        // A.jpg (negra) antes que b.bmp (blanca): el orden no mira mayúsculas.
        QCOMPARE(e.App->Imagen().Actual().Pixel(0, 0), Blanco);
        QCOMPARE(e.Escritorio.Abiertos, QStringList{ruta});

        // Una carpeta sin imágenes no pregunta dónde guardar.
        Entorno otro;
        otro.Dialogos.Respuestas.push_back(RespuestaSi);
        otro.Dialogos.Carpetas.push_back(otro.Carpeta.path());
        otro.Ventana->AnimArtDeCarpeta();
        QVERIFY(otro.Dialogos.TitulosArchivo.isEmpty());
    }

    void paginaWebArt()
    {
        Entorno e;
        QImage lisa(30, 20, QImage::Format_RGB32);
        lisa.fill(qRgb(10, 20, 30)); // un solo color: el texto sale seguido
        e.Cargar(e.Escribir(lisa, QStringLiteral("a.png")));
        Modo(e, zentipo::Modo::WebMosaico);
        auto* paleta = Control<QComboBox>(e, "cboPaletaWeb");
        paleta->setCurrentIndex(1);
        emit paleta->activated(1);
        Control<QLineEdit>(e, "txtPaletaWeb")->setText(QStringLiteral("<b>ñ"));
        const QString ruta = e.Carpeta.filePath(QStringLiteral("web.html"));
        e.Dialogos.RutasGuardar.push_back(ruta);
        e.Ventana->Accion(QStringLiteral("Play"))->trigger();
        e.Ventana->EsperarTrabajo();
        QCOMPARE(e.Dialogos.TitulosArchivo.last(), QStringLiteral("Guardar el WebArt"));
        QCOMPARE(e.Dialogos.FiltrosArchivo.last(), QStringLiteral("Archivo HTML|*.html"));
        const QByteArray pagina = Leer(ruta);
        QVERIFY(pagina.startsWith("\xEF\xBB\xBF<html>\r\n"));
        QVERIFY(pagina.contains("&lt;b&gt;\xC3\xB1"));
        QVERIFY(!pagina.contains("<b>"));
        QVERIFY(e.Escritorio.Abiertos.isEmpty()); // sin vista previa no se abre

        // Una página que no se puede escribir da un aviso con su nombre.
        Modo(e, zentipo::Modo::WebCopiaExacta);
        const QString imposible = e.Carpeta.filePath(QStringLiteral("no/hay/web.html"));
        e.Dialogos.RutasGuardar.push_back(imposible);
        e.Ventana->Generar();
        e.Ventana->EsperarTrabajo();
        QCOMPARE(e.Dialogos.Mensajes.size(), std::size_t{1});
        QVERIFY(e.Dialogos.Mensajes[0].Texto.contains(imposible));
        QVERIFY(!QFileInfo::exists(imposible));
    }
};

QTEST_MAIN(PruebaWebAnim)
#include "tst_WebAnim.moc"
