// Los filtros de este grupo frente a su versión sencilla, píxel a píxel.

#include "ReferenciaColor.hpp"

#include "filters/FiltrosColor.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zentipo {

namespace {

namespace ref = prueba::referencia;

constexpr std::uint8_t Marca = 0xA5;

// Lo que deja una pasada: todo lo que otro filtro o la ventana podrían ver.
struct Pasada {
    std::vector<std::uint8_t> destino, origen;
    std::vector<int> avisos;
    std::int32_t progreso = 0;
    std::vector<std::int32_t> tabla;
    double siguienteAzar = 0;
};

Pasada Aplicar(ProcedimientoFiltro filtro, int w, int h, const std::vector<std::uint8_t>& destino,
               const std::vector<std::uint8_t>& origen, std::int32_t parametro)
{
    BuferesFiltro px{w, h, destino, origen};
    // La tabla llega con lo que dejó otro filtro: lo que no se llene se ve.
    std::vector<std::int32_t> tabla(766);
    for (std::size_t i = 0; i < tabla.size(); ++i)
        tabla[i] = static_cast<std::int32_t>(i * 7919 % 1000) - 300;
    GeneradorUniforme azar;
    azar.Sembrar(77);
    Pasada r;
    r.progreso = -1;
    ContextoFiltro c{px, tabla, azar, r.progreso, [&r](int p) { r.avisos.push_back(p); }};
    filtro(c, parametro);
    r.destino = std::move(px.Destino);
    r.origen = std::move(px.Origen);
    r.tabla = std::move(tabla);
    r.siguienteAzar = azar.Siguiente();
    return r;
}

// El primer píxel distinto, para que un fallo diga dónde y con qué entrada.
std::string PrimeraDiferencia(const std::vector<std::uint8_t>& entrada, const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b)
{
    if (a.size() != b.size())
        return "tamaños distintos";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            const std::size_t p = i / 4 * 4;
            return "píxel " + std::to_string(i / 4) + " canal " + std::to_string(i % 4) + ": entrada (" +
                   std::to_string(entrada[p]) + ", " + std::to_string(entrada[p + 1]) + ", " +
                   std::to_string(entrada[p + 2]) + ") da " + std::to_string(a[i]) + " y debía " +
                   std::to_string(b[i]);
        }
    return "iguales";
}

struct CasoReferencia {
    const char* nombre;
    ProcedimientoFiltro rapido, sencillo;
    std::vector<std::int32_t> parametros;
};

// Fuera del rango del diálogo también: la línea de órdenes pasa cualquier número.
const std::vector<CasoReferencia>& Casos()
{
    static const std::vector<CasoReferencia> casos{
        {"negativo", FiltroNegativo, ref::FiltroNegativo, {0, 7}},
        {"grises", FiltroGrises, ref::FiltroGrises, {0}},
        {"brillo", FiltroBrillo, ref::FiltroBrillo, {-100, -99, -37, -1, 0, 1, 10, 50, 99, 100, -250, 400}},
        {"intercambio", FiltroIntercambioRGB, ref::FiltroIntercambioRGB, {-1, 0, 1, 2, 3, 4, 5, 6}},
        {"contraste", FiltroContraste, ref::FiltroContraste, {-100, -99, -50, -1, 0, 1, 10, 37, 75, 99, 100, 300}},
        {"saturación", FiltroSaturacion, ref::FiltroSaturacion,
         {-100, -99, -75, -33, -1, 0, 1, 15, 25, 50, 77, 99, 100, -101, 101, 250, -1000}},
        {"gamma", FiltroGamma, ref::FiltroGamma, {0, 1, 2, 3, 7, 50, 99, 100, -2, 1000}},
    };
    return casos;
}

} // namespace

