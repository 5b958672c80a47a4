// Los filtros del catálogo sobre una foto sintética de 24 megapíxeles
// (6000 × 4000), en megapíxeles por segundo (el contador MP, que se escribe
// «MP=…/s»), con un solo hilo:
//   Referencia/memcpy      copiar los 96 MB de la foto a otro búfer: lo que da
//                          la memoria de esta máquina, medido en la misma vuelta
//                          para que los objetivos relativos no dependan de ella;
//   Procedimiento/…        el procedimiento del filtro solo, sobre unos búferes
//                          ya llenos, que es de lo que hablan los objetivos;
//   Despachador/…          la llamada entera de zentipo filtro: los píxeles en
//                          un vector que entra y sale del despachador, con la
//                          copia al Origen solo para los filtros que lo leen;
//   DespachadorImagen/…    la del menú, sobre una ImagenBGRA: una copia de
//                          entrada (en memoria nueva) y ninguna de salida;
//   Espejo/…               cada volteo y espejo.
// Cada vuelta empieza desde la foto sin filtrar, fuera del cronómetro, para
// que un filtro no trabaje sobre su propio resultado (el brillo repetido acaba
// en blanco). Al final, la lista de objetivos de los procedimientos.

#include "MuestraFoto.hpp"
#include "Objetivos.hpp"

#include "filters/CatalogoFiltros.hpp"
#include "filters/Despachador.hpp"
#include "filters/Espejos.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace zentipo;

constexpr int Ancho = 6000;
constexpr int Alto = 4000;

const ImagenBGRA& Foto()
{
    static const ImagenBGRA foto = bench::FotoSintetica(Ancho, Alto);
    return foto;
}

void ContarMegapixeles(benchmark::State& state)
{
    state.counters["MP"] = benchmark::Counter(static_cast<double>(state.iterations()) * Ancho * Alto / 1e6,
                                                benchmark::Counter::kIsRate);
}

// Lo que se pide a cada procedimiento: una fracción de la tasa de memcpy para
// los de punto, que solo leen y escriben cada píxel una vez; un mínimo fijo
// para los demás, que hacen más cuentas por píxel. Sin objetivo, 0.
struct Objetivo {
    double Valor;
    bool DeReferencia;
};

Objetivo ObjetivoDe(int numero)
{
    const auto esta = [numero](std::initializer_list<int> numeros) {
        return std::find(numeros.begin(), numeros.end(), numero) != numeros.end();
    };
    if (esta({2, 12, 14, 16, 17, 30, 31, 32, 18, 20}))
        return {0.70, true};
    if (esta({7, 9, 11, 13, 25, 26, 27}))
        return {500, false}; // 3 × 3 leyendo solo el Origen
    if (esta({1, 3, 6, 8, 10, 5}))
        return {150, false}; // vecindad sobre el propio Destino, y Humo
    if (esta({24}))
        return {60, false};
    if (esta({19, 21, 22, 23}))
        return {300, false}; // difusión del error
    return {0, false};
}

// El valor que pasa el menú; el 16, que pasa el número de su entrada, con la primera.
std::int32_t ParametroMenu(const FiltroCatalogo& f)
{
    return f.ValorMenu.value_or(f.Numero == NumeroIntercambioRGB ? 1 : 0);
}

void MedirMemcpy(benchmark::State& state)
{
    const ImagenBGRA& foto = Foto();
    // Ya escrito una vez: las páginas están puestas antes de cronometrar.
    std::vector<std::uint8_t> copia(foto.Bytes(), 0);
    for (auto _ : state) {
        std::memcpy(copia.data(), foto.Datos(), foto.Bytes());
        benchmark::DoNotOptimize(copia.data());
        benchmark::ClobberMemory();
    }
    ContarMegapixeles(state);
    bench::MarcarReferencia(state);
}

