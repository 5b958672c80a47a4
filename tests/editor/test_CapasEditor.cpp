// Las capas: lo que se ve de cada celda, fusionar y quitar, y que cada
// cambio de capas se deshace y se rehace con lo que tenían.

#include "LienzoAnotado.hpp"

#include "editor/CapasEditor.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace zentipo;
using namespace zentipo::prueba;
using Filas = std::vector<std::string>;

namespace {

const ColoresCelda Fondo{ColorPorDefecto, RGB(0, 0, 238)};

// Las filas 1..r2 de lo que se ve, entre las columnas 1 y c2.
Filas Vista(const VistaCeldas& v, int c2, int r2)
{
    Filas filas;
    for (int r = 1; r <= r2; ++r) {
        std::string f;
        for (int c = 1; c <= c2; ++c)
            f += v.CeldaEn(c, r).vacia ? '.' : v.CeldaEn(c, r).caracter;
        filas.push_back(f);
    }
    return filas;
}

// Todas las capas con su nombre, si se ven y sus celdas.
struct Foto {
    int activa;
    std::vector<std::string> nombres;
    std::vector<bool> visibles;
    std::vector<std::string> textos;
    std::vector<ColoresCelda> colores;
    bool operator==(const Foto&) const = default;
};

Foto Fotografiar(const CapasEditor& capas)
{
    Foto f{capas.Activa(), {}, {}, {}, {}};
    for (int i = 0; i < capas.Cuantas(); ++i) {
        f.nombres.push_back(capas.Nombre(i));
        f.visibles.push_back(capas.Visible(i));
        f.textos.push_back(capas.Capa(i).TextoVisible());
        for (int r = 0; r <= capas.UltimaFila(); ++r)
            for (int c = 0; c <= capas.UltimaColumna(); ++c)
                f.colores.push_back(capas.Capa(i).CeldaEn(c, r).colores);
    }
    return f;
}

struct Banco {
    CapasEditor capas;
    HistorialEditor historial;
    LienzoAnotado lienzo;
    Banco()
    {
        capas.PonerObservador(&lienzo);
        capas.PonerHistorial(&historial);
        capas.Capa(0).CargarTexto("abcd\r\nefgh");
        capas.NuevaCapa();
        capas.Capa(1).PintarCaracter(2, 1, "X");
        capas.Capa(1).PintarCaracter(3, 1, " ", Fondo);
        capas.Capa(1).PintarCaracter(4, 2, "");
        historial.Vaciar();
    }
};

} // namespace

TEST(CapasEditor, SeVeLaDeArribaSalvoDondeEsTransparente)
{
    Banco b;
    ASSERT_EQ(b.capas.Cuantas(), 2);
    EXPECT_EQ(b.capas.Nombre(1), "Capa 1");
    EXPECT_EQ(b.capas.Activa(), 1);
    // Un blanco con fondo tapa; uno sin fondo, o una celda vacía, deja ver.
    EXPECT_EQ(Vista(b.capas, 4, 2), (Filas{"aX d", "efgh"}));
    EXPECT_EQ(b.capas.CeldaEn(3, 1).colores, Fondo);
    b.capas.PonerVisible(1, false);
    EXPECT_EQ(Vista(b.capas, 4, 2), (Filas{"abcd", "efgh"}));
    EXPECT_FALSE(b.historial.PuedeDeshacer()); // ver o no ver no es un cambio
    b.capas.PonerVisible(0, false);
    EXPECT_EQ(Vista(b.capas, 4, 2), (Filas{"    ", "    "}));
    // Fusionar pinta lo que tapa sobre la de debajo y deja una.
    b.capas.PonerVisible(0, true);
    b.capas.PonerVisible(1, true);
    EXPECT_TRUE(b.capas.FusionarHaciaAbajo());
    EXPECT_EQ(b.capas.Cuantas(), 1);
    EXPECT_EQ(b.capas.Activa(), 0);
    EXPECT_EQ(Vista(b.capas.Capa(0), 4, 2), (Filas{"aX d", "efgh"}));
    EXPECT_FALSE(b.capas.FusionarHaciaAbajo());
    EXPECT_FALSE(b.capas.EliminarCapa());
    EXPECT_EQ(TextoDeVista(b.capas), b.capas.Capa(0).TextoVisible());
}

TEST(CapasEditor, CadaCambioDeCapasSeDeshaceYSeRehace)
{
    struct Caso {
        const char* nombre;
        int activa; // la capa elegida antes
        std::function<void(Banco&)> hacer;
    };
    const Caso casos[] = {
        {"capa nueva", 1, [](Banco& b) { b.capas.NuevaCapa(); }},
        {"capa nueva entre dos", 0, [](Banco& b) { b.capas.NuevaCapa(); }},
        {"pintar en la de abajo", 0,
         [](Banco& b) {
             PasoEditor paso(b.capas.ActivaRejilla(), "trazo");
             b.capas.ActivaRejilla().PintarCaracter(1, 1, "#");
         }},
        {"fusionar", 1, [](Banco& b) { b.capas.FusionarHaciaAbajo(); }},
        {"quitar la de arriba", 1, [](Banco& b) { b.capas.EliminarCapa(); }},
        {"quitar la de abajo", 0, [](Banco& b) { b.capas.EliminarCapa(); }},
        {"cambiar el tamaño de las dos", 1, [](Banco& b) { b.capas.CambiarTamano(3, 1); }},
    };
    for (const auto& k : casos) {
        Banco b;
        b.capas.ElegirActiva(k.activa);
        const Foto antes = Fotografiar(b.capas);
        k.hacer(b);
        const Foto despues = Fotografiar(b.capas);
        EXPECT_NE(despues, antes) << k.nombre;
        EXPECT_EQ(b.historial.Pasos(), 1u) << k.nombre;
        ASSERT_TRUE(b.historial.Deshacer(b.capas)) << k.nombre;
        EXPECT_EQ(Fotografiar(b.capas), antes) << k.nombre;
        ASSERT_TRUE(b.historial.Rehacer(b.capas)) << k.nombre;
        EXPECT_EQ(Fotografiar(b.capas), despues) << k.nombre;
    }
}

// Un trazo en una capa después de fusionar otra: cada celda se apunta en su
// capa aunque el paso anterior tocase las dos.
TEST(CapasEditor, LosPasosSeguidosEnCapasDistintasNoSePisan)
{
    Banco b;
    const Foto inicio = Fotografiar(b.capas);
    b.capas.FusionarHaciaAbajo();
    b.capas.NuevaCapa();
    for (int i = 0; i < 2; ++i) {
        PasoEditor paso(b.capas.ActivaRejilla(), "trazo");
        b.capas.ActivaRejilla().PintarCaracter(2, 1, i ? "Z" : "Y");
    }
    b.capas.ElegirActiva(0);
    {
        PasoEditor paso(b.capas.ActivaRejilla(), "trazo");
        b.capas.ActivaRejilla().PintarCaracter(2, 1, "W");
    }
    EXPECT_EQ(Vista(b.capas, 4, 1), (Filas{"aZ d"}));
    while (b.historial.Deshacer(b.capas)) {
    }
    EXPECT_EQ(Fotografiar(b.capas), inicio);
}
