// Las conversiones de imagen a texto del motor: la tabla de densidades (sin
// la parte de Qt que dibuja los glifos), la reducción y los tres algoritmos
// sobre una imagen de 1920 × 1080, a varios anchos en caracteres, y las
// estadísticas del arte. items_per_second cuenta caracteres del arte.

#include "MuestrasAscii.hpp"

#include "ascii/AsciiAntialias.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/Estadisticas.hpp"
#include "ascii/TablaDensidades.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace zentipo;

// Una celda de 6 × 11 en la que cada código tiñe una parte distinta de sus
// píxeles: basta para que la tabla salga con densidades repartidas.
class DibujanteSintetico final : public DibujanteGlifos {
public:
    std::pair<int, int> TamanoCelda() override { return {6, 11}; }
    void Dibujar(unsigned char codigo, ImagenBGRA& celda) override
    {
        const int tinta = (codigo * 37) % 67;
        for (int y = 0; y < celda.Alto(); ++y)
            for (int x = 0; x < celda.Ancho(); ++x)
                if ((x * 13 + y * 7 + codigo) % 67 < tinta)
                    celda.PonerPixel(x, y, Negro);
    }
};

TablaDensidades Tabla()
{
    DibujanteSintetico dibujante;
    TablaDensidades tabla;
    tabla.CargarPaleta(0, dibujante);
    return tabla;
}

// La paleta de bloques del programa, tal como se instala.
const PaletaBloques& Bloques()
{
    static const PaletaBloques bloques = [] {
        std::ifstream archivo(ZENTIPO_DATOS_FUENTE "/Paleta 3x2.txt", std::ios::binary);
        std::ostringstream contenido;
        contenido << archivo.rdbuf();
        auto leida = LeerPaleta3x2(contenido.str());
        if (!leida) {
            fprintf(stderr, "bench_motor: Paleta 3x2.txt: %s\n", leida.Error().c_str());
            std::exit(1);
        }
        return std::move(leida).Valor();
    }();
    return bloques;
}

ImagenBGRA Muestra(bool blancoNegro)
{
    return bench::DegradadoConRuido(1920, 1080, blancoNegro);
}

void CargarPaleta(benchmark::State& state)
{
    DibujanteSintetico dibujante;
    TablaDensidades tabla;
    for (auto _ : state)
        benchmark::DoNotOptimize(tabla.CargarPaleta(0, dibujante));
}
BENCHMARK(CargarPaleta)->Name("TablaDensidades/CargarPaleta/32-255")->Unit(benchmark::kMicrosecond);

void Convertir(benchmark::State& state)
{
    OpcionesConversion opciones;
    opciones.Modo = static_cast<int>(state.range(0));
    opciones.AnchoCaracteres = static_cast<int>(state.range(1));
    const ImagenBGRA imagen = Muestra(opciones.Modo != 0);
    const TablaDensidades tabla = Tabla();
    std::size_t caracteres = 0;
    for (auto _ : state) {
        auto texto = ConvertirAscii(imagen, opciones, tabla, Bloques());
        caracteres = texto ? texto->size() : 0;
        benchmark::DoNotOptimize(texto);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(caracteres));
}
BENCHMARK(Convertir)
    ->Name("ConvertirAscii/1920x1080")
    ->ArgNames({"modo", "caracteres"})
    ->ArgsProduct({{0, 1, 2}, {80, 250, 800}})
    ->Unit(benchmark::kMicrosecond);

void Estadisticas(benchmark::State& state)
{
    OpcionesConversion opciones;
    opciones.AnchoCaracteres = 250;
    const auto texto = ConvertirAscii(Muestra(false), opciones, Tabla(), Bloques()).value_or(std::string());
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularEstadisticas(texto));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texto.size()));
}
BENCHMARK(Estadisticas)->Name("CalcularEstadisticas/250")->Unit(benchmark::kMicrosecond);

} // namespace
