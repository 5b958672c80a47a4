/*
 * Checks the writers that turn a grid of coloured cells into ANSI, HTML, SVG and pixels, and the
 * choice of export format from a path. Many of the tests share one sample grid and one set of
 * drawing options and compare exact text or chosen pixels, so a change in either helper shifts
 * their expected values. The ANSI text is also parsed back into a grid and compared with the
 * sample once its colours are reduced to the same depth. The pixel tests supply their own glyph
 * masks, so their results don't depend on an installed font.
 */
#include "core/EscritoresLienzo.hpp"
#include "core/FormatosExportacion.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace zentipo {

namespace {

const Color Rojo_ = RGB(255, 0, 0), Verde_ = RGB(0, 255, 0), Azul_ = RGB(0, 0, 255), Oscuro = RGB(10, 20, 30);

// 3 × 2 con una fila vacía en medio: "<", "&" y un espacio; el 160, un
// tabulador (un control) del mismo color y una "A".
Lienzo Muestra()
{
    Lienzo l;
    l.EnColor = true;
    l.NuevaFila();
    l.Anadir({U'<', Rojo_});
    l.Anadir({U'&', Verde_});
    // The space has a colour that can't be seen: the ANSI writer still announces it, while HTML
    // and SVG leave the space in the green run before it.
    l.Anadir({U' ', Azul_});
    l.NuevaFila();
    l.NuevaFila();
    l.Anadir({0xA0, Oscuro});
    l.Anadir({U'\t', Oscuro});
    l.Anadir({U'A', Blanco});
    return l;
}

// Lee el texto ANSI de vuelta a una rejilla: cada secuencia SGR pone la
// tinta y el fondo; ESC[0m los quita.
Lienzo LeerAnsi(const std::string& s)
{
    Lienzo l;
    l.EnColor = true;
    l.NuevaFila();
    Color tinta = Negro, fondo = SinFondo;
    // Takes foreground codes only: 34 gives index 4 and 91 gives 91 - 90 + 8 = 9. Backgrounds must
    // have 10 subtracted first, so 101 becomes 91 and then 9.
    auto de16 = [](int n) { return ColorXterm(n >= 90 ? n - 90 + 8 : n - 30); };
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == 0x1B) {
            const auto fin = s.find('m', i);
            std::vector<int> p;
            std::string n;
            // i + 2 skips ESC and the bracket. The added semicolon closes the last number like the
            // others, so "38;5;196" gives 38, 5 and 196. An empty parameter would make stoi throw,
            // so the reset has to be written with its 0.
            for (char c : s.substr(i + 2, fin - i - 2) + ";") {
                if (c == ';') {
                    p.push_back(std::stoi(n));
                    n.clear();
                } else {
                    n += c;
                }
            }
            for (std::size_t k = 0; k < p.size(); ++k) {
                // The target is settled from the code itself, before its arguments are read: 48,
                // 40 to 47 and 100 upwards go to the background, the rest to the ink.
                Color* destino = p[k] == 48 || (p[k] >= 40 && p[k] <= 47) || p[k] >= 100 ? &fondo : &tinta;
                if (p[k] == 0) {
                    tinta = Negro;
                    fondo = SinFondo;
                } else if ((p[k] == 38 || p[k] == 48) && p[k + 1] == 2) {
                    *destino = RGB(p[k + 2], p[k + 3], p[k + 4]);
                    // Skips the arguments so that a colour component isn't taken for another code.
                    // The sequence 38;2;r;g;b has five numbers: four are skipped here and the loop
                    // adds the fifth, which lets a further code follow, as in 30;102.
                    k += 4;
                } else if (p[k] == 38 || p[k] == 48) {
                    *destino = ColorXterm(p[k + 2]);
                    k += 2;
                } else {
                    *destino = de16(p[k] >= 100 || (p[k] >= 40 && p[k] <= 47) ? p[k] - 10 : p[k]);
                }
            }
            i = fin + 1;
            continue;
        }
        if (b == '\n') {
            l.NuevaFila();
            ++i;
            continue;
        }
        // The lead byte tells the length, and the mask keeps its payload bits. For E2 90 89 the
        // length is 3 and the mask 0x0F: 0x2, then 0x2 << 6 | 0x10 = 0x90, then 0x90 << 6 | 0x09 =
        // 0x2409.
        const int largo = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = largo == 1 ? b : b & (0x7F >> largo);
        for (int k = 1; k < largo; ++k)
            c = c << 6 | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        l.Anadir({c, tinta, fondo});
        i += static_cast<std::size_t>(largo);
    }
    // El último LF abre una fila que no existe.
    Lienzo sin;
    sin.EnColor = true;
    for (int f = 0; f + 1 < l.Filas(); ++f) {
        sin.NuevaFila();
        for (const auto& c : l.Fila(f))
            sin.Anadir(c);
    }
    return sin;
}

