#pragma once
// Filtros de vecindad: cada píxel nuevo sale de un bloque pequeño a su
// alrededor. Los que trabajan en su sitio (Nitidez, Desenfocar, Realce solo
// del borde, Difuminar) leen el Destino, donde los vecinos de arriba y de la
// izquierda ya tienen su valor nuevo; por eso su resultado depende del orden
// de barrido y no es el de leer una copia sin cambiar.

#include "filters/Filtros.hpp"

#include <cstdint>

namespace zentipo {

// Nº 1. P en 0..100.
void FiltroNitidez(ContextoFiltro& c, std::int32_t parametro);
// Nitidez y Realce solo del borde dividen por P + 8 y P + 1, y su cuenta es
// de 32 bits: fuera de ahí no tienen resultado, y el filtro no toca la imagen.
enum class CuentaVecindad { Cabe, DivideEntreCero, NoCabe };
CuentaVecindad CuentaNitidez(std::int32_t parametro);
CuentaVecindad CuentaRealceBorde(std::int32_t parametro);
// Nº 3. Sin parámetro: la media de los 8 vecinos, sin contar el píxel.
void FiltroDesenfocar(ContextoFiltro& c, std::int32_t parametro);
// Nº 4. P en 0..100: cada píxel toma otro a una distancia sorteada con c.Azar.
void FiltroDifuminar(ContextoFiltro& c, std::int32_t parametro);
// Nº 6. P = 1 desde el menú.
void FiltroRealceBorde(ContextoFiltro& c, std::int32_t parametro);
// Nº 7 a 11: el parámetro es un color k = RGB(r, g, b) que suma cada canal.
void FiltroContornos(ContextoFiltro& c, std::int32_t parametro);
void FiltroRealzar(ContextoFiltro& c, std::int32_t parametro);
void FiltroRealzarMas(ContextoFiltro& c, std::int32_t parametro);
void FiltroGrabado(ContextoFiltro& c, std::int32_t parametro);
void FiltroMasGrabado(ContextoFiltro& c, std::int32_t parametro);
// Nº 13, 25, 26, 27: sin parámetro.
void FiltroRelieve(ContextoFiltro& c, std::int32_t parametro);
void FiltroDilatar(ContextoFiltro& c, std::int32_t parametro);
void FiltroErosion(ContextoFiltro& c, std::int32_t parametro);
void FiltroContornosUnidos(ContextoFiltro& c, std::int32_t parametro);

} // namespace zentipo
