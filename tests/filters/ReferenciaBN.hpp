/*
 * Reduces a colour image to pure black and white, reading Origen and writing the three colour
 * bytes of Destino. FiltroBN1, FiltroBN2 and FiltroBN3 hand PorPixel a decision per pixel, while
 * FiltroBN4, FiltroBN5 and FiltroBN6 run Difundir with different weights. Where the mean grey is
 * the threshold, TablaValores must hold the grey table before MediaGris reads it. Rows go down and
 * columns go right, an order FiltroBN2 and Difundir need because their pixels pass error on to
 * later ones.
 */
#pragma once
// Los filtros de blanco y negro tal como eran antes de acelerarlos: un píxel
// tras otro, con las cuentas escritas igual que se leen. Solo sirven para
// comparar con ellos la versión rápida, byte a byte.

#include "ReferenciaColor.hpp"

#include "core/Redondeo.hpp"
#include "filters/Filtros.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace zentipo::prueba::referencia {

namespace bn {

// Los canales, el aviso por fila, la tabla G3 y la media de gris, como en la
// versión sencilla de los ajustes de color.
using detalle::AvisarFila;
using detalle::kAzul;
using detalle::kRojo;
using detalle::kVerde;
using detalle::LlenarTablaGrises;
using detalle::MediaGris;

inline void PonerBN(std::uint8_t* d, bool blanco)
{
    const std::uint8_t v = blanco ? 255 : 0;
    d[kAzul] = d[kVerde] = d[kRojo] = v;
}

// Ranges from 0 to 765, so a table indexed by it needs 766 entries.
inline int Suma(const std::uint8_t* o) { return o[kAzul] + o[kVerde] + o[kRojo]; }

// decidir(píxel de Origen, x, y) dice si el píxel sale blanco.
template <class Decision>
void PorPixel(ContextoFiltro& c, Decision decidir, int escala, int base)
{
    auto& p = c.Pixeles;
    for (int y = 1; y <= p.H; ++y) {
        for (int x = 1; x <= p.W; ++x) {
            const std::size_t i = BuferesFiltro::Indice(1, x, y, p.W);
            PonerBN(p.Destino.data() + i, decidir(p.Origen.data() + i, x, y));
        }
        AvisarFila(c, y, escala, base);
    }
    c.Avisar(100);
}

// Error weights around the current pixel: misma goes to x + 1 and x + 2, siguiente to x - 2
// through x + 2 one row down, tras to those columns two rows down. No weight may exceed kPesoMayor
// in Difundir.
struct Nucleo {
    int divisor;
    std::array<int, 2> misma;
    std::array<int, 5> siguiente;
    std::array<int, 5> tras;
    std::int32_t avisoInicial;
};

constexpr Nucleo kFloydSteinberg{16, {7, 0}, {0, 3, 5, 1, 0}, {0, 0, 0, 0, 0}, 2};
constexpr Nucleo kBurkes{32, {8, 4}, {2, 4, 8, 4, 2}, {0, 0, 0, 0, 0}, 3};
constexpr Nucleo kStucki{42, {8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}, 3};

inline void Difundir(ContextoFiltro& c, std::int32_t d, const Nucleo& n)
{
    c.Progreso = 0;
    // The accumulated error is scaled by 10 / d, so 0 has to be replaced first. With 15, an
    // accumulated 30 adds 30 * 10 / 15 = 20 to the level.
    if (d == 0)
        d = 15;
    constexpr int kPesoMayor = 8;
    std::array<std::array<std::int32_t, 511>, kPesoMayor + 1> partes{};
    // Each share is truncated towards zero by itself, so together they can fall short of the
    // error: with kFloydSteinberg an error of 10 gives 4, 1, 3 and 0, losing 2.
    for (int w = 0; w <= kPesoMayor; ++w)
        for (int e = -255; e <= 255; ++e)
            partes[static_cast<std::size_t>(w)][static_cast<std::size_t>(e + 255)] = e * w / n.divisor;

    const int W = c.Pixeles.W;
    const int H = c.Pixeles.H;
    std::vector<std::int32_t> e1(static_cast<std::size_t>(W)), e2(e1), e3(e1);
    c.Avisar(n.avisoInicial);

    auto& g3 = c.TablaValores;
    LlenarTablaGrises(g3);
    const std::int32_t m = MediaGris(c.Pixeles.Origen, g3);
    c.Avisar(10);

    const std::size_t fila = static_cast<std::size_t>(W) * 4;
    for (int y = 1; y <= H; ++y) {
        const std::size_t inicio = static_cast<std::size_t>(y - 1) * fila;
        const std::uint8_t* o = c.Pixeles.Origen.data() + inicio;
        std::uint8_t* destino = c.Pixeles.Destino.data() + inicio;
        for (int x = 1; x <= W; ++x, o += 4, destino += 4) {
            // Clamping before the decision keeps error within -255..255, the range that partes
            // covers through the + 255 shift.
            const int nivel = Limitar(g3[static_cast<std::size_t>(Suma(o))] + e1[static_cast<std::size_t>(x - 1)] * 10 / d);
            const bool blanco = nivel >= m;
            PonerBN(destino, blanco);
            const int error = nivel - (blanco ? 255 : 0);
            const auto dar = [&](std::vector<std::int32_t>& errores, int columna, int peso) {
                if (peso != 0 && columna >= 1 && columna <= W)
                    errores[static_cast<std::size_t>(columna - 1)] +=
                        partes[static_cast<std::size_t>(peso)][static_cast<std::size_t>(error + 255)];
            };
            dar(e1, x + 1, n.misma[0]);
            dar(e1, x + 2, n.misma[1]);
            for (int k = 0; k < 5; ++k) {
                if (y + 1 <= H)
                    dar(e2, x - 2 + k, n.siguiente[static_cast<std::size_t>(k)]);
                if (y + 2 <= H)
                    dar(e3, x - 2 + k, n.tras[static_cast<std::size_t>(k)]);
            }
        }
        // After both swaps e1 holds the errors for the next row, e2 those for the row after it,
        // and e3 the spent row, which must be zeroed before it collects new ones.
        std::swap(e1, e2);
        std::swap(e2, e3);
        std::fill(e3.begin(), e3.end(), 0);
        AvisarFila(c, y, 90, 10);
    }
    c.Avisar(100);
}

} // namespace bn

