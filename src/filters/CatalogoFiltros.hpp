#pragma once
// El catálogo de filtros: una fila por número, con lo que el menú, el diálogo
// de parámetros y la línea de órdenes necesitan saber de cada uno.

#include "core/Color.hpp"
#include "filters/Filtros.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zentipo {

struct FiltroCatalogo {
    int Numero;
    std::string_view Procedimiento; // "FiltroNitidez"…; vacío en el número sin filtro
    std::string_view Menu;          // nombre de la entrada de menú
    std::string_view Titulo;        // su texto
    bool TieneParametro;            // abre el diálogo de parámetros
    std::int32_t Minimo;
    std::int32_t Maximo;
    std::optional<std::int32_t> ValorMenu; // lo que pasa el menú; sin valor, nada
    ProcedimientoFiltro Ejecutar;         // nullptr en el número sin filtro
};

// Los números que alguien fuera del menú nombra: el botón de blanco y negro
// del panel de opciones y el diálogo (método 1), la matriz de "Intercambiar RGB".
constexpr int NumeroMetodo1 = 18;
constexpr int NumeroIntercambioRGB = 16;

// Del 1 al 32; el 28 no es ningún filtro.
extern const std::array<FiltroCatalogo, 32> CatalogoFiltros;

const FiltroCatalogo* BuscarFiltro(int numero);

// Por qué el filtro no tiene resultado con ese parámetro (y entonces no toca
// la imagen), o vacío si lo tiene. Solo fuera de los rangos del diálogo y de
// los valores del menú: dividir entre cero, o una cuenta que no cabe en 32 bits.
std::string_view ParametroSinResultado(int numero, std::int32_t parametro);

// TablaFiltros: lo que guarda ConfigurarFiltros de cada número.
struct FiltroConfig {
    bool TieneParametro = false;
    std::int32_t Maximo = 0;
    std::int32_t Minimo = 0;
};
std::array<FiltroConfig, 33> ConfigurarFiltros(); // índice 1..32

} // namespace zentipo
