/*
 * Recolours the blue, green and red bytes of Destino in place; Origen is not read. Each filter
 * resets Progreso, prepares a factor or a lookup table if it needs one, and lets PorPixel apply a
 * change to the pixels and report progress after each row. TablaValores is shared scratch space,
 * holding either grey values indexed by a channel sum or new values indexed by a byte, so the
 * order in which a filter fills and reads it matters.
 */
#pragma once
// Los ajustes de color tal como se escribieron la primera vez, píxel a píxel y
// sin tablas de más: la vara con la que se miden las versiones rápidas de
// FiltrosColor.cpp, que tienen que dar los mismos bytes.

#include "filters/Filtros.hpp"

#include "core/Redondeo.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace zentipo::prueba::referencia {

namespace detalle {

// Byte offsets inside a four-byte pixel. Loops run from kAzul to kRojo, so the three must stay
// consecutive, and offset 3 is left untouched.
constexpr int kAzul = 0;
constexpr int kVerde = 1;
constexpr int kRojo = 2;

// The base is added after the truncating division: with escala 95, base 5 and H = 4, row 1 reports
// 95 / 4 + 5 = 28. H cannot be 0 here because the calls come from inside row loops.
inline void AvisarFila(ContextoFiltro& c, int y, int escala = 100, int base = 0)
{
    const std::int64_t h = c.Pixeles.H;
    c.Avisar(static_cast<std::int32_t>(static_cast<std::int64_t>(escala) * y / h + base));
}

template <class Cambio>
void PorPixel(ContextoFiltro& c, Cambio cambiar, int escala = 100, int base = 0)
{
    auto& p = c.Pixeles;
    const std::size_t fila = static_cast<std::size_t>(p.W) * 4;
    for (int y = 1; y <= p.H; ++y) {
        std::uint8_t* q = p.Destino.data() + static_cast<std::size_t>(y - 1) * fila;
        for (int x = 1; x <= p.W; ++x, q += 4)
            cambiar(q);
        AvisarFila(c, y, escala, base);
    }
    c.Avisar(100);
}

// Passing through float keeps single-precision error in the factor. 1.1 becomes about 1.10000002,
// so 15 times it is 16.50000036 instead of 16.5, enough to change how a tie rounds.
inline double FactorSimple(double valor) { return static_cast<double>(static_cast<float>(valor)); }

// Writes by index without growing the vector, so it must already have at least 766 entries.
inline void LlenarTablaGrises(std::vector<std::int32_t>& tabla)
{
    for (std::int32_t i = 0; i <= 765; ++i)
        tabla[static_cast<std::size_t>(i)] = i / 3;
}

// Truncates twice, per pixel through g3 and again in the final division: channel sums 5 and 8 give
// greys 1 and 2, and a mean of 3 / 2 = 1. An empty image returns 0 instead of dividing by zero.
inline std::int32_t MediaGris(const std::vector<std::uint8_t>& pixeles, const std::vector<std::int32_t>& g3)
{
    const std::size_t n = pixeles.size() / 4;
    if (n == 0)
        return 0;
    std::int64_t suma = 0;
    for (std::size_t i = 0; i < pixeles.size(); i += 4)
        suma += g3[static_cast<std::size_t>(pixeles[i + kAzul] + pixeles[i + kVerde] + pixeles[i + kRojo])];
    return static_cast<std::int32_t>(suma / static_cast<std::int64_t>(n));
}

// Entries 0..255 of TablaValores must already lie within 0..255, since the cast to a byte would
// wrap anything else.
inline void CambiarConTabla(ContextoFiltro& c)
{
    const auto& t = c.TablaValores;
    PorPixel(c, [&t](std::uint8_t* q) {
        for (int k = kAzul; k <= kRojo; ++k)
            q[k] = static_cast<std::uint8_t>(t[q[k]]);
    });
}

// Lleva los tres canales a 0..255 pasada a pasada, tal como se enuncia:
// todos fuera por abajo (o por arriba) van a 0 (o a 255); si no, cada canal
// en el orden azul, verde, rojo da a los otros dos la mitad, truncada hacia
// el cero, de lo que le sobra o le falta, y queda en su extremo.
inline void Redistribuir(std::int32_t& b, std::int32_t& g, std::int32_t& r)
{
    std::array<std::int64_t, 3> canal{b, g, r};
    const auto fuera = [&canal]() {
        return std::any_of(canal.begin(), canal.end(), [](std::int64_t v) { return v < 0 || v > 255; });
    };
    const auto todos = [&canal](auto cumple) { return std::all_of(canal.begin(), canal.end(), cumple); };
    while (fuera()) {
        if (todos([](std::int64_t v) { return v <= 0; })) {
            canal.fill(0);
            continue;
        }
        if (todos([](std::int64_t v) { return v >= 255; })) {
            canal.fill(255);
            continue;
        }
        // Later channels see what earlier ones have just handed over, so the order changes the
        // result. From (300, 100, 200), blue exceeds 255 by 45 and gives 22 to each of the others,
        // leaving (255, 122, 222). A channel within range gives 0, and an excess of 1 also halves
        // to 0 and is simply cut.
        for (std::size_t k = 0; k < 3; ++k) {
            const std::int64_t extremo = canal[k] < 0 ? 0 : canal[k] > 255 ? 255 : canal[k];
            // La mitad en coma flotante y truncada: no se apoya en cómo
            // divide el entero la versión rápida.
            const auto mitad = static_cast<std::int64_t>(std::trunc(static_cast<double>(canal[k] - extremo) / 2.0));
            for (std::size_t otro = 0; otro < 3; ++otro)
                if (otro != k)
                    canal[otro] += mitad;
            canal[k] = extremo;
        }
    }
    b = static_cast<std::int32_t>(canal[0]);
    g = static_cast<std::int32_t>(canal[1]);
    r = static_cast<std::int32_t>(canal[2]);
}

} // namespace detalle

