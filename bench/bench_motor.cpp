// Los caminos calientes del motor que existen hoy: crear, copiar y recortar la
// imagen de trabajo, aplanar la transparencia, las comprobaciones de
// estructura que se hacen sobre el archivo entero antes de decodificar y el
// paso del arte entre Windows-1252 y UTF-8. bytes_per_second cuenta bytes de
// imagen BGRA o de entrada, según el caso.

#include "Objetivos.hpp"

#include "core/FormatoImagen.hpp"
#include "core/ImagenBGRA.hpp"
#include "core/ImagenTrabajo.hpp"
#include "core/Win1252.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace zentipo;

void TamanosImagen(benchmark::internal::Benchmark* b)
{
    b->Args({640, 480})->Args({1920, 1080})->Args({6000, 4000})->Unit(benchmark::kMillisecond);
}

void Rellenar(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    for (auto _ : state) {
        ImagenBGRA img(w, h, RGB(10, 20, 30));
        benchmark::DoNotOptimize(img.Datos());
    }
    state.SetBytesProcessed(state.iterations() * w * h * 4);
}
BENCHMARK(Rellenar)->Name("ImagenBGRA/Rellenar")->Apply(TamanosImagen);

// La primera escritura tras cargar separa la imagen actual de la base y de la
// copia de deshacer: una copia entera.
void SepararActual(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const Imagen cargada = std::make_shared<const ImagenBGRA>(w, h, RGB(1, 2, 3));
    ImagenTrabajo trabajo;
    for (auto _ : state) {
        trabajo.CargarNueva(cargada);
        benchmark::DoNotOptimize(trabajo.ActualEscribible().Datos());
    }
    state.SetBytesProcessed(state.iterations() * w * h * 4);
}
BENCHMARK(SepararActual)->Name("ImagenTrabajo/SepararActual")->Apply(TamanosImagen);

// Sin ajuste automático, una base de otro tamaño se pinta sobre un lienzo
// blanco del tamaño de la superficie: relleno más copia de filas.
void PonerSobreLienzo(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    ImagenTrabajo trabajo;
    trabajo.CargarNueva(std::make_shared<const ImagenBGRA>(w, h));
    trabajo.PonerAjusteAutomatico(false);
    const Imagen menor = std::make_shared<const ImagenBGRA>(w * 3 / 4, h * 3 / 4, RGB(9, 8, 7));
    for (auto _ : state) {
        trabajo.PonerImagenBase(menor);
        benchmark::DoNotOptimize(trabajo.Actual().Datos());
    }
    state.SetBytesProcessed(state.iterations() * w * h * 4);
}
BENCHMARK(PonerSobreLienzo)->Name("ImagenTrabajo/PonerSobreLienzo")->Apply(TamanosImagen);

// Con toda la imagen semitransparente (el peor caso) y opaca (lo normal en un
// PNG con canal alfa que no lo usa).
void Aplanar(benchmark::State& state)
{
    const bool transparente = state.range(0) != 0;
    constexpr int w = 1920;
    constexpr int h = 1080;
    ImagenBGRA original(w, h, RGB(200, 100, 50));
    if (transparente) {
        std::uint8_t* p = original.Datos();
        for (std::size_t i = 0; i < original.Bytes(); i += 4)
            p[i + 3] = static_cast<std::uint8_t>((i / 4) % 255);
    }
    ImagenBGRA img = original;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(img.Datos(), original.Datos(), original.Bytes());
        state.ResumeTiming();
        AplanarSobreBlanco(img);
        benchmark::DoNotOptimize(img.Datos());
    }
    state.SetBytesProcessed(state.iterations() * w * h * 4);
}
BENCHMARK(Aplanar)->Name("AplanarSobreBlanco/1920x1080")->ArgName("transparente")->Arg(1)->Arg(0)->Unit(
    benchmark::kMillisecond);