OpcionesDibujoLienzo Opciones()
{
    OpcionesDibujoLienzo o;
    o.Familia = "Lucida Console";
    o.PixelesFuente = 8;
    // Cells of 5 × 8 with an ascent of 6 make the sample 15 × 24 pixels, with baselines at 6, 14
    // and 22. The SVG and pixel expectations are worked out from these numbers.
    o.AnchoCelda = 5;
    o.AltoCelda = 8;
    o.Ascenso = 6;
    o.ColorTexto = RGB(1, 2, 3);
    o.ColorFondo = RGB(250, 250, 240);
    return o;
}

// Lo que hay entre dos marcas, sin ellas.
std::string Entre(const std::string& s, const std::string& desde, const std::string& hasta)
{
    // A missing start mark comes back as readable text, so the failed comparison names it. A
    // missing end mark gives npos, and the result then runs to the end of the string.
    const auto a = s.find(desde);
    if (a == std::string::npos)
        return "(falta " + desde + ")";
    const auto b = s.find(hasta, a + desde.size());
    return s.substr(a + desde.size(), b - a - desde.size());
}

} // namespace

TEST(EscritorAnsi, PorProfundidad)
{
    using P = ProfundidadColor;
    Lienzo mono = Muestra();
    // The cells keep their colours; only the flag changes, and that alone must silence the
    // sequences even at 24 bits.
    mono.EnColor = false;
    struct Caso {
        const char* nombre;
        Lienzo lienzo;
        P profundidad;
        std::string esperado;
    };
    const std::string tab = "\xC2\xA0\xE2\x90\x89"; // el 160 y el símbolo del tabulador
    // Each coloured row ends in a reset before its LF, so the next one has to state its ink again;
    // the empty row is a bare LF. In the 256 palette the colour cube is 16 + 36r + 6g + b with
    // steps from 0 to 5: red is 16 + 180 = 196 and blue 16 + 5 = 21, while the dark colour falls
    // on the grey ramp, at 233.
    const Caso casos[] = {
        {"24 bits", Muestra(), P::Bits24,
         "\x1b[38;2;255;0;0m<\x1b[38;2;0;255;0m&\x1b[38;2;0;0;255m \x1b[0m\n\n\x1b[38;2;10;20;30m" + tab +
             "\x1b[38;2;255;255;255mA\x1b[0m\n"},
        {"256", Muestra(), P::Colores256,
         "\x1b[38;5;196m<\x1b[38;5;46m&\x1b[38;5;21m \x1b[0m\n\n\x1b[38;5;233m" + tab + "\x1b[38;5;231mA\x1b[0m\n"},
        {"16", Muestra(), P::Colores16, "\x1b[91m<\x1b[92m&\x1b[34m \x1b[0m\n\n\x1b[30m" + tab + "\x1b[97mA\x1b[0m\n"},
        {"sin color", Muestra(), P::No, "<& \n\n" + tab + "A\n"},
        {"rejilla monocroma", mono, P::Bits24, "<& \n\n" + tab + "A\n"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EscribirAnsi(c.lienzo, c.profundidad), c.esperado) << c.nombre;

    // Dos colores que van al mismo índice no piden secuencia; cada color se
    // escribe solo donde cambia, y quitar el fondo vuelve a empezar.
    Lienzo l;
    // Step by step: "a" sets black ink; "b" keeps index 0 and adds only the background, 101; "c"
    // changes only the ink and "d" only the background; "e" changes both in one sequence, 30;102.
    // "f" drops the background with a full reset, which also loses the ink, hence 0;30.
    l.EnColor = true;
    l.NuevaFila();
    l.Anadir({U'a', RGB(0, 0, 1)});
    l.Anadir({U'b', RGB(0, 0, 2), RGB(255, 0, 0)});
    l.Anadir({U'c', RGB(255, 255, 255), RGB(255, 0, 0)});
    l.Anadir({U'd', RGB(255, 255, 255), RGB(0, 0, 255)});
    l.Anadir({U'e', RGB(0, 0, 2), RGB(0, 255, 0)});
    l.Anadir({U'f', RGB(0, 0, 2)});
    EXPECT_EQ(EscribirAnsi(l, P::Colores16),
              "\x1b[30ma\x1b[101mb\x1b[97mc\x1b[44md\x1b[30;102me\x1b[0;30mf\x1b[0m\n");
}

TEST(EscritorAnsi, SeLeeDeVueltaComoLaRejilla)
{
    for (auto p : {ProfundidadColor::Bits24, ProfundidadColor::Colores256, ProfundidadColor::Colores16}) {
        Lienzo esperado = Muestra();
        // The writer puts the tab's symbol in its place, so the tab itself never comes back.
        esperado.Fila(2)[1].Caracter = 0x2409;
        ReducirColores(esperado, p);
        Lienzo l = Muestra();
        l.NuevaFila();
        l.Anadir({U'x', RGB(5, 5, 5), RGB(200, 100, 50)});
        esperado.NuevaFila();
        // This row is reduced cell by cell and the sample by ReducirColores, so both ways must
        // agree with what the writer emits. It also brings in a background, which the sample
        // lacks.
        esperado.Anadir({U'x', ColorEnProfundidad(RGB(5, 5, 5), p), ColorEnProfundidad(RGB(200, 100, 50), p)});
        EXPECT_EQ(LeerAnsi(EscribirAnsi(l, p)), esperado) << static_cast<int>(p);
    }
}

TEST(EscritorHtml, PaginaYTramos)
{
    const std::string s = EscribirHtml(Muestra(), Opciones());
    // rfind from position 0 can only match at the very start, so this asks for a prefix: the BOM
    // and then the doctype.
    EXPECT_EQ(s.rfind("\xEF\xBB\xBF<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(s.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(s.find("font-family:'Lucida Console', monospace;font-size:8px;line-height:8px"), std::string::npos);
    EXPECT_NE(s.find("body{margin:0;background:#fafaf0}"), std::string::npos);
    // El rojo, el primero de los más usados, es el del <pre>: va sin elemento.
    EXPECT_NE(s.find("color:#ff0000;background:#fafaf0}"), std::string::npos);
    EXPECT_EQ(Entre(s, "<pre>\n", "</pre>"),
              "&lt;<span style=\"color:#00ff00\">&amp; </span>\n\n<span style=\"color:#0a141e\">\xC2\xA0\xE2\x90\x89"
              "</span><span style=\"color:#ffffff\">A</span>\n");
    // Monocromo: el color del texto y ni un <span>.
    Lienzo mono = Muestra();
    mono.EnColor = false;
    const std::string m = EscribirHtml(mono, Opciones());
    EXPECT_EQ(Entre(m, "<pre>\n", "</pre>"), "&lt;&amp; \n\n\xC2\xA0\xE2\x90\x89" "A\n");
    EXPECT_NE(m.find("color:#010203;"), std::string::npos);
}

TEST(EscritorHtml, ClasesParaLosColoresQueSeRepiten)
{
    Lienzo l;
    l.EnColor = true;
    l.NuevaFila();
    // Four cells of each colour: red, the first among equals, goes to the pre element and needs no
    // span. Blue opens four runs and gets a class, whereas the sample's colours, with a single run
    // each, stay as inline styles.
    for (int i = 0; i < 8; ++i)
        l.Anadir({i % 2 ? U'b' : U'a', i % 2 ? Azul_ : Rojo_});
    const std::string s = EscribirHtml(l, Opciones());
    EXPECT_NE(s.find(".a{color:#0000ff}"), std::string::npos);
    EXPECT_EQ(Entre(s, "<pre>\n", "</pre>"),
              "a<span class=\"a\">b</span>a<span class=\"a\">b</span>a<span class=\"a\">b</span>a<span "
              "class=\"a\">b</span>\n");
}

TEST(EscritorSvg, UnTextoPorFila)
{
    const std::string s = EscribirSvg(Muestra(), Opciones());
    EXPECT_EQ(s.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "width=\"15\" height=\"24\" viewBox=\"0 0 15 24\">\n<rect width=\"15\" height=\"24\" "
                      "fill=\"#fafaf0\"/>\n",
                      0),
              0u);
    EXPECT_NE(s.find("<g font-family=\"'Lucida Console', monospace\" font-size=\"8px\" fill=\"#010203\">"),
              std::string::npos);
    // textLength is 3 cells × 5 pixels, which holds the row to the grid's width even if the viewer
    // uses another font. The empty row has no length to fix but keeps its element.
    EXPECT_EQ(Entre(s, "fill=\"#010203\">\n", "</g>"),
              "<text xml:space=\"preserve\" x=\"0\" y=\"6\" textLength=\"15\" lengthAdjust=\"spacing\"><tspan "
              "fill=\"#ff0000\">&lt;</tspan><tspan fill=\"#00ff00\">&amp; </tspan></text>\n"
              "<text xml:space=\"preserve\" x=\"0\" y=\"14\"></text>\n"
              "<text xml:space=\"preserve\" x=\"0\" y=\"22\" textLength=\"15\" lengthAdjust=\"spacing\"><tspan "
              "fill=\"#0a141e\">"
              "\xC2\xA0\xE2\x90\x89</tspan><tspan fill=\"#ffffff\">A</tspan></text>\n");
    // Una familia con comillas no rompe el atributo, y la sustituta va detrás.
    auto o = Opciones();
    // The double quotes and the ampersand each become a space, so four spaces follow "fuente". The
    // single quotes get a backslash instead, because the family name is itself wrapped in single
    // quotes.
    o.Familia = "Mi \"fuente\" & 'otra'";
    o.FamiliaUsada = "DejaVu Sans Mono";
    EXPECT_NE(EscribirSvg(Muestra(), o).find("font-family=\"'Mi  fuente    \\'otra\\'', 'DejaVu Sans Mono', monospace\""),
              std::string::npos);
}

namespace {

// Lo que XML 1.0 no deja escribir, byte a byte en UTF-8: un C0 que no es
// TAB, LF ni CR, U+FFFE o U+FFFF (EF BF BE/BF), un sustituto (ED A0 a ED BF).
bool CaracteresQueXmlNoAdmite(const std::string& s)
{
    // Comparing bytes without decoding is enough: in valid UTF-8, EF and ED appear only as lead
    // bytes, so they can't match in the middle of another character. U+FFFD is EF BF BD, just
    // below the limit, and must pass because the writers use it as a replacement.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            return true;
        if (i + 2 < s.size() && s.compare(i, 2, "\xEF\xBF") == 0 && static_cast<unsigned char>(s[i + 2]) >= 0xBE)
            return true;
        if (i + 1 < s.size() && b == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0)
            return true;
    }
    return false;
}

} // namespace

TEST(EscritorSvg, NiLaFamiliaNiLasCeldasLlevanLoQueXmlNoAdmite)
{
    // La familia llega del usuario (--fuente); las celdas, del arte o del editor.
    auto o = Opciones();
    o.Familia = "Mono\x01\x1B]0;t\x07\xEF\xBF\xBE";
    o.FamiliaUsada = "Otra\x1F";
    Lienzo l;
    l.NuevaFila();
    for (const char32_t c : {char32_t{0x01}, char32_t{0x1B}, char32_t{0x7F}, char32_t{0x9B}, char32_t{0xFFFE},
                             char32_t{0xFFFF}, char32_t{0xDC80}, U'a'})
        l.Anadir({c});
    for (const std::string& s : {EscribirSvg(l, o), EscribirHtml(l, o)}) {
        EXPECT_FALSE(CaracteresQueXmlNoAdmite(s)) << s;
        // In the family name the forbidden characters are removed, not replaced: the ESC and BEL
        // go, and the printable "]0;t" between them stays.
        EXPECT_NE(s.find("'Mono]0;t', 'Otra', monospace"), std::string::npos) << s;
    }
    // In the cells, one character takes the place of another, so the columns don't move. C0
    // controls become 0x2400 plus their code (0x1B gives U+241B), DEL has its own symbol, U+2421,
    // and the remaining four invalid ones become U+FFFD.
    EXPECT_NE(EscribirSvg(l, o).find("<tspan fill=\"#010203\">\u2401\u241B\u2421\uFFFD\uFFFD\uFFFD\uFFFDa</tspan>"),
              std::string::npos);
}

TEST(ComponerLienzo, CadaCeldaEnSuSitio)
{
    // Glifos de prueba: la "A" llena, el "<" media celda a la izquierda, lo demás vacío.
    struct Glifos final : GlifosLienzo {
        // A std::map doesn't move its elements when others are added, so a mask already handed out
        // by reference stays valid while further glyphs are requested.
        std::map<char32_t, std::vector<std::uint8_t>> m;
        const std::vector<std::uint8_t>& Mascara(char32_t c) override
        {
            auto& v = m[c];
            v.assign(5 * 8, 0);
            // The mask goes row by row, 5 bytes each, so i % 5 is the column: "<" covers columns 0
            // and 1 at half strength.
            for (int i = 0; i < 40; ++i)
                if (c == U'A' || (c == U'<' && i % 5 < 2))
                    v[static_cast<std::size_t>(i)] = c == U'A' ? 255 : 128;
            return v;
        }
    } glifos;
    const auto o = Opciones();
    Lienzo l = Muestra();
    // This cell holds the 160, whose mask is empty, so its background shows whole.
    l.Fila(2)[0].Fondo = RGB(0, 0, 100);
    const ImagenBGRA img = ComponerLienzo(l, o, glifos);
    ASSERT_EQ(img.Ancho(), 15);
    ASSERT_EQ(img.Alto(), 24);
    struct Punto {
        int x, y;
        Color color;
    };
    // A point belongs to column x / 5 and row y / 8: (12, 19) is in cell (2, 2). The half ink
    // mixes with coverage 128 and rounds to nearest: red is (255 × 128 + 250 × 127) / 255 = 252.5,
    // so 253; green is 250 × 127 / 255 = 124.5, so 125; blue is 240 × 127 / 255 = 119.5, so 120.
    const Punto puntos[] = {
        {12, 19, Blanco},                  // la "A", llena de su tinta
        {0, 3, RGB(253, 125, 120)},        // media tinta roja sobre el fondo
        {3, 3, o.ColorFondo},              // la otra mitad del "<"
        {7, 10, o.ColorFondo},             // la fila vacía
        {2, 20, RGB(0, 0, 100)},           // el fondo propio de la celda
        {12, 3, o.ColorFondo},             // el espacio
    };
    for (const auto& p : puntos)
        EXPECT_EQ(img.Pixel(p.x, p.y), p.color) << p.x << ',' << p.y;
    // Monocroma, en el color del texto.
    l.EnColor = false;
    EXPECT_EQ(ComponerLienzo(l, o, glifos).Pixel(12, 19), o.ColorTexto);
    EXPECT_EQ(ComprobarTamanoDibujo(Lienzo(), o), "el arte está vacío");
}

namespace {

// Una fila de 8 × 18 con ▀, un cuadrante, un sextante (con fondo propio), un
// braille de tres puntos y una "A".
Lienzo Geometricos()
{
    Lienzo l;
    l.EnColor = true;
    l.NuevaFila();
    // U+2849 is 0x2800 + 0x49, with bits 0, 3 and 6 set: dots 1, 4 and 7, the two at the top and
    // the one at the bottom left.
    for (const char32_t c : {char32_t{0x2580}, char32_t{0x2597}, char32_t{0x1FB01}, char32_t{0x2849}, char32_t{U'A'}})
        l.Anadir({c, Rojo_, c == 0x1FB01 ? Azul_ : SinFondo});
    return l;
}

OpcionesDibujoLienzo OpcionesGeometricos()
{
    auto o = Opciones();
    // 8 × 18 splits exactly into halves of 4 and 9 and thirds of 6, so the edges of the block
    // shapes fall on whole pixels.
    o.AnchoCelda = 8;
    o.AltoCelda = 18;
    return o;
}

} // namespace

TEST(ComponerLienzo, LosGeometricosSonSuGeometriaALaCelda)
{
    // Una fuente que lo llena todo: lo que no sea tinta salió de la geometría.
    struct Llena final : GlifosLienzo {
        std::vector<std::uint8_t> m = std::vector<std::uint8_t>(8 * 18, 255);
        const std::vector<std::uint8_t>& Mascara(char32_t) override { return m; }
    } glifos;
    const auto o = OpcionesGeometricos();
    const ImagenBGRA img = ComponerLienzo(Geometricos(), o, glifos);
    ASSERT_EQ(img.Ancho(), 40);
    ASSERT_EQ(img.Alto(), 18);
    const auto entre = [](int v, int desde, int hasta) { return v >= desde && v < hasta; };
    // One test per cell, in the order of the row and in coordinates local to the cell. The last
    // one accepts every pixel because the "A" still comes from the font's mask.
    const std::function<bool(int, int)> tinta[] = {
        [](int, int y) { return y < 9; },
        [](int x, int y) { return x >= 4 && y >= 9; },
        [](int x, int y) { return x >= 4 && y < 6; },
        [&](int x, int y) {
            return ((entre(x, 1, 3) || entre(x, 5, 7)) && entre(y, 1, 3)) || (entre(x, 1, 3) && entre(y, 15, 17));
        },
        [](int, int) { return true; },
    };
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 40; ++x) {
            // For instance, x = 20 is cell 2, column 4: red while y < 6, and below that the blue
            // which only the sextant has as its background.
            const int k = x / 8;
            const Color fondo = k == 2 ? Azul_ : o.ColorFondo;
            EXPECT_EQ(img.Pixel(x, y), tinta[k](x % 8, y) ? Rojo_ : fondo) << x << ',' << y;
        }
}

