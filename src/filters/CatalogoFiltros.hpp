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

// El valor con que el deslizador del diálogo de parámetros empieza: llevado
// al rango del filtro, es su mínimo en los rangos que no tocan el 0.
constexpr int ValorInicialDeslizador = 0;
// Lo que el filtro recibe con el deslizador en "valor": el método 1 toma un
// color de tres umbrales, el mismo para los tres canales.
std::int32_t ParametroDeslizador(int numero, int valor);

// El valor que pasa el menú cuando el diálogo ya tiene el filtro, y el que
// toma la línea de órdenes sin --parametro: el del catálogo, salvo si queda
// fuera del rango de su propio diálogo (la corrección gamma con 0 deja la
// imagen casi negra mientras el diálogo muestra 1); entonces, el de un
// diálogo recién cargado. Sin valor en los que el menú no pasa ninguno.
std::optional<std::int32_t> ValorMenuEfectivo(const FiltroCatalogo& filtro);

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
