// Los filtros desde la ventana: el menú, el diálogo "Parámetros del filtro",
// el botón de blanco y negro del panel de opciones, los volteos y espejos, y
// la copia de deshacer que toma cada orden.

#include "Entorno.hpp"

#include "filters/CatalogoFiltros.hpp"
#include "filters/Despachador.hpp"
#include "filters/Espejos.hpp"
#include "app/frmEfectConfig.hpp"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

// Lo que da el motor con el mismo filtro y el mismo parámetro.
ImagenBGRA Esperada(const ImagenBGRA& original, int numero, std::int32_t parametro)
{
    // A new dispatcher for each call, so nothing it holds carries over from an earlier comparison.
    // It works on the copy, and the caller's image stays as the "before" value.
    DespachadorFiltros d;
    ImagenBGRA copia(original);
    d.Aplicar(numero, copia, parametro);
    return copia;
}

// Starts the application with a generated picture loaded from disk. The original is read back from
// the application after loading, so comparisons start from what the program really holds, not from
// the picture that was written.
struct Ventana {
    Entorno e;
    ImagenBGRA original;

    explicit Ventana(int w = 40, int h = 30)
    {
        e.Cargar(e.Escribir(ImagenDePrueba(w, h), QStringLiteral("foto.png")));
        original = e.App->Imagen().Actual();
    }
    // Gives a reference, not a copy: a test that compares before and after must first store its
    // own ImagenBGRA, as the tests do with "antes".
    const ImagenBGRA& Actual() const { return e.App->Imagen().Actual(); }
    void Menu(const QString& nombre)
    {
        // Triggers and then waits, so the checks that follow see finished work. Tests that need to
        // catch a filter halfway call trigger() themselves.
        e.Ventana->Accion(nombre)->trigger();
        e.Ventana->EsperarTrabajo();
    }
    // Null while no dialog is loaded. DelDialogo goes through it, so a menu command must have
    // opened the dialog first.
    frmEfectConfig* Dialogo() const { return e.Ventana->DialogoEfectos(); }
    template <typename T = QWidget>
    T* DelDialogo(const char* nombre) const
    {
        // A missing or renamed control ends the whole test program with its name, so callers can
        // use the result without checking it.
        auto* w = Dialogo()->findChild<T*>(QString::fromUtf8(nombre));
        if (!w)
            qFatal("falta el control %s", nombre);
        return w;
    }
    // Mueve el deslizador como el usuario y espera la vista.
    void Deslizar(int valor)
    {
        // QSlider signals only a changed value and clamps it to its range, so pass a value inside
        // the range and different from the current one, or no new preview is asked for.
        DelDialogo<QSlider>("sldEfecto")->setValue(valor);
        e.Ventana->EsperarTrabajo();
    }
};

} // namespace

// Each test builds its own Ventana, so no image, dialog or undo copy passes from one test to the
// next.
class PruebaFiltrosVentana : public QObject {
    Q_OBJECT

private slots:
    void cadaEntradaSinDialogoAplicaSuFiltroConElValorDelMenu()
    {
        Ventana v;
        for (const FiltroCatalogo& f : CatalogoFiltros) {
            // Entries with a parameter would open the dialog instead of filtering, and the RGB
            // swap has several menu entries for one number, so it gets its own loop below.
            if (f.Menu.empty() || f.TieneParametro || f.Numero == NumeroIntercambioRGB)
                continue;
            // The filters pile up: each one starts from the result of the previous one, so both
            // the expected image and the undo copy are measured against this snapshot, not against
            // the original.
            const ImagenBGRA antes = v.Actual();
            v.Menu(QString::fromUtf8(f.Menu.data(), static_cast<qsizetype>(f.Menu.size())));
            QVERIFY2(v.Actual() == Esperada(antes, f.Numero, f.ValorMenu.value_or(0)), f.Procedimiento.data());
            QVERIFY(*v.e.App->Imagen().CopiaDeshacer() == antes);
        }
        QVERIFY(!v.Dialogo());
        // La matriz de "Intercambiar RGB" pasa el índice de la entrada.
        for (int i = 1; i <= 5; ++i) {
            const ImagenBGRA antes = v.Actual();
            v.Menu(QStringLiteral("mnuRGB(%1)").arg(i));
            QCOMPARE(v.Actual(), Esperada(antes, NumeroIntercambioRGB, i));
        }
        QVERIFY(Control(v.e, "prgBar1")->isHidden());
    }

