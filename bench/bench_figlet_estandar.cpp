// La disposición estándar de FIGlet: leer una fuente (también una de dentro
// de un zip), disponer un texto de 1 MB con la standard.flf fusionando, y la
// galería: el texto de muestra en todas las fuentes de data/Fonts del árbol
// de construcción (las de figlet y las de toilet-fonts); y un archivo de
// control de 150 000 etapas: leerlo y traducir con él 1 MB de texto.

#include "Objetivos.hpp"

#include "figlet/ControlFiglet.hpp"
#include "figlet/DisposicionFiglet.hpp"
#include "figlet/FuenteEstandar.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zentipo;

constexpr double ObjetivoLeerStandardMs = 2.0;
constexpr double ObjetivoMegaByteMs = 60.0;
constexpr double ObjetivoGaleriaMs = 50.0;
constexpr double ObjetivoControlMs = 150.0;

const std::filesystem::path Carpeta = ZENTIPO_DATOS_CONSTRUCCION "/Fonts";

std::string Leer(const std::filesystem::path& ruta)
{
    std::ifstream archivo(ruta, std::ios::binary);
    std::ostringstream contenido;
    contenido << archivo.rdbuf();
    if (!archivo || contenido.str().empty()) {
        std::fprintf(stderr, "bench_motor: no se puede leer %s\n", ruta.c_str());
        std::exit(1);
    }
    return contenido.str();
}

FuenteEstandar Cargar(const std::filesystem::path& ruta)
{
    LecturaEstandar l = LeerFuenteEstandar(Leer(ruta));
    if (!l.Bien) {
        std::fprintf(stderr, "bench_motor: %s: %s\n", ruta.c_str(), l.Error.c_str());
        std::exit(1);
    }
    return std::move(l.Fuente);
}

void LeerFuente(benchmark::State& state, const char* nombre, double objetivo)
{
    const std::string datos = Leer(Carpeta / nombre);
    for (auto _ : state)
        benchmark::DoNotOptimize(LeerFuenteEstandar(datos));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(datos.size()));
    if (objetivo > 0)
        bench::PonerObjetivo(state, objetivo);
}
BENCHMARK_CAPTURE(LeerFuente, standard, "standard.flf", ObjetivoLeerStandardMs)
    ->Name("LeerFuenteEstandar/standard")
    ->Unit(benchmark::kMicrosecond);
// Zip64 con casi 3000 glifos: la más grande de las que se instalan.
BENCHMARK_CAPTURE(LeerFuente, bigmono12, "bigmono12.tlf", 0.0)
    ->Name("LeerFuenteEstandar/bigmono12")
    ->Unit(benchmark::kMillisecond);

// Un texto corriente: palabras y líneas de unos 60 caracteres.
std::string Texto(std::size_t bytes)
{
    const char* palabras[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed",
        "do", "tempor", "magna", "aliqua", "Zentipo"};
    std::string t;
    std::size_t linea = 0;
    for (std::size_t i = 0; t.size() < bytes; ++i) {
        const std::string p = palabras[(i * 7 + i / 3) % std::size(palabras)];
        if (linea + p.size() + 1 > 60) {
            t += '\n';
            linea = 0;
        } else if (linea > 0) {
            t += ' ';
            ++linea;
        }
        t += p;
        linea += p.size();
    }
    t.resize(bytes);
    return t;
}

// El trabajo de "zentipo figlet --disposicion fusionada --ancho-linea 100000"
// sin el proceso: leer el texto y disponerlo a trozos.
void MegaByte(benchmark::State& state)
{
    const FuenteEstandar fuente = Cargar(Carpeta / "standard.flf");
    const std::string texto = Texto(std::size_t{1} << 20);
    ControlFiglet control;
    UsarUtf8(control);
    OpcionesDisposicion o;
    o.Ancho = 100000;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        EntradaFiglet entrada(texto, control);
        DisponerFigletATrozos(fuente, entrada, o, std::size_t{4} << 20, [&](std::string_view trozo) {
            bytes += trozo.size();
            benchmark::DoNotOptimize(trozo.data());
            return true;
        });
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texto.size()));
    state.counters["arte_MB"] = static_cast<double>(bytes) / (1 << 20);
    bench::PonerObjetivo(state, ObjetivoMegaByteMs);
}
BENCHMARK(MegaByte)->Name("DisponerFiglet/standard/fusionada/1MB")->Unit(benchmark::kMillisecond);

std::vector<std::filesystem::path> FuentesGaleria()
{
    std::vector<std::filesystem::path> rutas;
    for (const auto& e : std::filesystem::directory_iterator(Carpeta))
        if (e.path().extension() == ".flf" || e.path().extension() == ".tlf")
            rutas.push_back(e.path());
    std::sort(rutas.begin(), rutas.end());
    return rutas;
}

// Lo que la galería hace con cada tecla: el texto en todas las fuentes, ya leídas.
void Galeria(benchmark::State& state)
{
    std::vector<FuenteEstandar> fuentes;
    for (const auto& r : FuentesGaleria())
        fuentes.push_back(Cargar(r));
    ControlFiglet control;
    UsarUtf8(control);
    const auto codigos = LeerEntradaFiglet("Zentipo", control);
    OpcionesDisposicion o;
    for (auto _ : state)
        for (const FuenteEstandar& f : fuentes) {
            o.Modo = ModoDisposicion::Fusionada;
            benchmark::DoNotOptimize(DisponerFiglet(f, codigos, o));
        }
    state.counters["fuentes"] = static_cast<double>(fuentes.size());
    bench::PonerObjetivo(state, ObjetivoGaleriaMs);
}
BENCHMARK(Galeria)->Name("DisponerFiglet/galeria")->Unit(benchmark::kMillisecond);

// La primera vez: leer todas las fuentes del disco y dibujarlas.
void GaleriaDesdeDisco(benchmark::State& state)
{
    const auto rutas = FuentesGaleria();
    ControlFiglet control;
    UsarUtf8(control);
    const auto codigos = LeerEntradaFiglet("Zentipo", control);
    OpcionesDisposicion o;
    for (auto _ : state)
        for (const auto& r : rutas)
            benchmark::DoNotOptimize(DisponerFiglet(Cargar(r), codigos, o));
}
BENCHMARK(GaleriaDesdeDisco)->Name("DisponerFiglet/galeria/leyendo")->Unit(benchmark::kMillisecond);

// Un archivo de control de 150 000 etapas que se pasan las letras de una a
// otra y algún tramo: se compone al leerlo, y traducir no depende de cuántas
// etapas tenga.
void MuchasEtapas(benchmark::State& state)
{
    const char* rueda[] = {"t a b\n", "t b-d x\n", "t x-z a\n", "t A-Z a-z\n", "t e a\nt a e\n"};
    std::string archivo = "flc2a\n";
    for (int i = 0; i < 150000; ++i)
        archivo.append(rueda[i % std::size(rueda)]).append("f\n");
    const std::string texto = Texto(std::size_t{1} << 20);
    for (auto _ : state) {
        ControlFiglet control;
        UsarUtf8(control);
        std::string error;
        if (!LeerControlFiglet(archivo, control, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(LeerEntradaFiglet(texto, control));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texto.size()));
    bench::PonerObjetivo(state, ObjetivoControlMs);
}
BENCHMARK(MuchasEtapas)->Name("ControlFiglet/150000etapas/1MB")->Unit(benchmark::kMillisecond);

} // namespace
