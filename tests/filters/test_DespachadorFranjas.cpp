#include "filters/Despachador.hpp"

#include "filters/CatalogoFiltros.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace zentipo {

namespace {

std::vector<std::uint8_t> AlAzar(int ancho, int alto, std::uint32_t semilla)
{
    std::vector<std::uint8_t> v(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto) * 4);
    std::mt19937 motor(semilla);
    // Zonas lisas además del ruido: los umbrales y los extremos de los
    // bloques de 3 × 3 también se ven en ellas.
    const int liso = static_cast<int>(motor() % 3);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<std::uint8_t>(liso == 0 || (i / 4) % 5 != 0 ? motor() : 128);
    for (std::size_t i = 3; i < v.size(); i += 4)
        v[i] = static_cast<std::uint8_t>(0xA0 + (i / 4) % 7);
    return v;
}

std::vector<std::int32_t> Parametros(const FiltroCatalogo& f)
{
    if (f.Numero == NumeroIntercambioRGB)
        return {0, 1, 2, 3, 4, 5, 6};
    if (f.TieneParametro)
        return {f.ValorMenu.value_or(0), f.Minimo, f.Maximo, (f.Minimo + f.Maximo) / 2};
    return {f.ValorMenu.value_or(0)};
}

struct PorFranjas {
    std::vector<std::uint8_t> Salida;
    std::vector<int> Escritas; // cuántas veces sale cada fila
};

PorFranjas Correr(int numero, const std::vector<std::uint8_t>& img, int ancho, int alto, std::int32_t parametro,
                  int filas, bool desdeAbajo)
{
    const std::size_t bytesFila = static_cast<std::size_t>(ancho) * 4;
    PorFranjas r{std::vector<std::uint8_t>(img.size(), 0x5A), std::vector<int>(static_cast<std::size_t>(alto), 0)};
    DespachadorFiltros d;
    const bool entero = d.AplicarPorFranjas(
        numero, ancho, alto, parametro, filas, desdeAbajo,
        [&](int y, int n, std::uint8_t* bgra) {
            EXPECT_GE(y, 0);
            EXPECT_LE(y + n, alto);
            std::memcpy(bgra, img.data() + static_cast<std::size_t>(y) * bytesFila, static_cast<std::size_t>(n) * bytesFila);
            return true;
        },
        [&](int y, int n, const std::uint8_t* bgra) {
            std::memcpy(r.Salida.data() + static_cast<std::size_t>(y) * bytesFila, bgra,
                        static_cast<std::size_t>(n) * bytesFila);
            for (int k = y; k < y + n; ++k)
                ++r.Escritas[static_cast<std::size_t>(k)];
            return true;
        });
    EXPECT_TRUE(entero);
    EXPECT_FALSE(d.FiltroEnCurso());
    return r;
}

} // namespace

// Cada filtro que se puede correr por franjas da, con cualquier alto de
// franja y en los dos órdenes, los mismos bytes que sobre la imagen entera,
// y cada fila sale una vez. Un filtro mal clasificado (una media de toda la
// imagen, una dependencia de la fila de más allá del margen, la fase del
// tramado) no pasa: las imágenes al azar y los altos de franja pequeños
// ponen los bordes de las franjas por todas partes.
TEST(DespachadorFranjas, DaLoMismoQueLaImagenEntera)
{
    const std::pair<int, int> tamanos[] = {{1, 1}, {2, 2}, {3, 7}, {5, 3}, {9, 4}, {7, 13}, {64, 37}, {257, 5}};
    std::uint32_t semilla = 100;
    int comprobados = 0;
    for (const auto& f : CatalogoFiltros) {
        if (!f.Ejecutar || !FormaPorFranjas(f.Numero))
            continue;
        ++comprobados;
        for (const auto& [ancho, alto] : tamanos)
            for (const std::int32_t parametro : Parametros(f)) {
                const auto img = AlAzar(ancho, alto, ++semilla);
                auto entera = img;
                DespachadorFiltros d;
                ASSERT_TRUE(d.Aplicar(f.Numero, entera, ancho, alto, parametro));
                for (const int filas : {1, 2, 3, 5, 8, 64})
                    for (const bool desdeAbajo : {false, true}) {
                        SCOPED_TRACE(std::string(f.Procedimiento) + " " + std::to_string(ancho) + "×" +
                                     std::to_string(alto) + " parámetro " + std::to_string(parametro) +
                                     " franjas de " + std::to_string(filas) + (desdeAbajo ? " desde abajo" : ""));
                        const PorFranjas r = Correr(f.Numero, img, ancho, alto, parametro, filas, desdeAbajo);
                        ASSERT_EQ(r.Salida, entera);
                        ASSERT_EQ(r.Escritas, std::vector<int>(static_cast<std::size_t>(alto), 1));
                    }
            }
    }
    // Los de punto, los de 3 × 3 y los de su sitio: los que más se usan.
    EXPECT_EQ(comprobados, 23);
}