    void unaPeticionMientrasCorreUnFiltroSeDescarta()
    {
        // 400 × 300 is a hundred times the pixels of the default 40 × 30, which gives the filter
        // enough work to be still running at the checks below.
        Ventana v(400, 300);
        v.e.Ventana->Accion(QStringLiteral("mnuNegativo"))->trigger();
        QVERIFY(v.e.Ventana->FiltroEnCurso());
        QVERIFY(Control(v.e, "prgBar1")->isVisible());
        // El menú está apagado mientras tanto; las demás vías también se descartan.
        QVERIFY(!v.e.Ventana->AplicarFiltro(12, 0, v.e.Ventana->BarraProgreso(), true));
        // Neither this call nor the click returns anything to check. The final comparison covers
        // them: it expects filter 2 alone on the original.
        v.e.Ventana->EspejoOVolteo(CatalogoEspejos[0].Ejecutar);
        QTest::mouseClick(Control<QPushButton>(v.e, "cmdBN(0)"), Qt::LeftButton);
        v.e.Ventana->EsperarTrabajo();
        QVERIFY(!v.e.Ventana->FiltroEnCurso());
        QCOMPARE(v.Actual(), Esperada(v.original, 2, 0));
        QVERIFY(Control(v.e, "prgBar1")->isHidden());
    }

    // "Cancelar" junto a la barra: el filtro para y nada cambia, ni la imagen
    // ni la copia de deshacer; tampoco en una vista del diálogo.
    void cancelarUnFiltroDejaLaImagenYElDeshacer()
    {
        Ventana v(1200, 900);
        v.Menu(QStringLiteral("mnuNegativo"));
        // From here the image is the negative and the undo copy is the original. As the two
        // differ, the checks can tell whether a cancelled filter touched either one.
        const ImagenBGRA negativo = v.Actual();
        auto* cancelar = Control<QPushButton>(v.e, "cmdCancelar");
        QVERIFY(cancelar->isHidden());
        for (const char* menu : {"mnuAcuarela", "mnuHumo"}) {
            v.e.Ventana->Accion(QString::fromUtf8(menu))->trigger();
            QVERIFY(v.e.Ventana->FiltroEnCurso());
            QVERIFY(cancelar->isVisible() && cancelar->isEnabled());
            QTest::mouseClick(cancelar, Qt::LeftButton);
            // The wait is needed after cancelling too: image, undo copy and bar are only looked at
            // once the work has ended.
            v.e.Ventana->EsperarTrabajo();
            QVERIFY2(v.Actual() == negativo, menu);
            QVERIFY2(*v.e.App->Imagen().CopiaDeshacer() == v.original, menu);
            QVERIFY(cancelar->isHidden());
            QVERIFY(Control(v.e, "prgBar1")->isHidden());
            QVERIFY(!v.e.Ventana->FiltroEnCurso());
        }

        v.Menu(QStringLiteral("mnuAumentarbrillo"));
        // Moves the slider directly, because Deslizar would wait for the preview to finish and
        // leave nothing to cancel.
        v.DelDialogo<QSlider>("sldEfecto")->setValue(40);
        QVERIFY(v.e.Ventana->FiltroEnCurso());
        QTest::mouseClick(cancelar, Qt::LeftButton);
        v.e.Ventana->EsperarTrabajo();
        QVERIFY(*v.Dialogo()->Vista() == negativo);
        QVERIFY(*v.e.App->Imagen().CopiaDeshacer() == v.original);

        // Después, el siguiente corre entero.
        v.Menu(QStringLiteral("mnuNegativo"));
        // The image was already the negative, so a second full pass must bring the original back.
        QVERIFY(v.Actual() == v.original);
        QVERIFY(*v.e.App->Imagen().CopiaDeshacer() == negativo);
    }

