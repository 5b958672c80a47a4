// El motor FIGlet: leer una fuente y escribir un texto con ella. La fuente se
// hace aquí, con glifos inventados de 8 filas por 10 columnas para los
// códigos 32-255, del tamaño de las fuentes que se instalan.

#include "figlet/FuenteFiglet.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace zentipo;

constexpr int Alto = 8;
constexpr int Ancho = 10;

std::string FuenteSintetica()
{
    std::string f = "flf2a$ 8 6 12 0 2\r\nFuente hecha para los benchmarks.\r\nSus glifos no dicen nada.\r\n";
    for (int codigo = 32; codigo < 256; ++codigo)
        for (int fila = 1; fila <= Alto; ++fila) {
            for (int x = 0; x < Ancho; ++x)
                f += (x * 3 + fila * 5 + codigo) % 7 < 3 ? '#' : '$';
            f += fila == Alto ? "@@\r\n" : "@\r\n";
        }
    return f;
}

void Cargar(benchmark::State& state)
{
    const std::string contenido = FuenteSintetica();
    for (auto _ : state) {
        FuenteFiglet fuente;
        benchmark::DoNotOptimize(CargarFuenteFiglet(fuente, contenido));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(contenido.size()));
}
BENCHMARK(Cargar)->Name("CargarFuenteFiglet")->Unit(benchmark::kMicrosecond);

// Un párrafo de "lineas" líneas de 40 caracteres; bytes_per_second cuenta
// los bytes del arte.
void Renderizar(benchmark::State& state)
{
    FuenteFiglet fuente;
    CargarFuenteFiglet(fuente, FuenteSintetica());
    std::u16string texto;
    for (int l = 0; l < state.range(0); ++l) {
        if (l > 0)
            texto += u"\r\n";
        texto += u"Zentipo convierte textos en letras áéñ!";
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string arte = RenderizarFiglet(fuente, texto);
        bytes = arte.size();
        benchmark::DoNotOptimize(arte.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(Renderizar)->Name("RenderizarFiglet")->ArgName("lineas")->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
