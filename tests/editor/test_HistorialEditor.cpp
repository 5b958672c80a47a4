// Deshacer y rehacer: cada herramienta y cada orden es un paso que deja la
// rejilla como estaba y vuelve a dejarla como quedó; pasos que se unen o se
// olvidan, y el estado guardado.

#include "LienzoAnotado.hpp"

#include "editor/HistorialEditor.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace zentipo;
using namespace zentipo::prueba;

namespace {

const ColoresCelda Rojo{RGB(205, 0, 0), ColorPorDefecto};
const ColoresCelda SobreAzul{ColorPorDefecto, RGB(0, 0, 238)};

// Todo lo que se ve de una rejilla: su tamaño y cada celda con sus colores.
struct Foto {
    int columnas, filas;
    std::vector<CeldaRejilla> celdas;
    bool operator==(const Foto&) const = default;
};

Foto Fotografiar(const Rejilla& g)
{
    Foto f{g.UltimaColumna(), g.UltimaFila(), {}};
    for (int r = 0; r <= g.UltimaFila(); ++r)
        for (int c = 0; c <= g.UltimaColumna(); ++c)
            f.celdas.push_back(g.CeldaEn(c, r));
    return f;
}

struct Banco {
    Rejilla g;
    HistorialEditor historial;
    LienzoAnotado lienzo;
    HerramientasEditor h{g};
    Banco()
    {
        g.PonerObservador(&lienzo);
        g.PonerHistorial(&historial);
        h.PonerObservadorBanda(&lienzo);
        // Un punto de partida con texto, un hueco vacío y colores.
        g.CargarTexto("aB/(\r\n  <q\r\nxyZ");
        g.PintarCaracter(6, 2, "#", Rojo);
        g.PintarCaracter(7, 2, "", SobreAzul);
        h.CaracterActual = "*";
        h.Colores = Rojo;
    }
};

// Píxeles del centro de la celda (c, r).
double X(int c) { return 8.0 * (c - 1) + 4; }
double Y(int r) { return 12.0 * (r - 1) + 6; }

} // namespace

TEST(HistorialEditor, CadaHerramientaEsUnPasoQueSeDeshaceYSeRehace)
{
    struct Caso {
        const char* nombre;
        std::function<void(Banco&)> hacer;
    };
    const Caso casos[] = {
        {"trazo libre",
         [](Banco& b) {
             b.h.Herramienta = HerramientaLibre;
             b.h.Pulsar(true, X(1), Y(1));
             b.h.Mover(true, X(2), Y(1));
             b.h.Mover(true, X(1), Y(1)); // vuelve a pasar por la misma celda
             b.h.Mover(true, X(9), Y(9));
             b.h.Soltar(true, X(9), Y(9));
         }},
        {"goma",
         [](Banco& b) {
             b.h.Herramienta = HerramientaBorrar;
             b.h.Pulsar(true, X(3), Y(1));
             b.h.Mover(true, X(6), Y(2));
             b.h.Soltar(true, X(6), Y(2));
         }},
        {"caja",
         [](Banco& b) {
             b.h.Herramienta = HerramientaCaja;
             b.h.Pulsar(true, 0, 0);
             b.h.Mover(true, 40, 30);
             b.h.Soltar(true, 64, 48);
         }},
        {"caja rellena",
         [](Banco& b) {
             b.h.Herramienta = HerramientaCajaRellena;
             b.h.Pulsar(true, 8, 12);
             b.h.Mover(true, 80, 60);
             b.h.Soltar(true, 80, 60);
         }},
        {"relleno",
         [](Banco& b) {
             b.h.Herramienta = HerramientaRellenar;
             b.h.Soltar(true, X(50), Y(50));
         }},
        {"texto con intro y retroceso",
         [](Banco& b) {
             b.h.Herramienta = HerramientaTexto;
             b.h.Pulsar(true, X(2), Y(1));
             for (char ch : std::string("Hola"))
                 b.h.EscribirCaracter(ch);
             b.h.Intro();
             b.h.EscribirCaracter('m');
             b.h.Retroceso();
             b.h.Retroceso();
         }},
        {"mover la selección",
         [](Banco& b) {
             b.h.Herramienta = HerramientaSeleccion;
             b.h.Pulsar(true, X(1), Y(1));
             b.h.Mover(true, X(7), Y(2));
             b.h.Soltar(true, X(7), Y(2));
             b.h.Pulsar(true, X(2), Y(1));
             b.h.Mover(true, X(5), Y(3));
             b.h.Soltar(true, X(5), Y(3));
         }},
        {"pegar", [](Banco& b) { b.g.Pegar(b.g.Copiar({1, 1, 7, 3}), 96, 74); }},
        {"vaciar", [](Banco& b) { b.g.Vaciar({2, 1, 7, 2}); }},
        {"borrar pantalla", [](Banco& b) { b.g.BorrarPantalla(); }},
        {"espejo izquierda-derecha", [](Banco& b) { b.g.EspejoIzquierdaDerecha(); }},
        {"espejo arriba-abajo", [](Banco& b) { b.g.EspejoArribaAbajo(); }},
        {"reflejo con caracteres", [](Banco& b) { b.g.ReflejarConCaracteres({1, 1, 7, 3}, true); }},
        {"mayúsculas", [](Banco& b) { b.g.MinusculasAMayusculas(); }},
        {"minúsculas", [](Banco& b) { b.g.MayusculasAMinusculas(); }},
        {"reducir el lienzo", [](Banco& b) { b.g.CambiarTamano(3, 2); }},
        {"agrandar el lienzo", [](Banco& b) { b.g.CambiarTamano(250, 120); }},
    };
    for (const auto& k : casos) {
        Banco b;
        const Foto antes = Fotografiar(b.g);
        const auto pasos = b.historial.Pasos();
        // Las órdenes del menú van en su paso, como las abre la ventana.
        b.g.EmpezarPaso(k.nombre);
        k.hacer(b);
        b.g.TerminarPaso();
        const Foto despues = Fotografiar(b.g);
        EXPECT_NE(despues, antes) << k.nombre;
        EXPECT_EQ(b.historial.Pasos(), pasos + 1) << k.nombre;
        ASSERT_TRUE(b.historial.Deshacer(b.g)) << k.nombre;
        EXPECT_EQ(Fotografiar(b.g), antes) << k.nombre;
        ASSERT_TRUE(b.historial.Rehacer(b.g)) << k.nombre;
        EXPECT_EQ(Fotografiar(b.g), despues) << k.nombre;
    }
}