    void elDialogoSeAbreSinTocarLaImagenYLaMismaOrdenLaAplica()
    {
        Ventana v(300, 100);
        v.Menu(QStringLiteral("mnuAumentarbrillo"));
        QVERIFY(v.Dialogo() && v.Dialogo()->isVisible());
        QCOMPARE(v.Dialogo()->windowTitle(), QStringLiteral("Parámetros del filtro"));
        QCOMPARE(v.Dialogo()->EfectoActual(), 14);
        QCOMPARE(v.DelDialogo<QLabel>("lblRango")->text(), QStringLiteral("Rango del filtro: -100 , 100"));
        QCOMPARE(v.DelDialogo<QSlider>("sldEfecto")->minimum(), -100);
        QCOMPARE(v.DelDialogo<QSlider>("sldEfecto")->maximum(), 100);
        QCOMPARE(v.Actual(), v.original);
        QVERIFY(v.DelDialogo("prgBar1")->isHidden());

        // Con el filtro ya cargado, la orden del menú se aplica con su valor.
        v.Menu(QStringLiteral("mnuAumentarbrillo"));
        QCOMPARE(v.Actual(), Esperada(v.original, 14, 10));
        QVERIFY(v.Dialogo()->isVisible());

        // Otro filtro con parámetro recarga el diálogo sin aplicar nada.
        const ImagenBGRA antes = v.Actual();
        // The dialog holds filter 14 and this command asks for 15, so it reloads instead of
        // applying. The preview then starts from the image already brightened, not from the
        // original.
        v.Menu(QStringLiteral("mnuPixelizar"));
        QCOMPARE(v.Dialogo()->EfectoActual(), 15);
        QCOMPARE(v.DelDialogo<QLabel>("lblRango")->text(), QStringLiteral("Rango del filtro: 1 , 20"));
        QCOMPARE(v.Actual(), antes);
        QCOMPARE(*v.Dialogo()->Vista(), antes);
    }

    void vistaPreviaAplicarYDeshacer()
    {
        Ventana v;
        v.Menu(QStringLiteral("mnuAumentarcontraste"));
        v.Deslizar(60);
        const ImagenBGRA vista = *v.Dialogo()->Vista();
        QCOMPARE(vista, Esperada(v.original, 17, 60));
        // La vista no toca la imagen de trabajo, pero su pasada tomó la copia de deshacer.
        QCOMPARE(v.Actual(), v.original);
        QVERIFY(v.DelDialogo("prgBar1")->isHidden());
        // Cada vista parte de la imagen sin filtrar.
        v.Deslizar(-30);
        // Computed from the original with -30 alone. If previews piled up, this would be the
        // result of 60 followed by -30.
        QCOMPARE(*v.Dialogo()->Vista(), Esperada(v.original, 17, -30));

        QTest::mouseClick(v.DelDialogo<QPushButton>("cmdApply"), Qt::LeftButton);
        // There is no wait after the click: Apply must hand over the preview already computed
        // before it returns.
        QCOMPARE(v.Actual(), Esperada(v.original, 17, -30));
        // The dialog goes away later, through the event loop, so this check is retried while
        // events are processed.
        QTRY_VERIFY(!v.Dialogo());
        v.Menu(QStringLiteral("mnuUndoPicture"));
        QCOMPARE(v.Actual(), v.original);
    }

    void unValorDelMenuFueraDelRangoDaElDelDeslizadorRecienCargado()
    {
        // La corrección gamma pasa 0 desde el menú, fuera de su rango 1..100.
        Ventana v;
        v.Menu(QStringLiteral("mnuGamma"));
        QCOMPARE(v.DelDialogo<QSlider>("sldEfecto")->value(), 1);
        v.Menu(QStringLiteral("mnuGamma"));
        // Makes sure that 0 would change this picture. Otherwise the next comparison would pass
        // whether the filter received 0 or 1.
        QVERIFY(!(Esperada(v.original, 31, 0) == v.original));
        QCOMPARE(v.Actual(), v.original); // con 1 no cambia nada
        QVERIFY(v.Dialogo()->isVisible());
    }

