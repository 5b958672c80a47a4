/*
 * Holds the filter catalogue as a table built at compile time, with one row per filter number, and
 * answers questions about it. A row joins the function to run, its menu place, its slider range,
 * how the image may be cut into strips and, for some, a check of the parameter. Lookups go by
 * position, number minus one, which is why the row order is asserted at compile time. Menu lists
 * are built from the same rows, and the parameter helpers turn slider positions and menu values
 * into what the filter receives. Nothing here changes after compilation, so returned pointers stay
 * valid for the whole run.
 */
#include "filters/CatalogoFiltros.hpp"

#include "filters/FiltrosBN.hpp"
#include "filters/FiltrosColor.hpp"
#include "filters/FiltrosEfectos.hpp"
#include "filters/FiltrosVecindad.hpp"

#include <algorithm>

namespace zentipo {

namespace {
// Menu value of method 1. It equals what ParametroDeslizador gives for position 150, so
// ValorMenuEfectivo recognises it as reachable and returns it unchanged.
constexpr std::int32_t Gris150 = RGB(150, 150, 150);
// Shared by the two raising and the two engraving rows. None of them has a slider, so the colour
// goes through ValorMenuEfectivo as it is.
constexpr std::int32_t ColorRelieve = RGB(0, 120, 120);

// Turns the outcome of a neighbourhood calculation into a reason to show; an empty text means that
// the parameter does give a result. The views point to string literals, so they can be kept after
// the call.
std::string_view MotivoVecindad(CuentaVecindad c)
{
    // There is no default on purpose of the enumeration: a compiler with switch warnings can then
    // point out a new CuentaVecindad value that has no text here.
    switch (c) {
    case CuentaVecindad::DivideEntreCero: return "dividiría entre cero";
    case CuentaVecindad::NoCabe: return "su cuenta no cabe en 32 bits";
    case CuentaVecindad::Cabe: break;
    }
    return {};
}
// This and the next function adapt a filter's own calculation to the signature that the
// SinResultado field takes: a parameter in, a reason or an empty text out.
std::string_view SinResultadoNitidez(std::int32_t p) { return MotivoVecindad(CuentaNitidez(p)); }
std::string_view SinResultadoRealceBorde(std::int32_t p) { return MotivoVecindad(CuentaRealceBorde(p)); }
// The parameter is the number of a swap, not an amount. 1 and 5 are accepted and give an empty
// text, while 0 and 6 give the reason.
std::string_view SinResultadoIntercambio(std::int32_t p)
{
    return p >= 1 && p <= 5 ? std::string_view{} : "no es un intercambio de 1 a 5";
}
// Follows the same convention as the neighbourhood checks, but ContrasteConResultado answers yes
// or no, so there is a single reason to give.
std::string_view SinResultadoContraste(std::int32_t p)
{
    return ContrasteConResultado(p) ? std::string_view{} : "su cuenta no cabe en 32 bits";
}

// Las formas de cortar en franjas que usan las filas.
// De punto: cada píxel sale solo de sí mismo (el método 1 y la foto antigua,
// de su copia en el Origen).
constexpr FormaFranjas DePunto{};
// El tramado ordenado: la fila de la matriz es la de la imagen módulo 4.
constexpr FormaFranjas TramadoOrdenado{.Fase = 4};
// Los de 3 × 3 del Origen, y Realzar y Grabado, que en el Destino solo leen
// su vecino de abajo, aún sin tocar.
constexpr FormaFranjas Vecinos3x3{.Margen = 1};
// Los cuadrantes de 3 × 3 de la acuarela llegan a dos filas de cada lado.
constexpr FormaFranjas Cuadrantes3x3{.Margen = 2};
// En su sitio: la fila de arriba ya nueva, la de abajo aún sin tocar.
constexpr FormaFranjas EnSuSitio{.Margen = 1, .DeArribaAbajo = true};
// An empty optional, which is not the same as DePunto: that one is a strip shape with its default
// values, while this says there is no shape to cut by. A filter whose result depends on more than
// its strip and margin needs this one.
constexpr CorteFranjas ImagenEntera{std::nullopt};

} // namespace

// Una fila por número, en su orden; los puestos del menú van de diez en diez
// para que quepa uno nuevo entre dos.
constexpr std::array<FiltroCatalogo, NumeroFiltro::Ultimo> CatalogoFiltros = {{
    {.Numero = NumeroFiltro::Nitidez, .Procedimiento = "FiltroNitidez", .Menu = "mnuNitidez", .Titulo = "Nitidez",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 70, .TieneParametro = true, .Minimo = 0, .Maximo = 100, .ValorMenu = 2,
     .Ejecutar = FiltroNitidez, .LeeOrigen = false, .Franjas = EnSuSitio, .SinResultado = SinResultadoNitidez},
    {.Numero = NumeroFiltro::Negativo, .Procedimiento = "FiltroNegativo", .Menu = "mnuNegativo", .Titulo = "Negativo",
     .Lugar = LugarMenu::Colores, .PuestoMenu = 20, .Ejecutar = FiltroNegativo, .LeeOrigen = false, .Franjas = DePunto},
    {.Numero = NumeroFiltro::Desenfocar, .Procedimiento = "FiltroDesenfocar", .Menu = "mnuDesenfocar", .Titulo = "Desenfocar",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 40,
     .Ejecutar = FiltroDesenfocar, .LeeOrigen = false, .Franjas = EnSuSitio},
    {.Numero = NumeroFiltro::Difuminar, .Procedimiento = "FiltroDifuminar", .Menu = "mnuDifuminar", .Titulo = "Difuminar",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 80, .TieneParametro = true, .Minimo = 0, .Maximo = 100, .ValorMenu = 6,
     .Ejecutar = FiltroDifuminar, .LeeOrigen = false, .Franjas = ImagenEntera},
    {.Numero = NumeroFiltro::Humo, .Procedimiento = "FiltroHumo", .Menu = "mnuHumo", .Titulo = "Humo",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 30, .Ejecutar = FiltroHumo, .LeeOrigen = false, .Franjas = EnSuSitio},
    {.Numero = NumeroFiltro::RealceBorde, .Procedimiento = "FiltroRealceBorde", .Menu = "mnuRealceBorde", .Titulo = "Realce solo del borde",
     .Lugar = LugarMenu::Bordes, .PuestoMenu = 60, .ValorMenu = 1,
     .Ejecutar = FiltroRealceBorde, .LeeOrigen = false, .Franjas = EnSuSitio, .SinResultado = SinResultadoRealceBorde},
    {.Numero = NumeroFiltro::Contornos, .Procedimiento = "FiltroContornos", .Menu = "mnuContornos", .Titulo = "Marcar contornos",
     .Lugar = LugarMenu::Bordes, .PuestoMenu = 70, .ValorMenu = RGB(255, 255, 255),
     .Ejecutar = FiltroContornos, .LeeOrigen = true, .Franjas = Vecinos3x3},
    {.Numero = NumeroFiltro::Realzar, .Procedimiento = "FiltroRealzar", .Menu = "mnuRealzar", .Titulo = "Realzar",
     .Lugar = LugarMenu::Bordes, .PuestoMenu = 10, .ValorMenu = ColorRelieve,
     .Ejecutar = FiltroRealzar, .LeeOrigen = false, .Franjas = Vecinos3x3},
    {.Numero = NumeroFiltro::RealzarMas, .Procedimiento = "FiltroRealzarMas", .Menu = "mnuRealzarMas", .Titulo = "Realzar más",
     .Lugar = LugarMenu::Bordes, .PuestoMenu = 20, .ValorMenu = ColorRelieve,
     .Ejecutar = FiltroRealzarMas, .LeeOrigen = true, .Franjas = Vecinos3x3},
    {.Numero = NumeroFiltro::Grabado, .Procedimiento = "FiltroGrabado", .Menu = "mnugrabado", .Titulo = "Grabado",
     .Lugar = LugarMenu::Bordes, .PuestoMenu = 30, .ValorMenu = ColorRelieve,
     .Ejecutar = FiltroGrabado, .LeeOrigen = false, .Franjas = Vecinos3x3},
    {.Numero = NumeroFiltro::MasGrabado, .Procedimiento = "FiltroMasGrabado", .Menu = "mnuMasGrabado", .Titulo = "Más grabado",
     .Lugar = LugarMenu::Bordes, .PuestoMenu = 40, .ValorMenu = ColorRelieve,
     .Ejecutar = FiltroMasGrabado, .LeeOrigen = true, .Franjas = Vecinos3x3},
    {.Numero = NumeroFiltro::Grises, .Procedimiento = "FiltroGrises", .Menu = "mnuGrises", .Titulo = "Escala de grises",
     .Lugar = LugarMenu::Colores, .PuestoMenu = 10, .Ejecutar = FiltroGrises, .LeeOrigen = false, .Franjas = DePunto},
    {.Numero = NumeroFiltro::Relieve, .Procedimiento = "FiltroRelieve", .Menu = "mnuRelieve", .Titulo = "Relieve",
     .Lugar = LugarMenu::Bordes, .PuestoMenu = 50, .Ejecutar = FiltroRelieve, .LeeOrigen = true, .Franjas = Vecinos3x3},
    {.Numero = NumeroFiltro::Brillo, .Procedimiento = "FiltroBrillo", .Menu = "mnuAumentarbrillo", .Titulo = "Brillo",
     .Lugar = LugarMenu::Intensidad, .PuestoMenu = 10, .TieneParametro = true, .Minimo = -100, .Maximo = 100, .ValorMenu = 10,
     .Ejecutar = FiltroBrillo, .LeeOrigen = false, .Franjas = DePunto},
    {.Numero = NumeroFiltro::Pixelizar, .Procedimiento = "FiltroPixelizar", .Menu = "mnuPixelizar", .Titulo = "Pixelizar",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 100, .TieneParametro = true, .Minimo = 1, .Maximo = 20, .ValorMenu = 3,
     .Ejecutar = FiltroPixelizar, .LeeOrigen = true, .Franjas = ImagenEntera},
    // Sin entrada propia: el menú pasa el número de su entrada en «Intercambiar
    // RGB» (1..5), no un valor fijo.
    {.Numero = NumeroFiltro::IntercambioRGB, .Procedimiento = "FiltroIntercambioRGB", .Menu = "mnuRGB", .Titulo = "Intercambiar RGB",
     .Ejecutar = FiltroIntercambioRGB, .LeeOrigen = false, .Franjas = DePunto, .SinResultado = SinResultadoIntercambio},
    {.Numero = NumeroFiltro::Contraste, .Procedimiento = "FiltroContraste", .Menu = "mnuAumentarcontraste", .Titulo = "Contraste",
     .Lugar = LugarMenu::Intensidad, .PuestoMenu = 20, .TieneParametro = true, .Minimo = -100, .Maximo = 100, .ValorMenu = 10,
     .Ejecutar = FiltroContraste, .LeeOrigen = false, .Franjas = ImagenEntera, .SinResultado = SinResultadoContraste},
    {.Numero = NumeroFiltro::Metodo1, .Procedimiento = "FiltroBN1", .Menu = "mnuMetodo1", .Titulo = "Método 1",
     .Lugar = LugarMenu::BlancoYNegro, .PuestoMenu = 10, .TieneParametro = true, .Minimo = 0, .Maximo = 255, .ValorMenu = Gris150,
     .Ejecutar = FiltroBN1, .LeeOrigen = true, .Franjas = DePunto},
    {.Numero = NumeroFiltro::Metodo2, .Procedimiento = "FiltroBN2", .Menu = "mnuMetodo2", .Titulo = "Método 2",
     .Lugar = LugarMenu::BlancoYNegro, .PuestoMenu = 20,
     .Ejecutar = FiltroBN2, .LeeOrigen = true, .Franjas = ImagenEntera},
    {.Numero = NumeroFiltro::Metodo3, .Procedimiento = "FiltroBN3", .Menu = "mnuMetodo3", .Titulo = "Método 3",
     .Lugar = LugarMenu::BlancoYNegro, .PuestoMenu = 30,
     .Ejecutar = FiltroBN3, .LeeOrigen = true, .Franjas = TramadoOrdenado},
    {.Numero = NumeroFiltro::Metodo4, .Procedimiento = "FiltroBN4", .Menu = "mnuMetodo4", .Titulo = "Método 4",
     .Lugar = LugarMenu::BlancoYNegro, .PuestoMenu = 40, .ValorMenu = 15,
     .Ejecutar = FiltroBN4, .LeeOrigen = true, .Franjas = ImagenEntera},
    {.Numero = NumeroFiltro::Metodo5, .Procedimiento = "FiltroBN5", .Menu = "mnuMetodo5", .Titulo = "Método 5",
     .Lugar = LugarMenu::BlancoYNegro, .PuestoMenu = 50, .ValorMenu = 15,
     .Ejecutar = FiltroBN5, .LeeOrigen = true, .Franjas = ImagenEntera},
    {.Numero = NumeroFiltro::Metodo6, .Procedimiento = "FiltroBN6", .Menu = "mnuMetodo6", .Titulo = "Método 6",
     .Lugar = LugarMenu::BlancoYNegro, .PuestoMenu = 60, .ValorMenu = 15,
     .Ejecutar = FiltroBN6, .LeeOrigen = true, .Franjas = ImagenEntera},
    {.Numero = NumeroFiltro::Acuarela, .Procedimiento = "FiltroAcuarela", .Menu = "mnuAcuarela", .Titulo = "Acuarela",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 10,
     .Ejecutar = FiltroAcuarela, .LeeOrigen = true, .Franjas = Cuadrantes3x3},
    {.Numero = NumeroFiltro::Dilatar, .Procedimiento = "FiltroDilatar", .Menu = "mnuDilate", .Titulo = "Aumentar exposición",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 90,
     .Ejecutar = FiltroDilatar, .LeeOrigen = true, .Franjas = Vecinos3x3},
    {.Numero = NumeroFiltro::Erosion, .Procedimiento = "FiltroErosion", .Menu = "mnuErosion", .Titulo = "Erosión",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 50,
     .Ejecutar = FiltroErosion, .LeeOrigen = true, .Franjas = Vecinos3x3},
    {.Numero = NumeroFiltro::ContornosUnidos, .Procedimiento = "FiltroContornosUnidos", .Menu = "mnuContornosUnidos", .Titulo = "Marcar contornos unidos",
     .Lugar = LugarMenu::Bordes, .PuestoMenu = 80,
     .Ejecutar = FiltroContornosUnidos, .LeeOrigen = true, .Franjas = Vecinos3x3},
    {.Numero = 28,
     .Franjas = ImagenEntera},
    {.Numero = NumeroFiltro::Ruido, .Procedimiento = "FiltroRuido", .Menu = "mnuruido", .Titulo = "Añadir ruido",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 20, .TieneParametro = true, .Minimo = 1, .Maximo = 100, .ValorMenu = 50,
     .Ejecutar = FiltroRuido, .LeeOrigen = true, .Franjas = ImagenEntera},
    {.Numero = NumeroFiltro::Saturacion, .Procedimiento = "FiltroSaturacion", .Menu = "mnuAumentarsaturacion", .Titulo = "Saturacion",
     .Lugar = LugarMenu::Intensidad, .PuestoMenu = 30, .TieneParametro = true, .Minimo = -100, .Maximo = 100, .ValorMenu = 15,
     .Ejecutar = FiltroSaturacion, .LeeOrigen = false, .Franjas = DePunto},
    {.Numero = NumeroFiltro::Gamma, .Procedimiento = "FiltroGamma", .Menu = "mnuGamma", .Titulo = "Corrección gamma",
     .Lugar = LugarMenu::ColoresAlFinal, .PuestoMenu = 10, .TieneParametro = true, .Minimo = 1, .Maximo = 100, .ValorMenu = 0,
     .Ejecutar = FiltroGamma, .LeeOrigen = false, .Franjas = DePunto},
    {.Numero = NumeroFiltro::FotoAntigua, .Procedimiento = "FiltroFotoAntigua", .Menu = "mnuOldPhoto", .Titulo = "Foto antigua",
     .Lugar = LugarMenu::Efectos, .PuestoMenu = 60,
     .Ejecutar = FiltroFotoAntigua, .LeeOrigen = true, .Franjas = DePunto},
}};

namespace {

// Lo que el compilador comprueba de las filas: cada una en el sitio de su
// número y cada entrada de menú en un puesto distinto de su submenú. Que
// haya función donde hay procedimiento lo mira la prueba del catálogo: con
// -fsanitize=undefined, GCC no deja comparar un puntero a función en una
// expresión constante.
constexpr bool FilasEnSuSitio()
{
    // Position 0 must hold number 1, and so on: row 28 sits at position 27. Swapping two rows or
    // inserting one in the middle without renumbering makes this false.
    for (std::size_t i = 0; i < CatalogoFiltros.size(); ++i)
        if (CatalogoFiltros[i].Numero != static_cast<int>(i) + 1)
            return false;
    return true;
}
// Compares each pair of rows by address, so a row never clashes with itself, and leaves out those
// outside the menus. The same place in different menus is fine: Grises and Gamma both have 10, one
// in Colores and the other in ColoresAlFinal.
constexpr bool PuestosDistintos()
{
    for (const FiltroCatalogo& a : CatalogoFiltros)
        for (const FiltroCatalogo& b : CatalogoFiltros)
            if (&a != &b && a.Lugar != LugarMenu::Ninguno && a.Lugar == b.Lugar && a.PuestoMenu == b.PuestoMenu)
                return false;
    return true;
}
// BuscarFiltro relies on this to index the table directly instead of searching it, so a misplaced
// row stops the build rather than running another filter.
static_assert(FilasEnSuSitio(), "una fila del catálogo no está en el sitio de su número");
// With no repeated places, the order that FiltrosDelMenu gives depends only on PuestoMenu and not
// on the order of the table.
static_assert(PuestosDistintos(), "dos entradas de filtro en el mismo puesto de un menú");

} // namespace

// Gives the row of a number, or nullptr if it is out of range or its row has no procedure, as
// happens with 28. Callers must check the pointer before using it; they do not own it, since it
// points into the table.
const FiltroCatalogo* BuscarFiltro(int numero)
{
    // The range is checked before subtracting and converting: 0 would become -1 and then a huge
    // unsigned position.
    if (numero < 1 || numero > NumeroFiltro::Ultimo)
        return nullptr;
    const FiltroCatalogo& f = CatalogoFiltros[static_cast<std::size_t>(numero - 1)];
    // The row for 28 exists only to keep the later numbers in their positions, so it is reported
    // as if there were no such filter.
    return f.Procedimiento.empty() ? nullptr : &f;
}

// Returns the rows of one menu from the lowest to the highest place. For Bordes the table order
// gives places 60, 70, 10, 20, 30, 40, 50, 80, and the sorted list starts with Realzar at 10 and
// ends with ContornosUnidos at 80. Ninguno gives an empty list, not the rows without a menu.
std::vector<const FiltroCatalogo*> FiltrosDelMenu(LugarMenu lugar)
{
    std::vector<const FiltroCatalogo*> filas;
    for (const FiltroCatalogo& f : CatalogoFiltros)
        if (lugar != LugarMenu::Ninguno && f.Lugar == lugar)
            filas.push_back(&f);
    std::stable_sort(filas.begin(), filas.end(),
                     [](const FiltroCatalogo* a, const FiltroCatalogo* b) { return a->PuestoMenu < b->PuestoMenu; });
    return filas;
}

// Converts a slider position into the parameter the filter expects. Method 1 takes a grey colour,
// so 150 becomes RGB(150, 150, 150); for the others the position is already the parameter, so -20
// in Brillo stays -20.
std::int32_t ParametroDeslizador(int numero, int valor)
{
    return numero == NumeroMetodo1 ? RGB(valor, valor, valor) : valor;
}

// Gives the parameter a menu entry should really use. Without a menu value the result is empty,
// and without a slider the value is returned as it stands, like the white of Contornos. With a
// slider, it is kept only if some position can produce it; if none can, the slider's starting
// position takes its place.
std::optional<std::int32_t> ValorMenuEfectivo(const FiltroCatalogo& filtro)
{
    // Comparing converted positions, rather than checking the limits, is what makes method 1 work:
    // its menu value is a packed colour, far above its maximum of 255, yet position 150 produces
    // it. Brillo's 10 is found directly at position 10.
    if (!filtro.ValorMenu || !filtro.TieneParametro)
        return filtro.ValorMenu;
    // Dentro del rango es lo que daría el deslizador en alguna posición.
    for (std::int32_t v = filtro.Minimo; v <= filtro.Maximo; ++v)
        if (ParametroDeslizador(filtro.Numero, v) == *filtro.ValorMenu)
            return filtro.ValorMenu;
    // Reached, for example, by Gamma, whose menu value 0 is below its minimum of 1. The starting
    // position is first brought inside the range, because it is common to all the sliders and a
    // given range may not include it, and then converted like any other position.
    return ParametroDeslizador(filtro.Numero, std::clamp(ValorInicialDeslizador, filtro.Minimo, filtro.Maximo));
}

// Tells why a parameter would give no result with a filter. Number 16, the RGB swap, gives a
// reason for 7 and an empty text for 5. An empty text does not prove that the filter exists:
// unknown numbers and rows without a check also give it.
std::string_view ParametroSinResultado(int numero, std::int32_t parametro)
{
    const FiltroCatalogo* f = BuscarFiltro(numero);
    // The order of the conditions matters: the row may be null, and in most rows the check is not
    // set, so both are tested before calling it.
    return f && f->SinResultado ? f->SinResultado(parametro) : std::string_view{};
}

} // namespace zentipo
