#pragma once
// La tabla de densidades y las máscaras de formas tal como se guardan en la
// caché de medidas, y de vuelta. Lo leído viene de un archivo que cualquiera
// pudo tocar: lo que no tiene la forma exacta no vale.

#include "ascii/AsciiFormas.hpp"
#include "ascii/TablaDensidades.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zentipo {

std::string GuardarTabla(const TablaDensidades& tabla);
std::optional<TablaDensidades> LeerTablaGuardada(std::string_view datos);

std::string GuardarGlifos(const GlifosFormas& glifos);
std::optional<GlifosFormas> LeerGlifosGuardados(std::string_view datos);

} // namespace zentipo