TEST(EscritorSvg, LosGeometricosSonCajas)
{
    // The hidden characters remain in the text, and the "A" stays visible because it is outside
    // the inner tspan.
    const std::string s = EscribirSvg(Geometricos(), OpcionesGeometricos());
    // En el texto, sin pintar; encima, las cajas.
    EXPECT_NE(s.find("<tspan fill=\"#ff0000\"><tspan fill-opacity=\"0\">\u2580\u2597</tspan></tspan><tspan "
                     "fill=\"#ff0000\"><tspan fill-opacity=\"0\">\U0001FB01</tspan></tspan><tspan "
                     "fill=\"#ff0000\"><tspan fill-opacity=\"0\">\u2849</tspan>A</tspan>"),
              std::string::npos)
        << s;
    // Coordinates are absolute: the quadrant starts at 8 + 4 = 12, the sextant at 16 + 4 = 20 and
    // the braille at 24 + 1 = 25. The first two shapes share a path, like their text run; the
    // sextant has its own.
    EXPECT_EQ(Entre(s, "</g>\n", "</svg>"), "<path fill=\"#ff0000\" d=\"M0 0H8V9H0zM12 9H16V18H12z\"/>\n"
                                            "<path fill=\"#ff0000\" d=\"M20 0H24V6H20z\"/>\n"
                                            "<path fill=\"#ff0000\" d=\"M25 1H27V3H25zM29 1H31V3H29zM25 15H27V17H25z\"/>\n");
}

TEST(FormatosExportacion, PorTerminacion)
{
    using F = FormatoExportacion;
    // No format and no extension are different answers: "foto.jpg" has an extension, but not a
    // known one.
    struct Caso {
        const char* ruta;
        std::optional<F> formato;
        bool sin;
    };
    // Case doesn't matter. A dot in a directory name doesn't count, and neither does one that
    // opens the file name, so ".png" has no extension.
    const Caso casos[] = {{"a.png", F::Png, false},  {"/x/A.SVG", F::Svg, false},  {"p.htm", F::Html, false},
                          {"p.html", F::Html, false}, {"t.ans", F::Ans, false},   {"t.Txt", F::Txt, false},
                          {"foto.jpg", {}, false},   {"sin", {}, true},          {"dir.d/sin", {}, true},
                          {".png", {}, true}};
    for (const auto& c : casos) {
        EXPECT_EQ(FormatoDeRuta(c.ruta), c.formato) << c.ruta;
        EXPECT_EQ(SinTerminacion(c.ruta), c.sin) << c.ruta;
    }
}

} // namespace zentipo
