// Los filtros de este grupo frente a su versión sencilla, píxel a píxel.
#include "filters/FiltrosEfectos.hpp"

#include "ReferenciaEfectos.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zentipo::prueba {

namespace {

// Cómo se llenan los búferes: al azar en todo el intervalo, al azar entre dos
// o cuatro valores vecinos (zonas planas, y empates de la acuarela entre
// cuadrantes de medias distintas), planos del todo, o con cada valor de cada
// canal al menos una vez.
enum class Relleno { Azar, DosValores, CuatroValores, Plano, TodosLosValores };

// Destino y Origen distintos, cuarto byte incluido: así se ve qué búfer lee
// cada filtro y que el cuarto byte no se toca en ninguno de los dos.
BuferesFiltro Imagen(int w, int h, Relleno relleno, std::uint32_t semilla)
{
    std::mt19937 azar(semilla);
    const auto byte = [&azar](Relleno r, std::size_t i) -> std::uint8_t {
        switch (r) {
        case Relleno::Azar:
            return static_cast<std::uint8_t>(azar() & 0xFF);
        case Relleno::DosValores:
            return static_cast<std::uint8_t>(100 + (azar() & 1));
        case Relleno::CuatroValores:
            return static_cast<std::uint8_t>(100 + (azar() & 3));
        case Relleno::Plano:
            return 77;
        case Relleno::TodosLosValores: {
            const std::size_t n = i / 4;
            const std::size_t v[4] = {n, n >> 8, n * 7 + (n >> 8), n * 3};
            return static_cast<std::uint8_t>(v[i % 4] & 0xFF);
        }
        }
        return 0;
    };
    BuferesFiltro px;
    px.W = w;
    px.H = h;
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    for (auto* bufer : {&px.Destino, &px.Origen}) {
        bufer->resize(bytes);
        for (std::size_t i = 0; i < bytes; ++i)
            (*bufer)[i] = i % 4 == 3 ? static_cast<std::uint8_t>(0xA0 + (azar() & 0x0F)) : byte(relleno, i);
    }
    return px;
}

// Lo que deja un filtro: los dos búferes, los avisos, el último tanto por
// ciento y los números que saldrían después del generador.
struct Resultado {
    BuferesFiltro px;
    std::vector<int> avisos;
    std::int32_t progreso = -1;
    std::vector<double> siguientesSorteos;
};

Resultado Aplicar(ProcedimientoFiltro filtro, const BuferesFiltro& imagen, std::int32_t parametro)
{
    Resultado r;
    r.px = imagen;
    std::vector<std::int32_t> tabla(766, 0);
    GeneradorUniforme azar;
    azar.Sembrar(2024);
    ContextoFiltro c{r.px, tabla, azar, r.progreso, [&r](int p) { r.avisos.push_back(p); }};
    filtro(c, parametro);
    for (int i = 0; i < 3; ++i)
        r.siguientesSorteos.push_back(azar.Siguiente());
    return r;
}

} // namespace

TEST(ReferenciaEfectos, MismosBytesAvisosYSorteosQueLaVersionSencilla)
{
    struct Caso {
        const char* nombre;
        ProcedimientoFiltro rapido;
        ProcedimientoFiltro sencillo;
        std::vector<std::int32_t> parametros;
    } casos[] = {
        // Los que no usan el parámetro lo reciben igual con valores cualesquiera.
        {"Acuarela", FiltroAcuarela, referencia::Acuarela, {0, -7, 1000}},
        {"Ruido", FiltroRuido, referencia::Ruido, {1, 2, 37, 99, 100}},
        {"Humo", FiltroHumo, referencia::Humo, {0, 12}},
        {"FotoAntigua", FiltroFotoAntigua, referencia::FotoAntigua, {0, 5}},
        {"Pixelizar", FiltroPixelizar, referencia::Pixelizar, {-3, 0, 1, 2, 3, 7, 19, 20}},
    };
    const std::pair<int, int> tamanos[] = {{1, 1}, {2, 2}, {3, 7}, {5, 3}, {5, 5},  {6, 6},
                                           {9, 4}, {4, 9}, {17, 1}, {1, 17}, {64, 37}, {257, 3}};
    const std::pair<Relleno, const char*> rellenos[] = {
        {Relleno::Azar, "azar"}, {Relleno::DosValores, "dos valores"}, {Relleno::CuatroValores, "cuatro valores"},
        {Relleno::Plano, "plano"}};
    std::vector<std::pair<BuferesFiltro, const char*>> imagenes;
    std::uint32_t semilla = 1;
    for (auto [w, h] : tamanos)
        for (auto [r, nombre] : rellenos)
            imagenes.emplace_back(Imagen(w, h, r, semilla++), nombre);
    imagenes.emplace_back(Imagen(256, 256, Relleno::TodosLosValores, semilla), "todos los valores");

    for (const auto& c : casos)
        for (const auto& [imagen, relleno] : imagenes)
            for (std::int32_t p : c.parametros) {
                SCOPED_TRACE(testing::Message() << c.nombre << " " << imagen.W << "x" << imagen.H << " " << relleno
                                                << " parámetro " << p);
                const Resultado rapido = Aplicar(c.rapido, imagen, p);
                const Resultado sencillo = Aplicar(c.sencillo, imagen, p);
                EXPECT_EQ(rapido.px.Destino, sencillo.px.Destino);
                EXPECT_EQ(rapido.px.Origen, imagen.Origen);
                EXPECT_EQ(rapido.avisos, sencillo.avisos);
                EXPECT_EQ(rapido.progreso, sencillo.progreso);
                EXPECT_EQ(rapido.siguientesSorteos, sencillo.siguientesSorteos);
            }
}

} // namespace zentipo::prueba
