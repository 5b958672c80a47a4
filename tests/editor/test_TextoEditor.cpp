// Abrir y guardar como texto: el tamaño justo, la vuelta completa de lo
// guardado y el texto del portapapeles.

#include "LienzoAnotado.hpp"

#include "editor/TextoEditor.hpp"

#include <gtest/gtest.h>

using namespace zentipo;
using namespace zentipo::prueba;

TEST(TextoEditor, ElTamanoEsElDelTexto)
{
    struct Caso {
        const char* texto;
        MedidaTexto medida;
    } casos[] = {
        {"", {0, 0}},
        {"abc", {3, 1}},
        {"abc\r\n", {3, 1}},
        {"a\r\n\r\nbcd\r\n", {3, 3}},
        {"a\r\n\r\n", {1, 2}},
        {"ab\rcd\ref", {2, 3}}, // el CR solo también pasa de fila
    };
    for (const auto& k : casos)
        EXPECT_EQ(MedirTexto(k.texto), k.medida) << k.texto;

    Rejilla g;
    EXPECT_FALSE(AbrirTexto(g, "ab\r\ncde\r\n"));
    EXPECT_EQ(g.UltimaColumna(), 3);
    EXPECT_EQ(g.UltimaFila(), 2);
    EXPECT_EQ(Trozo(g, 1, 3, 1, 2), (std::vector<std::string>{"ab ", "cde"}));
    EXPECT_FALSE(AbrirTexto(g, ""));
    EXPECT_EQ(g.UltimaColumna(), UltimaColumnaRejilla);
    EXPECT_TRUE(AbrirTexto(g, std::string(1001, 'x')));
    EXPECT_EQ(g.UltimaColumna(), 1000);
}

// Cada código del 32 al 255 y un tamaño que no es el de siempre vuelven igual.
TEST(TextoEditor, LoGuardadoSeAbreIgual)
{
    Rejilla g;
    g.CambiarTamano(40, 9);
    for (int codigo = 32; codigo <= 255; ++codigo)
        g.PintarCaracter(1 + (codigo - 32) % 40, 1 + (codigo - 32) / 40, std::string(1, static_cast<char>(codigo)));
    const std::string texto = TextoParaGuardar(g);
    Rejilla h;
    AbrirTexto(h, texto);
    EXPECT_EQ(h.UltimaColumna(), 40);
    EXPECT_EQ(h.UltimaFila(), 9);
    EXPECT_EQ(TextoParaGuardar(h), texto);
    EXPECT_EQ(h.Contenido(1 + (255 - 32) % 40, 1 + (255 - 32) / 40), "\xFF");
}

TEST(TextoEditor, BloquesComoTexto)
{
    Rejilla g;
    g.CargarTexto("ab\r\nc");
    const BloqueCeldas b = g.Copiar({1, 1, 3, 2});
    EXPECT_EQ(TextoDeBloque(b), "ab \nc  ");
    EXPECT_EQ(BloqueDeTexto(TextoDeBloque(b)), b);
    const BloqueCeldas d = BloqueDeTexto("x\r\nyz\n");
    EXPECT_EQ(d.columnas, 2);
    EXPECT_EQ(d.filas, 2);
    EXPECT_EQ(d.En(1, 0), CeldaRejilla{});
    EXPECT_EQ(d.En(1, 1).caracter, 'z');
    EXPECT_TRUE(BloqueDeTexto("").Vacio());
}

// El texto y los bloques de una página pasan a otra por sus caracteres.
TEST(TextoEditor, DeUnaPaginaAOtra)
{
    using P = PaginaCodigos;
    EXPECT_EQ(TextoEnPagina("a\xE9\x80\r\n\xB0", P::Win1252, P::Cp437), "a\x82?\r\n\xF8");
    EXPECT_EQ(TextoEnPagina("\xDB\x82", P::Cp437, P::Win1252), "?\xE9");
    EXPECT_EQ(TextoEnPagina("ok", P::Cp437, P::Cp437), "ok");
    BloqueCeldas b = BloqueDeTexto("\xE9\xF1");
    b.celdas[1].vacia = true;
    PasarBloqueAPagina(b, P::Win1252, P::Cp437);
    EXPECT_EQ(b.celdas[0].caracter, '\x82');
    EXPECT_TRUE(b.celdas[1].vacia);
}
