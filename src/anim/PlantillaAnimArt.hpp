#pragma once
// El guion de la página AnimArt: muestra cada bloque de arte en su turno, con
// botones para parar, avanzar un fotograma y cambiar la velocidad.

#include <array>
#include <string_view>

namespace zentipo {

extern const std::array<std::string_view, 77> PlantillaAnimArt;

} // namespace zentipo