inline void FiltroBN1(ContextoFiltro& c, std::int32_t parametro)
{
    using namespace bn;
    c.Progreso = 0;
    int r = 0, g = 0, b = 0;
    SepararRGB(parametro, r, g, b);
    // Black needs all three channels strictly below their thresholds; one channel equal to its
    // threshold is enough for white.
    PorPixel(
        c, [r, g, b](const std::uint8_t* o, int, int) { return !(o[kRojo] < r && o[kVerde] < g && o[kAzul] < b); },
        100, 0);
}

inline void FiltroBN2(ContextoFiltro& c, std::int32_t)
{
    using namespace bn;
    c.Progreso = 0;
    auto& g3 = c.TablaValores;
    LlenarTablaGrises(g3);
    const std::int32_t m = MediaGris(c.Pixeles.Origen, g3);
    c.Avisar(5);

    const int W = c.Pixeles.W;
    const int H = c.Pixeles.H;
    const std::ptrdiff_t fila = static_cast<std::ptrdiff_t>(W) * 4;
    // Lives outside the lambda and is not reset per row, so the error of a row's last pixel
    // reaches the first pixel of the next.
    int arrastre = 0;
    PorPixel(
        c,
        [&](const std::uint8_t* o, int x, int y) {
            int suma = 0;
            if (x == 1 || y == 1 || x == W || y == H) {
                suma = Suma(o);
            } else {
                for (int k = kAzul; k <= kRojo; ++k) {
                    const std::uint8_t* centro = o + k;
                    int vecinos = 0;
                    for (std::ptrdiff_t dy = -fila; dy <= fila; dy += fila)
                        vecinos += centro[dy - 4] + centro[dy] + centro[dy + 4];
                    vecinos -= *centro;
                    // Sharpens one channel against its eight neighbours: a centre of 100 among 90s
                    // gives (1000 - 720) / 2 = 140, while a flat area keeps its value.
                    suma += Limitar((10 * *centro - vecinos) / 2);
                }
            }
            const int nivel = Limitar(g3[static_cast<std::size_t>(suma)] + arrastre);
            const bool blanco = nivel >= m;
            arrastre = (nivel - (blanco ? 255 : 0)) / 4;
            return blanco;
        },
        95, 5);
}

inline void FiltroBN3(ContextoFiltro& c, std::int32_t)
{
    using namespace bn;
    c.Progreso = 0;
    auto& q = c.TablaValores;
    // Maps grey 0..255 to levels 1..16, the numbers found in matriz. Grey 128 gives 128 / 16 + 1 =
    // 9, so 9 cells of the 16 turn white; grey 0 gives 1 and still lights one cell.
    for (std::int32_t i = 0; i <= 765; ++i)
        q[static_cast<std::size_t>(i)] = i / 3 / 16 + 1;
    static constexpr int matriz[4][4] = {
        {1, 13, 4, 16},
        {9, 5, 12, 8},
        {3, 15, 2, 14},
        {11, 7, 10, 6},
    };
    PorPixel(
        c,
        [&q](const std::uint8_t* o, int x, int y) {
            return q[static_cast<std::size_t>(Suma(o))] >= matriz[(y - 1) % 4][(x - 1) % 4];
        },
        100, 0);
}

inline void FiltroBN4(ContextoFiltro& c, std::int32_t parametro) { bn::Difundir(c, parametro, bn::kFloydSteinberg); }
inline void FiltroBN5(ContextoFiltro& c, std::int32_t parametro) { bn::Difundir(c, parametro, bn::kBurkes); }
inline void FiltroBN6(ContextoFiltro& c, std::int32_t parametro) { bn::Difundir(c, parametro, bn::kStucki); }

} // namespace zentipo::prueba::referencia
