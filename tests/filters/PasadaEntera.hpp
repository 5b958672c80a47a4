#pragma once
// Lo que cumple tras una pasada un filtro que recorre la imagen entera.

#include "BancoFiltro.hpp"

#include <cstdint>
#include <vector>

namespace zentipo::prueba {

// Un filtro con su parámetro y los avisos que se esperan de él.
struct CasoPasada {
    const char* nombre;
    ProcedimientoFiltro filtro;
    std::int32_t parametro;
    std::vector<int> avisos;
};

// Origen sigue como estaba, el cuarto byte también, y los avisos son los dados
// o, sin ninguno, los de siempre: (100 × y) \ H tras cada fila y 100.
inline void ComprobarPasadaEntera(BancoFiltro& b, const std::vector<std::uint8_t>& origen,
                                  const std::vector<int>& avisos)
{
    EXPECT_EQ(b.px.Origen, origen);
    if (avisos.empty()) {
        ComprobarMarcoYProgreso(b, SinMarco);
    } else {
        EXPECT_TRUE(b.CuartosIntactos());
        EXPECT_EQ(b.avisos, avisos);
    }
}

} // namespace zentipo::prueba
