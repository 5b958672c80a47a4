// El panel de opciones, el diálogo de parámetros y los controladores de los
// filtros y de las páginas sin la ventana principal: lo que piden lo piden con sus señales, y
// los trabajos van por el servicio de trabajos largos.

#include "ServiciosGuion.hpp"

#include "app/Aplicacion.hpp"
#include "app/ControlFiltros.hpp"
#include "app/ControlPaginas.hpp"
#include "app/TrabajosLargos.hpp"
#include "app/frmEfectConfig.hpp"
#include "app/frmOpcAlgoritmo.hpp"

#include <QCheckBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <functional>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

// Una aplicación con una imagen gris y el servicio de trabajos, sin ventana principal.
struct Solo {
    // The order of the members matters: App receives the two services and Trabajos receives
    // widgets of Ventana. Destruction runs backwards, so Trabajos goes before the window and the
    // window before App.
    ServicioDialogosGuion Dialogos;
    ServicioEscritorioGuion Escritorio;
    Aplicacion App{Dialogos, Escritorio, QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION)};
    const Imagen Original = std::make_shared<const ImagenBGRA>(20, 10, RGB(100, 100, 100));
    QWidget Ventana;
    QProgressBar* Barra = new QProgressBar(&Ventana);
    TrabajosLargos Trabajos{Barra, new QPushButton(&Ventana), [](bool) {}, &Ventana};

    Solo() { App.Imagen().CargarNueva(Original); }
    // Compares the images themselves and not the pointers, so a new copy with the same content
    // does not count as a change.
    bool Cambiada() { return !(*App.Imagen().CopiaActual() == *Original); }
};

} // namespace

class PruebaPaneles : public QObject {
    Q_OBJECT

private slots:
    void elPanelPideConSusSenales()
    {
        Solo s;
        frmOpcAlgoritmo panel(s.App);
        // Done before the clicks, because a disabled button ignores the mouse and its signal count
        // would stay at zero.
        panel.HabilitarAnimArt(true);
        const auto pulsar = [&panel](const char* nombre) {
            QTest::mouseClick(panel.findChild<QPushButton*>(QString::fromUtf8(nombre)), Qt::LeftButton);
        };
        // The whole array is built before the first action runs, so the spies are already
        // listening when the first control is touched.
        const struct {
            const char* Nombre;
            std::function<void()> Hacer;
            QSignalSpy Espia;
        } casos[] = {
            {"cmdBN(1)", [&]() { pulsar("cmdBN(1)"); }, {&panel, &frmOpcAlgoritmo::blancoYNegroPedido}},
            {"cmdGIFAvance", [&]() { pulsar("cmdGIFAvance"); }, {&panel, &frmOpcAlgoritmo::avanzadoGifPedido}},
            {"chkAsciiColor", [&]() { panel.findChild<QCheckBox*>(QStringLiteral("chkAsciiColor"))->setChecked(true); },
             {&panel, &frmOpcAlgoritmo::enColorCambiado}},
            {"sldTamaño", [&]() { panel.findChild<QSlider*>(QStringLiteral("sldTamaño"))->setValue(3); },
             {&panel, &frmOpcAlgoritmo::anchoPedido}},
            {"cboPaletas", [&]() { panel.ElegirPaleta(1); }, {&panel, &frmOpcAlgoritmo::tablaPedida}},
        };
        for (const auto& c : casos)
            c.Hacer();
        // Counted after all the actions have run: a control that also fired the signal of another
        // row would push that count to 2.
        for (const auto& c : casos)
            QVERIFY2(c.Espia.count() == 1, c.Nombre);
        QCOMPARE(casos[2].Espia.at(0).at(0).toBool(), true);
        QCOMPARE(casos[4].Espia.at(0).at(0).toInt(), 1);
    }

    void elDialogoCorreSuVistaSinVentana()
    {
        Solo s;
        // Ventana owns the dialog and deletes it, so there is no delete here.
        auto* d = new frmEfectConfig(s.App, s.Trabajos, &s.Ventana);
        QSignalSpy cambios(d, &frmEfectConfig::imagenCambiada);
        d->CargarEfecto(14);
        // Moving the slider starts the preview in the background: the filter is still running on
        // return, and the result and its signal are there after Esperar.
        d->findChild<QSlider*>(QStringLiteral("sldEfecto"))->setValue(40);
        QVERIFY(s.Trabajos.FiltroEnCurso());
        s.Trabajos.Esperar();
        // The spy was listening before CargarEfecto, so a single signal means that loading the
        // effect announces nothing by itself.
        QCOMPARE(cambios.count(), 1);
        QVERIFY(!(*d->Vista() == *s.Original));
        // La imagen de trabajo no cambia hasta "Aplicar".
        QVERIFY(!s.Cambiada());
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdApply")), Qt::LeftButton);
        QCOMPARE(cambios.count(), 2);
        QVERIFY(s.Cambiada());
    }

    void elControladorDeFiltrosTrabajaSinVentana()
    {
        Solo s;
        ControlFiltros filtros(s.App, s.Trabajos, &s.Ventana);
        QSignalSpy cambios(&filtros, &ControlFiltros::imagenCambiada);
        // La primera orden de un filtro con parámetro solo carga el diálogo.
        QVERIFY(!filtros.AplicarFiltro(14, 40, s.Barra, true));
        QVERIFY(filtros.Dialogo() && filtros.Dialogo()->EfectoActual() == 14);
        QVERIFY(!s.Cambiada());
        // The same order as before now runs, because the dialog already holds filter 14.
        QVERIFY(filtros.AplicarFiltro(14, 40, s.Barra, true));
        s.Trabajos.Esperar();
        QCOMPARE(cambios.count(), 1);
        QVERIFY(s.Cambiada());
        QVERIFY(*s.App.Imagen().CopiaDeshacer() == *s.Original);
        // Back to the original, so that the mirror starts from it and the last check can expect it
        // as the undo copy again.
        s.App.Imagen().DeshacerImagen();
        filtros.EspejoOVolteo(CatalogoEspejos[0].Ejecutar);
        // There is no Esperar here: the mirror has finished and given its signal when the call
        // returns.
        QCOMPARE(cambios.count(), 2);
        QVERIFY(*s.App.Imagen().CopiaDeshacer() == *s.Original);
    }

    void elControladorDePaginasEscribeSinVentana()
    {
        Solo s;
        frmOpcAlgoritmo panel(s.App);
        ControlPaginas paginas(s.App, s.Trabajos, panel, s.Barra, &s.Ventana);
        QSignalSpy escritas(&paginas, &ControlPaginas::paginaEscrita);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("web.html"));
        // The answer of the save dialog is queued before the dialog is asked for. GenerarWebArt
        // then returns with the job still running.
        s.Dialogos.RutasGuardar.push_back(ruta);
        paginas.GenerarWebArt(true);
        QVERIFY(s.Trabajos.Ocupado());
        s.Trabajos.Esperar();
        QCOMPARE(escritas.count(), 1);
        QCOMPARE(escritas.at(0).at(0).toString(), ruta);
        // QFileInfo gives size 0 for a file that does not exist, so this checks both that the page
        // is there and that it has content.
        QVERIFY(QFileInfo(ruta).size() > 0);
    }
};

QTEST_MAIN(PruebaPaneles)
#include "tst_Paneles.moc"
