// Bytes de fuera directamente a DecodificarWmf, sin pasar por la detección
// del formato: así llegan también los metarchivos con cabeceras que ésta no
// reconocería.

#include "Comun.hpp"
#include "ProcesoWmf.hpp"

#include "core/LectorWmf.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zentipo::fuzz::PrepararProcesoWmf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    zentipo::fuzz::Revisar(zentipo::DecodificarWmf(std::span(datos, tamano)));
    return 0;
}
