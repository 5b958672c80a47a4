#pragma once
// El final común de los main de benchmarks que necesitan una aplicación de Qt:
// Google Benchmark lee sus opciones después de que Qt haya quitado las suyas.

#include <benchmark/benchmark.h>

namespace zentipo::bench {

inline int EjecutarBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zentipo::bench
