// Las herramientas del editor con el ratón: dibujo libre y su barra de estado,
// goma, cajas con su banda elástica y relleno.

#include "LienzoAnotado.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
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
    // Las celdas entre dos posiciones se unen.
    EXPECT_EQ(Trozo(b.g, 3, 13, 3, 3), (Filas{"******     "}));
}

// El centro de la celda, en píxeles del lienzo.
double X(int c) { return 8 * (c - 1) + 4; }
double Y(int r) { return 12 * (r - 1) + 6; }

TEST(HerramientasEditor, LineaDeCeldasVecinasDeExtremoAExtremo)
{
    const std::pair<Celda, Celda> casos[] = {
        {{1, 1}, {20, 5}}, {{20, 5}, {1, 1}}, {{3, 2}, {3, 9}}, {{9, 4}, {2, 4}},
        {{1, 20}, {5, 1}}, {{7, 7}, {7, 7}}, {{0, 0}, {-3, 3}},
    };
    for (const auto& [a, b] : casos) {
        const auto celdas = CeldasDeLinea(a, b);
        ASSERT_FALSE(celdas.empty());
        EXPECT_EQ(celdas.front(), a);
        EXPECT_EQ(celdas.back(), b);
        // Una celda por paso del lado largo, cada una tocando a la anterior.
        EXPECT_EQ(celdas.size(), static_cast<std::size_t>(std::max(std::abs(b.c - a.c), std::abs(b.r - a.r)) + 1));
        for (std::size_t i = 1; i < celdas.size(); ++i) {
            EXPECT_EQ(std::max(std::abs(celdas[i].c - celdas[i - 1].c), std::abs(celdas[i].r - celdas[i - 1].r)), 1)
                << a.c << "," << a.r << " → " << b.c << "," << b.r;
        }
    }
    // Cada celda es la más cercana a la recta en su columna.
    EXPECT_EQ(CeldasDeLinea({1, 1}, {7, 3}),
              (std::vector<Celda>{{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 3}}));
}

// Un arrastre rápido de (1, 1) a (20, 5) en un solo movimiento del ratón deja
// una línea sin huecos, con el lápiz y con la goma.
TEST(HerramientasEditor, TrazoRapidoSinHuecos)
{
    for (const char* herramienta : {HerramientaLibre, HerramientaBorrar}) {
        BancoHerramientas b;
        const bool goma = std::string(herramienta) == HerramientaBorrar;
        if (goma)
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c <= 20; ++c)
                    b.g.PintarCaracter(c, r, "x");
        b.h.Herramienta = herramienta;
        b.h.CaracterActual = "*";
        b.h.Pulsar(true, X(1), Y(1));
        b.h.Mover(true, X(20), Y(5));
        b.h.Soltar(true, X(20), Y(5));
        const char marca = goma ? ' ' : '*';
        int filaAnterior = 0;
        for (int c = 1; c <= 20; ++c) {
            std::vector<int> filas;
            for (int r = 1; r <= 5; ++r)
                if (b.g.Contenido(c, r) == std::string(1, marca))
                    filas.push_back(r);
            ASSERT_EQ(filas.size(), 1u) << herramienta << ", columna " << c;
            if (c > 1) {
                EXPECT_LE(std::abs(filas[0] - filaAnterior), 1) << herramienta << ", columna " << c;
            }
            filaAnterior = filas[0];
        }
        EXPECT_EQ(b.g.Contenido(1, 1), std::string(1, marca));
        EXPECT_EQ(b.g.Contenido(20, 5), std::string(1, marca));
        // Lo de fuera del trazo no se toca.
        EXPECT_EQ(b.g.Contenido(21, 5), " ");
    }
}

// Un trazo nuevo no se une con el final del anterior.
TEST(HerramientasEditor, CadaTrazoEmpiezaEnSuCelda)
{
    BancoHerramientas b;
    b.h.Herramienta = HerramientaLibre;
    b.h.CaracterActual = "*";
    b.h.Pulsar(true, X(2), Y(2));
    b.h.Soltar(true, X(2), Y(2));
    b.h.Pulsar(true, X(9), Y(2));
    b.h.Mover(true, X(10), Y(2));
    b.h.Soltar(true, X(10), Y(2));
    EXPECT_EQ(Trozo(b.g, 1, 11, 2, 2), (Filas{" *      ** "}));
}

// Sin carácter elegido, las herramientas que lo pintan no hacen nada (ni
// borran lo que hay, ni enseñan la banda); las demás no lo necesitan.
TEST(HerramientasEditor, SinCaracterNoPintan)
{
    struct Caso {
        const char* herramienta;
        bool falta;
    } casos[] = {{HerramientaLibre, true},   {HerramientaCajaRellena, true}, {HerramientaRellenar, true},
                 {HerramientaCaja, false},   {HerramientaBorrar, false},     {HerramientaTexto, false},
                 {HerramientaSeleccion, false}};
    for (const auto& k : casos) {
        BancoHerramientas b;
        b.g.CargarTexto("abcdef\r\nghijkl\r\nmnopqr");
        const std::string antes = b.g.TextoVisible();
        b.h.Herramienta = k.herramienta;
        EXPECT_EQ(b.h.FaltaCaracter(), k.falta) << k.herramienta;
        if (!k.falta)
            continue;
        b.h.Pulsar(true, X(1), Y(1));
        b.h.Mover(true, X(5), Y(3));
        b.h.Soltar(true, X(5), Y(3));
        EXPECT_EQ(b.g.TextoVisible(), antes) << k.herramienta;
        EXPECT_TRUE(b.lienzo.invertidos.empty()) << k.herramienta;
        // Con un carácter, la misma herramienta pinta.
        b.h.CaracterActual = "*";
        EXPECT_FALSE(b.h.FaltaCaracter());
    }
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
