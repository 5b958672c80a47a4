// El AsciiArt con los glifos que dibuja Qt (plataforma offscreen) en la
// fuente ASCII con que arranca la ventana: rehacer la tabla de densidades, y
// las tres conversiones de una imagen de 6000 × 4000 a 200 columnas con esa
// tabla y su celda. Cada caso lleva objetivo. items_per_second cuenta glifos
// medidos o caracteres del arte.

#include "MuestrasAscii.hpp"
#include "Objetivos.hpp"

#include "ascii/Conversion.hpp"
#include "ascii/DibujanteGlifosQt.hpp"
#include "ascii/RecursosAscii.hpp"
#include "ascii/TablaDensidades.hpp"
#include "core/EstadoSesion.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"

#include <QFontInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace zentipo;

constexpr double ObjetivoTablaMs = 5.0;
constexpr double ObjetivoConversionMs = 3.0;

QFont FuenteDeArranque()
{
    const EstadoSesion inicio;
    return FuenteAscii(QDesdeUtf8(inicio.NombreFuente), inicio.TamanoFuente);
}

// La familia que dibuja de verdad: en Linux suele ser una sustituta.
std::string Familia(const QFont& fuente)
{
    const QFontInfo info(fuente);
    return Utf8DesdeQ(info.family()) + " " + std::to_string(info.pointSize()) + " pt";
}

std::int64_t GlifosPaleta(int indice)
{
    const auto& p = Paletas[static_cast<std::size_t>(indice)];
    return p.UltimoCodigo - p.PrimerCodigo + 1;
}

void ContarCelda(benchmark::State& state, const TablaDensidades& tabla)
{
    state.counters["ancho_celda"] = tabla.AnchoCelda;
    state.counters["alto_celda"] = tabla.AltoCelda;
}

// Lo que se rehace al cambiar de paleta: el mismo dibujante, otra medida.
void TablaPaleta(benchmark::State& state)
{
    const QFont fuente = FuenteDeArranque();
    DibujanteGlifosQt dibujante(fuente);
    TablaDensidades tabla;
    const int paleta = static_cast<int>(state.range(0));
    for (auto _ : state)
        if (!tabla.CargarPaleta(paleta, dibujante)) {
            state.SkipWithError("la fuente no da celda");
            return;
        }
    state.SetItemsProcessed(state.iterations() * GlifosPaleta(paleta));
    state.SetLabel(Familia(fuente));
    ContarCelda(state, tabla);
    bench::PonerObjetivo(state, ObjetivoTablaMs);
}
BENCHMARK(TablaPaleta)->Name("TablaDensidades/Qt")->ArgName("paleta")->Arg(0)->Unit(benchmark::kMillisecond);

// Lo que hace la casilla "AsciiArt Negativado": medir otra vez sin limpiar.
void TablaNegativo(benchmark::State& state)
{
    DibujanteGlifosQt dibujante(FuenteDeArranque());
    TablaDensidades tabla;
    tabla.CargarPaleta(0, dibujante);
    tabla.ColorContado = Negro;
    for (auto _ : state) {
        tabla.EscanearFuente(dibujante);
        tabla.CalcularMapa();
    }
    state.SetItemsProcessed(state.iterations() * GlifosPaleta(0));
    ContarCelda(state, tabla);
    bench::PonerObjetivo(state, ObjetivoTablaMs);
}
BENCHMARK(TablaNegativo)->Name("TablaDensidades/Qt/negativo")->Unit(benchmark::kMillisecond);

// Un cambio de fuente: dibujante nuevo con su QFont, como ConstruirTabla.
// Se alterna entre dos tamaños para que ninguna vuelta repita la anterior.
void TablaFuenteNueva(benchmark::State& state)
{
    const EstadoSesion inicio;
    const QString nombre = QDesdeUtf8(inicio.NombreFuente);
    int puntos[2] = {inicio.TamanoFuente, inicio.TamanoFuente + 2};
    TablaDensidades tabla;
    std::int64_t vuelta = 0;
    for (auto _ : state) {
        DibujanteGlifosQt dibujante(FuenteAscii(nombre, puntos[vuelta++ % 2]));
        if (!tabla.CargarPaleta(0, dibujante)) {
            state.SkipWithError("la fuente no da celda");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * GlifosPaleta(0));
    bench::PonerObjetivo(state, ObjetivoTablaMs);
}
BENCHMARK(TablaFuenteNueva)->Name("TablaDensidades/Qt/fuente_nueva")->Unit(benchmark::kMillisecond);

const PaletaBloques& Bloques()
{
    static const PaletaBloques bloques = [] {
        auto leida = CargarPaleta3x2(QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION));
        if (!leida) {
            std::fprintf(stderr, "bench_ascii_qt: Paleta 3x2.txt: %s\n", leida.Error().c_str());
            std::exit(1);
        }
        return std::move(leida).Valor();
    }();
    return bloques;
}

// Estirar más el algoritmo del modo, con la tabla y la celda reales.
void Convertir(benchmark::State& state)
{
    constexpr int w = 6000;
    constexpr int h = 4000;
    OpcionesConversion opciones;
    opciones.Modo = static_cast<int>(state.range(0));
    opciones.AnchoCaracteres = static_cast<int>(state.range(1));
    DibujanteGlifosQt dibujante(FuenteDeArranque());
    TablaDensidades tabla;
    tabla.CargarPaleta(0, dibujante);
    const ImagenBGRA imagen = bench::DegradadoConRuido(w, h, opciones.Modo != 0);
    const PaletaBloques& bloques = Bloques();
    std::size_t caracteres = 0;
    for (auto _ : state) {
        auto texto = ConvertirAscii(imagen, opciones, tabla, bloques);
        caracteres = texto ? texto->size() : 0;
        benchmark::DoNotOptimize(texto);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(caracteres));
    ContarCelda(state, tabla);
    bench::PonerObjetivo(state, ObjetivoConversionMs);
}
BENCHMARK(Convertir)
    ->Name("ConvertirAscii/6000x4000")
    ->ArgNames({"modo", "caracteres"})
    ->ArgsProduct({{0, 1, 2}, {200}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return zentipo::bench::EjecutarConObjetivos(argc, argv);
}
