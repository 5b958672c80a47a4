#include "figlet/FuenteFiglet.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace zentipo {

namespace {

// Fuente de 2 filas con dos líneas de comentario y tres caracteres (32, 33, 34).
// Las marcas de fin son de cualquier carácter.
const char* const Lineas[] = {
    "flf2a$ 2 1 6 -1 2", "primera del comentario", "segunda", "$$@", "$$@@", "/\\#", "\\/##", "ab|", "cd||",
};

std::string Unir(const char* fin)
{
    std::string s;
    for (const char* l : Lineas)
        s.append(l).append(fin);
    return s;
}

FuenteFiglet Cargar(const std::string& contenido)
{
    FuenteFiglet f;
    CargarFuenteFiglet(f, contenido);
    return f;
}

std::u16string U(const char16_t* s) { return s; }

} // namespace

TEST(FuenteFiglet, LosTresFinalesDeLineaDanLoMismo)
{
    const auto crlf = Cargar(Unir("\r\n"));
    for (const char* fin : {"\n", "\r"}) {
        const auto otra = Cargar(Unir(fin));
        EXPECT_EQ(otra.Glifos, crlf.Glifos) << fin;
        EXPECT_EQ(otra.Comentario, crlf.Comentario) << fin;
    }
    EXPECT_EQ(crlf.Alto, "2");
    EXPECT_EQ(crlf.Comentario, "\r\nprimera del comentario\r\nsegunda");
    EXPECT_EQ(crlf.Glifos[32], (std::vector<std::string>{"$$", "$$"}));
    EXPECT_EQ(crlf.Glifos[33], (std::vector<std::string>{"/\\", "\\/"}));
    EXPECT_EQ(crlf.Glifos[34], (std::vector<std::string>{"ab", "cd"}));
    EXPECT_TRUE(crlf.Glifos[35].front().empty());
    EXPECT_EQ(crlf.Codigo, 35);
}

TEST(FuenteFiglet, Cabeceras)
{
    struct Caso {
        const char* cabecera;
        bool valida;
        const char* alto;
        const char* comentario;
    };
    const Caso casos[] = {
        {"flf2a$ 6 5 16 15 11", true, "6", "11"},
        {"flf2a$ 6 5 16 15 11 0 24463 229", true, "6", "11"},
        {"flf2a$ 6", false, "1", "2"},      // sin espacio tras el alto
        {"flf2a$ 6 5 16", false, "6", "2"}, // le faltan campos
        {"flf2", false, "1", "2"},
        {"flf2a$ 0 0 1 1 0", false, "1", "2"},   // altos que no son filas
        {"flf2a$ -3 0 1 1 0", false, "1", "2"},
        {"flf2a$ xx 0 1 1 0", false, "1", "2"},
        {"flf2a$ 501 0 1 1 0", false, "1", "2"},
        {"flf2a$ 500 0 1 1 0", true, "500", "0"},
    };
    for (const auto& c : casos) {
        FuenteFiglet f;
        EXPECT_EQ(LeerCabeceraFiglet(f, c.cabecera), c.valida) << c.cabecera;
        EXPECT_EQ(f.Alto, c.alto) << c.cabecera;
        EXPECT_EQ(f.LineasComentario, c.comentario) << c.cabecera;
    }
    FuenteFiglet f;
    EXPECT_EQ(CargarFuenteFiglet(f, "flf2a$ 6\r\nx@\r\n"), ResultadoCarga::ErrorCabecera);
}

TEST(FuenteFiglet, FilasMasCortasQueLoQueSeQuita)
{
    // CR LF: la fila queda vacía y se sigue. LF: la carga acaba ahí.
    const std::string cabecera = "flf2a$ 2 1 6 -1 0";
    const std::string glifos[] = {"a@", "@", "b@", "c@@"};
    std::string crlf = cabecera + "\r\n", lf = cabecera + "\n";
    for (const auto& g : glifos) {
        crlf += g + "\r\n";
        lf += g + "\n";
    }
    const auto f = Cargar(crlf);
    EXPECT_EQ(f.Glifos[32], (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(f.Glifos[33], (std::vector<std::string>{"b", "c"}));
    const auto u = Cargar(lf);
    EXPECT_EQ(u.Glifos[32], (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(u.Glifos[33][0].empty());
}

TEST(FuenteFiglet, LosCodigosAcabanEn255)
{
    std::string s = "flf2a$ 1 1 6 -1 0\r\n";
    for (int i = 0; i < 230; ++i)
        s += std::to_string(i) + "@@\r\n";
    const auto f = Cargar(s);
    EXPECT_EQ(f.Glifos[32][0], "0");
    EXPECT_EQ(f.Glifos[255][0], "223");
    EXPECT_EQ(f.Codigo, 256);
}

TEST(FuenteFiglet, BytesRarosNoRompenNada)
{
    const std::string raros[] = {
        "flf2a$ 3 1 6 -1 1\r\n\0\0\0\r\n\xFF\xFE@\r\n"s,
        std::string(3'000'000, 'x'),
        "flf2a$ 2 1 6 -1 99999999999999999999999\r\nab\r\n",
        "flf2a$ 2 1 6 -1 -5\r\nab@\r\ncd@@\r\n",
        "\n\n\r\r\n\0"s,
        "",
    };
    for (const auto& r : raros) {
        FuenteFiglet f;
        CargarFuenteFiglet(f, r);
        RenderizarFiglet(f, u"ab");
    }
    FuenteFiglet f;
    CargarFuenteFiglet(f, "flf2a$ 2 1 6 -1 -5\r\nab@\r\ncd@@\r\n");
    EXPECT_EQ(f.Glifos[32], (std::vector<std::string>{"ab", "cd"}));
}

TEST(FuenteFiglet, Renderizar)
{
    // Fuente de 2 filas: espacio "$$", "!" con una "$" de dibujo, "A" y el 196.
    FuenteFiglet f;
    CargarFuenteFiglet(f, Unir("\r\n"));
    f.Glifos['A'] = {"AA", "aa"};
    f.Glifos[196] = {"Ä", "ä"};
    struct Caso {
        std::u16string texto;
        std::string esperado;
    };
    const Caso casos[] = {
        {U(u"A A"), "AA  AA\r\naa  aa\r\n"},           // el espacio a su ancho
        {U(u"A\r\n"), "AA\r\naa\r\n\r\n\r\n"},         // la línea vacía final da su bloque
        {U(u""), "\r\n\r\n"},
        {U(u"!"), "/\\\r\n\\/\r\n"},
        {U(u"A\u20AC"), "AA\r\naa\r\n"},               // por encima de 255, nada
        {U(u"\tA"), "AA\r\naa\r\n"},                   // los controles están vacíos
        {U(u"\u00C4"), "Ä\r\nä\r\n"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RenderizarFiglet(f, c.texto), c.esperado);
    // Los "$" del dibujo también se pierden.
    f.Glifos['$'] = {"$x", "y$"};
    EXPECT_EQ(RenderizarFiglet(f, u"$"), " x\r\ny \r\n");
    // Sin fuente cargada, cada línea da una línea vacía.
    EXPECT_EQ(RenderizarFiglet(FuenteFiglet{}, u"ab\r\ncd"), "\r\n\r\n");
}

} // namespace zentipo
