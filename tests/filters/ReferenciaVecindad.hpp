/*
 * Computes each new pixel from nearby ones, in most filters from the 3x3 block around it.
 * CanalACanal builds a Vecindad per channel and delegates the traversal to PixelAPixel, which
 * FiltroDifuminar calls directly because it moves whole pixels. The buffer a filter reads is part
 * of its result: with Origen the neighbours are the unfiltered ones, while with Destino those
 * above and to the left may already have been rewritten. The region must leave out pixels whose
 * formula would read beyond the image.
 */
#pragma once
// Los filtros de vecindad tal como se escribieron al principio, píxel a píxel
// y canal a canal, con su propio recorrido: la vara con la que se miden las
// versiones rápidas. No se toca aunque cambien los filtros de verdad.

#include "filters/Filtros.hpp"

#include "core/Redondeo.hpp"
#include "filters/RecorridoFiltro.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zentipo::prueba::referencia {

// Las piezas pequeñas (regiones, vecindad de un canal, tanto por ciento de una
// fila, componentes de k) son las del programa; el recorrido es el de antes.
using zentipo::ComponentesPorCanal;
using zentipo::Interior;
using zentipo::PorCientoFila;
using zentipo::RegionFiltro;
using zentipo::Todo;
using zentipo::Vecindad;

// All three channels are calculated before any is written, so calcular can read the pixel's old
// value from Destino. A region without rows still reports the final 100.
template <class Calcular>
void PixelAPixel(ContextoFiltro& c, RegionFiltro r, Calcular calcular)
{
    BuferesFiltro& b = c.Pixeles;
    c.Progreso = 0;
    for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            const std::array<int, 3> nuevo = calcular(x, y);
            for (int canal = 1; canal <= 3; ++canal)
                b.D(canal, x, y) = static_cast<std::uint8_t>(nuevo[canal - 1]);
        }
        c.Avisar(PorCientoFila(y, b.H));
    }
    c.Avisar(100);
}

// lee is taken by reference because it may be Destino itself, which changes during the pass; a
// copy would hide the pixels already written. paso is the distance in bytes between rows, 40 for a
// width of 10.
template <class Calcular>
void CanalACanal(ContextoFiltro& c, RegionFiltro r, const std::vector<std::uint8_t>& lee, Calcular calcular)
{
    const BuferesFiltro& b = c.Pixeles;
    const std::ptrdiff_t paso = static_cast<std::ptrdiff_t>(b.W) * 4;
    PixelAPixel(c, r, [&](int x, int y) {
        std::array<int, 3> nuevo{};
        for (int canal = 1; canal <= 3; ++canal)
            nuevo[canal - 1] = calcular(Vecindad(lee.data() + BuferesFiltro::Indice(canal, x, y, b.W), paso), canal);
        return nuevo;
    });
}

inline int SumaVecinos(const Vecindad& v)
{
    return v(-1, -1) + v(0, -1) + v(1, -1) + v(-1, 0) + v(1, 0) + v(-1, 1) + v(0, 1) + v(1, 1);
}

inline int SumaColumna(const Vecindad& v, int lado) { return v(lado, -1) + v(lado, 0) + v(lado, 1); }

template <class Elegir>
int ExtremoBloque(const Vecindad& v, Elegir elegir)
{
    // Starting from the centre needs no artificial limit, and visiting it again in the loop does
    // not alter a minimum or maximum.
    int r = v(0, 0);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            r = elegir(r, v(dx, dy));
    return r;
}

inline int MinimoBloque(const Vecindad& v)
{
    return ExtremoBloque(v, [](int a, int b) { return std::min(a, b); });
}

inline int MaximoBloque(const Vecindad& v)
{
    return ExtremoBloque(v, [](int a, int b) { return std::max(a, b); });
}

inline void FiltroNitidez(ContextoFiltro& c, std::int32_t parametro)
{
    const int p = parametro;
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Destino, [p](const Vecindad& v, int) {
        // The weights add up to the divisor, so flat areas keep their value. With p = 2, a centre
        // of 100 among 90s gives (2600 - 1440) / 10 = 116. p must not be -8, which makes the
        // divisor 0.
        return Limitar(((p + 24) * v(0, 0) - 2 * SumaVecinos(v)) / (p + 8));
    });
}

inline void FiltroDesenfocar(ContextoFiltro& c, std::int32_t)
{
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Destino,
                    [](const Vecindad& v, int) { return SumaVecinos(v) / 8; });
}

