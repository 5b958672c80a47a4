// El motor FIGlet: leer una fuente y escribir un texto con ella. Con una
// fuente hecha aquí, de glifos inventados de 8 filas por 10 columnas para los
// códigos 32-255 (el tamaño de las fuentes que se instalan), y con la
// standard.flf del paquete figlet que se copia a data/Fonts del árbol de
// construcción, que es la que usa la ventana; estos casos llevan objetivo.

#include "Objetivos.hpp"

#include "figlet/FuenteFiglet.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using namespace zentipo;

constexpr int Alto = 8;
constexpr int Ancho = 10;

constexpr double ObjetivoCargarStandardMs = 2.0;
constexpr double ObjetivoRenderizarStandardMs = 0.5;

const std::string& FuenteSintetica()
{
    static const std::string f = [] {
        std::string s = "flf2a$ 8 6 12 0 2\r\nFuente hecha para los benchmarks.\r\nSus glifos no dicen nada.\r\n";
        for (int codigo = 32; codigo < 256; ++codigo)
            for (int fila = 1; fila <= Alto; ++fila) {
                for (int x = 0; x < Ancho; ++x)
                    s += (x * 3 + fila * 5 + codigo) % 7 < 3 ? '#' : '$';
                s += fila == Alto ? "@@\r\n" : "@\r\n";
            }
        return s;
    }();
    return f;
}

const std::string& FuenteStandard()
{
    static const std::string f = [] {
        std::ifstream archivo(ZENTIPO_DATOS_CONSTRUCCION "/Fonts/standard.flf", std::ios::binary);
        std::ostringstream contenido;
        contenido << archivo.rdbuf();
        if (!archivo || contenido.str().empty()) {
            std::fprintf(stderr, "bench_motor: no se puede leer " ZENTIPO_DATOS_CONSTRUCCION "/Fonts/standard.flf\n");
            std::exit(1);
        }
        return contenido.str();
    }();
    return f;
}

// objetivo 0: sin objetivo.
void Cargar(benchmark::State& state, const std::string& (*fuente)(), double objetivo)
{
    const std::string& contenido = fuente();
    for (auto _ : state) {
        FuenteFiglet f;
        benchmark::DoNotOptimize(CargarFuenteFiglet(f, contenido));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(contenido.size()));
    if (objetivo > 0)
        bench::PonerObjetivo(state, objetivo);
}
BENCHMARK_CAPTURE(Cargar, sintetica, FuenteSintetica, 0.0)->Name("CargarFuenteFiglet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Cargar, standard, FuenteStandard, ObjetivoCargarStandardMs)
    ->Name("CargarFuenteFiglet/standard")
    ->Unit(benchmark::kMicrosecond);

// bytes_per_second cuenta los bytes del arte.
void Repetir(benchmark::State& state, const std::string& contenido, const std::u16string& texto)
{
    FuenteFiglet fuente;
    CargarFuenteFiglet(fuente, contenido);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string arte = RenderizarFiglet(fuente, texto);
        bytes = arte.size();
        benchmark::DoNotOptimize(arte.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// Un párrafo de "lineas" líneas de 40 caracteres.
void Renderizar(benchmark::State& state)
{
    std::u16string texto;
    for (int l = 0; l < state.range(0); ++l) {
        if (l > 0)
            texto += u"\r\n";
        texto += u"Zentipo convierte textos en letras áéñ!";
    }
    Repetir(state, FuenteSintetica(), texto);
}
BENCHMARK(Renderizar)->Name("RenderizarFiglet")->ArgName("lineas")->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// Tantos caracteres como los que alguien escribe en el cuadro de texto:
// palabras, algún acento y líneas de unos 60 caracteres separadas por CR LF,
// que cuentan dentro del total.
std::u16string TextoCuadro(std::size_t caracteres)
{
    const char16_t* palabras[] = {u"Zentipo", u"convierte", u"los",  u"textos", u"en",     u"letras", u"grandes",
                                  u"con",     u"fuentes",   u"FIGlet", u"año",  u"canción", u"¡hola!", u"123"};
    std::u16string texto;
    std::size_t linea = 0;
    for (std::size_t i = 0; texto.size() < caracteres; ++i) {
        const std::u16string_view p = palabras[(i * 7 + i / 3) % std::size(palabras)];
        if (linea + p.size() + 1 > 60) {
            texto += u"\r\n";
            linea = 0;
        } else if (linea > 0) {
            texto += u' ';
            ++linea;
        }
        texto += p;
        linea += p.size();
    }
    texto.resize(caracteres);
    return texto;
}

// Lo que se rehace con cada tecla en el cuadro de texto de la ventana.
void RenderizarStandard(benchmark::State& state)
{
    Repetir(state, FuenteStandard(), TextoCuadro(static_cast<std::size_t>(state.range(0))));
    bench::PonerObjetivo(state, ObjetivoRenderizarStandardMs);
}
BENCHMARK(RenderizarStandard)
    ->Name("RenderizarFiglet/standard")
    ->ArgName("caracteres")
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
