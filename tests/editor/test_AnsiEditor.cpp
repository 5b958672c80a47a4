// El arte ANSI: lo que el lector saca de cada secuencia y que lo escrito se
// vuelve a leer igual.

#include "editor/AnsiEditor.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace zentipo;

namespace {

const auto& P = Paleta16();
constexpr Color D = ColorPorDefecto;

struct Esperada {
    int c, r; // desde 0
    char caracter;
    Color tinta, fondo;
};

// El dibujo, el SUB y un registro SAUCE de un archivo ANSI de caracteres.
std::string ConSauce(const std::string& dibujo, int ancho)
{
    std::string sauce(128, '\0');
    sauce.replace(0, 7, "SAUCE00");
    sauce[94] = 1;
    sauce[95] = 1;
    sauce[96] = static_cast<char>(ancho & 0xFF);
    sauce[97] = static_cast<char>(ancho >> 8);
    return dibujo + '\x1A' + sauce;
}

std::string Repetir(const std::string& s, int veces)
{
    std::string r;
    for (int i = 0; i < veces; ++i)
        r += s;
    return r;
}

} // namespace

TEST(AnsiEditor, ColoresYMovimientosDelLector)
{
    struct Caso {
        const char* nombre;
        std::string texto;
        int columnas, filas;
        std::vector<Esperada> celdas;
    } casos[] = {
        {"texto sin secuencias", "ab\r\nc", 2, 2, {{0, 0, 'a', D, D}, {1, 0, 'b', D, D}, {0, 1, 'c', D, D}}},
        {"16 colores y vuelta a cero", "\x1B[31;44mR\x1B[0mn\x1B[97;100mB", 3, 1,
         {{0, 0, 'R', P[1], P[4]}, {1, 0, 'n', D, D}, {2, 0, 'B', P[15], P[8]}}},
        {"negrita aclara los ocho primeros", "\x1B[1;32mG\x1B[22mg\x1B[39mx", 3, 1,
         {{0, 0, 'G', P[10], D}, {1, 0, 'g', P[2], D}, {2, 0, 'x', D, D}}},
        {"256 y 24 bits", "\x1B[38;5;196;48;5;244mA\x1B[38;2;1;2;3mB\x1B[49mC", 3, 1,
         {{0, 0, 'A', RGB(255, 0, 0), RGB(128, 128, 128)},
          {1, 0, 'B', RGB(1, 2, 3), RGB(128, 128, 128)},
          {2, 0, 'C', RGB(1, 2, 3), D}}},
        {"el cursor avanza y se coloca", "a\x1B[3Cb\x1B[2;2Hc\x1B[Ad", 5, 2,
         {{0, 0, 'a', D, D}, {4, 0, 'b', D, D}, {1, 1, 'c', D, D}, {2, 0, 'd', D, D}}},
        {"las secuencias privadas y los borrados no dibujan", "\x1B[?25l\x1B[2Jz\x1B[K", 1, 1, {{0, 0, 'z', D, D}}},
        {"LF solo también pasa de fila; el tabulador salta a 8", "a\n\tb", 9, 2, {{0, 0, 'a', D, D}, {8, 1, 'b', D, D}}},
    };
    for (const auto& k : casos) {
        const ArteAnsi a = LeerAnsi(k.texto);
        EXPECT_FALSE(a.cortado) << k.nombre;
        ASSERT_EQ(a.celdas.columnas, k.columnas) << k.nombre;
        ASSERT_EQ(a.celdas.filas, k.filas) << k.nombre;
        for (const auto& e : k.celdas)
            EXPECT_EQ(a.celdas.En(e.c, e.r), (CeldaRejilla{e.caracter, false, {e.tinta, e.fondo}}))
                << k.nombre << " (" << e.c << "," << e.r << ")";
    }
}

// Tras el SUB empieza el registro SAUCE: no se dibuja, y su ancho parte las
// filas que no traen salto de línea.
TEST(AnsiEditor, SauceDaElAnchoYNoSeDibuja)
{
    const ArteAnsi a = LeerAnsi(ConSauce("abcdef", 4));
    ASSERT_EQ(a.celdas.columnas, 4);
    ASSERT_EQ(a.celdas.filas, 2);
    EXPECT_EQ(a.celdas.En(1, 1).caracter, 'f');
    // Lo que no cabe en 1000 columnas queda fuera y se dice.
    EXPECT_TRUE(LeerAnsi(std::string(1001, 'x')).cortado);
    EXPECT_EQ(LeerAnsi(std::string(1001, 'x')).celdas.columnas, 1000);
}

