// La página WebArt (copia exacta a paso 1: una celda por píxel) y el corte de
// un GIF en fotogramas, en el motor.

#include "MuestrasAscii.hpp"
#include "Objetivos.hpp"

#include "anim/CorteGif.hpp"
#include "web/PaginaWebArt.hpp"

#include <benchmark/benchmark.h>

namespace zentipo {

namespace {

constexpr double ObjetivoExacta640Ms = 20.0;
constexpr double ObjetivoExacta2000Ms = 200.0;

void PaginaExacta(benchmark::State& state, int lado, double objetivo)
{
    // Una foto de ruido: el color cambia casi en cada celda, lo peor para el tamaño.
    const int w = lado == 640 ? 640 : lado;
    const int h = lado == 640 ? 480 : lado;
    const ImagenBGRA img = bench::DegradadoConRuido(w, h, false);
    OpcionesWebArt o;
    o.Exacta = true;
    o.Tamano = 5;
    std::size_t bytes = 0;
    // Los trozos se cuentan y se tiran, como los recibiría el archivo.
    for (auto _ : state) {
        EstadoWebArt e;
        bytes = 0;
        GenerarPaginaWebArt(img, o, e, [&](std::string_view trozo) {
            bytes += trozo.size();
            benchmark::DoNotOptimize(trozo.data());
        });
    }
    state.counters["celdas"] = static_cast<double>(w) * h;
    state.counters["bytes_pagina"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * w * h);
    bench::PonerObjetivo(state, objetivo);
}
BENCHMARK_CAPTURE(PaginaExacta, 640x480, 640, ObjetivoExacta640Ms)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaginaExacta, 2000x2000, 2000, ObjetivoExacta2000Ms)->Unit(benchmark::kMillisecond);

void Mosaico(benchmark::State& state)
{
    const ImagenBGRA img = bench::DegradadoConRuido(2000, 2000, false);
    OpcionesWebArt o;
    for (auto _ : state) {
        EstadoWebArt e;
        e.TextoWeb = "Zentipo";
        GenerarPaginaWebArt(img, o, e, [](std::string_view trozo) { benchmark::DoNotOptimize(trozo.data()); });
    }
}
BENCHMARK(Mosaico)->Unit(benchmark::kMillisecond);

void Cortar(benchmark::State& state)
{
    // Un GIF hecho a mano: cabecera, paleta y 100 fotogramas de 4 KB.
    std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 100, 0, 100, 0, 0x80, 0, 0};
    gif.resize(gif.size() + 6, 0);
    for (int i = 0; i < 100; ++i) {
        gif.insert(gif.end(), {0x21, 0xF9, 4, 0, 10, 0, 0, 0});
        gif.resize(gif.size() + 4096, static_cast<std::uint8_t>(i));
    }
    gif.push_back(0x3B);
    for (auto _ : state) {
        const auto corte = CortarGif(gif);
        std::size_t total = 0;
        for (std::size_t i = 1; i <= corte.Fotogramas(); ++i)
            total += BytesFotograma(gif, corte, i).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(gif.size()));
}
BENCHMARK(Cortar)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace zentipo
