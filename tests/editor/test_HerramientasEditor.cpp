// Las herramientas del editor con el ratón: dibujo libre y su barra de estado,
// goma, cajas con su banda elástica y relleno.

#include "LienzoAnotado.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace zentipo;
using namespace zentipo::prueba;
using Filas = std::vector<std::string>;

struct BancoHerramientas {
    Rejilla g;
    LienzoAnotado lienzo;
    HerramientasEditor h{g};
    BancoHerramientas()
    {
        g.PonerObservador(&lienzo);
        h.PonerObservadorBanda(&lienzo);
    }
};

TEST(HerramientasEditor, SinHerramientaNadaActua)
{
    BancoHerramientas b;
    b.h.CaracterActual = "x";
    b.h.Pulsar(true, 20, 30);
    EXPECT_EQ(b.h.Mover(true, 40, 30), std::nullopt);
    b.h.Soltar(true, 40, 30);
    EXPECT_TRUE(b.lienzo.impresiones.empty());
}

TEST(HerramientasEditor, LibrePintaLasCeldasDelPunteroYEnseñaLaCelda)
{
    BancoHerramientas b;
    b.h.Herramienta = HerramientaLibre;
    EXPECT_EQ(b.h.Mover(false, 0, 0), "(0,0)");
    EXPECT_EQ(b.h.Mover(false, 92.4, 80.6), "(12,7)");
    EXPECT_TRUE(b.lienzo.impresiones.empty());
    b.h.CaracterActual = "*";
    b.h.Pulsar(true, 20, 30);
    b.h.Mover(true, 60, 30);
    b.h.Pulsar(false, 100, 30); // otro botón: nada
    b.h.Mover(false, 100, 30);
    // Las celdas entre dos posiciones no se unen.
    EXPECT_EQ(Trozo(b.g, 3, 13, 3, 3), (Filas{"*    *     "}));

    // Sin carácter elegido, pintar deja la celda vacía.
    b.h.CaracterActual.clear();
    b.h.Pulsar(true, 20, 30);
    EXPECT_EQ(b.g.Contenido(3, 3), "");
}

TEST(HerramientasEditor, BorrarDejaBlancos)
{
    BancoHerramientas b;
    b.g.CargarTexto("abcd");
    b.h.Herramienta = HerramientaBorrar;
    b.h.Pulsar(true, 4, 4);
    b.h.Mover(true, 12, 4);
    b.h.Mover(false, 28, 4);
    EXPECT_EQ(Trozo(b.g, 1, 4, 1, 1), (Filas{"  cd"}));
}

TEST(HerramientasEditor, CajaArrastradaSeAjustaALasLineasYQuitaSuBanda)
{
    for (const char* herramienta : {HerramientaCaja, HerramientaCajaRellena}) {
        BancoHerramientas b;
        b.h.Herramienta = herramienta;
        b.h.CaracterActual = "#";
        b.h.Pulsar(true, 20, 30);
        b.h.Mover(true, 40, 50);
        b.h.Mover(true, 60, 70);
        EXPECT_FALSE(b.lienzo.BandaQuitada());
        EXPECT_EQ(b.h.BandaActual().x2, 64);
        EXPECT_EQ(b.h.BandaActual().y2, 72);
        b.h.Soltar(true, 60, 70);
        EXPECT_TRUE(b.lienzo.BandaQuitada());
        const bool rellena = std::string(herramienta) == HerramientaCajaRellena;
        const std::string dentro = rellena ? " |####| " : " |    | ";
        EXPECT_EQ(Trozo(b.g, 2, 9, 2, 7), (Filas{"        ", " +----+ ", dentro, dentro, " +----+ ", "        "}))
            << herramienta;
    }
}

TEST(HerramientasEditor, CajaSinMoverseNoDibujaNiDejaRastro)
{
    BancoHerramientas b;
    b.h.Herramienta = HerramientaCaja;
    b.h.Pulsar(true, 20, 30);
    b.h.Soltar(true, 20, 30);
    EXPECT_TRUE(b.lienzo.impresiones.empty());
    EXPECT_TRUE(b.lienzo.invertidos.empty());
    // Una banda que sigue en pantalla se quita al empezar otra.
    b.h.Pulsar(false, 20, 30);
    b.h.Mover(true, 80, 90);
    b.h.Pulsar(false, 100, 100);
    EXPECT_TRUE(b.lienzo.BandaQuitada());
    EXPECT_EQ(b.h.BandaActual().x1, 96);
}

