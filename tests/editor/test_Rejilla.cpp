// La rejilla del editor: geometría, escritura con su borrado en blanco, texto,
// cajas, relleno, reemplazos y espejos.

#include "LienzoAnotado.hpp"

#include "editor/ReflejosCaracteres.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace zentipo;
using namespace zentipo::prueba;
using Filas = std::vector<std::string>;

TEST(Rejilla, CeldaDePosicionRedondeaAlPar)
{
    const struct {
        int x, y;
        Celda esperada;
    } casos[] = {
        {0, 0, {0, 0}},   {1, 1, {1, 1}},     {7, 11, {1, 1}},   {4, 6, {1, 1}},
        {8, 12, {2, 2}},  {16, 24, {2, 2}},   {17, 25, {3, 3}},  {799, 899, {100, 75}},
        {-1, -7, {0, 0}}, {-4, -6, {0, 0}},   {-5, -13, {0, -1}},
    };
    for (const auto& k : casos)
        EXPECT_EQ(CeldaDePosicion(k.x, k.y), k.esperada) << k.x << "," << k.y;
    for (int c : {0, 1, 50, 100})
        EXPECT_EQ(PosicionCelda(c, c % 76), (PuntoLienzo{8 * (c - 1), 12 * (c % 76 - 1)}));
    EXPECT_TRUE(EnRejilla(0, 0) && EnRejilla(100, 75));
    EXPECT_FALSE(EnRejilla(101, 0) || EnRejilla(0, 76) || EnRejilla(-1, 3));
}

TEST(Rejilla, PintarBorraElGlifoViejoEnBlancoYSoloDentro)
{
    Rejilla g;
    LienzoAnotado lienzo;
    g.PonerObservador(&lienzo);
    g.PintarCaracter(3, 2, "A");
    g.PintarCaracter(3, 2, "B");
    g.PintarCaracter(3, 2, "");
    g.PintarCaracter(3, 2, "C");
    g.PintarCaracter(101, 2, "X");
    g.PintarCaracter(3, -1, "X");
    const PuntoLienzo p{16, 12};
    const std::vector<Impresion> esperadas = {
        {p, "A", NegroEditor}, {p, "A", BlancoEditor}, {p, "B", NegroEditor}, {p, "B", BlancoEditor},
        {p, "", NegroEditor},  {p, "", BlancoEditor},  {p, "C", NegroEditor},
    };
    EXPECT_EQ(lienzo.impresiones, esperadas);
    EXPECT_EQ(g.Contenido(3, 2), "C");
    g.BorrarCelda(3, 2);
    EXPECT_EQ(g.Contenido(3, 2), " ");
    EXPECT_EQ(lienzo.impresiones.back(), (Impresion{p, " ", NegroEditor}));
}

TEST(Rejilla, CargarTextoCortaEnLaColumna100YLaFila75)
{
    Rejilla g;
    g.CargarTexto("ab\r\ncd");
    EXPECT_EQ(Trozo(g, 1, 3, 1, 2), (Filas{"ab ", "cd "}));
    std::string largo;
    for (int r = 1; r <= 80; ++r)
        largo += std::string(99, 'x') + "yz" + "\r\n";
    Rejilla h;
    h.CargarTexto(largo);
    EXPECT_EQ(h.Contenido(99, 75), "x");
    EXPECT_EQ(h.Contenido(100, 75), "y");
    EXPECT_EQ(h.Contenido(1, 0), " ");
    // La fila 76 y las columnas de más no existen: nada se escribe ahí.
    EXPECT_EQ(h.TextoVisible(), [&] {
        std::string t;
        for (int r = 1; r <= 75; ++r)
            t += std::string(99, 'x') + "y\r\n";
        return t;
    }());
}

TEST(Rejilla, CajasEntreLineas)
{
    const struct {
        const char* nombre;
        int xa, xb, ya, yb;
        bool relleno;
        Filas esperadas; // columnas 2..9, filas 2..7
    } casos[] = {
        {"caja", 16, 64, 24, 72, false,
         {"        ", " +----+ ", " |    | ", " |    | ", " +----+ ", "        "}},
        {"rellena", 64, 16, 72, 24, true,
         {"        ", " +----+ ", " |####| ", " |####| ", " +----+ ", "        "}},
        {"una columna", 16, 24, 24, 72, true, {"        ", " +      ", " |      ", " |      ", " +      ", "        "}},
        {"una fila", 16, 64, 24, 36, true, {"        ", " +----+ ", "        ", "        ", "        ", "        "}},
        {"una celda", 16, 24, 24, 36, true, {"        ", " +      ", "        ", "        ", "        ", "        "}},
        {"sin ancho", 16, 16, 24, 72, true, {"        ", "        ", "        ", "        ", "        ", "        "}},
    };
    for (const auto& k : casos) {
        Rejilla g;
        g.DibujarCaja(k.xa, k.xb, k.ya, k.yb, k.relleno, "#");
        EXPECT_EQ(Trozo(g, 2, 9, 2, 7), k.esperadas) << k.nombre;
    }
}

