/*
 * Checks that density tables and glyph sets survive being saved to a byte string and read back,
 * and that the readers reject malformed data. Two sample builders supply valid values; the
 * rejection cases start from their saved form and spoil one thing at a time.
 */
#include "ascii/MedidasGuardadas.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

TablaDensidades TablaDeMuestra()
{
    TablaDensidades t;
    for (int c = 0; c < 256; ++c) {
        // Most multiples of 255/7 have no exact binary or short decimal form, so a format that
        // rounds would fail the exact comparison.
        t.Densidad[static_cast<std::size_t>(c)] = c < 32 ? 100000.0f : 255.0f * static_cast<float>(c) / 7.0f;
        t.Mapa[static_cast<std::size_t>(c)] = 255 - c;
    }
    t.DensidadMin = 0.125f;
    t.DensidadMax = 254.75f;
    t.PrimerCodigo = 32;
    t.UltimoCodigo = 127;
    t.ColorContado = Negro;
    t.AnchoCelda = 5;
    t.AltoCelda = 11;
    return t;
}

GlifosFormas GlifosDeMuestra()
{
    GlifosFormas g;
    g.AnchoCelda = 3;
    g.AnchoFuente = 2;
    g.AltoFuente = 4;
    g.AltoCelda = 2;
    g.Caracteres = {U' ', U'█', U'\U0001FB00'};
    // Three glyphs of 3 × 2 cells need 18 coverage bytes; the largest value, 17 × 14 = 238, still
    // fits in one byte.
    for (int i = 0; i < 18; ++i)
        g.Cobertura.push_back(static_cast<std::uint8_t>(i * 14));
    return g;
}

} // namespace

TEST(MedidasGuardadas, LaTablaVuelveIgualBitABit)
{
    const TablaDensidades t = TablaDeMuestra();
    const auto leida = LeerTablaGuardada(GuardarTabla(t));
    ASSERT_TRUE(leida);
    EXPECT_EQ(leida->Densidad, t.Densidad);
    EXPECT_EQ(leida->Mapa, t.Mapa);
    EXPECT_EQ(leida->DensidadMin, t.DensidadMin);
    EXPECT_EQ(leida->DensidadMax, t.DensidadMax);
    EXPECT_EQ(std::tie(leida->PrimerCodigo, leida->UltimoCodigo, leida->ColorContado, leida->AnchoCelda, leida->AltoCelda),
              std::tie(t.PrimerCodigo, t.UltimoCodigo, t.ColorContado, t.AnchoCelda, t.AltoCelda));
}

TEST(MedidasGuardadas, LosGlifosVuelvenIguales)
{
    const GlifosFormas g = GlifosDeMuestra();
    const auto leidos = LeerGlifosGuardados(GuardarGlifos(g));
    ASSERT_TRUE(leidos);
    EXPECT_EQ(std::tie(leidos->AnchoCelda, leidos->AltoCelda, leidos->AnchoFuente, leidos->AltoFuente),
              std::tie(g.AnchoCelda, g.AltoCelda, g.AnchoFuente, g.AltoFuente));
    EXPECT_EQ(leidos->Caracteres, g.Caracteres);
    EXPECT_EQ(leidos->Cobertura, g.Cobertura);
}

// Lo que no tiene la forma exacta, o daría a la conversión un código o una
// celda imposibles, no vale.
TEST(MedidasGuardadas, LoQueNoCuadraNoVale)
{
    const std::string tabla = GuardarTabla(TablaDeMuestra());
    const std::string glifos = GuardarGlifos(GlifosDeMuestra());
    TablaDensidades fueraDeTramo = TablaDeMuestra();
    // One past 255, the highest code a single-byte character can have.
    fueraDeTramo.Mapa[7] = 256;
    TablaDensidades sinCelda = TablaDeMuestra();
    sinCelda.AltoCelda = 0;
    GlifosFormas ningunGlifo = GlifosDeMuestra();
    ningunGlifo.Caracteres.clear();
    // Coverage is emptied too, so its size still agrees with zero glyphs and only the lack of
    // glyphs can cause the rejection.
    ningunGlifo.Cobertura.clear();
    struct Caso {
        const char* Que;
        std::string Tabla, Glifos;
    };
    // Each row feeds both readers, and both must refuse. Swapping the two strings shows that each
    // reader recognises its own kind of data. The last glyph string overwrites bytes 4 to 7 with
    // zeros and keeps its length, so a size check alone would not catch it.
    const Caso casos[] = {
        {"vacío", "", ""},
        {"cortado", tabla.substr(0, tabla.size() - 1), glifos.substr(0, glifos.size() - 1)},
        {"con un byte de más", tabla + '\0', glifos + '\0'},
        {"el otro", glifos, tabla},
        {"fuera de tramo o sin glifos", GuardarTabla(fueraDeTramo), GuardarGlifos(ningunGlifo)},
        {"sin celda", GuardarTabla(sinCelda), glifos.substr(0, 4) + std::string(4, '\0') + glifos.substr(8)},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(LeerTablaGuardada(c.Tabla)) << c.Que;
        EXPECT_FALSE(LeerGlifosGuardados(c.Glifos)) << c.Que;
    }
}

} // namespace zentipo
