#pragma once
// Un banco de pruebas para los filtros de vecindad y los efectos: una imagen
// pequeña en los dos búferes, el contexto con un generador sembrado, los
// avisos de progreso anotados y la comprobación de lo que queda fuera de la
// región de un filtro.

#include "filters/Filtros.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace zentipo::prueba {

// El cuarto byte de cada píxel empieza con esta marca: ningún filtro lo toca.
constexpr std::uint8_t MarcaCuarto = 0x5A;
constexpr std::uint32_t Semilla = 12345;

constexpr Color Gris(int v) { return RGB(v, v, v); }

// Un dibujo sin zonas planas, con los tres canales distintos.
inline Color Dibujo(int x, int y)
{
    return RGB((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y * 13 + 7) % 256);
}

struct BancoFiltro {
    BuferesFiltro px;
    std::vector<std::int32_t> tabla = std::vector<std::int32_t>(766);
    GeneradorUniforme azar;
    std::int32_t progreso = -1;
    std::vector<int> avisos;

    // color(x, y) con x e y desde 1.
    BancoFiltro(int w, int h, const std::function<Color(int, int)>& color)
    {
        px.W = w;
        px.H = h;
        px.Destino.resize(static_cast<std::size_t>(w) * h * 4);
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x) {
                const Color c = color(x, y);
                px.D(1, x, y) = static_cast<std::uint8_t>(Azul(c));
                px.D(2, x, y) = static_cast<std::uint8_t>(Verde(c));
                px.D(3, x, y) = static_cast<std::uint8_t>(Rojo(c));
                px.D(4, x, y) = MarcaCuarto;
            }
        px.Origen = px.Destino;
        azar.Sembrar(Semilla);
    }
    // Una imagen gris dada fila a fila.
    BancoFiltro(int w, int h, const std::vector<int>& grises)
        : BancoFiltro(w, h, [&](int x, int y) { return Gris(grises.at(static_cast<std::size_t>((y - 1) * w + x - 1))); })
    {
    }

    void Aplicar(ProcedimientoFiltro filtro, std::int32_t parametro)
    {
        ContextoFiltro c{px, tabla, azar, progreso, [this](int p) { avisos.push_back(p); }};
        filtro(c, parametro);
    }

    Color Antes(int x, int y) const { return RGB(px.O(3, x, y), px.O(2, x, y), px.O(1, x, y)); }
    Color Ahora(int x, int y) { return RGB(px.D(3, x, y), px.D(2, x, y), px.D(1, x, y)); }
    std::vector<Color> Imagen()
    {
        std::vector<Color> r;
        for (int y = 1; y <= px.H; ++y)
            for (int x = 1; x <= px.W; ++x)
                r.push_back(Ahora(x, y));
        return r;
    }

    bool CuartosIntactos()
    {
        for (int y = 1; y <= px.H; ++y)
            for (int x = 1; x <= px.W; ++x)
                if (px.D(4, x, y) != MarcaCuarto)
                    return false;
        return true;
    }
};

// Cuántas columnas o filas de cada lado quedan fuera de lo que un filtro procesa.
struct Margenes {
    int izq, der, arr, aba;
};
constexpr Margenes SinMarco{0, 0, 0, 0};
constexpr Margenes Marco1{1, 1, 1, 1};
constexpr Margenes Marco2{2, 2, 2, 2};
// La última columna y la última fila.
constexpr Margenes SinUltimas{0, 1, 0, 1};

inline bool Dentro(const BuferesFiltro& px, Margenes m, int x, int y)
{
    return x > m.izq && x <= px.W - m.der && y > m.arr && y <= px.H - m.aba;
}

// Tras aplicar un filtro: fuera de su región nada ha cambiado, el cuarto byte
// tampoco, y los avisos han sido (100 × y) \ H tras cada fila procesada (aunque
// no tenga columnas) y 100 al final, sin avisar el 0 del principio.
inline void ComprobarMarcoYProgreso(BancoFiltro& b, Margenes m)
{
    for (int y = 1; y <= b.px.H; ++y)
        for (int x = 1; x <= b.px.W; ++x)
            if (!Dentro(b.px, m, x, y)) {
                EXPECT_EQ(b.Ahora(x, y), b.Antes(x, y)) << "en (" << x << ", " << y << ")";
            }
    EXPECT_TRUE(b.CuartosIntactos());
    std::vector<int> avisos;
    for (int y = 1 + m.arr; y <= b.px.H - m.aba; ++y)
        avisos.push_back(100 * y / b.px.H);
    avisos.push_back(100);
    EXPECT_EQ(b.avisos, avisos);
    EXPECT_EQ(b.progreso, 100);
}

} // namespace zentipo::prueba
