// El panel de opciones y el diálogo de parámetros sin la ventana principal:
// lo que piden lo piden con sus señales, y el diálogo corre sus vistas él solo
// con el servicio de trabajos largos.

#include "ServiciosGuion.hpp"

#include "app/Aplicacion.hpp"
#include "app/TrabajosLargos.hpp"
#include "app/frmEfectConfig.hpp"
#include "app/frmOpcAlgoritmo.hpp"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <functional>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

struct Solo {
    ServicioDialogosGuion Dialogos;
    ServicioEscritorioGuion Escritorio;
    Aplicacion App{Dialogos, Escritorio, QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION)};
};

} // namespace

class PruebaPaneles : public QObject {
    Q_OBJECT

private slots:
    void elPanelPideConSusSenales()
    {
        Solo s;
        frmOpcAlgoritmo panel(s.App);
        panel.HabilitarAnimArt(true);
        const auto pulsar = [&panel](const char* nombre) {
            QTest::mouseClick(panel.findChild<QPushButton*>(QString::fromUtf8(nombre)), Qt::LeftButton);
        };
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
        for (const auto& c : casos)
            QVERIFY2(c.Espia.count() == 1, c.Nombre);
        QCOMPARE(casos[2].Espia.at(0).at(0).toBool(), true);
        QCOMPARE(casos[4].Espia.at(0).at(0).toInt(), 1);
    }

    void elDialogoCorreSuVistaSinVentana()
    {
        Solo s;
        const auto original = std::make_shared<const ImagenBGRA>(20, 10, RGB(100, 100, 100));
        s.App.Imagen().CargarNueva(original);
        QWidget ventana;
        auto* barra = new QProgressBar(&ventana);
        auto* cancelar = new QPushButton(&ventana);
        TrabajosLargos trabajos(barra, cancelar, [](bool) {}, &ventana);
        auto* d = new frmEfectConfig(s.App, trabajos, &ventana);
        QSignalSpy cambios(d, &frmEfectConfig::imagenCambiada);
        d->CargarEfecto(14);
        d->findChild<QSlider*>(QStringLiteral("sldEfecto"))->setValue(40);
        QVERIFY(trabajos.FiltroEnCurso());
        trabajos.Esperar();
        QCOMPARE(cambios.count(), 1);
        QVERIFY(!(*d->Vista() == *original));
        // La imagen de trabajo no cambia hasta "Aplicar".
        QVERIFY(*s.App.Imagen().CopiaActual() == *original);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdApply")), Qt::LeftButton);
        QCOMPARE(cambios.count(), 2);
        QVERIFY(!(*s.App.Imagen().CopiaActual() == *original));
    }
};

QTEST_MAIN(PruebaPaneles)
#include "tst_Paneles.moc"
