#include "figlet/FuenteFiglet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
    // Tras los 102 glifos de orden fijo, cada etiqueta de 256 en adelante se
    // lee con su glifo y no se guarda; la del 255 sí.
    std::string s = "flf2a$ 1 1 6 -1 0\r\n";
    for (int i = 0; i < GlifosFijos; ++i)
        s += std::to_string(i) + "@@\r\n";
    for (int codigo = 255; codigo < 400; ++codigo)
        s += std::to_string(codigo) + "  UNO\r\n" + std::to_string(codigo) + "g@@\r\n";
    const auto f = Cargar(s);
    EXPECT_EQ(f.Glifos[32][0], "0");
    EXPECT_EQ(f.Glifos[126][0], "94");
    EXPECT_EQ(f.Glifos[255][0], "255g");
    EXPECT_EQ(f.Glifo, GlifosFijos + 145);
}

namespace {

// Fuente de 2 filas: los 102 glifos fijos, cada uno con su número de orden,
// y luego los etiquetados de "etiquetados" (etiqueta y dos filas cada uno).
std::string FuenteEtiquetada(std::initializer_list<std::pair<const char*, const char*>> etiquetados, const char* fin)
{
    std::string s = std::string("flf2a$ 2 1 6 -1 1") + fin + "con etiquetas" + fin;
    for (int i = 0; i < GlifosFijos; ++i)
        s += "f" + std::to_string(i) + "@" + fin + "F" + std::to_string(i) + "@@" + fin;
    for (const auto& [etiqueta, glifo] : etiquetados)
        s += std::string(etiqueta) + fin + glifo + "@" + fin + glifo + "#@@" + fin;
    return s;
}

} // namespace

TEST(FuenteFiglet, GlifosAlemanesYEtiquetados)
{
    const auto etiquetados = {
        std::pair{"241  LATIN SMALL LETTER N WITH TILDE", "ene"},
        {"0xE1  hexadecimal", "a-aguda"},
        {"0XbF", "abre-pregunta"},
        {"0374  octal, repite la u alemana", "u-nueva"},
        {"-5  negativo", "nada1"},
        {"300", "nada2"},
        {"9  un control", "nada3"},
        {"+65  repite la A", "A-nueva"},
        {"0x  es el cero", "nada4"},
        {"161\t(con tabulador)", "abre-admiracion"},
        {"99999999999999999999999999", "nada5"},
        {"sin número", "tras-el-fin"}, // acaba los glifos
        {"200", "tras-el-fin"},
    };
    struct Caso {
        int codigo;
        std::vector<std::string> filas;
    };
    const Caso casos[] = {
        {32, {"f0", "F0"}},
        {126, {"f94", "F94"}},
        {127, {"", ""}}, // el primer alemán ya no cae aquí
        {196, {"f95", "F95"}},
        {214, {"f96", "F96"}},
        {220, {"f97", "F97"}},
        {228, {"f98", "F98"}},
        {246, {"f99", "F99"}},
        {252, {"u-nueva", "u-nueva#"}}, // de dos, el último
        {223, {"f101", "F101"}},
        {241, {"ene", "ene#"}},
        {225, {"a-aguda", "a-aguda#"}},
        {191, {"abre-pregunta", "abre-pregunta#"}},
        {161, {"abre-admiracion", "abre-admiracion#"}},
        {65, {"A-nueva", "A-nueva#"}},
        {9, {"", ""}},
        {0, {"", ""}},
        {200, {"", ""}},
    };
    const auto crlf = Cargar(FuenteEtiquetada(etiquetados, "\r\n"));
    for (const auto& c : casos)
        EXPECT_EQ(crlf.Glifos[static_cast<std::size_t>(c.codigo)], c.filas) << c.codigo;
    // Ningún otro código recibe nada.
    for (int codigo = 0; codigo < 256; ++codigo) {
        const bool enCasos = std::ranges::any_of(casos, [&](const Caso& c) { return c.codigo == codigo; });
        if (!enCasos && !(codigo >= 32 && codigo <= 126)) {
            EXPECT_EQ(crlf.Glifos[static_cast<std::size_t>(codigo)], (std::vector<std::string>{"", ""})) << codigo;
        }
    }
    for (const char* fin : {"\n", "\r"})
        EXPECT_EQ(Cargar(FuenteEtiquetada(etiquetados, fin)).Glifos, crlf.Glifos) << fin;

    EXPECT_EQ(RenderizarFiglet(crlf, u"\u00F1A\u00C4"), "eneA-nuevaf95\r\nene#A-nueva#F95\r\n");
}

TEST(FuenteFiglet, EtiquetasCortadasORepetidasSinAcabar)
{
    // Un glifo repetido que el archivo corta a medias se queda con lo leído;
    // una etiqueta al final del todo no deja nada.
    for (const char* fin : {"\r\n", "\n"}) {
        const std::string base = FuenteEtiquetada({{"241", "ene"}}, fin);
        const auto cortada = Cargar(base + "241 otra vez" + fin + "mitad@" + fin);
        EXPECT_EQ(cortada.Glifos[241], (std::vector<std::string>{"mitad", ""})) << fin;
        const auto soloEtiqueta = Cargar(base + "242");
        EXPECT_EQ(soloEtiqueta.Glifos[241], (std::vector<std::string>{"ene", "ene#"})) << fin;
        EXPECT_EQ(soloEtiqueta.Glifos[242], (std::vector<std::string>{"", ""})) << fin;
    }
    // Una fuente que acaba antes de los alemanes los deja vacíos.
    const auto corta = Cargar("flf2a$ 1 1 6 -1 0\r\na@@\r\n");
    EXPECT_EQ(corta.Glifos[32][0], "a");
    EXPECT_TRUE(corta.Glifos[196][0].empty());
}

