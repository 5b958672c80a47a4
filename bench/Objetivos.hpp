#pragma once
// Casos con objetivo: cada uno deja su límite en el contador objetivo_ms y,
// tras la tabla de siempre, se escribe una lista con la cifra de cada caso
// (tiempo real por vuelta; con repeticiones, la mediana), su límite y si se
// cumple, como hace comparar.sh con los procesos enteros.

#include "PrincipalBenchmark.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zentipo::bench {

inline void PonerObjetivo(benchmark::State& state, double milisegundos)
{
    state.counters["objetivo_ms"] = milisegundos;
}

class InformeObjetivos final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& vueltas) override
    {
        ConsoleReporter::ReportRuns(vueltas);
        for (const Run& v : vueltas) {
            const auto objetivo = v.counters.find("objetivo_ms");
            if (objetivo == v.counters.end() || v.error_occurred)
                continue;
            const bool mediana = v.run_type == Run::RT_Aggregate && v.aggregate_name == "median";
            if (v.run_type != Run::RT_Iteration && !mediana)
                continue;
            const double ms = v.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(v.time_unit) * 1e3;
            // Las repeticiones llegan antes que sus agregados: la mediana
            // sustituye a la última repetición del mismo caso.
            const std::string nombre = v.run_name.str();
            if (!casos_.empty() && casos_.back().nombre == nombre)
                casos_.back() = {nombre, ms, objetivo->second.value};
            else
                casos_.push_back({nombre, ms, objetivo->second.value});
        }
    }

    void Finalize() override
    {
        if (casos_.empty())
            return;
        std::size_t ancho = 0;
        for (const Caso& c : casos_)
            ancho = std::max(ancho, c.nombre.size());
        std::ostream& salida = GetOutputStream();
        salida << "\nObjetivos (tiempo real por vuelta):\n";
        char linea[512];
        for (const Caso& c : casos_) {
            std::snprintf(linea, sizeof linea, "  %-*s %10.3f ms   < %g ms   %s\n", static_cast<int>(ancho),
                          c.nombre.c_str(), c.ms, c.objetivo, c.ms < c.objetivo ? "cumplido" : "NO cumplido");
            salida << linea;
        }
        salida.flush();
    }

private:
    struct Caso {
        std::string nombre;
        double ms;
        double objetivo;
    };
    std::vector<Caso> casos_;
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
