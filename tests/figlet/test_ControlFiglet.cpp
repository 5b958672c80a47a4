// Los archivos de control y la lectura del texto. Lo esperado es lo que hace
// figlet 2.2.5 con los mismos archivos.

#include "figlet/ControlFiglet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentipo {

namespace {

std::vector<std::int32_t> Codigos(const std::string& texto, const std::vector<std::string>& archivos, bool utf8 = true)
{
    ControlFiglet control;
    if (utf8)
        UsarUtf8(control);
    for (const auto& a : archivos) {
        std::string error;
        EXPECT_TRUE(LeerControlFiglet(a, control, error)) << error;
    }
    return LeerEntradaFiglet(texto, control);
}

using V = std::vector<std::int32_t>;

} // namespace

TEST(ControlFiglet, TraduccionesTramosYEtapas)
{
    struct Caso {
        const char* nombre;
        std::vector<std::string> archivos;
        const char* texto;
        V esperado;
    };
    const Caso casos[] = {
        {"tramo", {"flc2a\nt a-c A-C\n"}, "abcd", {'A', 'B', 'C', 'd'}},
        // El final del tramo de destino no cuenta: solo su principio.
        {"tramo de destino", {"t a-z A-C\n"}, "ay", {'A', 'Y'}},
        // En una etapa vale la primera que encaja: así se intercambian.
        {"intercambio", {"t A B\nt B A\n"}, "AB", {'B', 'A'}},
        // "f" empieza otra etapa, que ve lo que dejó la anterior.
        {"congelar", {"t a-z A-Z\nf\nt Q ~\n"}, "qQx", {'~', '~', 'X'}},
        {"dos archivos", {"t a b\n", "t b c\n"}, "a", {'c'}},
        {"números y escapes", {"t \\65 \\0x42\nt \\0103 \\ \n"}, "AC", {'B', ' '}},
        {"número número", {"0x41 0x5A\n97 -1\n"}, "Aa", {'Z', -1}},
        {"comentarios y órdenes que no se conocen", {"# t A B\n\n t A B\nx\n"}, "A", {'A'}},
        // Sin destino en su línea, lo toma de la siguiente (que se pierde).
        {"sin destino", {"t A\nt B C\n"}, "AB", {'t', 'B'}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Codigos(c.texto, c.archivos), c.esperado) << c.nombre;
}

TEST(ControlFiglet, ModosDeEntrada)
{
    struct Caso {
        const char* nombre;
        std::vector<std::string> archivos;
        bool utf8;
        std::string texto;
        V esperado;
    };
    const Caso casos[] = {
        // Sin modo, los bytes son sus códigos (ISO 2022 con ASCII y Latin-1).
        {"bytes", {}, false, "A\xc3\xa9", {'A', 0xC3, 0xA9}},
        {"utf8", {}, true, "A\xc3\xa9\xe2\x82\xac", {'A', 0xE9, 0x20AC}},
        // Los bytes de continuación se toman sin mirarlos; el final vale -1.
        {"utf8 mal formado", {}, true, "\x80\xc3(\xc3", {128, 0xE8, 0xFF}},
        {"el último modo manda", {"u\n", "h\n"}, true, "~{AB~~", {0x4142, 0x7E7E}},
        {"hz", {"h\n"}, true, "a~~b~xc~{AB", {'a', '~', 'b', 'c', 0x4142}},
        {"shift-jis", {"j\n"}, true, "\x81\x41\xc3", {0x8141, 0xC3}},
        {"iso 2022", {"g L 0\n"}, true,
            "A\x1b(JA\x0e"
            "A\x0f"
            "A\x8e"
            "A",
            {'A', 0x4A0041, 0xC1, 0x4A0041, 'A'}},
        {"g designa", {"g 1 94 J\n"}, true, "\xc1", {0x4A0041}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Codigos(c.texto, c.archivos, c.utf8), c.esperado) << c.nombre;
}

TEST(ControlFiglet, UnZipMaloEsUnError)
{
    ControlFiglet control;
    std::string error;
    EXPECT_FALSE(LeerControlFiglet(std::string("PK\3\4\0\0", 6), control, error));
    EXPECT_FALSE(error.empty());
}

} // namespace zentipo
