// La disposición estándar con fuentes hechas aquí, una regla por caso. Lo
// esperado es lo que escribe figlet 2.2.5 con las mismas fuentes.

#include "FuentesDePrueba.hpp"

#include "figlet/ControlFiglet.hpp"
#include "figlet/DisposicionFiglet.hpp"
#include "figlet/FuenteEstandar.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zentipo {

namespace {

using prueba::Cabecera;
using prueba::Fuente;

FuenteEstandar Leer(const std::string& datos)
{
    LecturaEstandar l = LeerFuenteEstandar(datos);
    EXPECT_TRUE(l.Bien) << l.Error;
    return std::move(l.Fuente);
}

std::string Disponer(const FuenteEstandar& f, const std::string& texto, const OpcionesDisposicion& o)
{
    ControlFiglet control;
    UsarUtf8(control);
    return DisponerFiglet(f, LeerEntradaFiglet(texto, control), o);
}

} // namespace

TEST(DisposicionFiglet, CadaReglaDeFusion)
{
    struct Caso {
        const char* nombre;
        int completa;
        const char* a;
        const char* b;
        ModoDisposicion modo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"igual", 128 | 1, "x|", "|y", ModoDisposicion::Fusionada, "x|y\n"},
        {"igual sin la regla", 128 | 2, "x|", "|y", ModoDisposicion::Fusionada, "x||y\n"},
        {"subrayado", 128 | 2, "x_", "/y", ModoDisposicion::Fusionada, "x/y\n"},
        {"jerarquía", 128 | 4, "x|", "/y", ModoDisposicion::Fusionada, "x/y\n"},
        {"jerarquía al revés", 128 | 4, "x}", "|y", ModoDisposicion::Fusionada, "x}y\n"},
        {"pareja", 128 | 8, "x[", "]y", ModoDisposicion::Fusionada, "x|y\n"},
        {"gran X /\\", 128 | 16, "x/", "\\y", ModoDisposicion::Fusionada, "x|y\n"},
        {"gran X \\/", 128 | 16, "x\\", "/y", ModoDisposicion::Fusionada, "xYy\n"},
        {"gran X ><", 128 | 16, "x>", "<y", ModoDisposicion::Fusionada, "xXy\n"},
        {"hard blank", 128 | 32, "x$", "$y", ModoDisposicion::Fusionada, "x y\n"},
        {"hard blank sin la regla", 128 | 1, "x$", "$y", ModoDisposicion::Fusionada, "x  y\n"},
        {"universal", 128, "xA", "By", ModoDisposicion::Fusionada, "xBy\n"},
        {"universal sobre hard blank", 128, "xA", "$y", ModoDisposicion::Fusionada, "xAy\n"},
        {"ajuste hasta el hard blank", 64, "x$ ", " y", ModoDisposicion::Fusionada, "x y\n"},
        {"letra de una columna", 128 | 1, "|", "|y", ModoDisposicion::Fusionada, "||y\n"},
        {"forzada", 64 | 1, "x|", "|y", ModoDisposicion::Forzada, "x|y\n"},
        {"solapada", 128 | 1, "x|", "/y", ModoDisposicion::Solapada, "x/y\n"},
        {"completa", 128 | 1, "x|", "|y", ModoDisposicion::Completa, "x||y\n"},
    };
    for (const Caso& c : casos) {
        const FuenteEstandar f = Leer(Fuente(Cabecera(c.completa), {{'a', {c.a}}, {'b', {c.b}}}));
        OpcionesDisposicion o;
        o.Modo = c.modo;
        EXPECT_EQ(Disponer(f, "ab", o), c.esperado) << c.nombre;
    }
}

