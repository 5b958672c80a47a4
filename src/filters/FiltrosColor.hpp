#pragma once
// Ajustes de color de los menús "Colores" e "Intensidad": cada píxel sale solo
// de sí mismo (y, en "Contraste", de la media de gris de toda la imagen). Como
// ninguno mira a los vecinos, trabajan en su sitio sobre Destino.

#include "filters/Filtros.hpp"

#include <cstdint>
#include <vector>

namespace zentipo {

void FiltroNegativo(ContextoFiltro& c, std::int32_t parametro);
void FiltroGrises(ContextoFiltro& c, std::int32_t parametro);
// parametro en -100..100: el factor es (p + 100) / 100.
void FiltroBrillo(ContextoFiltro& c, std::int32_t parametro);
// parametro 1..5: "RGB -> BRG", "GBR", "RBG", "BGR", "GRB"; otro no cambia nada.
void FiltroIntercambioRGB(ContextoFiltro& c, std::int32_t parametro);
void FiltroContraste(ContextoFiltro& c, std::int32_t parametro);
// Con un factor tan grande que la tabla se sale de lo que el reparto cuenta
// en 32 bits no hay resultado, y el filtro no toca la imagen.
bool ContrasteConResultado(std::int32_t parametro);
void FiltroSaturacion(ContextoFiltro& c, std::int32_t parametro);
// parametro 1..100 es el gamma; 0 (el valor del menú) da un exponente infinito.
void FiltroGamma(ContextoFiltro& c, std::int32_t parametro);

// Piezas que comparten con los filtros de blanco y negro.

// G3(i) = i \ 3 para i = 0..765: el gris de un píxel con una sola consulta
// sobre la suma de sus tres canales.
void LlenarTablaGrises(std::vector<std::int32_t>& tabla);

// La media de G3 sobre todos los píxeles de un búfer BGRA, truncada. La suma va
// en 64 bits: en 32 se desbordaría con más de 8 421 504 píxeles blancos. g3 ha
// de ser la tabla de LlenarTablaGrises: la cuenta es la misma, hecha sin
// consultarla para que se vectorice.
std::int32_t MediaGris(const std::vector<std::uint8_t>& pixeles, const std::vector<std::int32_t>& g3);

// El aviso tras la fila y: (escala × y) \ H + base.
void AvisarFila(ContextoFiltro& c, int y, int escala = 100, int base = 0);

} // namespace zentipo
