// El arte ANSI como lo lee la escena: glifos de la página 437, filas de 80
// columnas o del ancho de SAUCE, los 16 colores de la VGA, la negrita y el
// parpadeo con iCE; y que lo escrito, con su registro, se vuelve a leer igual.

#include "editor/AnsiEditor.hpp"

#include "SaucePrueba.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace zentipo;

namespace {

const auto& V = PaletaVga();

struct Esperada {
    int c, r; // desde 0
    char caracter;
    int tinta, fondo; // índices de la VGA
};

using pruebas::ConSauce;

std::string Repetir(const std::string& s, int veces)
{
    std::string r;
    for (int i = 0; i < veces; ++i)
        r += s;
    return r;
}

CeldaRejilla Vga(char caracter, int tinta, int fondo)
{
    return CeldaRejilla{caracter, false, {V[static_cast<std::size_t>(tinta)], V[static_cast<std::size_t>(fondo)]}};
}

void Comprobar(const ArteAnsi& a, const std::vector<Esperada>& celdas, const char* nombre)
{
    for (const auto& e : celdas)
        EXPECT_EQ(a.celdas.En(e.c, e.r), Vga(e.caracter, e.tinta, e.fondo))
            << nombre << " (" << e.c << "," << e.r << ")";
}

} // namespace

