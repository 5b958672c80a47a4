// Bytes de fuera a DecodificarImagen, que decide el formato por el contenido
// y los pasa a los lectores de Qt o a libwmf.

#include "Comun.hpp"
#include "QtSinPantalla.hpp"
#include "ProcesoWmf.hpp"

#include "core/CargadorImagenes.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zentipo::fuzz::IniciarQtSinPantalla("fuzz_imagen");
    zentipo::fuzz::PrepararProcesoWmf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    zentipo::fuzz::Revisar(zentipo::DecodificarImagen(std::span(datos, tamano)));
    return 0;
}