TEST(HerramientasEditor, RellenarAlSoltarConElObjetivoDeEsaCelda)
{
    BancoHerramientas b;
    b.g.DibujarCaja(16, 64, 24, 72, false, "");
    b.h.Herramienta = HerramientaRellenar;
    b.h.CaracterActual = "o";
    b.h.Pulsar(true, 40, 40);
    EXPECT_EQ(b.g.Contenido(5, 4), " ");
    b.h.Soltar(false, 40, 40);
    EXPECT_EQ(b.h.CaracterObjetivo, " ");
    EXPECT_EQ(Trozo(b.g, 3, 8, 4, 4), (Filas{"|oooo|"}));
    EXPECT_EQ(b.g.Contenido(2, 2), " ");
}

TEST(HerramientasEditor, BandaDiscontinuaConCadaPixelUnaVez)
{
    for (const auto& [a, c] : {std::pair{PuntoLienzo{16, 24}, PuntoLienzo{64, 72}}, {{64, 72}, {16, 24}},
                               {{16, 24}, {16, 72}}, {{16, 24}, {64, 24}}, {{5, 5}, {5, 5}}}) {
        std::set<std::pair<int, int>> vistos;
        for (const PuntoLienzo& p : PixelesBanda(a, c)) {
            EXPECT_TRUE(vistos.insert({p.x, p.y}).second);
            EXPECT_TRUE(p.x == a.x || p.x == c.x || p.y == a.y || p.y == c.y);
        }
        EXPECT_FALSE(vistos.empty());
    }
    // Discontinua: a lo largo del borde de arriba hay huecos.
    EXPECT_LT(PixelesBanda({0, 0}, {100, 0}).size(), 101u);
}

// Cada herramienta que pinta lo hace con la tinta y el fondo elegidos; la
// goma deja la celda sin color.
TEST(HerramientasEditor, PintanConSusColores)
{
    const ColoresCelda colores{RGB(205, 0, 0), RGB(0, 0, 238)};
    struct Caso {
        const char* herramienta;
        Celda celda; // una que pinta
        std::function<void(HerramientasEditor&)> hacer;
    } casos[] = {
        {HerramientaLibre, {3, 3}, [](HerramientasEditor& h) { h.Pulsar(true, 20, 30); }},
        {HerramientaCaja, {3, 3},
         [](HerramientasEditor& h) {
             h.Pulsar(true, 16, 24);
             h.Mover(true, 64, 72);
             h.Soltar(true, 64, 72);
         }},
        {HerramientaCajaRellena, {4, 4},
         [](HerramientasEditor& h) {
             h.Pulsar(true, 16, 24);
             h.Mover(true, 64, 72);
             h.Soltar(true, 64, 72);
         }},
        {HerramientaRellenar, {50, 50}, [](HerramientasEditor& h) { h.Soltar(true, 400, 400); }},
        {HerramientaTexto, {3, 3},
         [](HerramientasEditor& h) {
             h.Pulsar(true, 20, 30);
             h.EscribirCaracter('t');
         }},
    };
    for (const auto& k : casos) {
        BancoHerramientas b;
        b.h.Herramienta = k.herramienta;
        b.h.CaracterActual = "#";
        b.h.Colores = colores;
        k.hacer(b.h);
        EXPECT_EQ(b.g.CeldaEn(k.celda.c, k.celda.r).colores, colores) << k.herramienta;
        EXPECT_NE(b.g.Contenido(k.celda.c, k.celda.r), " ") << k.herramienta;
    }
    BancoHerramientas b;
    b.g.PintarCaracter(2, 2, "x", colores);
    b.h.Herramienta = HerramientaBorrar;
    b.h.Colores = colores;
    b.h.Pulsar(true, 12, 18);
    EXPECT_EQ(b.g.CeldaEn(2, 2), CeldaRejilla{});
}
