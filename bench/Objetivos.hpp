#pragma once
// Casos con objetivo: cada uno deja su límite en el contador objetivo_ms y,
// tras la tabla de siempre, se escribe una lista con la cifra de cada caso
// (tiempo real por vuelta; con repeticiones, la mediana), su límite y si se
// cumple, como hace comparar.sh con los procesos enteros.
//
// Los casos que cuentan megapíxeles (el contador MP) pueden tener en su lugar
// un mínimo de MP/s: fijo (objetivo_MPs) o una fracción (objetivo_ref) de lo
// que saca el caso de referencia del mismo programa (referencia), que mide
// en la misma vuelta lo que da la máquina; la lista de tasas lleva también los
// casos sin objetivo (objetivo_MPs = 0), para que se lean juntos.

#include "PrincipalBenchmark.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zentipo::bench {

inline void PonerObjetivo(benchmark::State& state, double milisegundos)
{
    state.counters["objetivo_ms"] = milisegundos;
}

// Los de tasa; se ponen después del contador MP.
inline void PonerObjetivoTasa(benchmark::State& state, double megapixelesPorSegundo)
{
    state.counters["objetivo_MPs"] = megapixelesPorSegundo;
}
inline void PonerObjetivoFraccion(benchmark::State& state, double fraccionDeReferencia)
{
    state.counters["objetivo_ref"] = fraccionDeReferencia;
}
inline void MarcarReferencia(benchmark::State& state)
{
    state.counters["referencia"] = 1;
}

class InformeObjetivos final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& vueltas) override
    {
        ConsoleReporter::ReportRuns(vueltas);
        for (const Run& v : vueltas) {
            if (v.error_occurred)
                continue;
            const bool mediana = v.run_type == Run::RT_Aggregate && v.aggregate_name == "median";
            if (v.run_type != Run::RT_Iteration && !mediana)
                continue;
            const std::string nombre = v.run_name.str();
            if (const auto objetivo = v.counters.find("objetivo_ms"); objetivo != v.counters.end()) {
                const double ms = v.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(v.time_unit) * 1e3;
                Anotar(casos_, {nombre, ms, objetivo->second.value});
            }
            const auto tasa = v.counters.find("MP");
            if (tasa == v.counters.end())
                continue;
            if (v.counters.count("referencia"))
                referencia_ = tasa->second.value;
            if (const auto minimo = v.counters.find("objetivo_MPs"); minimo != v.counters.end())
                Anotar(tasas_, {nombre, tasa->second.value, minimo->second.value, false});
            else if (const auto fraccion = v.counters.find("objetivo_ref"); fraccion != v.counters.end())
                Anotar(tasas_, {nombre, tasa->second.value, fraccion->second.value, true});
        }
    }

    void Finalize() override
    {
        std::ostream& salida = GetOutputStream();
        char linea[512];
        if (!casos_.empty()) {
            const int ancho = AnchoNombres(casos_);
            salida << "\nObjetivos (tiempo real por vuelta):\n";
            for (const Caso& c : casos_) {
                std::snprintf(linea, sizeof linea, "  %-*s %10.3f ms   < %g ms   %s\n", ancho, c.nombre.c_str(), c.cifra,
                              c.objetivo, c.cifra < c.objetivo ? "cumplido" : "NO cumplido");
                salida << linea;
            }
        }
        if (!tasas_.empty()) {
            const int ancho = AnchoNombres(tasas_);
            salida << "\nObjetivos (megapíxeles por segundo";
            if (referencia_ > 0) {
                std::snprintf(linea, sizeof linea, "; referencia %.1f MP/s", referencia_);
                salida << linea;
            }
            salida << "):\n";
            for (const Tasa& t : tasas_) {
                const double minimo = t.deReferencia ? t.objetivo * referencia_ : t.objetivo;
                char objetivo[96];
                if (t.deReferencia)
                    std::snprintf(objetivo, sizeof objetivo, ">= %.0f %% ref. (%.1f MP/s)", t.objetivo * 100, minimo);
                else
                    std::snprintf(objetivo, sizeof objetivo, ">= %.1f MP/s", minimo);
                if (!t.deReferencia && t.objetivo <= 0)
                    std::snprintf(linea, sizeof linea, "  %-*s %10.1f MP/s   sin objetivo\n", ancho, t.nombre.c_str(),
                                  t.cifra);
                else if (minimo <= 0)
                    std::snprintf(linea, sizeof linea, "  %-*s %10.1f MP/s   %-30s   sin la referencia\n", ancho,
                                  t.nombre.c_str(), t.cifra, objetivo);
                else
                    std::snprintf(linea, sizeof linea, "  %-*s %10.1f MP/s   %-30s %6.2f×   %s\n", ancho,
                                  t.nombre.c_str(), t.cifra, objetivo, t.cifra / minimo,
                                  t.cifra >= minimo ? "cumplido" : "NO cumplido");
                salida << linea;
            }
        }
        salida.flush();
    }

private:
    struct Caso {
        std::string nombre;
        double cifra; // ms
        double objetivo;
    };
    struct Tasa {
        std::string nombre;
        double cifra; // MP/s
        double objetivo; // MP/s, o la fracción de la referencia
        bool deReferencia;
    };

    // Las repeticiones llegan antes que sus agregados: la mediana sustituye
    // a la última repetición del mismo caso.
    template <typename T>
    static void Anotar(std::vector<T>& lista, T caso)
    {
        if (!lista.empty() && lista.back().nombre == caso.nombre)
            lista.back() = std::move(caso);
        else
            lista.push_back(std::move(caso));
    }
    template <typename T>
    static int AnchoNombres(const std::vector<T>& lista)
    {
        std::size_t ancho = 0;
        for (const T& c : lista)
            ancho = std::max(ancho, c.nombre.size());
        return static_cast<int>(ancho);
    }

    std::vector<Caso> casos_;
    std::vector<Tasa> tasas_;
    double referencia_ = 0;
};

// Como EjecutarBenchmarks, con la lista de objetivos al final. Con otro
// formato que la consola (--benchmark_format=json…) no hay lista: la salida
// queda como la quiere quien la lee.
inline int EjecutarConObjetivos(int argc, char** argv)
{
    bool consola = true;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0 && std::strcmp(argv[i] + 19, "console") != 0)
            consola = false;
    if (!consola)
        return EjecutarBenchmarks(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Colores solo hacia un terminal, como hace la biblioteca por omisión.
    InformeObjetivos informe(isatty(fileno(stdout)) ? InformeObjetivos::OO_Color : InformeObjetivos::OO_None);
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    return 0;
}

} // namespace zentipo::bench