    void elMetodoUnoDelDialogoUsaElMismoUmbralEnLosTresCanales()
    {
        Ventana v;
        v.Menu(QStringLiteral("mnuMetodo1"));
        QCOMPARE(v.DelDialogo<QLabel>("lblRango")->text(), QStringLiteral("Rango del filtro: 0 , 255"));
        v.Deslizar(90);
        // The slider gives the single number 90, but the filter must receive it as a colour with
        // 90 in all three channels.
        QCOMPARE(*v.Dialogo()->Vista(), Esperada(v.original, 18, RGB(90, 90, 90)));
    }

    void cancelarYAplicarSinMoverDejanLaImagen()
    {
        Ventana v;
        v.Menu(QStringLiteral("mnuNegativo"));
        const ImagenBGRA negativo = v.Actual();

        // "Aplicar" sin vista lleva la copia sin filtrar y no renueva el deshacer.
        v.Menu(QStringLiteral("mnuGamma"));
        QTest::mouseClick(v.DelDialogo<QPushButton>("cmdApply"), Qt::LeftButton);
        QTRY_VERIFY(!v.Dialogo());
        QCOMPARE(v.Actual(), negativo);
        QCOMPARE(*v.e.App->Imagen().CopiaDeshacer(), v.original);

        v.Menu(QStringLiteral("mnuAumentarsaturacion"));
        v.Deslizar(80);
        QTest::mouseClick(v.DelDialogo<QPushButton>("cmdCancel"), Qt::LeftButton);
        QTRY_VERIFY(!v.Dialogo());
        QCOMPARE(v.Actual(), negativo);
    }

    void cerrarLaVentanaDescargaElDialogo()
    {
        Ventana v;
        v.Menu(QStringLiteral("mnuNitidez"));
        // QPointer becomes null when the object is destroyed, so the check below proves that the
        // dialog was deleted and not just hidden.
        QPointer<frmEfectConfig> d = v.Dialogo();
        d->close();
        QTRY_VERIFY(!d);
        // Cargado de nuevo, vuelve a tomar el filtro pedido sin aplicarlo.
        v.Menu(QStringLiteral("mnuNitidez"));
        QCOMPARE(v.Dialogo()->EfectoActual(), 1);
        QCOMPARE(v.Actual(), v.original);
    }

    void elBotonBlancoYNegroAplicaElMetodoUnoAunConElDialogoAbierto()
    {
        Ventana v;
        v.Menu(QStringLiteral("mnuruido"));
        for (const char* boton : {"cmdBN(0)", "cmdBN(1)"}) {
            const ImagenBGRA antes = v.Actual();
            auto* b = Control<QPushButton>(v.e, boton);
            QVERIFY(b->isEnabled());
            b->click();
            v.e.Ventana->EsperarTrabajo();
            QCOMPARE(v.Actual(), Esperada(antes, 18, RGB(150, 150, 150)));
        }
        // The buttons ran filter 18, yet the dialog must still hold the one it was opened with.
        QCOMPARE(v.Dialogo()->EfectoActual(), 29);
    }

