#pragma once
// Un archivo ANSI de prueba con su registro SAUCE: el dibujo, el SUB que lo
// acaba y los 128 bytes con el ancho y las banderas (el bit 0, iCE).

#include <string>

namespace zentipo::pruebas {

inline std::string ConSauce(const std::string& dibujo, int ancho, int banderas = 0)
{
    std::string sauce(128, '\0');
    sauce.replace(0, 7, "SAUCE00");
    sauce[94] = 1; // tipo de datos: caracteres
    sauce[95] = 1; // de ANSI
    sauce[96] = static_cast<char>(ancho & 0xFF);
    sauce[97] = static_cast<char>(ancho >> 8);
    sauce[105] = static_cast<char>(banderas);
    return dibujo + '\x1A' + sauce;
}

} // namespace zentipo::pruebas
