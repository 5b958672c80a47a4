// Un archivo de la caché de medidas, que cualquiera pudo dejar o estropear:
// el sobre y lo medido que lleva dentro (una tabla de densidades o unas
// máscaras de formas). La clave se toma del propio sobre, para que uno sano
// llegue hasta el final. Lo que se lee bien vuelve a dar los mismos bytes.

#include "Comun.hpp"

#include "ascii/MedidasGuardadas.hpp"
#include "core/SobreCache.hpp"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    // Marca (16), versión (4), largo (8) y suma (8), y luego la clave.
    zentipo::LectorBytes cabecera(bytes);
    cabecera.Bytes(36);
    const std::string_view clave = cabecera.Texto();
    const auto contenido = zentipo::LeerSobreCache(bytes, clave);
    if (contenido && zentipo::EscribirSobreCache(clave, *contenido) != bytes)
        std::abort();
    const std::string_view medido = contenido ? std::string_view(contenido->Datos) : bytes;
    if (const auto tabla = zentipo::LeerTablaGuardada(medido); tabla && zentipo::GuardarTabla(*tabla) != medido)
        std::abort();
    if (const auto glifos = zentipo::LeerGlifosGuardados(medido); glifos && zentipo::GuardarGlifos(*glifos) != medido)
        std::abort();
    return 0;
}
