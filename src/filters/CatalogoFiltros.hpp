#pragma once
// El catálogo de filtros: una fila por número, con lo que el menú, el diálogo
// de parámetros y la línea de órdenes necesitan saber de cada uno.

#include "core/Color.hpp"
#include "filters/Filtros.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zentipo {

// Los números del catálogo con nombre, uno por fila: la fila se llena con el
// suyo y el catálogo comprueba al compilar que cada número está en su sitio.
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
// El mayor: el catálogo tiene una fila por número hasta él.
constexpr int Ultimo = FotoAntigua;
} // namespace NumeroFiltro
constexpr int NumeroMetodo1 = NumeroFiltro::Metodo1;
constexpr int NumeroIntercambioRGB = NumeroFiltro::IntercambioRGB;

// Por qué el filtro no tiene resultado con un parámetro (vacío si lo tiene).
using SinResultadoFiltro = std::string_view (*)(std::int32_t parametro);

// Cómo corre un filtro sobre una imagen que no se tiene entera, por franjas de
// filas: cada franja se le da como una imagen con unas filas más de cada lado,
// y de lo que sale se toman solo las de la franja. Da lo mismo que la imagen
// entera si el filtro solo mira alrededor de cada píxel y trata igual las
// filas de dentro; la prueba del despachador lo comprueba filtro a filtro.
struct FormaFranjas {
    // Filas de más que necesita a cada lado (0 en los de punto).
    int Margen = 0;
    // Las franjas empiezan en filas (desde la de arriba, contando desde 0)
    // múltiplo de esto: el tramado ordenado repite su matriz cada 4 filas.
    int Fase = 1;
    // Los que trabajan en su sitio leen la fila de arriba ya filtrada: van de
    // arriba abajo, y la fila de más de arriba es la última ya filtrada.
    bool DeArribaAbajo = false;

    friend constexpr bool operator==(const FormaFranjas&, const FormaFranjas&) = default;
};

// La forma de un filtro, o sin valor si necesita la imagen entera (una media
// de toda ella, el azar en el orden de barrido, la difusión del error de fila
// en fila…). No se puede dejar sin decir: una fila que la olvide no compila,
// en vez de quedarse sin franjas sin que nadie lo note.
struct CorteFranjas : std::optional<FormaFranjas> {
    CorteFranjas() = delete;
    constexpr CorteFranjas(FormaFranjas forma) : std::optional<FormaFranjas>(forma) {}
    constexpr CorteFranjas(std::nullopt_t) : std::optional<FormaFranjas>() {}
};

// En qué submenú de «Imagen» va la entrada de un filtro. «Colores» tiene dos
// tramos: sus filtros, los submenús «Blanco y negro» e «Intercambiar RGB», y
// detrás los de ColoresAlFinal.
enum class LugarMenu { Ninguno, Colores, BlancoYNegro, ColoresAlFinal, Intensidad, Bordes, Efectos };

// La única declaración de cada filtro: el menú, el diálogo de parámetros, el
// despachador y la línea de órdenes leen su fila.
struct FiltroCatalogo {
    int Numero;
    std::string_view Procedimiento{}; // "FiltroNitidez"…; vacío en el número sin filtro
    std::string_view Menu{};          // nombre de la entrada de menú
    std::string_view Titulo{};        // su texto
    // Dónde se ve la entrada: su submenú y, dentro de él, su puesto (de
    // menor a mayor).
    LugarMenu Lugar = LugarMenu::Ninguno;
    int PuestoMenu = 0;
    bool TieneParametro = false; // abre el diálogo de parámetros
    std::int32_t Minimo = 0;
    std::int32_t Maximo = 0;
    std::optional<std::int32_t> ValorMenu{}; // lo que pasa el menú; sin valor, nada
    ProcedimientoFiltro Ejecutar = nullptr; // nullptr en el número sin filtro
    // Si mira el búfer de origen. Los que no, solo leen y escriben el de
    // destino (en su sitio, o leyendo sus vecinos ya escritos), y el
    // despachador no les hace la copia. La prueba del despachador corre cada
    // filtro con y sin ella: una marca que miente falla allí.
    bool LeeOrigen = true;
    // Cómo corre por franjas; obligatorio.
    CorteFranjas Franjas;
    // Los parámetros sin resultado, fuera de los rangos del diálogo y de los
    // valores del menú: dividir entre cero, una cuenta que no cabe en 32 bits.
    SinResultadoFiltro SinResultado = nullptr;
};

// Del 1 al último; el 28 no es ningún filtro. Se define constexpr: el
// compilador comprueba sus filas.
extern const std::array<FiltroCatalogo, NumeroFiltro::Ultimo> CatalogoFiltros;

const FiltroCatalogo* BuscarFiltro(int numero);

// Las filas de un submenú, en el orden en que se ven.
std::vector<const FiltroCatalogo*> FiltrosDelMenu(LugarMenu lugar);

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
