#pragma once
// Reglas numéricas compartidas: todo el programa redondea con estas funciones,
// nunca con una fórmula escrita en el sitio.

#include <cmath>
#include <cstdint>

namespace zentipo {

// Al entero más cercano; un empate exacto (x,5) va al par, como hacía la
// conversión de Basic. No depende del modo de redondeo del proceso.
inline std::int64_t RedondearPar(double x)
{
    const double abajo = std::floor(x);
    const double resto = x - abajo;
    double r = abajo;
    if (resto > 0.5)
        r = abajo + 1.0;
    else if (resto == 0.5 && std::fmod(abajo, 2.0) != 0.0)
        r = abajo + 1.0;
    return static_cast<std::int64_t>(r);
}

// Limita al intervalo de un canal (0..255) u otro que se indique.
constexpr int Limitar(long long v, int minimo = 0, int maximo = 255)
{
    return v < minimo ? minimo : (v > maximo ? maximo : static_cast<int>(v));
}

} // namespace zentipo