void MedirProcedimiento(benchmark::State& state, const FiltroCatalogo& f)
{
    const ImagenBGRA& foto = Foto();
    BuferesFiltro pixeles;
    pixeles.W = Ancho;
    pixeles.H = Alto;
    pixeles.Destino.assign(foto.Datos(), foto.Datos() + foto.Bytes());
    pixeles.Origen = pixeles.Destino;
    std::vector<std::int32_t> tablaValores(766, 0);
    GeneradorUniforme azar;
    azar.Sembrar(1);
    std::int32_t progreso = 0;
    ContextoFiltro contexto{pixeles, tablaValores, azar, progreso, {}};
    const std::int32_t parametro = ParametroMenu(f);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(pixeles.Destino.data(), foto.Datos(), foto.Bytes());
        state.ResumeTiming();
        f.Ejecutar(contexto, parametro);
        benchmark::DoNotOptimize(pixeles.Destino.data());
        benchmark::ClobberMemory();
    }
    ContarMegapixeles(state);
    const Objetivo objetivo = ObjetivoDe(f.Numero);
    if (objetivo.DeReferencia)
        bench::PonerObjetivoFraccion(state, objetivo.Valor);
    else
        bench::PonerObjetivoTasa(state, objetivo.Valor);
}

// Cada vuelta: la foto de nuevo en "imagen", sin contar, y luego el trabajo.
template <typename Trabajo>
void MedirSobreImagen(benchmark::State& state, Trabajo trabajo)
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
    ContarMegapixeles(state);
}

void RegistrarTodos()
{
    const std::string tamano = "/" + std::to_string(Ancho) + "x" + std::to_string(Alto);
    const auto registrar = [](const std::string& nombre, auto medir) {
        benchmark::RegisterBenchmark(nombre.c_str(), medir)->Unit(benchmark::kMillisecond);
    };
    registrar("Referencia/memcpy" + tamano, MedirMemcpy);
    const auto nombreFiltro = [&tamano](const char* grupo, const FiltroCatalogo& f) {
        return std::string(grupo) + (f.Numero < 10 ? "/0" : "/") + std::to_string(f.Numero) + "_" +
               std::string(f.Procedimiento) + tamano;
    };
    for (const auto& f : CatalogoFiltros)
        if (f.Ejecutar)
            registrar(nombreFiltro("Procedimiento", f), [&f](benchmark::State& state) { MedirProcedimiento(state, f); });
    for (const auto& f : CatalogoFiltros) {
        if (!f.Ejecutar)
            continue;
        registrar(nombreFiltro("Despachador", f), [&f](benchmark::State& state) {
            DespachadorFiltros despachador;
            despachador.Azar.Sembrar(1);
            const std::int32_t parametro = ParametroMenu(f);
            std::vector<std::uint8_t> bgra(Foto().Datos(), Foto().Datos() + Foto().Bytes());
            for (auto _ : state) {
                state.PauseTiming();
                std::memcpy(bgra.data(), Foto().Datos(), bgra.size());
                state.ResumeTiming();
                despachador.Aplicar(f.Numero, bgra, Ancho, Alto, parametro);
                benchmark::DoNotOptimize(bgra.data());
                benchmark::ClobberMemory();
            }
            ContarMegapixeles(state);
        });
    }
    for (const auto& f : CatalogoFiltros) {
        if (!f.Ejecutar)
            continue;
        registrar(nombreFiltro("DespachadorImagen", f), [&f](benchmark::State& state) {
            DespachadorFiltros despachador;
            despachador.Azar.Sembrar(1);
            const std::int32_t parametro = ParametroMenu(f);
            MedirSobreImagen(state, [&](ImagenBGRA& imagen) { despachador.Aplicar(f.Numero, imagen, parametro); });
        });
    }
    for (const auto& e : CatalogoEspejos)
        registrar("Espejo/" + std::string(e.Nombre) + tamano, [&e](benchmark::State& state) {
            MedirSobreImagen(state, [&](ImagenBGRA& imagen) { e.Ejecutar(imagen, {}); });
        });
}

} // namespace

int main(int argc, char** argv)
{
    RegistrarTodos();
    return zentipo::bench::EjecutarConObjetivos(argc, argv);
}
