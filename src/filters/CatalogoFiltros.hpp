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

// Los números del catálogo con nombre: los que el programa nombra fuera del
// menú (el botón de blanco y negro del panel, la matriz de "Intercambiar
// RGB") y los que las pruebas recorren.
namespace NumeroFiltro {
constexpr int Nitidez = 1;
constexpr int Negativo = 2;
constexpr int Desenfocar = 3;
constexpr int Difuminar = 4;
constexpr int Humo = 5;
constexpr int RealceBorde = 6;
constexpr int Contornos = 7;
constexpr int Realzar = 8;
constexpr int RealzarMas = 9;
constexpr int Grabado = 10;
constexpr int MasGrabado = 11;
constexpr int Grises = 12;
constexpr int Relieve = 13;
constexpr int Brillo = 14;
constexpr int Pixelizar = 15;
constexpr int IntercambioRGB = 16;
constexpr int Contraste = 17;
constexpr int Metodo1 = 18;
constexpr int Metodo2 = 19;
constexpr int Metodo3 = 20;
constexpr int Metodo4 = 21;
constexpr int Metodo5 = 22;
constexpr int Metodo6 = 23;
constexpr int Acuarela = 24;
constexpr int Dilatar = 25;
constexpr int Erosion = 26;
constexpr int ContornosUnidos = 27;
// El 28 no es ningún filtro.
constexpr int Ruido = 29;
constexpr int Saturacion = 30;
constexpr int Gamma = 31;
constexpr int FotoAntigua = 32;
} // namespace NumeroFiltro
constexpr int NumeroMetodo1 = NumeroFiltro::Metodo1;
constexpr int NumeroIntercambioRGB = NumeroFiltro::IntercambioRGB;

// Por qué el filtro no tiene resultado con un parámetro (vacío si lo tiene).
using SinResultadoFiltro = std::string_view (*)(std::int32_t parametro);

// La única declaración de cada filtro: el menú, el diálogo de parámetros, el
// despachador y la línea de órdenes leen su fila.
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
    // Si mira el búfer de origen. Los que no, solo leen y escriben el de
    // destino (en su sitio, o leyendo sus vecinos ya escritos), y el
    // despachador no les hace la copia. La prueba del despachador corre cada
    // filtro con y sin ella: una marca que miente falla allí.
    bool LeeOrigen = true;
    // Los parámetros sin resultado, fuera de los rangos del diálogo y de los
    // valores del menú: dividir entre cero, una cuenta que no cabe en 32 bits.
    SinResultadoFiltro SinResultado = nullptr;
};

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
// la imagen), o vacío si lo tiene: lo que diga su fila.
std::string_view ParametroSinResultado(int numero, std::int32_t parametro);

} // namespace zentipo