TEST(Rejilla, RellenoDentroDeUnaCajaYSusLimites)
{
    Rejilla g;
    g.DibujarCaja(16, 64, 24, 72, false, "");
    g.RellenarZona(5, 4, " ", "o");
    EXPECT_EQ(Trozo(g, 2, 9, 2, 7), (Filas{"        ", " +----+ ", " |oooo| ", " |oooo| ", " +----+ ", "        "}));

    // Fuera de la caja se llena todo lo demás, también la columna 0 y la fila 0.
    g.RellenarZona(50, 50, " ", ".");
    EXPECT_EQ(g.Contenido(0, 0), ".");
    EXPECT_EQ(g.Contenido(100, 75), ".");
    EXPECT_EQ(Trozo(g, 2, 9, 2, 7), (Filas{"........", ".+----+.", ".|oooo|.", ".|oooo|.", ".+----+.", "........"}));

    // Una celda suelta sin vecinos iguales no cambia: la de partida solo se
    // pinta a través de un vecino.
    Rejilla h;
    h.PintarCaracter(10, 10, "z");
    h.RellenarZona(10, 10, "z", "w");
    EXPECT_EQ(h.Contenido(10, 10), "z");
    h.PintarCaracter(11, 10, "z");
    h.RellenarZona(10, 10, "z", "w");
    EXPECT_EQ(Trozo(h, 10, 11, 10, 10), (Filas{"ww"}));

    // Con el carácter igual al objetivo no hace nada (ni se cuelga).
    Rejilla k;
    LienzoAnotado lienzo;
    k.PonerObservador(&lienzo);
    k.RellenarZona(5, 5, " ", " ");
    EXPECT_TRUE(lienzo.impresiones.empty());
}

TEST(Rejilla, MayusculasYMinusculasSoloDeLasLetrasSinAcento)
{
    Rejilla g;
    // "Hola, MUNDO Ñ É ñ" en Windows-1252.
    g.CargarTexto("Hola, MUNDO \xD1 \xC9 \xF1");
    g.MayusculasAMinusculas();
    EXPECT_EQ(Trozo(g, 1, 17, 1, 1), (Filas{"hola, mundo \xD1 \xC9 \xF1"}));
    g.MinusculasAMayusculas();
    EXPECT_EQ(Trozo(g, 1, 17, 1, 1), (Filas{"HOLA, MUNDO \xD1 \xC9 \xF1"}));
    g.ReemplazarCaracter("O", "");
    EXPECT_EQ(Trozo(g, 1, 5, 1, 1), (Filas{"H\xB7LA,"}));
}

TEST(Rejilla, EspejosDevuelvenElArteAlRepetirlos)
{
    Rejilla g;
    LienzoAnotado lienzo;
    g.PonerObservador(&lienzo);
    g.CargarTexto("ab/(\r\n\r\nz");
    g.PintarCaracter(7, 75, "q");
    const std::string antes = g.TextoVisible();

    g.EspejoIzquierdaDerecha();
    EXPECT_EQ(lienzo.limpiezas, 1);
    EXPECT_EQ(Trozo(g, 97, 100, 1, 1), (Filas{"(/ba"}));
    EXPECT_EQ(g.Contenido(100, 3), "z");
    EXPECT_EQ(g.Contenido(94, 75), "q");
    g.EspejoIzquierdaDerecha();
    EXPECT_EQ(g.TextoVisible(), antes);

    g.EspejoArribaAbajo();
    EXPECT_EQ(Trozo(g, 1, 4, 75, 75), (Filas{"ab/("}));
    EXPECT_EQ(g.Contenido(1, 73), "z");
    EXPECT_EQ(g.Contenido(7, 1), "q");
    g.EspejoArribaAbajo();
    EXPECT_EQ(g.TextoVisible(), antes);

    // Una celda vacía no aporta nada a su fila: el resto se corre una columna.
    g.PintarCaracter(2, 1, "");
    g.EspejoIzquierdaDerecha();
    EXPECT_EQ(Trozo(g, 97, 100, 1, 1), (Filas{"(/a "}));
}

TEST(Rejilla, ReflejoConCaracteresCambiaLosGemelosYDosVecesDevuelveLoMismo)
{
    struct Caso {
        const char* nombre;
        bool horizontal;
        ZonaCeldas zona;
        Filas esperadas; // columnas 1..6, filas 1..3
    } casos[] = {
        {"horizontal", true, {1, 1, 6, 3}, {"  ()/\\", " bq]> ", " cx}  "}},
        {"vertical", false, {1, 1, 6, 3}, {"  {xc ", " <[bq ", "\\/()  "}},
        {"una parte", true, {2, 2, 4, 2}, {"/\\()  ", " q]>d ", "  {xc "}},
        {"el medio de una zona impar", false, {1, 2, 6, 2}, {"/\\()  ", " <[bq ", "  {xc "}},
    };
    for (const auto& k : casos) {
        Rejilla g;
        g.CargarTexto("/\\()  \r\n <[pd \r\n  {xc ");
        g.PintarCaracter(4, 2, "p", {RGB(1, 2, 3), ColorPorDefecto});
        const std::string antes = g.TextoVisible();
        g.ReflejarConCaracteres(k.zona, k.horizontal);
        EXPECT_EQ(Trozo(g, 1, 6, 1, 3), k.esperadas) << k.nombre;
        g.ReflejarConCaracteres(k.zona, k.horizontal);
        EXPECT_EQ(g.TextoVisible(), antes) << k.nombre;
        EXPECT_EQ(g.CeldaEn(4, 2).colores.tinta, RGB(1, 2, 3)) << k.nombre;
    }
    // Los colores viajan con su celda.
    Rejilla g;
    g.PintarCaracter(1, 1, "<", {RGB(9, 9, 9), RGB(1, 1, 1)});
    g.ReflejarConCaracteres(g.ZonaVisible(), true);
    EXPECT_EQ(g.CeldaEn(100, 1), (CeldaRejilla{'>', false, {RGB(9, 9, 9), RGB(1, 1, 1)}}));
    EXPECT_EQ(g.CeldaEn(1, 1), CeldaRejilla{});
}