TEST(DisposicionFiglet, AnchoAlineacionParrafoYDireccion)
{
    const auto datos = [](int direccion) {
        return Fuente(Cabecera(64, 1, direccion), {{'a', {"aa"}}, {'b', {"bbb"}}, {' ', {"$"}}});
    };
    const FuenteEstandar f = Leer(datos(0));
    struct Caso {
        const char* nombre;
        const char* texto;
        int ancho;
        AlineacionFiglet alineacion;
        bool parrafo;
        const char* esperado;
    };
    const Caso casos[] = {
        // Las palabras pasan a la línea siguiente y los blancos del corte no se ven.
        {"ancho 6", "ab ab ab", 6, AlineacionFiglet::SegunDireccion, false, "aabbb\naabbb\naabbb\n"},
        // Una palabra más larga que la línea se parte donde no cabe.
        {"palabra larga", "abababab", 6, AlineacionFiglet::SegunDireccion, false, "aabbb\naabbb\naabbb\naabbb\n"},
        {"centro", "ab", 12, AlineacionFiglet::Centro, false, "   aabbb\n"},
        {"derecha", "ab", 12, AlineacionFiglet::Derecha, false, "      aabbb\n"},
        // Un salto dentro del párrafo es un espacio; el final también.
        {"párrafo", "ab\nab\n\nab\n", 80, AlineacionFiglet::SegunDireccion, true, "aabbb aabbb\n\naabbb \n"},
        {"sin párrafo", "ab\nab\n\nab\n", 80, AlineacionFiglet::SegunDireccion, false, "aabbb\naabbb\n\naabbb\n"},
    };
    for (const Caso& c : casos) {
        OpcionesDisposicion o;
        o.Ancho = c.ancho;
        o.Alineacion = c.alineacion;
        o.Parrafo = c.parrafo;
        EXPECT_EQ(Disponer(f, c.texto, o), c.esperado) << c.nombre;
    }

    // De derecha a izquierda por la cabecera: la letra siguiente va delante y
    // se alinea a la derecha; pedir la otra dirección lo deshace.
    const FuenteEstandar r = Leer(datos(1));
    OpcionesDisposicion o;
    o.Ancho = 10;
    EXPECT_EQ(Disponer(r, "ab", o), "    bbbaa\n");
    o.Direccion = DireccionFiglet::IzquierdaADerecha;
    EXPECT_EQ(Disponer(r, "ab", o), "aabbb\n");
}

// De derecha a izquierda, como el figlet de su autor: una letra no se mete
// en la línea más de lo que esta mide, así que la primera de cada línea
// guarda sus blancos de la derecha y ninguna línea trae nada de la anterior
// (el de Debian repetía ahí trozos de ella). Cada línea cortada sale como
// sus letras solas.
TEST(DisposicionFiglet, DerechaAIzquierdaCadaLineaSola)
{
    // Letras que acaban en una columna en blanco, como las de las fuentes de JavE.
    const std::map<int, std::vector<std::string>> flor{{'a', {"a  ", "aa "}}, {'b', {"bb ", " b "}}, {' ', {"$ ", "$ "}}};
    struct Caso {
        const char* nombre;
        std::string fuente;
        const char* texto;
        int ancho;
        AlineacionFiglet alineacion;
        std::vector<const char*> trozos; // las líneas en que se corta
        const char* esperado;
    };
    const Caso casos[] = {
        {"tras un salto", Fuente(Cabecera(64, 2), {{'a', {"a ", "a "}}, {'b', {"bcde", "bcde"}}}, 2), "bbb\na\n", 80,
            AlineacionFiglet::Izquierda, {"bbb", "a"}, "bcdebcdebcde\nbcdebcdebcde\na \na \n"},
        {"la primera letra guarda sus blancos", Fuente(Cabecera(64, 2), flor, 2), "ab", 80,
            AlineacionFiglet::Izquierda, {"ab"}, "bba  \n baa \n"},
        {"ajustada y cortada", Fuente(Cabecera(64, 2), flor, 2), "ab ba ab", 8, AlineacionFiglet::SegunDireccion,
            {"ab", "ba", "ab"}, "  bba  \n   baa \n   abb \n   aab \n  bba  \n   baa \n"},
        {"fusionada y cortada", Fuente(Cabecera(128 | 1, 2), flor, 2), "aab bba ab ba", 12,
            AlineacionFiglet::Izquierda, {"aab bba", "ab ba"}, "abbb bbaa  \naabb  baaa \nabb bba  \naab  baa \n"},
    };
    for (const Caso& c : casos) {
        const FuenteEstandar f = Leer(c.fuente);
        OpcionesDisposicion o;
        o.Direccion = DireccionFiglet::DerechaAIzquierda;
        o.Ancho = c.ancho;
        o.Alineacion = c.alineacion;
        EXPECT_EQ(Disponer(f, c.texto, o), c.esperado) << c.nombre;
        std::string solas;
        for (const char* t : c.trozos)
            solas += Disponer(f, t, o);
        EXPECT_EQ(solas, c.esperado) << c.nombre << ": las líneas solas";
    }
}

