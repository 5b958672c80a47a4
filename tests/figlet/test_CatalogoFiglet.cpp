#include "figlet/CatalogoFiglet.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

// Cada nodo como "clave>texto" y, si tiene, "@padre".
std::vector<std::string> Nodos(std::string_view contenido)
{
    std::vector<std::string> v;
    for (const auto& n : CargarCategorias(contenido))
        v.push_back(n.Clave + ">" + n.Texto + (n.Padre.empty() ? "" : "@" + n.Padre));
    return v;
}

using V = std::vector<std::string>;

} // namespace

TEST(CatalogoFiglet, Gramatica)
{
    struct Caso {
        const char* nombre;
        const char* contenido;
        V esperado;
    };
    const Caso casos[] = {
        {"típico", "# comentario\r\n[Cat]\r\n[Cat|Sub]\r\nstandard\r\nbig\r\n",
         V{"Cat>Cat", "Cat;Sub>Sub@Cat", "Cat;Sub;standard>standard@Cat;Sub", "Cat;Sub;big>big@Cat;Sub"}},
        {"lo de detrás del corchete no cuenta", "[Cat] basura\r\n[Cat|Sub] más\r\nf\r\n",
         V{"Cat>Cat", "Cat;Sub>Sub@Cat", "Cat;Sub;f>f@Cat;Sub"}},
        // Una categoría sin barra no cambia la subcategoría en curso.
        {"categoría sin barra", "[A]\r\n[A|x]\r\n[B]\r\nf\r\n", V{"A>A", "A;x>x@A", "B>B", "A;x;f>f@A;x"}},
        // Espacios al principio o al final forman parte del nombre.
        {"espacios", "[A]\r\n[A|x]\r\n # no es comentario\r\nf \r\n",
         V{"A>A", "A;x>x@A", "A;x; # no es comentario> # no es comentario@A;x", "A;x;f >f @A;x"}},
        {"líneas vacías y LF solo", "\r\n[A]\n\n[A|x]\nf\n", V{"A>A", "A;x>x@A", "A;x;f>f@A;x"}},
        // Lo mal formado se salta sin parar la lectura.
        {"fuente antes de subcategoría", "f\r\n[A]\r\n[A|x]\r\ng\r\n", V{"A>A", "A;x>x@A", "A;x;g>g@A;x"}},
        {"clave repetida", "[A]\r\n[A]\r\n[A|x]\r\nf\r\nf\r\n", V{"A>A", "A;x>x@A", "A;x;f>f@A;x"}},
        {"padre sin declarar", "[A]\r\n[B|x]\r\nf\r\n[A|y]\r\ng\r\n", V{"A>A", "A;y>y@A", "A;y;g>g@A;y"}},
        {"corchete sin cierre", "[A\r\n[B]\r\n[B|x\r\n[B|y]\r\nf\r\n", V{"B>B", "B;y>y@B", "B;y;f>f@B;y"}},
        {"vacío", "", V{}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Nodos(c.contenido), c.esperado) << c.nombre;
}

TEST(CatalogoFiglet, NodoDeFuente)
{
    EXPECT_TRUE(EsNodoFuente("a;b;c"));
    EXPECT_FALSE(EsNodoFuente("a;b"));
    EXPECT_FALSE(EsNodoFuente("a"));
}

} // namespace zentipo