inline void FiltroNegativo(ContextoFiltro& c, std::int32_t)
{
    using namespace detalle;
    c.Progreso = 0;
    PorPixel(c, [](std::uint8_t* q) {
        for (int k = kAzul; k <= kRojo; ++k)
            q[k] = static_cast<std::uint8_t>(255 - q[k]);
    });
}

inline void FiltroGrises(ContextoFiltro& c, std::int32_t)
{
    using namespace detalle;
    c.Progreso = 0;
    LlenarTablaGrises(c.TablaValores);
    const auto& g3 = c.TablaValores;
    PorPixel(c, [&g3](std::uint8_t* q) {
        const auto gris = static_cast<std::uint8_t>(g3[static_cast<std::size_t>(q[kAzul] + q[kVerde] + q[kRojo])]);
        q[kAzul] = q[kVerde] = q[kRojo] = gris;
    });
}

inline void FiltroBrillo(ContextoFiltro& c, std::int32_t parametro)
{
    using namespace detalle;
    c.Progreso = 0;
    const double f = FactorSimple((parametro + 100) / 100.0);
    // With parametro 50 the factor is 1.5, so 100 becomes 150 and 200 would be 300 but is limited
    // to 255; -100 turns everything black.
    for (int i = 0; i <= 255; ++i)
        c.TablaValores[static_cast<std::size_t>(i)] = Limitar(RedondearPar(i * f));
    CambiarConTabla(c);
}

