#pragma once
// Blanco y negro: seis maneras de dejar cada píxel en negro o blanco puros para
// que la conversión a texto reciba una imagen de dos niveles. Todos leen de
// Origen, así que los que miran vecinos o arrastran error ven siempre la imagen
// sin tocar.

#include "filters/Filtros.hpp"

#include <cstdint>

namespace zentipo {

// parametro: un color con los tres umbrales (rojo en el byte bajo). Negro solo
// si los tres canales quedan por debajo de su umbral.
void FiltroBN1(ContextoFiltro& c, std::int32_t parametro);
// Umbral en la media de gris tras realzar el interior, con un error arrastrado.
void FiltroBN2(ContextoFiltro& c, std::int32_t parametro);
// Tramado ordenado con una matriz de 4 × 4.
void FiltroBN3(ContextoFiltro& c, std::int32_t parametro);
// Difusión del error (Floyd–Steinberg, Burkes, Stucki) amortiguada: parametro
// es el divisor d; con 10 pasa todo el error, con 15 (el del menú) dos tercios.
void FiltroBN4(ContextoFiltro& c, std::int32_t parametro);
void FiltroBN5(ContextoFiltro& c, std::int32_t parametro);
void FiltroBN6(ContextoFiltro& c, std::int32_t parametro);

} // namespace zentipo
