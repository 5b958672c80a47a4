// El arranque hasta ver la ventana principal, dentro de un proceso que ya
// tiene su QApplication: la aplicación, la ventana, InicializarAplicacion,
// show() y la primera exposición. La destrucción queda fuera del tiempo.
//
// La primera vuelta paga lo que Qt carga una sola vez por proceso (la base de
// fuentes, el estilo, los iconos); "Arranque/primera" la mide aparte. El
// proceso entero, con la carga de bibliotecas, lo mide comparar.sh.

#include "EsperaVentana.hpp"
#include "PrincipalBenchmark.hpp"

#include "ascii/RecursosAscii.hpp"
#include "app/Aplicacion.hpp"
#include "core/ServicioDialogosQt.hpp"
#include "core/ServicioEscritorio.hpp"
#include "core/Traducciones.hpp"
#include "app/frmMain.hpp"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using namespace zentipo;
using Reloj = std::chrono::steady_clock;

double Ms(Reloj::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void Arranque(benchmark::State& state)
{
    ServicioDialogosQt dialogos;
    ServicioEscritorioQt escritorio;
    double construir = 0, inicializar = 0, mostrar = 0;
    for (auto _ : state) {
        std::optional<Aplicacion> app;
        std::optional<frmMain> ventana;
        const auto t0 = Reloj::now();
        app.emplace(dialogos, escritorio, QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION));
        ventana.emplace(*app);
        const auto t1 = Reloj::now();
        if (!ventana->InicializarAplicacion()) {
            state.SkipWithError("InicializarAplicacion falla");
            break;
        }
        const auto t2 = Reloj::now();
        ventana->show();
        if (!bench::EsperarExpuesta(*ventana)) {
            state.SkipWithError("la ventana no llega a exponerse");
            break;
        }
        const auto t3 = Reloj::now();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
        construir += Ms(t1 - t0);
        inicializar += Ms(t2 - t1);
        mostrar += Ms(t3 - t2);
        ventana.reset();
        app.reset();
        // Lo que los controles dejan para borrar más tarde no se acumula.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Milisegundos de cada fase por vuelta.
    state.counters["construir_ms"] = benchmark::Counter(construir, benchmark::Counter::kAvgIterations);
    state.counters["inicializar_ms"] = benchmark::Counter(inicializar, benchmark::Counter::kAvgIterations);
    state.counters["mostrar_ms"] = benchmark::Counter(mostrar, benchmark::Counter::kAvgIterations);
}

// Registrada antes que la otra para que sea de verdad la primera ventana, y
// sin repeticiones: la segunda ya no lo sería.
BENCHMARK(Arranque)
    ->Name("Arranque/primera")
    ->Iterations(1)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Arranque)->Name("Arranque/siguientes")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Sin pantalla salvo que se pida otra plataforma (QT_QPA_PLATFORM=xcb…).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentipo"));
    QApplication::setApplicationVersion(QStringLiteral(ZENTIPO_VERSION));
    InstalarTraducciones(qapp);
    // Sin la paleta, InicializarAplicacion abriría un mensaje modal y el
    // benchmark se quedaría esperando a que alguien lo cerrase.
    const auto paleta = CargarPaleta3x2(QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION));
    if (!paleta) {
        fprintf(stderr, "bench_arranque: %s\n", paleta.Error().c_str());
        return 1;
    }
    return zentipo::bench::EjecutarBenchmarks(argc, argv);
}