TEST(FuenteFiglet, LeerEtiqueta)
{
    struct Caso {
        const char* linea;
        std::optional<long long> codigo;
    };
    const Caso casos[] = {
        {"241  LATIN SMALL LETTER N WITH TILDE", 241},
        {"0x00F1", 241},
        {"0361", 241},
        {"-0x10 negativo", -16},
        {"  \t 7", 7},
        {"0", 0},
        {"0x", 0},
        {"08", 0},
        {"12abc", 12},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"x12", std::nullopt},
        {"-", std::nullopt},
        {"0x1" "000000000000000000000", 1LL << 40},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeerEtiquetaFiglet(c.linea), c.codigo) << c.linea;
}

TEST(FuenteFiglet, StandardDelSistema)
{
    // Con la standard.flf del paquete figlet: la ñ es el glifo de la etiqueta
    // 241 del archivo, sin sus marcas de fin, y la Ä el primero tras la "~".
    std::ifstream archivo(ZENTIPO_FUENTES_FIGLET "/standard.flf", std::ios::binary);
    if (!archivo)
        GTEST_SKIP() << "no está " ZENTIPO_FUENTES_FIGLET "/standard.flf";
    const std::string contenido{std::istreambuf_iterator<char>(archivo), {}};
    const auto f = Cargar(contenido);
    ASSERT_EQ(f.AltoNumerico(), 6);
    std::vector<std::string> lineas;
    std::istringstream flujo(contenido);
    for (std::string l; std::getline(flujo, l);)
        lineas.push_back(l);
    const auto glifoTras = [&](std::size_t primera) {
        std::vector<std::string> filas;
        for (std::size_t r = 0; r < 6; ++r) {
            const std::string& l = lineas.at(primera + r);
            filas.push_back(l.substr(0, l.find('@')));
        }
        return filas;
    };
    const auto etiqueta = std::ranges::find_if(lineas, [](const std::string& l) { return l.starts_with("241 "); });
    ASSERT_NE(etiqueta, lineas.end());
    const auto ene = glifoTras(static_cast<std::size_t>(etiqueta - lineas.begin()) + 1);
    EXPECT_EQ(f.Glifos[241], ene);
    const std::size_t primerGlifo = 1 + static_cast<std::size_t>(FuenteFiglet::Valor(f.LineasComentario));
    EXPECT_EQ(f.Glifos[126], glifoTras(primerGlifo + 94 * 6));
    EXPECT_EQ(f.Glifos[196], glifoTras(primerGlifo + 95 * 6));
    EXPECT_EQ(f.Glifos[223], glifoTras(primerGlifo + 101 * 6));

    std::string esperado;
    for (const auto& fila : ene)
        esperado += fila + "\r\n";
    for (auto& ch : esperado)
        if (ch == '$')
            ch = ' ';
    EXPECT_EQ(RenderizarFiglet(f, u"\u00F1"), esperado);
    // Ninguna línea de etiqueta acaba en el arte.
    EXPECT_EQ(RenderizarFiglet(f, u"\u00BFQu\u00E9 tal, ni\u00F1o?").find("LATIN"), std::string::npos);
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

namespace zentipo {

// A trozos da los mismos bytes con cualquier tope: por grupos de líneas,
// una línea enorme fila a fila, y un CR LF nunca partido.
TEST(FuenteFiglet, ATrozosDaLoMismo)
{
    std::ifstream archivo(ZENTIPO_FUENTES_FIGLET "/standard.flf", std::ios::binary);
    if (!archivo)
        GTEST_SKIP() << "no está " ZENTIPO_FUENTES_FIGLET "/standard.flf";
    const std::string contenido{std::istreambuf_iterator<char>(archivo), {}};
    const auto f = Cargar(contenido);
    std::u16string largo(3000, u'w');
    const std::u16string textos[] = {
        u"", u"a", u"Hola\r\n\r\nmundo\r\n", u"x\u0100y\r\nz", u"corta\r\n" + largo + u"\r\nfin", largo,
    };
    for (const auto& t : textos) {
        const std::string entero = RenderizarFiglet(f, t);
        for (std::size_t tope : {std::size_t{1}, std::size_t{7}, std::size_t{100}, std::size_t{5000}, std::size_t{1} << 30}) {
            std::string junto;
            std::size_t mayor = 0;
            RenderizarFigletATrozos(f, t, tope, [&](std::string_view trozo) {
                EXPECT_FALSE(!trozo.empty() && trozo.front() == '\n' && !junto.empty() && junto.back() == '\r');
                mayor = std::max(mayor, trozo.size());
                junto += trozo;
                return true;
            });
            EXPECT_EQ(junto, entero) << "tope " << tope << ", " << t.size() << " unidades";
            // Un trozo pasa del tope como mucho en una fila de un glifo y su CR LF.
            if (tope >= 100) {
                EXPECT_LE(mayor, tope + 64);
            }
        }
    }
}

} // namespace zentipo