inline void FiltroIntercambioRGB(ContextoFiltro& c, std::int32_t parametro)
{
    using namespace detalle;
    c.Progreso = 0;
    struct Origenes {
        int rojo, verde, azul;
    };
    // Each row names the channel that red, green and blue take their value from. Row 1 turns red
    // 10, green 20, blue 30 into red 30, green 10, blue 20; row 0 changes nothing and serves any
    // parameter outside 1..5.
    static constexpr std::array<Origenes, 6> tabla{{
        {kRojo, kVerde, kAzul},
        {kAzul, kRojo, kVerde},
        {kVerde, kAzul, kRojo},
        {kRojo, kAzul, kVerde},
        {kAzul, kVerde, kRojo},
        {kVerde, kRojo, kAzul},
    }};
    const Origenes o = tabla[parametro >= 1 && parametro <= 5 ? static_cast<std::size_t>(parametro) : 0];
    PorPixel(c, [o](std::uint8_t* q) {
        const std::uint8_t antes[3] = {q[kAzul], q[kVerde], q[kRojo]};
        q[kRojo] = antes[o.rojo];
        q[kVerde] = antes[o.verde];
        q[kAzul] = antes[o.azul];
    });
}

inline void FiltroContraste(ContextoFiltro& c, std::int32_t parametro)
{
    using namespace detalle;
    c.Progreso = 0;
    auto& t = c.TablaValores;
    LlenarTablaGrises(t);
    // The mean must be taken before the loop below overwrites the first 256 grey entries of the
    // same table with the contrast curve.
    const std::int32_t m = MediaGris(c.Pixeles.Destino, t);
    const double f = FactorSimple((parametro + 100) / 100.0);
    // Stretches values around the mean without clamping: with m = 100 and f = 1.5, 220 becomes 280
    // and 20 becomes -20. Redistribuir brings such values back into range using all three channels
    // of the pixel.
    for (int i = 0; i <= 255; ++i)
        t[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(RedondearPar((i - m) * f + m));
    c.Avisar(5);
    PorPixel(
        c,
        [&t](std::uint8_t* q) {
            std::int32_t b = t[q[kAzul]];
            std::int32_t g = t[q[kVerde]];
            std::int32_t r = t[q[kRojo]];
            Redistribuir(b, g, r);
            q[kAzul] = static_cast<std::uint8_t>(b);
            q[kVerde] = static_cast<std::uint8_t>(g);
            q[kRojo] = static_cast<std::uint8_t>(r);
        },
        95, 5);
}

inline void FiltroSaturacion(ContextoFiltro& c, std::int32_t parametro)
{
    using namespace detalle;
    c.Progreso = 0;
    LlenarTablaGrises(c.TablaValores);
    const auto& g3 = c.TablaValores;
    const double s = FactorSimple(parametro / 100.0);
    PorPixel(c, [&g3, s](std::uint8_t* q) {
        const std::int32_t gris = g3[static_cast<std::size_t>(q[kAzul] + q[kVerde] + q[kRojo])];
        // Moves each channel away from the grey computed before the loop: with grey 100 and s =
        // 0.5, 150 becomes 175. At s = -1 the channel lands on the grey itself.
        for (int k = kAzul; k <= kRojo; ++k)
            q[k] = static_cast<std::uint8_t>(Limitar(RedondearPar((q[k] - gris) * s + q[k])));
    });
}

inline void FiltroGamma(ContextoFiltro& c, std::int32_t parametro)
{
    using namespace detalle;
    c.Progreso = 0;
    const double gamma = FactorSimple(parametro);
    // An infinite exponent sends every level below 255 to 0 and keeps 255, since 1 to any power is
    // 1.
    const double e = gamma == 0.0 ? std::numeric_limits<double>::infinity() : 1.0 / gamma;
    std::array<std::uint8_t, 256> tabla{};
    for (int i = 0; i <= 255; ++i) {
        double v = std::pow(i / 255.0, e) * 255.0;
        // Written as a negated comparison so that infinity and NaN also end at 255; a negative
        // gamma makes pow(0, e) infinite.
        if (!(v <= 255.0))
            v = 255.0;
        tabla[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(RedondearPar(v));
    }
    PorPixel(c, [&tabla](std::uint8_t* q) {
        for (int k = kAzul; k <= kRojo; ++k)
            q[k] = tabla[q[k]];
    });
}

} // namespace zentipo::prueba::referencia