// Un JPEG de 8 MB hecho a mano: cabecera, comienzo de barrido y datos al azar
// con los FF rellenos de 00, como los deja un compresor.
std::vector<std::uint8_t> JpegSintetico(std::size_t datos)
{
    std::vector<std::uint8_t> b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    const std::uint8_t sos[] = {0xFF, 0xDA, 0x00, 0x0C, 3, 1, 0, 2, 0x11, 3, 0x11, 0, 63, 0};
    // Byte a byte: insert de un intervalo da en GCC 12 -O3 falsos avisos de
    // desbordamiento.
    for (const std::uint8_t v : sos)
        b.push_back(v);
    std::mt19937 azar(7);
    for (std::size_t i = 0; i < datos; ++i) {
        const auto v = static_cast<std::uint8_t>(azar());
        b.push_back(v);
        if (v == 0xFF)
            b.push_back(0x00);
    }
    b.push_back(0xFF);
    b.push_back(0xD9);
    return b;
}

// Una comprobación de estructura sobre un archivo hecho a mano.
void Comprobar(benchmark::State& state, std::vector<std::uint8_t> (*hacer)(std::size_t), std::size_t datos,
               bool (*comprobar)(std::span<const std::uint8_t>))
{
    const auto bytes = hacer(datos);
    if (!comprobar(bytes)) {
        state.SkipWithError("la muestra no pasa la comprobación");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(comprobar(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK_CAPTURE(Comprobar, JpegCompleto, JpegSintetico, 8u << 20, JpegCompleto)
    ->Name("JpegCompleto/8MB")
    ->Unit(benchmark::kMillisecond);

// Un GIF cuyo primer fotograma son 4 MB en subbloques de 255 bytes.
std::vector<std::uint8_t> GifSintetico(std::size_t datos)
{
    std::vector<std::uint8_t> b = {'G', 'I', 'F', '8', '9', 'a', 0x10, 0x00, 0x10, 0x00, 0x00, 0, 0};
    const std::uint8_t descriptor[] = {0x2C, 0, 0, 0, 0, 0x10, 0, 0x10, 0, 0x00, 8};
    for (const std::uint8_t v : descriptor)
        b.push_back(v);
    for (std::size_t hecho = 0; hecho < datos; hecho += 255) {
        b.push_back(255);
        b.resize(b.size() + 255, 0x55);
    }
    b.push_back(0);
    b.push_back(0x3B);
    return b;
}

BENCHMARK_CAPTURE(Comprobar, Gif, GifSintetico, 4u << 20, GifPrimerFotogramaCompleto)
    ->Name("GifPrimerFotogramaCompleto/4MB")
    ->Unit(benchmark::kMicrosecond);

// Un arte de 250 columnas por 300 filas con la rampa de densidad de siempre
// más algunos códigos altos (bloques, acentos), con sus CR LF.
std::string ArteWin1252()
{
    const std::string rampa = "@#%&8BWM*oahkbdpqwmZO0QLCJUYXzcvunxrjft/\\|()1{}[]?-_+~<>i!lI;:,\"^`'. \xB7\xA6\xE9\xF1\x80";
    std::string arte;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 250; ++x)
            arte += rampa[static_cast<std::size_t>(x * 7 + y * 13) % rampa.size()];
        arte += "\r\n";
    }
    return arte;
}

void AUtf8(benchmark::State& state)
{
    const std::string arte = ArteWin1252();
    for (auto _ : state)
        benchmark::DoNotOptimize(Win1252AUtf8(arte));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(arte.size()));
}
BENCHMARK(AUtf8)->Name("Win1252AUtf8/250x300")->Unit(benchmark::kMicrosecond);

void DesdeUtf8(benchmark::State& state)
{
    const std::string utf8 = Win1252AUtf8(ArteWin1252());
    for (auto _ : state)
        benchmark::DoNotOptimize(Utf8AWin1252(utf8));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(utf8.size()));
}
BENCHMARK(DesdeUtf8)->Name("Utf8AWin1252/250x300")->Unit(benchmark::kMicrosecond);

} // namespace

// Con la lista de objetivos al final, para los casos de bench_figlet que los llevan.
int main(int argc, char** argv)
{
    return zentipo::bench::EjecutarConObjetivos(argc, argv);
}
