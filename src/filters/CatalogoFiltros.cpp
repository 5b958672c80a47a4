#include "filters/CatalogoFiltros.hpp"

#include "filters/FiltrosBN.hpp"
#include "filters/FiltrosColor.hpp"
#include "filters/FiltrosEfectos.hpp"
#include "filters/FiltrosVecindad.hpp"

#include <algorithm>

namespace zentipo {

namespace {
constexpr std::int32_t Gris150 = RGB(150, 150, 150);
constexpr std::int32_t Relieve = RGB(0, 120, 120);
} // namespace

const std::array<FiltroCatalogo, 32> CatalogoFiltros = {{
    {1, "FiltroNitidez", "mnuNitidez", "Nitidez", true, 0, 100, 2, FiltroNitidez},
    {2, "FiltroNegativo", "mnuNegativo", "Negativo", false, 0, 0, std::nullopt, FiltroNegativo},
    {3, "FiltroDesenfocar", "mnuDesenfocar", "Desenfocar", false, 0, 0, std::nullopt, FiltroDesenfocar},
    {4, "FiltroDifuminar", "mnuDifuminar", "Difuminar", true, 0, 100, 6, FiltroDifuminar},
    {5, "FiltroHumo", "mnuHumo", "Humo", false, 0, 0, std::nullopt, FiltroHumo},
    {6, "FiltroRealceBorde", "mnuRealceBorde", "Realce solo del borde", false, 0, 0, 1, FiltroRealceBorde},
    {7, "FiltroContornos", "mnuContornos", "Marcar contornos", false, 0, 0, RGB(255, 255, 255), FiltroContornos},
    {8, "FiltroRealzar", "mnuRealzar", "Realzar", false, 0, 0, Relieve, FiltroRealzar},
    {9, "FiltroRealzarMas", "mnuRealzarMas", "Realzar más", false, 0, 0, Relieve, FiltroRealzarMas},
    {10, "FiltroGrabado", "mnugrabado", "Grabado", false, 0, 0, Relieve, FiltroGrabado},
    {11, "FiltroMasGrabado", "mnuMasGrabado", "Más grabado", false, 0, 0, Relieve, FiltroMasGrabado},
    {12, "FiltroGrises", "mnuGrises", "Escala de grises", false, 0, 0, std::nullopt, FiltroGrises},
    {13, "FiltroRelieve", "mnuRelieve", "Relieve", false, 0, 0, std::nullopt, FiltroRelieve},
    {14, "FiltroBrillo", "mnuAumentarbrillo", "Brillo", true, -100, 100, 10, FiltroBrillo},
    {15, "FiltroPixelizar", "mnuPixelizar", "Pixelizar", true, 1, 20, 3, FiltroPixelizar},
    // El menú pasa el número de su entrada (1..5), no un valor fijo.
    {16, "FiltroIntercambioRGB", "mnuRGB", "Intercambiar RGB", false, 0, 0, std::nullopt, FiltroIntercambioRGB},
    {17, "FiltroContraste", "mnuAumentarcontraste", "Contraste", true, -100, 100, 10, FiltroContraste},
    {18, "FiltroBN1", "mnuMetodo1", "Método 1", true, 0, 255, Gris150, FiltroBN1},
    {19, "FiltroBN2", "mnuMetodo2", "Método 2", false, 0, 0, std::nullopt, FiltroBN2},
    {20, "FiltroBN3", "mnuMetodo3", "Método 3", false, 0, 0, std::nullopt, FiltroBN3},
    {21, "FiltroBN4", "mnuMetodo4", "Método 4", false, 0, 0, 15, FiltroBN4},
    {22, "FiltroBN5", "mnuMetodo5", "Método 5", false, 0, 0, 15, FiltroBN5},
    {23, "FiltroBN6", "mnuMetodo6", "Método 6", false, 0, 0, 15, FiltroBN6},
    {24, "FiltroAcuarela", "mnuAcuarela", "Acuarela", false, 0, 0, std::nullopt, FiltroAcuarela},
    {25, "FiltroDilatar", "mnuDilate", "Aumentar exposición", false, 0, 0, std::nullopt, FiltroDilatar},
    {26, "FiltroErosion", "mnuErosion", "Erosión", false, 0, 0, std::nullopt, FiltroErosion},
    {27, "FiltroContornosUnidos", "mnuContornosUnidos", "Marcar contornos unidos", false, 0, 0, std::nullopt, FiltroContornosUnidos},
    {28, "", "", "", false, 0, 0, std::nullopt, nullptr},
    {29, "FiltroRuido", "mnuruido", "Añadir ruido", true, 1, 100, 50, FiltroRuido},
    {30, "FiltroSaturacion", "mnuAumentarsaturacion", "Saturacion", true, -100, 100, 15, FiltroSaturacion},
    {31, "FiltroGamma", "mnuGamma", "Corrección gamma", true, 1, 100, 0, FiltroGamma},
    {32, "FiltroFotoAntigua", "mnuOldPhoto", "Foto antigua", false, 0, 0, std::nullopt, FiltroFotoAntigua},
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
    const auto motivo = [](CuentaVecindad c) -> std::string_view {
        switch (c) {
        case CuentaVecindad::DivideEntreCero: return "dividiría entre cero";
        case CuentaVecindad::NoCabe: return "su cuenta no cabe en 32 bits";
        case CuentaVecindad::Cabe: break;
        }
        return {};
    };
    switch (numero) {
    case 1: return motivo(CuentaNitidez(parametro));
    case 6: return motivo(CuentaRealceBorde(parametro));
    case 16: return parametro >= 1 && parametro <= 5 ? std::string_view{} : "no es un intercambio de 1 a 5";
    case 17: return ContrasteConResultado(parametro) ? std::string_view{} : "su cuenta no cabe en 32 bits";
    default: return {};
    }
}

std::array<FiltroConfig, 33> ConfigurarFiltros()
{
    std::array<FiltroConfig, 33> tabla{};
    for (const auto& f : CatalogoFiltros)
        if (f.TieneParametro)
            tabla[static_cast<std::size_t>(f.Numero)] = {true, f.Maximo, f.Minimo};
    return tabla;
}

} // namespace zentipo