inline void FiltroDifuminar(ContextoFiltro& c, std::int32_t parametro)
{
    BuferesFiltro& b = c.Pixeles;
    const double p = parametro;
    const auto h = RedondearPar(p / 2);
    PixelAPixel(c, Todo(b), [&](int x, int y) {
        // Two numbers are drawn for each pixel, horizontal first, even if the shift is later
        // discarded; changing their count or order would alter the rest of the sequence.
        const double u1 = c.Azar.Siguiente();
        const double u2 = c.Azar.Siguiente();
        auto dx = RedondearPar(u1 * p - static_cast<double>(h));
        auto dy = RedondearPar(u2 * p - static_cast<double>(h));
        // Each axis is cancelled separately, so a pixel at the left edge may still move
        // vertically.
        if (x + dx < 1 || x + dx > b.W)
            dx = 0;
        if (y + dy < 1 || y + dy > b.H)
            dy = 0;
        const int sx = x + static_cast<int>(dx);
        const int sy = y + static_cast<int>(dy);
        return std::array<int, 3>{b.D(1, sx, sy), b.D(2, sx, sy), b.D(3, sx, sy)};
    });
}

inline void FiltroRealceBorde(ContextoFiltro& c, std::int32_t parametro)
{
    const int p = parametro;
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Destino, [p](const Vecindad& v, int) {
        // Flat areas keep their value here too: with p = 1, a centre of 100 among 90s gives (1000
        // - 720) / 2 = 140. p must not be -1.
        return Limitar(((p + 9) * v(0, 0) - SumaVecinos(v)) / (p + 1));
    });
}

inline void FiltroContornos(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Origen, [&k](const Vecindad& v, int canal) {
        // Flat areas cancel out and leave only the channel's offset k; a centre of 100 among 90s
        // gives 80 plus k.
        return Limitar(8 * v(0, 0) - SumaVecinos(v) + k[canal - 1]);
    });
}

inline void FiltroRealzar(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    const BuferesFiltro& b = c.Pixeles;
    // The last column and row are left out because the formula reads v(1, 1). That pixel and the
    // centre have not been rewritten yet when they are read, so working on Destino does not feed
    // results back.
    CanalACanal(c, {1, b.W - 1, 1, b.H - 1}, b.Destino, [&k](const Vecindad& v, int canal) {
        // The offset is added before taking the absolute value, so this is not a mirror of
        // FiltroGrabado: with centre 50, diagonal 100 and k = 20 this gives 30, and FiltroGrabado
        // gives 70.
        return Limitar(std::abs(v(0, 0) - v(1, 1) + k[canal - 1]));
    });
}

inline void FiltroGrabado(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    const BuferesFiltro& b = c.Pixeles;
    CanalACanal(c, {1, b.W - 1, 1, b.H - 1}, b.Destino, [&k](const Vecindad& v, int canal) {
        return Limitar(std::abs(v(1, 1) - v(0, 0) + k[canal - 1]));
    });
}

inline void FiltroRealzarMas(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Origen, [&k](const Vecindad& v, int canal) {
        // Left column minus right column: equal columns leave only k, and 100s on the left against
        // 90s on the right give 30 plus k. FiltroMasGrabado subtracts the other way round.
        return Limitar(SumaColumna(v, -1) - SumaColumna(v, 1) + k[canal - 1]);
    });
}

inline void FiltroMasGrabado(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Origen, [&k](const Vecindad& v, int canal) {
        return Limitar(SumaColumna(v, 1) - SumaColumna(v, -1) + k[canal - 1]);
    });
}

inline void FiltroRelieve(ContextoFiltro& c, std::int32_t)
{
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Origen, [](const Vecindad& v, int) {
        // The weights add up to 1, so a flat area of value v ends at v / 2 + 50: 200 becomes 150
        // and 100 stays at 100.
        const int s = 2 * v(-1, -1) + v(0, -1) + v(-1, 0) + v(0, 0) - v(1, 0) - v(0, 1) - 2 * v(1, 1);
        return Limitar(s / 2 + 50);
    });
}

inline void FiltroDilatar(ContextoFiltro& c, std::int32_t)
{
    // Reading Origen limits the spread of a bright pixel to its immediate neighbours; reading
    // Destino would drag it on to the right and downwards.
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Origen, [](const Vecindad& v, int) { return MaximoBloque(v); });
}

inline void FiltroErosion(ContextoFiltro& c, std::int32_t)
{
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Origen, [](const Vecindad& v, int) { return MinimoBloque(v); });
}

inline void FiltroContornosUnidos(ContextoFiltro& c, std::int32_t)
{
    // The block includes the centre, so the difference stays within 0..255 and needs no clamping.
    CanalACanal(c, Interior(c.Pixeles), c.Pixeles.Origen,
                    [](const Vecindad& v, int) { return v(0, 0) - MinimoBloque(v); });
}

} // namespace zentipo::prueba::referencia
