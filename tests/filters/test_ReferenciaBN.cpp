// Los filtros de este grupo frente a su versión sencilla, píxel a píxel.

#include "ReferenciaBN.hpp"

#include "filters/FiltrosBN.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zentipo {

namespace {

namespace ref = prueba::referencia;

// Todo lo que queda a la vista tras aplicar un filtro.
struct Resultado {
    std::vector<std::uint8_t> destino, origen;
    std::vector<int> avisos;
    std::int32_t progreso = -1;
    std::vector<std::int32_t> tabla;
    double azar = 0;
};

Resultado Ejecutar(ProcedimientoFiltro filtro, std::int32_t parametro, int w, int h,
                   const std::vector<std::uint8_t>& destino, const std::vector<std::uint8_t>& origen)
{
    Resultado r;
    BuferesFiltro px{w, h, destino, origen};
    // Restos de un filtro anterior en la tabla: lo que no se vuelva a llenar se nota.
    r.tabla.resize(766);
    for (std::size_t i = 0; i < r.tabla.size(); ++i)
        r.tabla[i] = static_cast<std::int32_t>(i * 131 % 997) - 400;
    GeneradorUniforme azar;
    azar.Sembrar(4242);
    ContextoFiltro c{px, r.tabla, azar, r.progreso, [&r](int p) { r.avisos.push_back(p); }};
    filtro(c, parametro);
    r.destino = std::move(px.Destino);
    r.origen = std::move(px.Origen);
    r.azar = azar.Siguiente();
    return r;
}

// Las imágenes mueven la media de gris, de la que dependen casi todos: al
// azar, casi negra, negra del todo (media 0), blanca, en degradado suave y
// con píxeles casi negros entre otros claros, que con divisores pequeños
// llevan el nivel más allá de 0 … 255 por los dos lados.
enum class Tipo { Azar, Oscura, Negra, Blanca, Degradado, Mezcla };

std::vector<std::uint8_t> Imagen(Tipo tipo, int w, int h, std::mt19937& azar)
{
    std::vector<std::uint8_t> v(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t p = i / 4;
        const int x = static_cast<int>(p % static_cast<std::size_t>(w)), y = static_cast<int>(p / static_cast<std::size_t>(w));
        int b = 0;
        switch (tipo) {
        case Tipo::Azar: b = static_cast<int>(azar() % 256); break;
        case Tipo::Oscura: b = static_cast<int>(azar() % 9 / 4); break;
        case Tipo::Negra: b = 0; break;
        case Tipo::Blanca: b = 255; break;
        case Tipo::Degradado: b = (x * 255 / (w + 1) + y * 3 + static_cast<int>(i % 4) * 40 + static_cast<int>(azar() % 5)) % 256; break;
        case Tipo::Mezcla: b = p * 7919 % 5 < 2 ? static_cast<int>(azar() % 4) : 150 + static_cast<int>(azar() % 106); break;
        }
        v[i] = static_cast<std::uint8_t>(b);
    }
    return v;
}

} // namespace

TEST(ReferenciaBN, ImagenesAlAzar)
{
    struct Caso {
        const char* nombre;
        ProcedimientoFiltro rapido, sencillo;
        std::vector<std::int32_t> parametros;
    };
    // Fuera de lo que da el menú también: la línea de órdenes pasa cualquier número.
    const std::vector<std::int32_t> divisores{0, 1, 2, 7, 10, 15, 16, 42, 100, 1000, -1, -15, INT_MAX, INT_MIN};
    const Caso casos[] = {
        {"1", FiltroBN1, ref::FiltroBN1,
         {0, RGB(150, 150, 150), RGB(255, 255, 255), RGB(10, 200, 77), RGB(255, 1, 128), 0x00FFFFFF, -1, -200,
          0x12345678, INT_MAX, INT_MIN}},
        {"2", FiltroBN2, ref::FiltroBN2, {0, 5}},
        {"3", FiltroBN3, ref::FiltroBN3, {0, -9}},
        {"4", FiltroBN4, ref::FiltroBN4, divisores},
        {"5", FiltroBN5, ref::FiltroBN5, divisores},
        {"6", FiltroBN6, ref::FiltroBN6, divisores},
    };
    struct Tamano {
        int w, h;
    };
    // Las filas de 257 y de 700 se parten en trozos que avanzan a la vez.
    const Tamano tamanos[] = {{1, 1}, {2, 2}, {3, 7}, {5, 3}, {9, 4}, {64, 37}, {257, 3}, {700, 4}, {3, 1}, {1, 6}, {0, 3}, {4, 0}};
    const Tipo tipos[] = {Tipo::Azar, Tipo::Oscura, Tipo::Negra, Tipo::Blanca, Tipo::Degradado, Tipo::Mezcla};
    std::mt19937 azar(2718);
    for (const auto& t : tamanos)
        for (const Tipo tipo : tipos) {
            const std::vector<std::uint8_t> origen = Imagen(tipo, t.w, t.h, azar);
            // Destino distinto de Origen y con el cuarto byte marcado: solo se lee Origen.
            std::vector<std::uint8_t> destino = Imagen(Tipo::Azar, t.w, t.h, azar);
            for (std::size_t i = 3; i < destino.size(); i += 4)
                destino[i] = static_cast<std::uint8_t>(0x5A ^ i);
            for (const auto& caso : casos)
                for (const std::int32_t p : caso.parametros) {
                    SCOPED_TRACE(std::string(caso.nombre) + " con " + std::to_string(p) + " en " + std::to_string(t.w) +
                                 "x" + std::to_string(t.h) + ", imagen " + std::to_string(static_cast<int>(tipo)));
                    const Resultado a = Ejecutar(caso.rapido, p, t.w, t.h, destino, origen);
                    const Resultado b = Ejecutar(caso.sencillo, p, t.w, t.h, destino, origen);
                    EXPECT_TRUE(a.destino == b.destino);
                    EXPECT_TRUE(a.origen == b.origen);
                    EXPECT_EQ(a.avisos, b.avisos);
                    EXPECT_EQ(a.progreso, b.progreso);
                    EXPECT_EQ(a.tabla, b.tabla);
                    EXPECT_EQ(a.azar, b.azar);
                }
        }
}

} // namespace zentipo
