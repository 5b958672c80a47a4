// El arte en color: el PNG de un arte de 200 × 100 exportado (la medida de
// los glifos incluida), los otros escritores a su lado, y la ventana que
// convierte una foto de 6000 × 4000 a 200 columnas y la enseña en color,
// desde el clic en "Crear" hasta el área pintada.

#include "EsperaVentana.hpp"
#include "MuestraFoto.hpp"
#include "Objetivos.hpp"

#include "ascii/Conversion.hpp"
#include "core/DibujoLienzoQt.hpp"
#include "ascii/RecursosAscii.hpp"
#include "app/Aplicacion.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/EstadoSesion.hpp"
#include "core/ServicioDialogosQt.hpp"
#include "core/ServicioEscritorio.hpp"
#include "core/TextoQt.hpp"
#include "core/Win1252.hpp"
#include "app/frmMain.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <cstdio>
#include <optional>

namespace {

using namespace zentipo;

constexpr double ObjetivoPngMs = 30;
constexpr double ObjetivoVistaMs = 100;

// Un arte de 200 × 100 en color como el de una foto: los caracteres de la
// paleta extendida y un color distinto casi en cada celda.
const Lienzo& ArteDePrueba()
{
    static const Lienzo l = [] {
        const ImagenBGRA foto = bench::FotoSintetica(200, 100);
        Lienzo r;
        r.EnColor = true;
        for (int y = 0; y < 100; ++y) {
            r.NuevaFila();
            for (int x = 0; x < 200; ++x) {
                const Color c = foto.Pixel(x, y);
                r.Anadir({CaracterWin1252(static_cast<unsigned char>(33 + (Gris(c) * 7 + x) % 222)), c});
            }
        }
        return r;
    }();
    return l;
}

OpcionesDibujoLienzo OpcionesDeArranque()
{
    const EstadoSesion inicio;
    return MedirFuenteDibujo(QDesdeUtf8(inicio.NombreFuente), inicio.TamanoFuente, Negro, Blanco);
}

void ExportarPng(benchmark::State& state)
{
    const auto o = OpcionesDeArranque();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto png = PngDeLienzo(ArteDePrueba(), o);
        if (!png) {
            state.SkipWithError(png.Error().c_str());
            return;
        }
        bytes = static_cast<std::size_t>(png.Valor().size());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    bench::PonerObjetivo(state, ObjetivoPngMs);
}
BENCHMARK(ExportarPng)->Name("Exportar/png/200x100")->Unit(benchmark::kMillisecond);

void ExportarTexto(benchmark::State& state)
{
    const auto o = OpcionesDeArranque();
    const auto formato = static_cast<FormatoExportacion>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto b = BytesDeLienzo(ArteDePrueba(), formato, ProfundidadColor::Bits24, o);
        bytes = static_cast<std::size_t>(b.Valor().size());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ExportarTexto)
    ->Name("Exportar/200x100")
    ->ArgName("formato")
    ->Arg(static_cast<int>(FormatoExportacion::Ans))
    ->Arg(static_cast<int>(FormatoExportacion::Html))
    ->Arg(static_cast<int>(FormatoExportacion::Svg))
    ->Unit(benchmark::kMillisecond);

// La ventana con la foto cargada, una vez: crearla y cargar la foto no es lo que se mide.
struct Ventana {
    ServicioDialogosQt dialogos;
    ServicioEscritorioQt escritorio;
    QTemporaryDir carpeta;
    std::optional<Aplicacion> app;
    std::optional<frmMain> ventana;
    bool lista = false;

    Ventana()
    {
        app.emplace(dialogos, escritorio, QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION));
        ventana.emplace(*app);
        if (!ventana->InicializarAplicacion())
            return;
        ventana->resize(1280, 720);
        ventana->show();
        if (!bench::EsperarExpuesta(*ventana))
            return;
        const QString ruta = carpeta.filePath(QStringLiteral("foto.bmp"));
        const ImagenBGRA foto = bench::FotoSintetica(6000, 4000);
        if (!GuardarBmp24(ruta, foto.Datos(), foto.Ancho(), foto.Alto()).isEmpty() || !ventana->CargarImagenDesde(ruta))
            return;
        lista = true;
    }
};

// Se crea en el primer caso que la usa y se destruye antes que la QApplication.
std::unique_ptr<Ventana> ventanaUnica;

Ventana& LaVentana()
{
    if (!ventanaUnica)
        ventanaUnica = std::make_unique<Ventana>();
    return *ventanaUnica;
}

void VistaEnColor(benchmark::State& state)
{
    Ventana& v = LaVentana();
    if (!v.lista) {
        state.SkipWithError("no se pudo preparar la ventana con la foto");
        return;
    }
    v.ventana->findChild<QCheckBox*>(QStringLiteral("chkAsciiColor"))->setChecked(state.range(0) != 0);
    auto* area = v.ventana->findChild<QPlainTextEdit*>(QStringLiteral("txtAscii"));
    QAction* crear = v.ventana->Accion(QStringLiteral("Play"));
    double convertir = 0, pintar = 0;
    for (auto _ : state) {
        v.app->Estado().AnchoCaracteres = 200;
        const auto t0 = std::chrono::steady_clock::now();
        crear->trigger();
        const auto t1 = std::chrono::steady_clock::now();
        // El área, maquetada y pintada ya, como la ve el usuario.
        area->viewport()->repaint();
        QCoreApplication::processEvents();
        const auto t2 = std::chrono::steady_clock::now();
        convertir += std::chrono::duration<double, std::milli>(t1 - t0).count();
        pintar += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["filas"] = area->document()->blockCount();
    // Milisegundos por vuelta de la conversión con el texto puesto y de la maquetación con el pintado.
    state.counters["convertir_ms"] = benchmark::Counter(convertir, benchmark::Counter::kAvgIterations);
    state.counters["pintar_ms"] = benchmark::Counter(pintar, benchmark::Counter::kAvgIterations);
    if (state.range(0))
        bench::PonerObjetivo(state, ObjetivoVistaMs);
}
BENCHMARK(VistaEnColor)->Name("Ventana/crear_y_ver/6000x4000/200")->ArgName("color")->Arg(1)->Arg(0)->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int r = zentipo::bench::EjecutarConObjetivos(argc, argv);
    ventanaUnica.reset();
    return r;
}
