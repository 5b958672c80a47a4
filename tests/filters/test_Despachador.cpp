#include "filters/Despachador.hpp"

#include "filters/CatalogoFiltros.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zentipo {

TEST(Despachador, CorreElFiltroYDevuelveLaImagen)
{
    DespachadorFiltros d;
    ImagenBGRA img(3, 2, RGB(10, 20, 30));
    std::vector<int> avisos;
    EXPECT_TRUE(d.Aplicar(2, img, 0, [&](int p) { avisos.push_back(p); })); // negativo
    EXPECT_EQ(img.Pixel(2, 1), RGB(245, 235, 225));
    EXPECT_EQ(avisos.back(), 100);
    EXPECT_EQ(d.Progreso, 100);
    d.Aplicar(2, img, 0);
    EXPECT_EQ(img.Pixel(0, 0), RGB(10, 20, 30));
    // El 28 no es ningún filtro: la imagen no cambia.
    EXPECT_TRUE(d.Aplicar(28, img, 0));
    EXPECT_EQ(img.Pixel(0, 0), RGB(10, 20, 30));
    EXPECT_FALSE(d.FiltroEnCurso());
}

TEST(Despachador, MientrasCorreUnoLosDemasSeDescartan)
{
    DespachadorFiltros d;
    ImagenBGRA img(4, 4, Blanco);
    bool dentro = false;
    d.Aplicar(12, img, 0, [&](int) {
        if (!dentro) {
            dentro = true;
            ImagenBGRA otra(2, 2, Negro);
            EXPECT_FALSE(d.Aplicar(2, otra, 0));
            EXPECT_EQ(otra.Pixel(0, 0), Negro);
        }
    });
    EXPECT_TRUE(dentro);
}

TEST(Despachador, ElMismoAzarRepiteElRuido)
{
    ImagenBGRA a(5, 5, RGB(100, 100, 100)), b = a;
    DespachadorFiltros d1, d2;
    d1.Azar.Sembrar(42);
    d2.Azar.Sembrar(42);
    d1.Aplicar(29, a, 50);
    d2.Aplicar(29, b, 50);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == ImagenBGRA(5, 5, RGB(100, 100, 100)));
}

} // namespace zentipo

