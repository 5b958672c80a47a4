// Los filtros de este grupo frente a su versión sencilla, píxel a píxel.
#include "filters/FiltrosVecindad.hpp"

#include "ReferenciaVecindad.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zentipo::prueba {

namespace {

// Lo que deja un filtro: los dos búferes, los avisos, el último tanto por
// ciento y el siguiente número del generador.
struct Resultado {
    std::vector<std::uint8_t> destino, origen;
    std::vector<int> avisos;
    std::int32_t progreso;
    double siguienteAzar;
};

Resultado Aplicar(ProcedimientoFiltro filtro, const BuferesFiltro& inicial, std::int32_t parametro)
{
    BuferesFiltro px = inicial;
    std::vector<std::int32_t> tabla(766, 0);
    GeneradorUniforme azar;
    azar.Sembrar(777);
    Resultado r{};
    r.progreso = -1;
    ContextoFiltro c{px, tabla, azar, r.progreso, [&r](int p) { r.avisos.push_back(p); }};
    filtro(c, parametro);
    r.destino = std::move(px.Destino);
    r.origen = std::move(px.Origen);
    r.siguienteAzar = azar.Siguiente();
    return r;
}

// Bytes al azar, el cuarto también (nadie debe tocarlo). Solo 0 y 255 lleva
// las cuentas a sus extremos; un Origen distinto del Destino descubre a quien
// lee del búfer que no le toca.
enum class Contenido { Azar, Extremos, OrigenDistinto };

BuferesFiltro Imagen(int w, int h, Contenido contenido, std::mt19937& g)
{
    BuferesFiltro px;
    px.W = w;
    px.H = h;
    const auto bytes = [&] {
        std::vector<std::uint8_t> v(static_cast<std::size_t>(w) * h * 4);
        for (auto& byte : v)
            byte = static_cast<std::uint8_t>(contenido == Contenido::Extremos ? 255 * (g() & 1) : g() & 0xFF);
        return v;
    };
    px.Destino = bytes();
    px.Origen = contenido == Contenido::OrigenDistinto ? bytes() : px.Destino;
    return px;
}

struct Pareja {
    const char* nombre;
    ProcedimientoFiltro rapido;
    ProcedimientoFiltro sencillo;
    std::vector<std::int32_t> parametros;
};

// Los colores k: cada componente en sus extremos, y un rojo negativo (el
// resto de un color negativo).
const std::vector<std::int32_t> Colores = {0, RGB(255, 255, 255), RGB(0, 120, 120), RGB(3, 200, 77), -1, -255,
                                           INT_MIN, INT_MAX};
const std::vector<std::int32_t> SinParametro = {0, 12345};

const Pareja Parejas[] = {
    {"Nitidez", FiltroNitidez, referencia::FiltroNitidez, {0, 1, 2, 50, 99, 100, 101, 5000, -7, -100, 1000000}},
    {"Desenfocar", FiltroDesenfocar, referencia::FiltroDesenfocar, SinParametro},
    {"Difuminar", FiltroDifuminar, referencia::FiltroDifuminar, {0, 1, 2, 6, 51, 100, 1000, -5}},
    {"RealceBorde", FiltroRealceBorde, referencia::FiltroRealceBorde, {0, 1, 2, 100, 5000, -2, -300}},
    {"Contornos", FiltroContornos, referencia::FiltroContornos, Colores},
    {"Realzar", FiltroRealzar, referencia::FiltroRealzar, Colores},
    {"RealzarMas", FiltroRealzarMas, referencia::FiltroRealzarMas, Colores},
    {"Grabado", FiltroGrabado, referencia::FiltroGrabado, Colores},
    {"MasGrabado", FiltroMasGrabado, referencia::FiltroMasGrabado, Colores},
    {"Relieve", FiltroRelieve, referencia::FiltroRelieve, SinParametro},
    {"Dilatar", FiltroDilatar, referencia::FiltroDilatar, SinParametro},
    {"Erosion", FiltroErosion, referencia::FiltroErosion, SinParametro},
    {"ContornosUnidos", FiltroContornosUnidos, referencia::FiltroContornosUnidos, SinParametro},
};

} // namespace

TEST(ReferenciaVecindad, MismosBytesAvisosYAzarQueLaVersionSencilla)
{
    const std::pair<int, int> tamanos[] = {{1, 1}, {2, 2}, {1, 5}, {5, 1}, {3, 7}, {5, 3}, {9, 4}, {64, 37}, {257, 3}};
    std::mt19937 g(2024);
    for (const auto& f : Parejas)
        for (auto [w, h] : tamanos)
            for (auto contenido : {Contenido::Azar, Contenido::Extremos, Contenido::OrigenDistinto}) {
                const BuferesFiltro inicial = Imagen(w, h, contenido, g);
                for (std::int32_t p : f.parametros) {
                    SCOPED_TRACE(testing::Message() << f.nombre << " " << w << "x" << h << " contenido "
                                                    << static_cast<int>(contenido) << " P=" << p);
                    const Resultado esperado = Aplicar(f.sencillo, inicial, p);
                    const Resultado obtenido = Aplicar(f.rapido, inicial, p);
                    ASSERT_EQ(obtenido.destino, esperado.destino);
                    ASSERT_EQ(obtenido.origen, esperado.origen);
                    ASSERT_EQ(obtenido.avisos, esperado.avisos);
                    ASSERT_EQ(obtenido.progreso, esperado.progreso);
                    ASSERT_EQ(obtenido.siguienteAzar, esperado.siguienteAzar);
                }
            }
}

} // namespace zentipo::prueba