TEST(AnsiEditor, PaletaDeLaVga)
{
    EXPECT_EQ(V[3], RGB(0xAA, 0x55, 0x00)); // marrón, no amarillo
    EXPECT_EQ(V[7], RGB(0xAA, 0xAA, 0xAA));
    EXPECT_EQ(V[8], RGB(0x55, 0x55, 0x55));
    EXPECT_EQ(V[11], RGB(0xFF, 0xFF, 0x55));
    EXPECT_EQ(V[15], RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(PaletaDePagina(PaginaCodigos::Cp437), V);
    EXPECT_EQ(PaletaDePagina(PaginaCodigos::Win1252), Paleta16());
}

TEST(AnsiEditor, LeeComoLaEscena)
{
    const std::string ochenta(80, 'x');
    struct Caso {
        const char* nombre;
        std::string texto;
        int columnas, filas;
        std::vector<Esperada> celdas;
    } casos[] = {
        {"gris sobre negro y 80 columnas", "ab\r\nc", 80, 2, {{0, 0, 'a', 7, 0}, {2, 0, ' ', 7, 0}, {0, 1, 'c', 7, 0}}},
        {"los bytes son de la página 437", "\xDB\xDC\xDF\xB0\xB2", 80, 1,
         {{0, 0, '\xDB', 7, 0}, {1, 0, '\xDC', 7, 0}, {4, 0, '\xB2', 7, 0}}},
        {"los controles que no se usan son glifos", std::string("\x01\x03\x7F\x08\x00\x1C\x07Z", 8), 80, 1,
         {{0, 0, '\x01', 7, 0}, {1, 0, '\x03', 7, 0}, {2, 0, '\x7F', 7, 0}, {3, 0, '\x08', 7, 0},
          {4, 0, '\0', 7, 0}, {5, 0, '\x1C', 7, 0}, {6, 0, '\x07', 7, 0}, {7, 0, 'Z', 7, 0}}},
        {"la negrita aclara también la tinta de por omisión", "\x1B[1mA\x1B[31mR\x1B[0;33mY\x1B[1;30mN", 80, 1,
         {{0, 0, 'A', 15, 0}, {1, 0, 'R', 9, 0}, {2, 0, 'Y', 3, 0}, {3, 0, 'N', 8, 0}}},
        {"sin iCE el parpadeo no cambia el fondo", "\x1B[5;41mB\x1B[0;1;5;44mG", 80, 1,
         {{0, 0, 'B', 7, 1}, {1, 0, 'G', 15, 4}}},
        {"con iCE el parpadeo aclara el fondo", ConSauce("\x1B[5;41mB\x1B[0;1;5;44mG\x1B[0mn", 80, 1), 80, 1,
         {{0, 0, 'B', 7, 9}, {1, 0, 'G', 15, 12}, {2, 0, 'n', 7, 0}}},
        {"inverso", "\x1B[7mI\x1B[1;7mJ\x1B[0;7;31;42mK\x1B[27mL", 80, 1,
         {{0, 0, 'I', 0, 7}, {1, 0, 'J', 8, 7}, {2, 0, 'K', 2, 1}, {3, 0, 'L', 1, 2}}},
        {"los claros de aixterm", "\x1B[92;104mA\x1B[39;49mB", 80, 1, {{0, 0, 'A', 10, 12}, {1, 0, 'B', 7, 0}}},
        {"la fila pasa de 80 a la siguiente", ochenta + "yz", 80, 2, {{79, 0, 'x', 7, 0}, {0, 1, 'y', 7, 0}}},
        // La fila llena ya pasó a la siguiente: el CR LF de detrás abre otra.
        {"80 columnas y CR LF", ochenta + "\r\nB", 80, 3, {{0, 1, ' ', 7, 0}, {0, 2, 'B', 7, 0}}},
        {"el ancho de SAUCE", ConSauce(std::string(50, 'x'), 40), 40, 2, {{39, 0, 'x', 7, 0}, {9, 1, 'x', 7, 0}}},
        {"SAUCE de ancho 0 son 80", ConSauce(std::string(81, 'x'), 0), 80, 2, {{0, 1, 'x', 7, 0}}},
        {"el cursor no pasa del ancho", "x\x1B[200CC\x1B[3;4HI\x1B[AU\x1B[10DD\x1B[sS\x1B[5;5HF\x1B[uT", 80, 5,
         {{3, 2, 'I', 7, 0}, {4, 1, 'U', 7, 0}, {0, 1, 'D', 7, 0}, {1, 1, 'T', 7, 0}, {4, 4, 'F', 7, 0}}},
        {"el tabulador avanza 8", "\tA\tB\x1B[70C\tC", 80, 2, {{8, 0, 'A', 7, 0}, {17, 0, 'B', 7, 0}, {0, 1, 'C', 7, 0}}},
        {"ESC[2J borra y vuelve arriba", "abc\r\ndef\x1B[2JZ", 80, 1, {{0, 0, 'Z', 7, 0}, {1, 0, ' ', 7, 0}}},
        {"un ESC suelto no es nada", "A\x1BXB", 80, 1, {{0, 0, 'A', 7, 0}, {1, 0, 'X', 7, 0}, {2, 0, 'B', 7, 0}}},
        {"el SUB acaba el dibujo", "AB\x1A\x43\r\nD", 80, 1, {{1, 0, 'B', 7, 0}, {2, 0, ' ', 7, 0}}},
        {"LF solo también vuelve al principio", "a\nb", 80, 2, {{0, 1, 'b', 7, 0}}},
    };
    for (const auto& k : casos) {
        const ArteAnsi a = LeerAnsi(k.texto);
        EXPECT_FALSE(a.cortado) << k.nombre;
        ASSERT_EQ(a.celdas.columnas, k.columnas) << k.nombre;
        ASSERT_EQ(a.celdas.filas, k.filas) << k.nombre;
        Comprobar(a, k.celdas, k.nombre);
    }
}

// Lo que no es de la VGA: 256 colores y 24 bits, también con la secuencia t.
TEST(AnsiEditor, ColoresDeFueraDeLaPaleta)
{
    const ArteAnsi a = LeerAnsi("\x1B[38;5;196;48;5;244mA\x1B[38;2;1;2;3mB\x1B[0m\x1B[1;10;20;30tC\x1B[0;40;50;60tD"
                                "\x1B[7mE\x1B[0mF");
    ASSERT_EQ(a.celdas.filas, 1);
    const ColoresCelda esperados[] = {
        {RGB(255, 0, 0), RGB(128, 128, 128)}, {RGB(1, 2, 3), RGB(128, 128, 128)}, {RGB(10, 20, 30), V[0]},
        {RGB(10, 20, 30), RGB(40, 50, 60)},   {RGB(40, 50, 60), RGB(10, 20, 30)}, {V[7], V[0]},
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.celdas.En(i, 0).colores, esperados[i]) << i;
}

// El registro no se dibuja, tampoco sus comentarios, aunque falte el SUB.
TEST(AnsiEditor, RegistroSauce)
{
    std::string sauce(128, ' ');
    sauce.replace(0, 7, "SAUCE00");
    sauce.replace(7, 6, "Titulo");
    sauce.replace(42, 5, "Autor");
    sauce.replace(62, 5, "Grupo");
    sauce.replace(82, 8, "20240102");
    sauce.replace(90, 4, std::string(4, '\0'));
    sauce[94] = 1;
    sauce[95] = 1;
    sauce.replace(96, 4, std::string("\x64\x00\x03\x00", 4)); // 100 × 3
    sauce.replace(100, 4, std::string(4, '\0'));
    sauce[104] = 2;
    sauce[105] = 0x13; // iCE y el espaciado de 9 puntos
    sauce.replace(106, 22, std::string("IBM VGA") + std::string(15, '\0'));
    const std::string comentarios = "COMNT" + std::string("uno") + std::string(61, ' ') + "dos" + std::string(61, ' ');
    for (const bool sub : {true, false}) {
        const ArteAnsi a = LeerAnsi(std::string("\x1B[5;42mx") + (sub ? "\x1A" : "") + comentarios + sauce);
        ASSERT_TRUE(a.sauce) << sub;
        EXPECT_EQ(a.sauce->titulo, "Titulo");
        EXPECT_EQ(a.sauce->autor, "Autor");
        EXPECT_EQ(a.sauce->grupo, "Grupo");
        EXPECT_EQ(a.sauce->fecha, "20240102");
        EXPECT_EQ(a.sauce->fuente, "IBM VGA");
        EXPECT_EQ(a.sauce->ancho, 100);
        EXPECT_EQ(a.sauce->alto, 3);
        EXPECT_TRUE(a.sauce->Ice());
        EXPECT_EQ(a.sauce->comentarios, (std::vector<std::string>{"uno", "dos"}));
        ASSERT_EQ(a.celdas.columnas, 100) << sub;
        ASSERT_EQ(a.celdas.filas, 1) << sub;
        EXPECT_EQ(a.celdas.En(0, 0), Vga('x', 7, 10));
        EXPECT_EQ(a.celdas.En(1, 0), CeldaSinEscribir()) << sub;
    }
    // Sin registro no hay nada que guardar de él.
    EXPECT_FALSE(LeerAnsi("abc").sauce);
}

// Lo que escriben las salidas del arte es UTF-8: sus caracteres pasan a la
// página 437, y lo que ella no tiene, a "?".
TEST(AnsiEditor, TextoUtf8DeTerminal)
{
    const ArteAnsi a = LeerAnsi("\x1B[31m\xE2\x96\x88\xE2\x96\x80\xC3\xA9\xE2\x82\xAC\xE2\x86\x90\x1B[0m\n\xE2\x98\xBA");
    ASSERT_EQ(a.celdas.filas, 2);
    EXPECT_EQ(a.celdas.En(0, 0), Vga('\xDB', 1, 0));
    EXPECT_EQ(a.celdas.En(1, 0).caracter, '\xDF');
    EXPECT_EQ(a.celdas.En(2, 0).caracter, '\x82'); // é
    EXPECT_EQ(a.celdas.En(3, 0).caracter, '?');    // €
    EXPECT_EQ(a.celdas.En(4, 0).caracter, '?');    // ← es el ESC en un archivo ANSI
    EXPECT_EQ(a.celdas.En(0, 1).caracter, '\x01'); // ☺
    // Un archivo de la página 437 no es UTF-8: sus bytes se quedan.
    EXPECT_EQ(LeerAnsi("\xDB\xDB").celdas.En(1, 0).caracter, '\xDB');
}

// 21 475 avances de 100 000 pasan de lo que cabe en un int. El cursor se
// queda en el ancho en vez de dar la vuelta a negativo, así que lo que viene
// detrás cae al principio de la fila siguiente; bajar tanto deja lo escrito
// fuera, y se dice.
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
        {"a la derecha", "X" + derecha + "A\r\nB", false, 80, 3,
         {{0, 0, 'X', 7, 0}, {0, 1, 'A', 7, 0}, {0, 2, 'B', 7, 0}}},
        {"hacia abajo y vuelta arriba", "X\n" + abajo + "A\x1B[2;3HZ", true, 80, 2,
         {{0, 0, 'X', 7, 0}, {2, 1, 'Z', 7, 0}}},
        // Con int, 40 + 42 949 × 100 000 + 67 240 es -16: 16 celdas antes del dibujo.
        {"la vuelta entera", std::string(40, 'X') + Repetir("\x1B[100000C", 42949) + "\x1B[67240CABCDEFGH\r\nY",
         false, 80, 3, {{39, 0, 'X', 7, 0}, {0, 1, 'A', 7, 0}, {7, 1, 'H', 7, 0}, {0, 2, 'Y', 7, 0}}},
        {"tabuladores en el tope", "X" + derecha + "\t\tA\rB", false, 80, 2, {{0, 0, 'X', 7, 0}, {0, 1, 'B', 7, 0}}},
        // 2 147 483 641: el tabulador iría a 2^31.
        {"tabulador a 2^31", "X" + Repetir("\x1B[100000C", 21474) + "\x1B[83640C\tA\rB", false, 80, 2,
         {{0, 0, 'X', 7, 0}, {0, 1, 'B', 7, 0}}},
        {"lo guardado en el tope y de vuelta atrás", "X" + derecha + "\x1B[s\r\nB\x1B[uA\x1B[100000D\x1B[100000DC",
         false, 80, 2, {{0, 0, 'X', 7, 0}, {0, 1, 'C', 7, 0}}},
        {"posición absoluta enorme y más avances", "\x1B[100000;100000H" + derecha + abajo + "A\x1B[HZ", true, 80, 1,
         {{0, 0, 'Z', 7, 0}}},
        // El ancho de SAUCE (65 535 como mucho) parte la fila: el cursor en el
        // tope pasa a la siguiente.
        {"ancho de SAUCE enorme", ConSauce("X" + derecha + "A", 65535), false, 1000, 2,
         {{0, 0, 'X', 7, 0}, {0, 1, 'A', 7, 0}}},
        {"más de 1000 columnas", ConSauce("X\x1B[1500CA", 2000), true, 1000, 1, {{0, 0, 'X', 7, 0}}},
    };
    for (const auto& k : casos) {
        const ArteAnsi a = LeerAnsi(k.texto);
        EXPECT_EQ(a.cortado, k.cortado) << k.nombre;
        ASSERT_EQ(a.celdas.columnas, k.columnas) << k.nombre;
        ASSERT_EQ(a.celdas.filas, k.filas) << k.nombre;
        ASSERT_EQ(a.celdas.celdas.size(), static_cast<std::size_t>(k.columnas * k.filas)) << k.nombre;
        Comprobar(a, k.celdas, k.nombre);
    }
    // Lo que pasa de 1000 filas queda fuera y se dice.
    const ArteAnsi largo = LeerAnsi(Repetir("x\r\n", 1001));
    EXPECT_TRUE(largo.cortado);
    EXPECT_EQ(largo.celdas.filas, 1000);
}