// Un paso guarda lo que cambió, no la rejilla: reducir y volver a agrandar
// se deshace hasta el contenido que quedó fuera.
TEST(HistorialEditor, TamanoYCeldasSeDeshacenEnOrden)
{
    Banco b;
    const Foto inicio = Fotografiar(b.g);
    b.g.CambiarTamano(2, 1);
    b.g.EmpezarPaso("trazo");
    b.g.PintarCaracter(2, 1, "Z");
    b.g.TerminarPaso();
    b.g.CambiarTamano(40, 30);
    EXPECT_EQ(b.g.Contenido(3, 1), " ");
    EXPECT_EQ(b.historial.Pasos(), 3u);
    while (b.historial.Deshacer(b.g)) {
    }
    EXPECT_EQ(Fotografiar(b.g), inicio);
    while (b.historial.Rehacer(b.g)) {
    }
    EXPECT_EQ(b.g.UltimaColumna(), 40);
    EXPECT_EQ(b.g.Contenido(2, 1), "Z");
    EXPECT_EQ(b.g.Contenido(6, 2), " ");
}

TEST(HistorialEditor, DoscientosPasosYMasSeDeshacenUnoAUno)
{
    Banco b;
    const Foto inicio = Fotografiar(b.g);
    b.h.Herramienta = HerramientaLibre;
    constexpr int N = 250;
    for (int i = 0; i < N; ++i) {
        b.h.Pulsar(true, X(1 + i % 100), Y(5 + i / 100));
        b.h.Soltar(true, X(1 + i % 100), Y(5 + i / 100));
    }
    ASSERT_EQ(b.historial.Pasos(), static_cast<std::size_t>(N));
    // Cambios, no rejillas: 200 pasos de una celda caben de sobra en 1 MB.
    EXPECT_LT(b.historial.Memoria(), std::size_t{1} << 20);
    for (int i = N - 1; i >= 0; --i) {
        ASSERT_TRUE(b.historial.Deshacer(b.g));
        EXPECT_EQ(b.g.Contenido(1 + i % 100, 5 + i / 100), " ") << i;
    }
    EXPECT_FALSE(b.historial.PuedeDeshacer());
    EXPECT_EQ(Fotografiar(b.g), inicio);
}

TEST(HistorialEditor, ElMasViejoSeOlvidaYElGuardadoSeRecuerda)
{
    Rejilla g;
    HistorialEditor h(3);
    g.PonerHistorial(&h);
    auto Pintar = [&](int c) {
        PasoEditor paso(g, "trazo");
        g.PintarCaracter(c, 1, "x");
    };
    EXPECT_FALSE(h.Modificado());
    Pintar(1);
    EXPECT_TRUE(h.Modificado());
    h.MarcarGuardado();
    Pintar(2);
    EXPECT_TRUE(h.Modificado());
    h.Deshacer(g);
    EXPECT_FALSE(h.Modificado()); // vuelve a lo guardado
    // Un paso nuevo tras deshacer tira lo deshecho: lo guardado ya no vuelve.
    Pintar(3);
    h.Deshacer(g);
    EXPECT_FALSE(h.Modificado());
    h.Deshacer(g);
    EXPECT_TRUE(h.Modificado());

    for (int c = 4; c <= 8; ++c)
        Pintar(c);
    EXPECT_EQ(h.Pasos(), 3u);
    int deshechos = 0;
    while (h.Deshacer(g))
        ++deshechos;
    EXPECT_EQ(deshechos, 3);
    EXPECT_EQ(g.Contenido(5, 1), "x"); // se olvidó: ya no se deshace
    EXPECT_EQ(g.Contenido(6, 1), " ");

    // Un paso sin cambios no se guarda; lo escrito seguido con el mismo
    // grupo es un solo paso.
    h.Vaciar();
    g.EmpezarPaso("nada");
    g.PintarCaracter(5, 1, "x");
    g.TerminarPaso();
    EXPECT_EQ(h.Pasos(), 0u);
    for (int c = 10; c <= 12; ++c) {
        g.EmpezarPaso("texto", 7);
        g.PintarCaracter(c, 1, "t");
        g.TerminarPaso();
    }
    EXPECT_EQ(h.Pasos(), 1u);
    EXPECT_STREQ(h.NombreDeshacer(), "texto");
}
