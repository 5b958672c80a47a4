// Cada filtro del catálogo y cada volteo y espejo sobre una foto sintética
// de 1024 × 768, en megapíxeles por segundo (el contador MP, que se escribe
// «MP=…/s»). Los filtros pasan por el despachador, como desde el menú: las
// dos copias a los búferes y la vuelta a la imagen cuentan. Cada vuelta
// empieza desde la foto sin filtrar, fuera del cronómetro, para que un filtro
// no trabaje sobre su propio resultado (el brillo repetido acaba en blanco).

#include "MuestraFoto.hpp"
#include "PrincipalBenchmark.hpp"

#include "filters/CatalogoFiltros.hpp"
#include "filters/Despachador.hpp"
#include "filters/Espejos.hpp"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

using namespace zentipo;

constexpr int Ancho = 1024;
constexpr int Alto = 768;

const ImagenBGRA& Foto()
{
    static const ImagenBGRA foto = bench::FotoSintetica(Ancho, Alto);
    return foto;
}

// Cada vuelta: la foto de nuevo en "imagen", sin contar, y luego el trabajo.
template <typename Trabajo>
void Medir(benchmark::State& state, Trabajo trabajo)
{
    ImagenBGRA imagen = Foto();
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(imagen.Datos(), Foto().Datos(), imagen.Bytes());
        state.ResumeTiming();
        trabajo(imagen);
        benchmark::DoNotOptimize(imagen.Datos());
        benchmark::ClobberMemory();
    }
    state.counters["MP"] = benchmark::Counter(static_cast<double>(state.iterations()) * Ancho * Alto / 1e6,
                                                benchmark::Counter::kIsRate);
}

// El valor que pasa el menú; el 16, que pasa el número de su entrada, con la primera.
std::int32_t ParametroMenu(const FiltroCatalogo& f)
{
    return f.ValorMenu.value_or(f.Numero == NumeroIntercambioRGB ? 1 : 0);
}

void RegistrarTodos()
{
    const std::string tamano = "/" + std::to_string(Ancho) + "x" + std::to_string(Alto);
    for (const auto& f : CatalogoFiltros) {
        if (!f.Ejecutar)
            continue;
        const std::string nombre = (f.Numero < 10 ? "Filtro/0" : "Filtro/") + std::to_string(f.Numero) + "_" +
                                   std::string(f.Procedimiento) + tamano;
        benchmark::RegisterBenchmark(nombre.c_str(), [&f](benchmark::State& state) {
            DespachadorFiltros despachador;
            despachador.Azar.Sembrar(1);
            const std::int32_t parametro = ParametroMenu(f);
            Medir(state, [&](ImagenBGRA& imagen) { despachador.Aplicar(f.Numero, imagen, parametro); });
        })->Unit(benchmark::kMillisecond);
    }
    for (const auto& e : CatalogoEspejos) {
        const std::string nombre = "Espejo/" + std::string(e.Nombre) + tamano;
        benchmark::RegisterBenchmark(nombre.c_str(), [&e](benchmark::State& state) {
            Medir(state, [&](ImagenBGRA& imagen) { e.Ejecutar(imagen, {}); });
        })->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    RegistrarTodos();
    return zentipo::bench::EjecutarBenchmarks(argc, argv);
}