// Cómo se corta cada número del 1 al 32, fila a fila: lo que la imagen
// grande de `zentipo filtro` hace con cada uno. Sin valor, la imagen entera.
TEST(DespachadorFranjas, LaFormaDeCadaFila)
{
    const std::optional<FormaFranjas> entera;
    const FormaFranjas punto{0, 1, false}, tramado{0, 4, false}, vecinos{1, 1, false}, cuadrantes{2, 1, false},
        enSuSitio{1, 1, true};
    const std::optional<FormaFranjas> formas[32] = {
        // 1..8
        enSuSitio, punto, enSuSitio, entera, enSuSitio, enSuSitio, vecinos, vecinos,
        // 9..16
        vecinos, vecinos, vecinos, punto, vecinos, punto, entera, punto,
        // 17..24
        entera, punto, entera, tramado, entera, entera, entera, cuadrantes,
        // 25..32
        vecinos, vecinos, vecinos, entera, entera, punto, punto, punto,
    };
    for (int n = 1; n <= 32; ++n) {
        const std::optional<FormaFranjas>& fila = CatalogoFiltros[static_cast<std::size_t>(n - 1)].Franjas;
        EXPECT_EQ(fila, formas[n - 1]) << n;
        EXPECT_EQ(FormaPorFranjas(n), formas[n - 1]) << n;
    }
}

TEST(DespachadorFranjas, LosQueNecesitanLaImagenEnteraNoSeCorrenPorFranjas)
{
    for (const int numero : {NumeroFiltro::Difuminar, NumeroFiltro::Pixelizar, NumeroFiltro::Contraste,
                             NumeroFiltro::Metodo2, NumeroFiltro::Metodo4, NumeroFiltro::Ruido, 28, 0,
                             NumeroFiltro::Ultimo + 1}) {
        EXPECT_FALSE(FormaPorFranjas(numero)) << numero;
        DespachadorFiltros d;
        EXPECT_THROW(d.AplicarPorFranjas(
                         numero, 2, 2, 0, 1, false, [](int, int, std::uint8_t*) { return true; },
                         [](int, int, const std::uint8_t*) { return true; }),
                     std::invalid_argument)
            << numero;
        EXPECT_FALSE(d.FiltroEnCurso());
    }
}

// leer o escribir paran el trabajo en la franja en que fallan.
TEST(DespachadorFranjas, UnFalloDeLecturaOEscrituraPara)
{
    for (const bool fallaLeer : {true, false}) {
        DespachadorFiltros d;
        int escritas = 0;
        const bool entero = d.AplicarPorFranjas(
            NumeroFiltro::Negativo, 3, 40, 0, 4, true,
            [&](int, int, std::uint8_t*) { return !(fallaLeer && escritas == 2); },
            [&](int, int, const std::uint8_t*) { return ++escritas < 3 || fallaLeer; });
        EXPECT_FALSE(entero);
        EXPECT_EQ(escritas, fallaLeer ? 2 : 3);
        EXPECT_FALSE(d.FiltroEnCurso());
    }
}

} // namespace zentipo