// Un arte de la página 437 se guarda con sus bytes, sus colores y su
// registro, y se lee igual: celdas, ancho, alto, y el registro con la bandera
// iCE si algún fondo es claro.
TEST(AnsiEditor, LoEscritoSeLeeIgual)
{
    Rejilla g;
    g.PonerPagina(PaginaCodigos::Cp437);
    g.Reiniciar(12, 4);
    const ArteAnsi leido = LeerAnsi(ConSauce(std::string(48, ' '), 12));
    g.Pegar(leido.celdas, 1, 1);
    g.PintarCaracter(1, 1, "\xDB", {V[4], V[0]});
    g.PintarCaracter(2, 1, "\x01", {V[15], V[12]}); // tinta y fondo claros
    g.PintarCaracter(3, 1, std::string(1, '\0'), {V[3], V[6]});
    g.PintarCaracter(4, 1, "\xB1", {RGB(1, 2, 3), RGB(200, 100, 50)});
    g.PintarCaracter(5, 1, "d"); // sin color propio: como se ve
    for (int c = 1; c <= 12; ++c)
        g.PintarCaracter(c, 2, "\xDF", {V[static_cast<std::size_t>(c)], V[static_cast<std::size_t>(c % 8)]});
    // La fila 3 en blanco y la 4 con algo al final.
    g.PintarCaracter(12, 4, "\x7F", {V[9], V[0]});
    DatosSauce datos;
    datos.titulo = "Prueba";
    datos.autor = "Yo";
    datos.fecha = "20250101";
    datos.comentarios = {"un comentario"};
    const std::string ansi = EscribirAnsi(g, datos);
    // Los 16 colores con los códigos de la escena; lo demás, con la secuencia t.
    EXPECT_NE(ansi.find("\x1B[0;1;5;37;44m\x01"), std::string::npos);
    EXPECT_NE(ansi.find("\x1B[1;1;2;3t\x1B[0;200;100;50t\xB1"), std::string::npos);
    ASSERT_GE(ansi.size(), 128u);
    const std::string sauce = ansi.substr(ansi.size() - 128);
    EXPECT_EQ(sauce.substr(0, 7), "SAUCE00");
    EXPECT_EQ(sauce.substr(96, 4), std::string("\x0C\x00\x04\x00", 4));
    EXPECT_EQ(sauce[105] & 1, 1);
    EXPECT_EQ(sauce.substr(106, 8), std::string("IBM VGA\0", 8));

    const ArteAnsi a = LeerAnsi(ansi);
    ASSERT_TRUE(a.sauce);
    EXPECT_EQ(a.sauce->titulo, "Prueba");
    EXPECT_EQ(a.sauce->autor, "Yo");
    EXPECT_EQ(a.sauce->fecha, "20250101");
    EXPECT_EQ(a.sauce->comentarios, datos.comentarios);
    EXPECT_TRUE(a.sauce->Ice());
    ASSERT_EQ(a.celdas.columnas, 12);
    ASSERT_EQ(a.celdas.filas, 4);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 12; ++c) {
            CeldaRejilla k = g.CeldaEn(c, r);
            if (k.colores.tinta == ColorPorDefecto)
                k.colores = {NegroEditor, BlancoEditor};
            EXPECT_EQ(a.celdas.En(c - 1, r - 1), k) << c << "," << r;
        }
    // Lo guardado se guarda igual otra vez.
    Rejilla otra;
    otra.PonerPagina(PaginaCodigos::Cp437);
    otra.Reiniciar(12, 4);
    otra.Pegar(a.celdas, 1, 1);
    EXPECT_EQ(EscribirAnsi(otra, *a.sauce), ansi);
}

