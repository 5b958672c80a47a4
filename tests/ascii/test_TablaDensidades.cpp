#include "ascii/TablaDensidades.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zentipo {

namespace {

// Celda de 4 × 2: cada código entinta tantos píxeles como dice "tinta",
// del primero en adelante; ninguno la llena entera, como los de verdad.
class DibujanteFalso : public DibujanteGlifos {
public:
    int Ancho = 4, Alto = 2;
    int (*tinta)(int) = [](int c) { return c == ' ' ? 0 : 1 + (c * 5) % 7; };
    std::pair<int, int> TamanoCelda() override { return {Ancho, Alto}; }
    void Dibujar(unsigned char codigo, ImagenBGRA& celda) override
    {
        for (int i = 0; i < tinta(codigo); ++i)
            celda.PonerPixel(i % Ancho, i / Ancho, Negro);
    }
};

} // namespace

TEST(TablaDensidades, DensidadesDeLaPaletaYDeLoDemas)
{
    DibujanteFalso d;
    TablaDensidades t;
    ASSERT_TRUE(t.CargarPaleta(1, d)); // 32..127
    for (int c = 0; c < 32; ++c)
        EXPECT_EQ(t.Densidad[c], 100000.0f);
    EXPECT_EQ(t.Densidad[' '], 255.0f); // blanco entero
    EXPECT_FLOAT_EQ(t.Densidad['A'], static_cast<float>((8 - d.tinta('A')) / 8.0 * 255));
    for (int c = 128; c < 256; ++c)
        EXPECT_EQ(t.Densidad[c], 0.0f);
    EXPECT_EQ(t.DensidadMax, 255.0f);
    EXPECT_EQ(t.DensidadMin, 255.0f / 8);
    EXPECT_EQ(t.AnchoCelda, 4);
    EXPECT_EQ(t.AltoCelda, 2);
}

TEST(TablaDensidades, NivelesExtremosYEmpatesAlCodigoMasBajo)
{
    DibujanteFalso d;
    TablaDensidades t;
    t.CargarPaleta(1, d);
    EXPECT_EQ(t.Mapa[255], ' ');
    // El más oscuro: de los que tienen más tinta gana el código más bajo.
    int primero = 0;
    for (int c = 32; c < 128 && !primero; ++c)
        if (d.tinta(c) == 7)
            primero = c;
    EXPECT_EQ(t.Mapa[0], primero);
    for (int n = 0; n < 256; ++n) {
        EXPECT_GE(t.Mapa[n], 32);
        EXPECT_LT(t.Mapa[n], 128);
    }
}

TEST(TablaDensidades, PaletaDeNumerosSoloDaDigitos)
{
    DibujanteFalso d;
    TablaDensidades t;
    t.CargarPaleta(3, d);
    for (int n = 0; n < 256; ++n) {
        EXPECT_GE(t.Mapa[n], '0') << n;
        EXPECT_LE(t.Mapa[n], '9') << n;
    }
}

TEST(TablaDensidades, UnCodigoDeFueraSoloSaleSiLaPaletaTieneUnoEnCero)
{
    // Un dígito que llena la celda mide 0, como los códigos de fuera de la
    // paleta, y el 32 es más bajo que todos ellos.
    DibujanteFalso d;
    d.tinta = [](int c) { return c == '5' ? 8 : 3; };
    TablaDensidades t;
    t.CargarPaleta(3, d);
    EXPECT_EQ(t.DensidadMin, 0.0f);
    EXPECT_EQ(t.Mapa[0], ' ');
    EXPECT_EQ(t.Mapa[255], '0');
}

TEST(TablaDensidades, NegativoLlevaElNivelCeroAlEspacio)
{
    DibujanteFalso d;
    for (int paleta : {0, 1}) {
        TablaDensidades t;
        t.CargarPaleta(paleta, d);
        t.ColorContado = Negro;
        t.EscanearFuente(d);
        t.CalcularMapa();
        EXPECT_EQ(t.Mapa[0], ' ') << paleta;
        EXPECT_EQ(t.Densidad[' '], 0.0f);
    }
}

TEST(TablaDensidades, SoloCargarPaletaLimpiaLoDeFuera)
{
    DibujanteFalso d;
    TablaDensidades t;
    t.CargarPaleta(0, d);
    EXPECT_GT(t.Densidad[200], 0.0f);
    t.CargarPaleta(3, d);
    EXPECT_EQ(t.Densidad[200], 0.0f);
    t.ColorContado = Negro;
    t.EscanearFuente(d); // cambiar el negativo no limpia
    EXPECT_EQ(t.Densidad[200], 0.0f);
    EXPECT_EQ(t.Densidad['A'], 0.0f); // fuera de la paleta de números
}

TEST(TablaDensidades, OtroIndiceDejaElTramo)
{
    DibujanteFalso d;
    TablaDensidades t;
    t.CargarPaleta(2, d);
    t.CargarPaleta(7, d);
    EXPECT_EQ(t.PrimerCodigo, 65);
    EXPECT_EQ(t.UltimoCodigo, 122);
}

TEST(TablaDensidades, SinFuenteSeConservaLaTabla)
{
    DibujanteFalso d;
    TablaDensidades t;
    t.CargarPaleta(1, d);
    const auto antes = t.Mapa;
    d.Ancho = d.Alto = 0;
    EXPECT_FALSE(t.CargarPaleta(3, d));
    EXPECT_FALSE(t.EscanearFuente(d));
    EXPECT_EQ(t.Mapa, antes);
    EXPECT_EQ(t.PrimerCodigo, 32);
}

TEST(TablaDensidades, ObjetivoEnPrecisionSimple)
{
    TablaDensidades t;
    t.Densidad.fill(0.0f);
    t.DensidadMin = 10.0f;
    t.DensidadMax = 20.0f;
    // Nivel 51: 51/255 × 10 + 10 = 12; dos códigos a la misma distancia: el más bajo.
    t.Densidad[70] = 11.0f;
    t.Densidad[60] = 13.0f;
    EXPECT_EQ(t.CaracterMasCercano(51), 60);
    t.Densidad[60] = 13.0001f;
    EXPECT_EQ(t.CaracterMasCercano(51), 70);
}

} // namespace zentipo