namespace zentipo {

namespace {

// Lo que hacía el despachador con todos los filtros, y sigue siendo la regla:
// los dos búferes empiezan con la misma copia de la imagen.
struct Pasada {
    std::vector<std::uint8_t> Destino;
    std::vector<int> Avisos;
    double SiguienteAzar;
};

Pasada ConLaCopia(const FiltroCatalogo& f, const ImagenBGRA& img, std::int32_t parametro, std::uint32_t semilla)
{
    BuferesFiltro b;
    b.W = img.Ancho();
    b.H = img.Alto();
    b.Destino.assign(img.Datos(), img.Datos() + img.Bytes());
    b.Origen = b.Destino;
    std::vector<std::int32_t> tabla(766, 0);
    GeneradorUniforme azar;
    azar.Sembrar(semilla);
    std::int32_t progreso = 0;
    Pasada p;
    ContextoFiltro c{b, tabla, azar, progreso, [&p](int v) { p.Avisos.push_back(v); }};
    f.Ejecutar(c, parametro);
    p.Destino = std::move(b.Destino);
    p.SiguienteAzar = azar.Siguiente();
    return p;
}

ImagenBGRA AlAzar(int ancho, int alto, std::uint32_t semilla)
{
    ImagenBGRA img(ancho, alto);
    std::mt19937 motor(semilla);
    for (std::size_t i = 0; i < img.Bytes(); ++i)
        img.Datos()[i] = static_cast<std::uint8_t>(motor());
    // El cuarto byte con una marca propia, para ver que nadie lo toca.
    for (std::size_t i = 3; i < img.Bytes(); i += 4)
        img.Datos()[i] = static_cast<std::uint8_t>(0xA0 + (i / 4) % 7);
    return img;
}

std::vector<std::int32_t> Parametros(const FiltroCatalogo& f)
{
    if (f.Numero == NumeroIntercambioRGB)
        return {0, 1, 2, 3, 4, 5, 6};
    // Construida de una vez: con insert de una lista GCC 12 -O2 ve un
    // desbordamiento que no existe (-Warray-bounds).
    if (f.TieneParametro)
        return {f.ValorMenu.value_or(0), f.Minimo, f.Maximo, (f.Minimo + f.Maximo) / 2};
    return {f.ValorMenu.value_or(0)};
}

} // namespace

// Sin copia al Origen para los que no lo leen, y el vector de la línea de
// órdenes dentro y fuera sin copiar: ni un byte, aviso ni número del azar
// distinto de la pasada con los dos búferes llenos.
TEST(Despachador, DaLoMismoQueConLosDosBuferesLlenos)
{
    const std::pair<int, int> tamanos[] = {{1, 1}, {2, 2}, {3, 7}, {5, 3}, {9, 4}, {64, 37}, {257, 3}};
    std::uint32_t semilla = 1;
    for (const auto& f : CatalogoFiltros) {
        if (!f.Ejecutar)
            continue;
        for (const auto& [ancho, alto] : tamanos) {
            for (const std::int32_t parametro : Parametros(f)) {
                ++semilla;
                SCOPED_TRACE(std::string(f.Procedimiento) + " " + std::to_string(ancho) + "×" +
                             std::to_string(alto) + " parámetro " + std::to_string(parametro));
                const ImagenBGRA img = AlAzar(ancho, alto, semilla);
                const Pasada esperada = ConLaCopia(f, img, parametro, semilla);

                DespachadorFiltros d;
                d.Azar.Sembrar(semilla);
                std::vector<int> avisos;
                ImagenBGRA imagen = img;
                ASSERT_TRUE(d.Aplicar(f.Numero, imagen, parametro, [&](int v) { avisos.push_back(v); }));
                ASSERT_EQ(imagen.Ancho(), ancho);
                ASSERT_EQ(imagen.Alto(), alto);
                EXPECT_TRUE(std::equal(esperada.Destino.begin(), esperada.Destino.end(), imagen.Datos()));
                EXPECT_EQ(avisos, esperada.Avisos);
                EXPECT_EQ(d.Azar.Siguiente(), esperada.SiguienteAzar);

                DespachadorFiltros v;
                v.Azar.Sembrar(semilla);
                avisos.clear();
                std::vector<std::uint8_t> bgra(img.Datos(), img.Datos() + img.Bytes());
                const std::uint8_t* antes = bgra.data();
                ASSERT_TRUE(v.Aplicar(f.Numero, bgra, ancho, alto, parametro, [&](int p) { avisos.push_back(p); }));
                EXPECT_EQ(bgra.data(), antes);
                EXPECT_EQ(bgra, esperada.Destino);
                EXPECT_EQ(avisos, esperada.Avisos);
                EXPECT_EQ(v.Azar.Siguiente(), esperada.SiguienteAzar);
            }
        }
    }
}

// Cualquier número de 32 bits llega desde la línea de órdenes. Con los que no
// dan cuenta (dividir entre cero, salirse de 32 bits) el filtro deja la imagen
// como estaba; con los demás corre. Bajo UBSan, cualquier desbordamiento para.
TEST(Despachador, CualquierParametroDe32BitsEsSeguro)
{
    std::mt19937 azar(7);
    ImagenBGRA original(9, 6, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x)
            original.PonerPixel(x, y, static_cast<Color>(azar() & 0xFFFFFF));
    const std::int32_t extremos[] = {INT32_MIN, INT32_MIN + 1, -8421505, -100000, -256, -101, -9, -8,
                                     -1, 0, 101, 256, 65536, 8421480, INT32_MAX - 100, INT32_MAX};
    for (const auto& f : CatalogoFiltros) {
        if (!f.Ejecutar)
            continue;
        for (const std::int32_t p : extremos) {
            DespachadorFiltros d;
            ImagenBGRA img = original;
            ASSERT_TRUE(d.Aplicar(f.Numero, img, p)) << f.Numero << " " << p;
            if (ParametroSinResultado(f.Numero, p).empty())
                continue;
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 9; ++x)
                    ASSERT_EQ(img.Pixel(x, y), original.Pixel(x, y)) << f.Numero << " " << p;
        }
    }
}

