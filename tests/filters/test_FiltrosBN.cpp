#include "filters/FiltrosBN.hpp"

#include "PasadaEntera.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zentipo {

using prueba::BancoFiltro;

namespace {

// "#" negro, "." blanco, "?" cualquier otro color; "/" entre filas.
std::string Trazo(BancoFiltro& b)
{
    std::string s;
    for (int y = 1; y <= b.px.H; ++y) {
        if (y > 1)
            s += '/';
        for (int x = 1; x <= b.px.W; ++x) {
            const Color c = b.Ahora(x, y);
            s += c == Negro ? '#' : c == Blanco ? '.' : '?';
        }
    }
    return s;
}

std::string Lleno(int w, int h, char c)
{
    std::string s;
    for (int y = 0; y < h; ++y)
        s += (y > 0 ? "/" : "") + std::string(static_cast<std::size_t>(w), c);
    return s;
}

} // namespace

TEST(FiltrosBN, Metodo1EsUnaPruebaSobreLosTresCanales)
{
    struct Caso {
        Color umbrales;
        Color pixel;
        const char* esperado;
    };
    const Caso casos[] = {
        {RGB(0, 0, 0), RGB(0, 0, 0), "."},
        {RGB(255, 255, 255), RGB(254, 254, 254), "#"},
        {RGB(255, 255, 255), RGB(255, 0, 0), "."},
        {RGB(255, 255, 255), RGB(0, 0, 255), "."},
        {RGB(150, 150, 150), RGB(149, 149, 200), "."},
        {RGB(150, 150, 150), RGB(149, 149, 149), "#"},
        // Cada canal con su umbral; el del rojo va en el byte bajo.
        {RGB(10, 20, 30), RGB(9, 19, 29), "#"},
        {RGB(10, 20, 30), RGB(9, 19, 30), "."},
        {RGB(10, 20, 30), RGB(10, 19, 29), "."},
    };
    for (const auto& c : casos) {
        BancoFiltro b(1, 1, [&](int, int) { return c.pixel; });
        b.Aplicar(FiltroBN1, c.umbrales);
        EXPECT_EQ(Trazo(b), c.esperado) << std::hex << c.umbrales << " sobre " << c.pixel;
    }
}

TEST(FiltrosBN, Dibujos)
{
    struct Caso {
        const char* nombre;
        ProcedimientoFiltro filtro;
        std::int32_t parametro;
        int w, h;
        std::vector<int> grises; // uno solo pinta toda la imagen
        std::string esperado;
    };
    // Con la media en 0 ningún gris queda por debajo.
    const std::string todoBlanco = Lleno(6, 5, '.');
    const Caso casos[] = {
        {"2, negro", FiltroBN2, 0, 6, 5, {0}, todoBlanco},
        {"4, negro", FiltroBN4, 15, 6, 5, {0}, todoBlanco},
        {"5, negro", FiltroBN5, 15, 6, 5, {0}, todoBlanco},
        {"6, negro", FiltroBN6, 15, 6, 5, {0}, todoBlanco},
        // Umbral 1 en la esquina de arriba a la izquierda de cada tesela de 4 × 4.
        {"3, negro", FiltroBN3, 0, 6, 5, {0}, ".###.#/######/######/######/.###.#"},
        {"1, blanco a 0", FiltroBN1, RGB(0, 0, 0), 6, 5, {255}, todoBlanco},
        {"1, blanco a 150", FiltroBN1, RGB(150, 150, 150), 6, 5, {255}, todoBlanco},
        {"1, blanco a 255", FiltroBN1, RGB(255, 255, 255), 6, 5, {255}, todoBlanco},
        {"2, blanco", FiltroBN2, 0, 6, 5, {255}, todoBlanco},
        {"3, blanco", FiltroBN3, 0, 6, 5, {255}, todoBlanco},
        {"4, blanco", FiltroBN4, 15, 6, 5, {255}, todoBlanco},
        {"5, blanco", FiltroBN5, 15, 6, 5, {255}, todoBlanco},
        {"6, blanco", FiltroBN6, 15, 6, 5, {255}, todoBlanco},
        // Nivel 9: blanco donde la matriz pide 9 o menos.
        {"3, gris 128", FiltroBN3, 0, 4, 4, {128}, ".#.#/..#./.#.#/#.#."},
        {"4, gris 100 da damero", FiltroBN4, 15, 6, 2, {100}, ".#.#.#/#.#.#."},
        // Media 176: el primero deja error 100. Solo Stucki lo pasa dos filas
        // abajo (100 × 4 \ 42 = 9, y 9 × 10 \ 15 = 6) y sube el tercero a 181.
        {"4, columna", FiltroBN4, 15, 1, 3, {100, 255, 175}, "#/./#"},
        {"5, columna", FiltroBN5, 15, 1, 3, {100, 255, 175}, "#/./#"},
        {"6, columna", FiltroBN6, 15, 1, 3, {100, 255, 175}, "#/./."},
        // Media 102; el centro se realza a 200. El error pasa de una fila a la
        // siguiente: (1, 2) recibe 17 del final de la primera y llega a 117.
        {"2, centro realzado y error arrastrado", FiltroBN2, 0, 3, 3, {100, 100, 100, 100, 120, 100, 100, 100, 100},
         "#.#/..#/.#."},
    };
    for (const auto& c : casos) {
        BancoFiltro b(c.w, c.h, [&](int x, int y) {
            return prueba::Gris(c.grises.size() == 1 ? c.grises[0]
                                                     : c.grises.at(static_cast<std::size_t>((y - 1) * c.w + x - 1)));
        });
        b.Aplicar(c.filtro, c.parametro);
        EXPECT_EQ(Trazo(b), c.esperado) << c.nombre;
    }
}

// Leen solo Origen: lo que haya antes en Destino no cuenta. Un caso sin avisos
// espera los de siempre.
TEST(FiltrosBN, ProgresoYBuferes)
{
    const prueba::CasoPasada casos[] = {
        {"1", FiltroBN1, RGB(150, 150, 150), {}},
        {"2", FiltroBN2, 0, {5, 36, 68, 100, 100}},
        {"3", FiltroBN3, 0, {}},
        {"4", FiltroBN4, 15, {2, 10, 40, 70, 100, 100}},
        {"5", FiltroBN5, 15, {3, 10, 40, 70, 100, 100}},
        {"6", FiltroBN6, 15, {3, 10, 40, 70, 100, 100}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoFiltro limpio(4, 3, prueba::Dibujo), sucio(4, 3, prueba::Dibujo);
        const auto origen = sucio.px.Origen;
        for (std::size_t i = 0; i < sucio.px.Destino.size(); i += 4)
            sucio.px.Destino[i] = sucio.px.Destino[i + 2] = 77;
        limpio.Aplicar(c.filtro, c.parametro);
        sucio.Aplicar(c.filtro, c.parametro);
        EXPECT_EQ(Trazo(sucio), Trazo(limpio));
        prueba::ComprobarPasadaEntera(sucio, origen, c.avisos);
    }
}

} // namespace zentipo