    void ajusteDeLaVista_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("ancho");
        QTest::addColumn<double>("alto");
        QTest::addColumn<bool>("estirada");
        // The long side is brought to 155 and the other follows in proportion: 300 × 100 becomes
        // 155 × 51.67. A picture that fits within 155 × 155 is not enlarged.
        QTest::newRow("apaisada") << 300 << 100 << 155.0 << 155.0 * 100 / 300 << true;
        QTest::newRow("vertical") << 100 << 300 << 155.0 * 100 / 300 << 155.0 << true;
        QTest::newRow("cabe") << 100 << 100 << 100.0 << 100.0 << false;
        QTest::newRow("un pixel") << 1 << 200 << 155.0 / 200 << 155.0 << true;
    }
    void ajusteDeLaVista()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(double, ancho);
        QFETCH(double, alto);
        QFETCH(bool, estirada);
        Ventana v(w, h);
        v.Menu(QStringLiteral("mnuAumentarbrillo"));
        QCOMPARE(v.Dialogo()->AnchoVista(), ancho);
        QCOMPARE(v.Dialogo()->AltoVista(), alto);
        QCOMPARE(v.Dialogo()->Estirada(), estirada);
        const QSize visto = v.DelDialogo<QLabel>("Image1")->size();
        // The label takes whole pixels, with a minimum of 1: 155 × 51.67 becomes 155 × 52, and
        // 0.775 × 155 becomes 1 × 155.
        QCOMPARE(visto, QSize(std::max(1, qRound(ancho)), std::max(1, qRound(alto))));
    }

    void laCajaDeLaVistaConservaSuLadoCortoMientrasElDialogoSigueCargado()
    {
        Ventana v(300, 100);
        v.Menu(QStringLiteral("mnuAumentarbrillo"));
        v.e.Cargar(v.e.Escribir(ImagenDePrueba(100, 300), QStringLiteral("vertical.png")));
        // It has to be a different filter: repeating the brightness command would apply it instead
        // of reloading the preview.
        v.Menu(QStringLiteral("mnuAumentarcontraste"));
        const double corto = 155.0 * 100 / 300;
        QCOMPARE(v.Dialogo()->AltoVista(), corto);
        // The first picture left the box at 155 × 51.67. The vertical one must fit in that height,
        // so its width is 51.67 × 100 / 300 = 17.22, where a new box would give 51.67 × 155.
        QCOMPARE(v.Dialogo()->AnchoVista(), corto * 100 / 300);
        // Una imagen que cabe deja la caja en su tamaño natural.
        v.e.Cargar(v.e.Escribir(ImagenDePrueba(10, 12), QStringLiteral("chica.png")));
        v.Menu(QStringLiteral("mnuAumentarbrillo"));
        QCOMPARE(v.Dialogo()->AnchoVista(), 10.0);
        QVERIFY(!v.Dialogo()->Estirada());
        // Cargado de nuevo, la caja vuelve a ser de 155 × 155.
        v.Dialogo()->close();
        // The dialog must be gone before the next command, since only a newly loaded one starts
        // from the full box.
        QTRY_VERIFY(!v.Dialogo());
        v.e.Cargar(v.e.Escribir(ImagenDePrueba(100, 300), QStringLiteral("vertical.png")));
        v.Menu(QStringLiteral("mnuAumentarbrillo"));
        QCOMPARE(v.Dialogo()->AnchoVista(), corto);
        QCOMPARE(v.Dialogo()->AltoVista(), 155.0);
    }

    void volteosYEspejosConDeshacer()
    {
        Ventana v(5, 4);
        for (const EspejoCatalogo& g : CatalogoEspejos) {
            const char* nombre = g.Menu.data();
            const ImagenBGRA antes = v.Actual();
            ImagenBGRA esperada(antes);
            g.Ejecutar(esperada, {});
            v.Menu(QString::fromUtf8(nombre));
            QVERIFY2(v.Actual() == esperada, nombre);
            // Guards against an empty test: if the operation left this picture unchanged, the
            // comparison above would also pass with a command that does nothing.
            QVERIFY2(!(v.Actual() == antes), nombre);
            // Undoing each time checks the copy taken by that command and returns the picture to
            // its starting state for the next entry.
            v.Menu(QStringLiteral("mnuUndoPicture"));
            QVERIFY2(v.Actual() == antes, nombre);
        }
    }
};

// Supplies main() and runs the private slots in order. The .moc include after it is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PruebaFiltrosVentana)
#include "tst_FiltrosVentana.moc"
