#pragma once
// Efectos artísticos: acuarela, ruido, humo, foto antigua y pixelado.

#include "filters/Filtros.hpp"

#include <cstdint>

namespace zentipo {

// Nº 24. Kuwahara sobre una ventana de 5 × 5: deja sin tocar un marco de dos
// píxeles.
void FiltroAcuarela(ContextoFiltro& c, std::int32_t parametro);
// Nº 29. P en 1..100: tres sorteos de c.Azar por píxel (azul, verde, rojo).
void FiltroRuido(ContextoFiltro& c, std::int32_t parametro);
// Nº 5. En su sitio: los vecinos de arriba y de la izquierda ya son nuevos.
void FiltroHumo(ContextoFiltro& c, std::int32_t parametro);
// Nº 32. Sepia a partir del gris del píxel.
void FiltroFotoAntigua(ContextoFiltro& c, std::int32_t parametro);
// Nº 15. Bloques de n × n (n en 1..20) pegados a la esquina de arriba a la
// izquierda.
void FiltroPixelizar(ContextoFiltro& c, std::int32_t parametro);

} // namespace zentipo
