// La edición del archivo de ajustes: cualquier archivo que haya en la
// carpeta, con bytes que no son texto, líneas enormes o sin "]" ni "=".

#include "Comun.hpp"

#include "core/ArchivoIni.hpp"

#include <iterator>
#include <string>
#include <string_view>

namespace {

struct Escritura {
    const char* Seccion;
    const char* Clave;
};

// Las claves del programa, en Windows-1252 y en UTF-8.
constexpr Escritura Escrituras[] = {
    {"Main", "ColorFondoAscii"}, {"main", "PaletaWeb"}, {"Main", "Tama\xF1oAscii"},
    {"Fuente", "Nombre"},        {"Fuente", "Tamaño"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano < 1 || tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    // El primer byte elige la clave, la codificación y el valor; el resto es el archivo.
    const unsigned eleccion = datos[0];
    const auto& e = Escrituras[eleccion % std::size(Escrituras)];
    const auto codificacion = eleccion & 0x80 ? zentipo::CodificacionIni::Utf8 : zentipo::CodificacionIni::Win1252;
    const std::string valor = std::to_string(static_cast<int>(eleccion) - 128);
    const std::string_view archivo(reinterpret_cast<const char*>(datos) + 1, tamano - 1);

    // Escribir lo mismo dos veces deja lo mismo que una: la segunda vez la
    // clave se encuentra en su sitio, tenga el archivo lo que tenga.
    const std::string una = zentipo::EscribirClaveIni(archivo, e.Seccion, e.Clave, valor, codificacion);
    if (zentipo::EscribirClaveIni(una, e.Seccion, e.Clave, valor, codificacion) != una)
        std::abort();
    if (una.find('=' + valor) == std::string::npos)
        std::abort();
    return 0;
}
