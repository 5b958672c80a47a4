#include "core/Desplazamiento.hpp"

#include "core/Redondeo.hpp"

namespace zentipo {

int PosicionDesplazada(int tamano, int v, int m, ReglaDesplazamiento regla)
{
    if (m == 0)
        return 0;
    const auto x = RedondearPar(static_cast<double>(tamano - regla.constante) * v / m);
    // La división entera de C++ trunca hacia cero, como pide la regla.
    return static_cast<int>(-regla.paso * (x / regla.paso));
}

} // namespace zentipo
