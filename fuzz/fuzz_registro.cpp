// El archivo que hace de registro fuera de Windows: cualquiera puede
// editarlo. Lo que se lee ha de volver a escribirse sin cambiar, y lo escrito
// ha de leerse igual.

#include "Comun.hpp"

#include "tools/FormatoRegistro.hpp"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    const auto claves = zentipo::LeerFormatoRegistro(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    const std::string texto = zentipo::EscribirFormatoRegistro(claves);
    const auto otra = zentipo::LeerFormatoRegistro(texto);
    if (!(otra == claves) || zentipo::EscribirFormatoRegistro(otra) != texto)
        std::abort();
    for (const auto& clave : claves.Claves())
        for (const auto& v : clave.Valores) {
            if (claves.Buscar(clave.Ruta, v.Nombre) != &v.Valor)
                std::abort();
            zentipo::DwordDeValor(&v.Valor);
            zentipo::TextoDeValor(&v.Valor);
        }
    return 0;
}
