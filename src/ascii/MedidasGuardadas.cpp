/*
 * Turns density tables and glyph mask sets into flat byte strings and back. Each writer and its
 * reader share one field order, which the bytes do not describe, so a field added, removed or
 * moved in one must change in the other too. The readers fill a local object and return it only
 * once the length and the ranges they test hold; otherwise they give nullopt.
 */
#include "ascii/MedidasGuardadas.hpp"

#include "core/SobreCache.hpp"

#include <bit>

namespace zentipo {

namespace {

// Una celda mayor no la da ningún tamaño de fuente que el programa admite, y
// más glifos de estos no tiene ningún juego de símbolos.
constexpr std::uint32_t LadoMaximo = 1024;
constexpr std::uint32_t GlifosMaximos = 4096;

} // namespace

std::string GuardarTabla(const TablaDensidades& t)
{
    EscritorBytes e;
    // Floats travel as their bit patterns, so they come back exactly, with no rounding.
    for (const float d : t.Densidad)
        e.U32(std::bit_cast<std::uint32_t>(d));
    e.U32(std::bit_cast<std::uint32_t>(t.DensidadMin));
    e.U32(std::bit_cast<std::uint32_t>(t.DensidadMax));
    for (const std::int32_t m : t.Mapa)
        e.U32(static_cast<std::uint32_t>(m));
    e.U32(static_cast<std::uint32_t>(t.PrimerCodigo));
    e.U32(static_cast<std::uint32_t>(t.UltimoCodigo));
    e.U32(static_cast<std::uint32_t>(t.ColorContado));
    e.U32(static_cast<std::uint32_t>(t.AnchoCelda));
    e.U32(static_cast<std::uint32_t>(t.AltoCelda));
    return std::move(e.Resultado());
}

std::optional<TablaDensidades> LeerTablaGuardada(std::string_view datos)
{
    LectorBytes l(datos);
    TablaDensidades t;
    for (float& d : t.Densidad)
        d = std::bit_cast<float>(l.U32());
    t.DensidadMin = std::bit_cast<float>(l.U32());
    t.DensidadMax = std::bit_cast<float>(l.U32());
    for (std::int32_t& m : t.Mapa)
        m = static_cast<std::int32_t>(l.U32());
    t.PrimerCodigo = static_cast<std::int32_t>(l.U32());
    t.UltimoCodigo = static_cast<std::int32_t>(l.U32());
    t.ColorContado = static_cast<Color>(l.U32());
    t.AnchoCelda = static_cast<std::int32_t>(l.U32());
    t.AltoCelda = static_cast<std::int32_t>(l.U32());
    if (!l.Acabado())
        return std::nullopt;
    // El mapa da códigos y la celda se usa para dividir: fuera de tramo no vale.
    for (const std::int32_t m : t.Mapa)
        if (m < 0 || m > 255)
            return std::nullopt;
    // The three code tests work together: with the first at least 0, the last at most 255 and the
    // two in order, both lie in 0..255.
    if (t.PrimerCodigo < 0 || t.UltimoCodigo > 255 || t.PrimerCodigo > t.UltimoCodigo || t.AnchoCelda <= 0 ||
        t.AltoCelda <= 0 || t.AnchoCelda > static_cast<int>(LadoMaximo) || t.AltoCelda > static_cast<int>(LadoMaximo))
        return std::nullopt;
    return t;
}

std::string GuardarGlifos(const GlifosFormas& g)
{
    EscritorBytes e;
    e.U32(static_cast<std::uint32_t>(g.AnchoCelda));
    e.U32(static_cast<std::uint32_t>(g.AltoCelda));
    e.U32(static_cast<std::uint32_t>(g.AnchoFuente));
    e.U32(static_cast<std::uint32_t>(g.AltoFuente));
    // The count goes before both blocks because the reader needs it to work out their lengths.
    e.U32(static_cast<std::uint32_t>(g.Caracteres.size()));
    for (const char32_t c : g.Caracteres)
        e.U32(static_cast<std::uint32_t>(c));
    e.Bytes(std::string_view(reinterpret_cast<const char*>(g.Cobertura.data()), g.Cobertura.size()));
    return std::move(e.Resultado());
}

// A set without glyphs or cell, as PrepararGlifos returns when the font gives no cell, can be
// saved but reads back as nullopt.
std::optional<GlifosFormas> LeerGlifosGuardados(std::string_view datos)
{
    LectorBytes l(datos);
    const std::uint32_t w = l.U32(), h = l.U32(), wf = l.U32(), hf = l.U32(), n = l.U32();
    // The limits are tested before the block lengths are computed and the vectors sized from these
    // numbers.
    if (!l.Bien() || w == 0 || h == 0 || w > LadoMaximo || h > LadoMaximo || wf > LadoMaximo || hf > LadoMaximo ||
        n == 0 || n > GlifosMaximos)
        return std::nullopt;
    GlifosFormas g;
    g.AnchoCelda = static_cast<int>(w);
    g.AltoCelda = static_cast<int>(h);
    g.AnchoFuente = static_cast<int>(wf);
    g.AltoFuente = static_cast<int>(hf);
    const std::string_view codigos = l.Bytes(std::size_t{n} * 4);
    // One byte per cell pixel, glyph after glyph: 95 glyphs of 8 × 16 take 380 bytes of codes and
    // 12160 of coverage.
    const std::string_view cobertura = l.Bytes(std::size_t{n} * w * h);
    if (!l.Acabado())
        return std::nullopt;
    LectorBytes c(codigos);
    g.Caracteres.resize(n);
    for (char32_t& ch : g.Caracteres)
        ch = static_cast<char32_t>(c.U32());
    g.Cobertura.assign(cobertura.begin(), cobertura.end());
    return g;
}

} // namespace zentipo
