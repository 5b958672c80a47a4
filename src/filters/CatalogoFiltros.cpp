#include "filters/CatalogoFiltros.hpp"

#include "filters/FiltrosBN.hpp"
#include "filters/FiltrosColor.hpp"
#include "filters/FiltrosEfectos.hpp"
#include "filters/FiltrosVecindad.hpp"

#include <algorithm>

namespace zentipo {

namespace {
constexpr std::int32_t Gris150 = RGB(150, 150, 150);
constexpr std::int32_t ColorRelieve = RGB(0, 120, 120);

std::string_view MotivoVecindad(CuentaVecindad c)
{
    switch (c) {
    case CuentaVecindad::DivideEntreCero: return "dividiría entre cero";
    case CuentaVecindad::NoCabe: return "su cuenta no cabe en 32 bits";
    case CuentaVecindad::Cabe: break;
    }
    return {};
}
std::string_view SinResultadoNitidez(std::int32_t p) { return MotivoVecindad(CuentaNitidez(p)); }
std::string_view SinResultadoRealceBorde(std::int32_t p) { return MotivoVecindad(CuentaRealceBorde(p)); }
std::string_view SinResultadoIntercambio(std::int32_t p)
{
    return p >= 1 && p <= 5 ? std::string_view{} : "no es un intercambio de 1 a 5";
}
std::string_view SinResultadoContraste(std::int32_t p)
{
    return ContrasteConResultado(p) ? std::string_view{} : "su cuenta no cabe en 32 bits";
}
} // namespace

// Número, procedimiento, menú, título, diálogo, mínimo, máximo, valor del
// menú, función, lee el origen, parámetros sin resultado.
const std::array<FiltroCatalogo, 32> CatalogoFiltros = {{
    {NumeroFiltro::Nitidez, "FiltroNitidez", "mnuNitidez", "Nitidez", true, 0, 100, 2, FiltroNitidez, false, SinResultadoNitidez},
    {NumeroFiltro::Negativo, "FiltroNegativo", "mnuNegativo", "Negativo", false, 0, 0, std::nullopt, FiltroNegativo, false, nullptr},
    {NumeroFiltro::Desenfocar, "FiltroDesenfocar", "mnuDesenfocar", "Desenfocar", false, 0, 0, std::nullopt, FiltroDesenfocar, false, nullptr},
    {NumeroFiltro::Difuminar, "FiltroDifuminar", "mnuDifuminar", "Difuminar", true, 0, 100, 6, FiltroDifuminar, false, nullptr},
    {NumeroFiltro::Humo, "FiltroHumo", "mnuHumo", "Humo", false, 0, 0, std::nullopt, FiltroHumo, false, nullptr},
    {NumeroFiltro::RealceBorde, "FiltroRealceBorde", "mnuRealceBorde", "Realce solo del borde", false, 0, 0, 1, FiltroRealceBorde, false, SinResultadoRealceBorde},
    {NumeroFiltro::Contornos, "FiltroContornos", "mnuContornos", "Marcar contornos", false, 0, 0, RGB(255, 255, 255), FiltroContornos, true, nullptr},
    {NumeroFiltro::Realzar, "FiltroRealzar", "mnuRealzar", "Realzar", false, 0, 0, ColorRelieve, FiltroRealzar, false, nullptr},
    {NumeroFiltro::RealzarMas, "FiltroRealzarMas", "mnuRealzarMas", "Realzar más", false, 0, 0, ColorRelieve, FiltroRealzarMas, true, nullptr},
    {NumeroFiltro::Grabado, "FiltroGrabado", "mnugrabado", "Grabado", false, 0, 0, ColorRelieve, FiltroGrabado, false, nullptr},
    {NumeroFiltro::MasGrabado, "FiltroMasGrabado", "mnuMasGrabado", "Más grabado", false, 0, 0, ColorRelieve, FiltroMasGrabado, true, nullptr},
    {NumeroFiltro::Grises, "FiltroGrises", "mnuGrises", "Escala de grises", false, 0, 0, std::nullopt, FiltroGrises, false, nullptr},
    {NumeroFiltro::Relieve, "FiltroRelieve", "mnuRelieve", "Relieve", false, 0, 0, std::nullopt, FiltroRelieve, true, nullptr},
    {NumeroFiltro::Brillo, "FiltroBrillo", "mnuAumentarbrillo", "Brillo", true, -100, 100, 10, FiltroBrillo, false, nullptr},
    {NumeroFiltro::Pixelizar, "FiltroPixelizar", "mnuPixelizar", "Pixelizar", true, 1, 20, 3, FiltroPixelizar, true, nullptr},
    // El menú pasa el número de su entrada (1..5), no un valor fijo.
    {NumeroFiltro::IntercambioRGB, "FiltroIntercambioRGB", "mnuRGB", "Intercambiar RGB", false, 0, 0, std::nullopt, FiltroIntercambioRGB, false, SinResultadoIntercambio},
    {NumeroFiltro::Contraste, "FiltroContraste", "mnuAumentarcontraste", "Contraste", true, -100, 100, 10, FiltroContraste, false, SinResultadoContraste},
    {NumeroFiltro::Metodo1, "FiltroBN1", "mnuMetodo1", "Método 1", true, 0, 255, Gris150, FiltroBN1, true, nullptr},
    {NumeroFiltro::Metodo2, "FiltroBN2", "mnuMetodo2", "Método 2", false, 0, 0, std::nullopt, FiltroBN2, true, nullptr},
    {NumeroFiltro::Metodo3, "FiltroBN3", "mnuMetodo3", "Método 3", false, 0, 0, std::nullopt, FiltroBN3, true, nullptr},
    {NumeroFiltro::Metodo4, "FiltroBN4", "mnuMetodo4", "Método 4", false, 0, 0, 15, FiltroBN4, true, nullptr},
    {NumeroFiltro::Metodo5, "FiltroBN5", "mnuMetodo5", "Método 5", false, 0, 0, 15, FiltroBN5, true, nullptr},
    {NumeroFiltro::Metodo6, "FiltroBN6", "mnuMetodo6", "Método 6", false, 0, 0, 15, FiltroBN6, true, nullptr},
    {NumeroFiltro::Acuarela, "FiltroAcuarela", "mnuAcuarela", "Acuarela", false, 0, 0, std::nullopt, FiltroAcuarela, true, nullptr},
    {NumeroFiltro::Dilatar, "FiltroDilatar", "mnuDilate", "Aumentar exposición", false, 0, 0, std::nullopt, FiltroDilatar, true, nullptr},
    {NumeroFiltro::Erosion, "FiltroErosion", "mnuErosion", "Erosión", false, 0, 0, std::nullopt, FiltroErosion, true, nullptr},
    {NumeroFiltro::ContornosUnidos, "FiltroContornosUnidos", "mnuContornosUnidos", "Marcar contornos unidos", false, 0, 0, std::nullopt, FiltroContornosUnidos, true, nullptr},
    {28, "", "", "", false, 0, 0, std::nullopt, nullptr},
    {NumeroFiltro::Ruido, "FiltroRuido", "mnuruido", "Añadir ruido", true, 1, 100, 50, FiltroRuido, true, nullptr},
    {NumeroFiltro::Saturacion, "FiltroSaturacion", "mnuAumentarsaturacion", "Saturacion", true, -100, 100, 15, FiltroSaturacion, false, nullptr},
    {NumeroFiltro::Gamma, "FiltroGamma", "mnuGamma", "Corrección gamma", true, 1, 100, 0, FiltroGamma, false, nullptr},
    {NumeroFiltro::FotoAntigua, "FiltroFotoAntigua", "mnuOldPhoto", "Foto antigua", false, 0, 0, std::nullopt, FiltroFotoAntigua, true, nullptr},
}};

const FiltroCatalogo* BuscarFiltro(int numero)
{
    if (numero < 1 || numero > 32 || CatalogoFiltros[static_cast<std::size_t>(numero - 1)].Procedimiento.empty())
        return nullptr;
    return &CatalogoFiltros[static_cast<std::size_t>(numero - 1)];
}

std::int32_t ParametroDeslizador(int numero, int valor)
{
    return numero == NumeroMetodo1 ? RGB(valor, valor, valor) : valor;
}

std::optional<std::int32_t> ValorMenuEfectivo(const FiltroCatalogo& filtro)
{
    if (!filtro.ValorMenu || !filtro.TieneParametro)
        return filtro.ValorMenu;
    // Dentro del rango es lo que daría el deslizador en alguna posición.
    for (std::int32_t v = filtro.Minimo; v <= filtro.Maximo; ++v)
        if (ParametroDeslizador(filtro.Numero, v) == *filtro.ValorMenu)
            return filtro.ValorMenu;
    return ParametroDeslizador(filtro.Numero, std::clamp(ValorInicialDeslizador, filtro.Minimo, filtro.Maximo));
}

std::string_view ParametroSinResultado(int numero, std::int32_t parametro)
{
    const FiltroCatalogo* f = BuscarFiltro(numero);
    return f && f->SinResultado ? f->SinResultado(parametro) : std::string_view{};
}

} // namespace zentipo