// 21 475 avances de 100 000 pasan de lo que cabe en un int. El cursor se
// queda en su tope en vez de dar la vuelta a negativo: lo que cae tan lejos
// no se escribe, se dice que quedó fuera, y lo de después sigue en su sitio.
TEST(AnsiEditor, LosAvancesEnormesNoDanLaVuelta)
{
    const std::string derecha = Repetir("\x1B[100000C", 21475);
    const std::string abajo = Repetir("\x1B[100000B", 21475);
    struct Caso {
        const char* nombre;
        std::string texto;
        bool cortado;
        int columnas, filas;
        std::vector<Esperada> celdas;
    } casos[] = {
        {"a la derecha", "X" + derecha + "A\r\nB", true, 1, 2, {{0, 0, 'X', D, D}, {0, 1, 'B', D, D}}},
        {"hacia abajo y vuelta arriba", "X\n" + abajo + "A\x1B[2;3HZ", true, 3, 2,
         {{0, 0, 'X', D, D}, {2, 1, 'Z', D, D}}},
        // Con int, 40 + 42 949 × 100 000 + 67 240 es -16: 16 celdas antes del dibujo.
        {"la vuelta entera", std::string(40, 'X') + Repetir("\x1B[100000C", 42949) + "\x1B[67240CABCDEFGHABCDEFGH\r\nY",
         true, 40, 2, {{39, 0, 'X', D, D}, {0, 1, 'Y', D, D}}},
        {"tabuladores en el tope", "X" + derecha + "\t\tA\rB", true, 1, 1, {{0, 0, 'B', D, D}}},
        // 2 147 483 641: el tabulador iría a 2^31.
        {"tabulador a 2^31", "X" + Repetir("\x1B[100000C", 21474) + "\x1B[83640C\tA\rB", true, 1, 1,
         {{0, 0, 'B', D, D}}},
        {"lo guardado en el tope y de vuelta atrás", "X" + derecha + "\x1B[s\r\nB\x1B[uA\x1B[100000D\x1B[100000DC",
         true, 1, 2, {{0, 0, 'X', D, D}, {0, 1, 'B', D, D}}},
        {"posición absoluta enorme y más avances", "\x1B[100000;100000H" + derecha + abajo + "A\x1B[HZ", true, 1, 1,
         {{0, 0, 'Z', D, D}}},
        // El ancho de SAUCE (65 535 como mucho) parte la fila: el cursor en el
        // tope pasa a la siguiente.
        {"ancho de SAUCE enorme", ConSauce("X" + derecha + "A", 65535), false, 1, 2,
         {{0, 0, 'X', D, D}, {0, 1, 'A', D, D}}},
    };
    for (const auto& k : casos) {
        const ArteAnsi a = LeerAnsi(k.texto);
        EXPECT_EQ(a.cortado, k.cortado) << k.nombre;
        ASSERT_EQ(a.celdas.columnas, k.columnas) << k.nombre;
        ASSERT_EQ(a.celdas.filas, k.filas) << k.nombre;
        ASSERT_EQ(a.celdas.celdas.size(), static_cast<std::size_t>(k.columnas * k.filas)) << k.nombre;
        for (const auto& e : k.celdas)
            EXPECT_EQ(a.celdas.En(e.c, e.r), (CeldaRejilla{e.caracter, false, {e.tinta, e.fondo}}))
                << k.nombre << " (" << e.c << "," << e.r << ")";
    }
}

TEST(AnsiEditor, LoEscritoSeLeeIgual)
{
    Rejilla g;
    g.CambiarTamano(6, 3);
    g.CargarTexto("Hola\r\n  \xF1/\r\nfin");
    g.PintarCaracter(1, 1, "H", {P[1], D});
    g.PintarCaracter(2, 1, "o", {RGB(10, 20, 30), P[12]});
    g.PintarCaracter(5, 2, " ", {D, P[3]});
    g.PintarCaracter(6, 3, "!", {P[9], D});
    const std::string ansi = EscribirAnsi(g);
    // Los 16 de la paleta con sus códigos de siempre; los demás, a 24 bits;
    // cada fila con color acaba a cero antes del CR LF.
    EXPECT_NE(ansi.find("\x1B[31;49mH"), std::string::npos) << ansi;
    EXPECT_NE(ansi.find("\x1B[38;2;10;20;30;104mo"), std::string::npos) << ansi;
    EXPECT_NE(ansi.find("!\x1B[0m\r\n"), std::string::npos) << ansi;
    const ArteAnsi a = LeerAnsi(ansi);
    ASSERT_EQ(a.celdas.columnas, 6);
    ASSERT_EQ(a.celdas.filas, 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(a.celdas.En(c - 1, r - 1), g.CeldaEn(c, r)) << c << "," << r;
}

TEST(AnsiEditor, Paleta256)
{
    EXPECT_EQ(Color256(1), P[1]);
    EXPECT_EQ(Color256(16), RGB(0, 0, 0));
    EXPECT_EQ(Color256(231), RGB(255, 255, 255));
    EXPECT_EQ(Color256(67), RGB(95, 135, 175));
    EXPECT_EQ(Color256(255), RGB(238, 238, 238));
}