TEST(Despachador, LosParametrosSinResultado)
{
    struct Caso {
        int numero;
        std::int32_t p;
        bool tiene;
    };
    for (const auto& c : {Caso{1, -8, false}, Caso{1, -7, true}, Caso{1, 8421480, true}, Caso{1, 8421481, false},
                          Caso{1, INT32_MIN, false}, Caso{6, -1, false}, Caso{6, 0, true}, Caso{6, INT32_MAX, false},
                          Caso{17, -100, true}, Caso{17, 100, true}, Caso{17, 200000000, true},
                          Caso{17, INT32_MAX, false}, Caso{17, INT32_MIN, false}, Caso{15, INT32_MAX, true},
                          Caso{14, INT32_MAX, true}, Caso{29, INT32_MIN, true}})
        EXPECT_EQ(ParametroSinResultado(c.numero, c.p).empty(), c.tiene) << c.numero << " " << c.p;
}

// Un bloque mayor que la imagen es la imagen entera, también con el mayor entero.
TEST(Despachador, PixelizarConUnBloqueEnorme)
{
    ImagenBGRA a(5, 3, 0);
    for (int i = 0; i < 15; ++i)
        a.PonerPixel(i % 5, i / 5, RGB(i * 10, 255 - i * 10, i));
    ImagenBGRA b = a;
    DespachadorFiltros d;
    d.Aplicar(15, a, 5);
    d.Aplicar(15, b, INT32_MAX);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(a.Pixel(i % 5, i / 5), b.Pixel(i % 5, i / 5));
    EXPECT_EQ(a.Pixel(0, 0), a.Pixel(4, 2));
}

TEST(Despachador, UnVectorQueNoMideLaImagenNoSeAcepta)
{
    DespachadorFiltros d;
    std::vector<std::uint8_t> bgra(4 * 5, 0);
    EXPECT_THROW(d.Aplicar(2, bgra, 2, 3, 0), std::invalid_argument);
    EXPECT_FALSE(d.FiltroEnCurso());
    EXPECT_TRUE(d.Aplicar(2, bgra, 5, 1, 0));
    EXPECT_EQ(bgra[0], 255);
}

} // namespace zentipo

namespace zentipo {

// Cancelado en un aviso, cada filtro para en el siguiente: la imagen queda
// como estaba y el despachador, libre. Una bandera que nadie levanta no
// cambia ni un byte.
TEST(Despachador, CanceladoParaEnElSiguienteAvisoYDejaLaImagen)
{
    const ImagenBGRA original = AlAzar(37, 23, 5);
    for (const auto& f : CatalogoFiltros) {
        if (!f.Ejecutar)
            continue;
        SCOPED_TRACE(f.Procedimiento);
        const std::int32_t parametro = Parametros(f)[0];
        std::atomic<bool> cancelar{false};
        int avisos = 0;
        const auto alPrimero = [&](int) {
            if (++avisos == 1)
                cancelar = true;
        };
        DespachadorFiltros d;
        ImagenBGRA img = original;
        EXPECT_FALSE(d.Aplicar(f.Numero, img, parametro, alPrimero, &cancelar));
        EXPECT_EQ(avisos, 1);
        EXPECT_TRUE(img == original);
        EXPECT_FALSE(d.FiltroEnCurso());

        cancelar = false;
        avisos = 0;
        std::vector<std::uint8_t> bgra(original.Datos(), original.Datos() + original.Bytes());
        EXPECT_FALSE(d.Aplicar(f.Numero, bgra, original.Ancho(), original.Alto(), parametro, alPrimero, &cancelar));
        EXPECT_EQ(avisos, 1);
        EXPECT_EQ(bgra.size(), original.Bytes());

        cancelar = false;
        DespachadorFiltros con, sin;
        con.Azar.Sembrar(3);
        sin.Azar.Sembrar(3);
        ImagenBGRA a = original, b = original;
        EXPECT_TRUE(con.Aplicar(f.Numero, a, parametro, {}, &cancelar));
        EXPECT_TRUE(sin.Aplicar(f.Numero, b, parametro));
        EXPECT_TRUE(a == b);
    }
}

} // namespace zentipo