TEST(DisposicionFiglet, GlifosEtiquetadosYElDeLosQueFaltan)
{
    const FuenteEstandar f = Leer(
        Fuente(Cabecera(64), {{'a', {"aa"}}}, 1, {{"0", {"?"}}, {"0x100", {"H"}}, {"0401", {"O"}}, {"-2", {"N"}}}));
    // U+0100 en hexadecimal, U+0101 en octal; U+0102 no está y sale el 0; la
    // "z" está, vacía, y no sale nada.
    EXPECT_EQ(Disponer(f, "a\u0100\u0101\u0102z", {}), "aaHO?\n");
    EXPECT_GE(f.Glifo(-2), 0);
}

TEST(DisposicionFiglet, FuenteDeToiletConCaracteresDeVariosBytes)
{
    const std::string datos = Fuente("tlf2a$ 2 2 10 -1 1 0 64", {{'a', {"▄▀", "█$"}}, {'b', {"é→", "ñ "}}}, 2);
    const FuenteEstandar f = Leer(datos);
    EXPECT_TRUE(f.Toilet);
    OpcionesDisposicion o;
    o.Ancho = 10;
    o.Alineacion = AlineacionFiglet::Centro;
    // El ancho cuenta caracteres, no bytes.
    EXPECT_EQ(Disponer(f, "ab", o), "   ▄▀é→\n   █ ñ \n");
}

// Un texto largo se dispone en varios hilos a trozos: lo mismo que de una vez,
// en las dos direcciones, también con líneas que acaban a medias (letras sin
// glifo antes de una que no cabe) y sin salto al final.
TEST(DisposicionFiglet, EnHilosDaLoMismo)
{
    const FuenteEstandar f = Leer(
        Fuente(Cabecera(128 | 15, 2), {{'a', {"a|", "_a"}}, {'b', {"|bbbbbbbb", "bbbbbbbb_"}}, {' ', {"$", "$"}}}, 2));
    std::string variado, aMedias;
    for (int i = 0; variado.size() < 200000; ++i) {
        variado += i % 7 == 0 ? "\u4e00\u4e00b" : i % 3 ? "aa a aaaa" : "ab ba";
        variado += i % 11 == 0 ? "\r\n" : "\n";
    }
    variado += "aaa";
    // Con 6 columnas estas líneas acaban a medias, con las dos letras sin
    // glifo en la línea, que se juntan hasta el tope de códigos de una línea
    // y entonces "a a" ya no cabe en una: los trozos siguen con el anterior.
    for (int i = 0; aMedias.size() < 100000; ++i)
        aMedias += i % 97 == 96 ? "a a\n" : "\u4e00\u4e00b\n";
    ControlFiglet control;
    UsarUtf8(control);
    for (const auto& [texto, ancho] : {std::pair{variado, 6}, std::pair{variado, 9}, std::pair{variado, 40},
             std::pair{variado, AnchoSinTope}, std::pair{aMedias, 6}})
    for (const DireccionFiglet direccion : {DireccionFiglet::IzquierdaADerecha, DireccionFiglet::DerechaAIzquierda}) {
        OpcionesDisposicion o;
        o.Ancho = ancho;
        o.Direccion = direccion;
        const std::string deUnaVez = DisponerFiglet(f, LeerEntradaFiglet(texto, control), o);
        std::string aTrozos;
        EntradaFiglet entrada(texto, control);
        DisponerFigletATrozos(f, entrada, o, 1 << 16, [&](std::string_view t) {
            aTrozos += t;
            return true;
        });
        // Sin imprimir los dos textos, de megas.
        EXPECT_TRUE(aTrozos == deUnaVez) << "ancho " << ancho << ", texto de " << texto.size() << " bytes"
                                         << (direccion == DireccionFiglet::DerechaAIzquierda ? ", de derecha a izquierda" : "");
    }
}

} // namespace zentipo