// Un documento de texto se guarda con sus caracteres en la página 437: "é"
// cambia de código, lo que no está se escribe "?", y el fondo blanco de una
// celda sin color propio pide iCE. Sin fondos claros no hay iCE.
TEST(AnsiEditor, UnTextoSeGuardaEnLaPagina437)
{
    Rejilla g;
    g.Reiniciar(4, 1);
    g.CargarTexto("\xE9\x80\xB0z");
    g.PintarCaracter(4, 1, "z", {Paleta16()[1], V[0]});
    const std::string ansi = EscribirAnsi(g);
    EXPECT_EQ(ansi.substr(0, ansi.find('\x1A')),
              "\x1B[0;5;30;47m\x82?\xF8\x1B[0;37;40m\x1B[1;205;0;0tz\x1B[0m");
    const ArteAnsi a = LeerAnsi(ansi);
    ASSERT_TRUE(a.sauce);
    EXPECT_TRUE(a.sauce->Ice());
    Rejilla vista;
    vista.PonerPagina(PaginaCodigos::Cp437);
    EXPECT_EQ(vista.CaracterVisto(a.celdas.En(0, 0)), U'é');
    EXPECT_EQ(vista.CaracterVisto(a.celdas.En(2, 0)), U'°');
    EXPECT_EQ(a.celdas.En(0, 0).colores, (ColoresCelda{V[0], V[15]}));

    Rejilla oscuro;
    oscuro.PonerPagina(PaginaCodigos::Cp437);
    oscuro.Reiniciar(1, 1);
    oscuro.PintarCaracter(1, 1, "\xDB", {V[14], V[1]});
    EXPECT_FALSE(LeerAnsi(EscribirAnsi(oscuro)).sauce->Ice());
}