TEST(ReferenciaColor, ImagenesAlAzar)
{
    struct Tamano {
        int w, h;
    };
    const Tamano tamanos[] = {{1, 1}, {2, 2}, {3, 7}, {5, 3}, {9, 4}, {64, 37}, {257, 3}};
    std::mt19937 azar(2024);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const auto& t : tamanos) {
        const std::size_t n = static_cast<std::size_t>(t.w) * t.h * 4;
        std::vector<std::uint8_t> destino(n), origen(n);
        for (std::size_t i = 0; i < n; ++i) {
            destino[i] = i % 4 == 3 ? Marca : static_cast<std::uint8_t>(byte(azar));
            origen[i] = static_cast<std::uint8_t>(byte(azar));
        }
        for (const auto& caso : Casos())
            for (const std::int32_t p : caso.parametros) {
                SCOPED_TRACE(std::string(caso.nombre) + " " + std::to_string(p) + " en " + std::to_string(t.w) + "x" +
                             std::to_string(t.h));
                const Pasada a = Aplicar(caso.rapido, t.w, t.h, destino, origen, p);
                const Pasada b = Aplicar(caso.sencillo, t.w, t.h, destino, origen, p);
                EXPECT_EQ(a.destino, b.destino) << PrimeraDiferencia(destino, a.destino, b.destino);
                EXPECT_EQ(a.origen, b.origen);
                EXPECT_EQ(a.avisos, b.avisos);
                EXPECT_EQ(a.progreso, b.progreso);
                EXPECT_EQ(a.tabla, b.tabla);
                EXPECT_EQ(a.siguienteAzar, b.siguienteAzar);
            }
    }
}

// En la saturación y el contraste cada canal depende de los tres: se prueban
// todos los colores a la vez. El contraste depende además de la media de la
// imagen, que se mueve añadiendo tantos píxeles negros o blancos como colores.
// Con los sanitizadores cada pasada cuesta decenas de veces más y lo que
// buscan (accesos fuera de sitio) no depende de cuántos colores haya: allí va
// uno de cada 64, repartidos por todo el cubo.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t PasoColores = 64;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t PasoColores = 64;
#else
constexpr std::size_t PasoColores = 1;
#endif
#else
constexpr std::size_t PasoColores = 1;
#endif

TEST(ReferenciaColor, TodosLosColores)
{
    constexpr int lado = 4096;
    const std::size_t colores = (std::size_t{1} << 24) / PasoColores;
    std::vector<std::uint8_t> todos(colores * 4);
    for (std::size_t i = 0; i < colores; ++i) {
        // 61 es impar: con todos los índices salen todos los colores, cada uno
        // una vez; con uno de cada 64, colores distintos de todo el cubo.
        const std::size_t color = (i * 61) & 0xFFFFFF;
        todos[i * 4] = static_cast<std::uint8_t>(color);
        todos[i * 4 + 1] = static_cast<std::uint8_t>(color >> 8);
        todos[i * 4 + 2] = static_cast<std::uint8_t>(color >> 16);
        todos[i * 4 + 3] = Marca;
    }
    struct Caso {
        const char* nombre;
        ProcedimientoFiltro rapido, sencillo;
        std::vector<std::int32_t> parametros;
        // Un gris para la otra mitad de la imagen, o -1 para no añadir nada.
        int relleno;
    };
    const Caso casos[] = {
        {"saturación", FiltroSaturacion, ref::FiltroSaturacion, {-100, -75, 15, 50, 100, 180}, -1},
        {"contraste", FiltroContraste, ref::FiltroContraste, {-60, 10}, -1},
        {"contraste, media baja", FiltroContraste, ref::FiltroContraste, {77}, 0},
        {"contraste, media alta", FiltroContraste, ref::FiltroContraste, {10, 100}, 255},
    };
    for (const auto& caso : casos) {
        std::vector<std::uint8_t> imagen = todos;
        if (caso.relleno >= 0)
            for (std::size_t i = 0; i < colores; ++i)
                imagen.insert(imagen.end(), {static_cast<std::uint8_t>(caso.relleno),
                                             static_cast<std::uint8_t>(caso.relleno),
                                             static_cast<std::uint8_t>(caso.relleno), Marca});
        const int alto = static_cast<int>(imagen.size() / 4 / lado);
        for (const std::int32_t p : caso.parametros) {
            SCOPED_TRACE(std::string(caso.nombre) + " " + std::to_string(p));
            const Pasada a = Aplicar(caso.rapido, lado, alto, imagen, {}, p);
            const Pasada b = Aplicar(caso.sencillo, lado, alto, imagen, {}, p);
            EXPECT_TRUE(a.destino == b.destino) << PrimeraDiferencia(imagen, a.destino, b.destino);
            EXPECT_EQ(a.avisos, b.avisos);
        }
    }
}

} // namespace zentipo