TEST(Rejilla, TablaDeReflejosSinRepetidosYConSusParejas)
{
    for (const auto& [parejas, reflejo] :
         {std::pair{ParejasHorizontales(), &ReflejoHorizontal}, std::pair{ParejasVerticales(), &ReflejoVertical}}) {
        std::set<unsigned char> vistos;
        for (const ParejaReflejo& p : parejas) {
            EXPECT_TRUE(vistos.insert(p.a).second && vistos.insert(p.b).second) << int(p.a) << " " << int(p.b);
            EXPECT_EQ(reflejo(p.a), p.b);
        }
        for (int c = 0; c < 256; ++c)
            EXPECT_EQ(reflejo(reflejo(static_cast<unsigned char>(c))), c);
    }
    EXPECT_EQ(ReflejoHorizontal('b'), 'd');
    EXPECT_EQ(ReflejoVertical('b'), 'p');
    EXPECT_EQ(ReflejoVertical('_'), 0xAF);
    EXPECT_EQ(ReflejoHorizontal('x'), 'x');
}

// El tamaño es del documento: lo que cabe se queda arriba a la izquierda,
// CargarTexto y el relleno llegan hasta el borde nuevo.
TEST(Rejilla, OtroTamanoGuardaLoDeArribaALaIzquierda)
{
    Rejilla g;
    g.CargarTexto("abc\r\ndef\r\nghi");
    g.CambiarTamano(2, 2);
    EXPECT_EQ(g.TextoVisible(), "ab\r\nde\r\n");
    EXPECT_FALSE(g.Dentro(3, 1));
    g.CambiarTamano(1000, 1000);
    EXPECT_EQ(Trozo(g, 1, 3, 1, 3), (Filas{"ab ", "de ", "   "}));
    g.CambiarTamano(0, 5000);
    EXPECT_EQ(g.UltimaColumna(), 1);
    EXPECT_EQ(g.UltimaFila(), 1000);

    Rejilla h;
    h.CambiarTamano(1000, 1000);
    h.CargarTexto(std::string(1200, 'x'));
    EXPECT_EQ(h.Contenido(1000, 1), "x");
    // La columna 999 es una más: no corta el relleno.
    h.RellenarZona(500, 500, " ", ".");
    EXPECT_EQ(h.Contenido(1000, 1000), ".");
    EXPECT_EQ(h.Contenido(999, 2), ".");
    EXPECT_EQ(h.Contenido(0, 0), ".");
}

// En un arte ANSI cada celda guarda su código de la página 437: se ve con el
// glifo de esa página, el texto guardado lo pasa a Windows-1252 ("?" si no
// lo tiene) y los reflejos buscan el gemelo del carácter, no del código.
TEST(Rejilla, LaPaginaDelDocumento)
{
    Rejilla g;
    g.PonerPagina(PaginaCodigos::Cp437);
    g.Reiniciar(5, 1);
    g.CargarTexto("\xDB\x82\xAE(\xAB");
    struct Caso {
        int c;
        char32_t visto;
    } casos[] = {{1, U'\u2588'}, {2, U'é'}, {3, U'«'}, {4, U'('}, {5, U'½'}};
    for (const auto& k : casos)
        EXPECT_EQ(g.CaracterVisto(g.CeldaEn(k.c, 1)), k.visto) << k.c;
    EXPECT_EQ(g.TextoVisible(), "?\xE9\xAB(\xBD\r\n");
    g.ReflejarConCaracteres(g.ZonaVisible(), true);
    // « ( pasan a ) »; ½ y el bloque no tienen gemelo y se quedan.
    EXPECT_EQ(g.TextoVisible(), "\xBD)\xBB\xE9?\r\n");
    EXPECT_EQ(g.Contenido(3, 1), "\xAF");
    // Los controles de un archivo ANSI no son caracteres de la página.
    EXPECT_EQ(CodigoDeCaracter(U'\u2192', PaginaCodigos::Cp437), -1);
    EXPECT_EQ(CodigoDeCaracter(U'\u263A', PaginaCodigos::Cp437), 1);
    EXPECT_EQ(CodigoDeCaracter(U'\u2192', PaginaCodigos::Win1252), -1);
}
