#include "core/TextoDeFuera.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

// Lo que una terminal puede tomar por una orden: un byte de control C0, DEL,
// o un control C1 escrito en UTF-8 (C2 80 a C2 9F).
bool TieneControles(std::string_view s, bool saltosPermitidos)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b < 0x20 && !(saltosPermitidos && b == '\n')) || b == 0x7F)
            return true;
        if (b == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

} // namespace

TEST(TextoDeFuera, EscaparControles)
{
    struct Caso {
        std::string entrada;
        std::string esperado;
    };
    const Caso casos[] = {
        {"foto.png", "foto.png"},
        {"año €.png", "año €.png"},                              // lo que no es control, igual
        {"C:\\ruta\\a.png", "C:\\ruta\\a.png"},                  // la barra inversa, igual
        {"x\x1B]0;PWNED\x07.jpg", "x\\e]0;PWNED\\x07.jpg"},      // el título de la terminal
        {"\x1B[31mrojo", "\\e[31mrojo"},                         // CSI
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {std::string("nul\0o", 5), "nul\\x00o"},
        {"del\x7F", "del\\x7f"},
        {"c1\xC2\x9B" "31m", "c1\\u{9b}31m"},                    // CSI de C1 en UTF-8
        {"\xC2\x80\xC2\x9F\xC2\xA0", "\\u{80}\\u{9f}\xC2\xA0"},  // el C1 entero; U+00A0 ya no
        {"lat\xE9.png", "lat\\xe9.png"},                         // Latin-1: no es UTF-8
        {"\xC0\xAF", "\\xc0\\xaf"},                              // forma larga, byte a byte
        {"\xE2\x82", "\\xe2\\x82"},                              // cortado al final
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},                     // un sustituto en UTF-8
        {"\xFF" "a\xC3\xB1", "\\xff" "añ"},                      // tras un byte malo, lo bueno sigue
    };
    for (const auto& c : casos) {
        const std::string s = EscaparControles(c.entrada);
        EXPECT_EQ(s, c.esperado) << c.entrada;
        EXPECT_FALSE(TieneControles(s, false)) << c.entrada;
        // Escapar otra vez no cambia nada: el filtro del final puede pasar
        // por lo que ya se escapó al citarlo.
        EXPECT_EQ(EscaparControlesSalvoSaltos(s), s) << c.entrada;
    }
}

TEST(TextoDeFuera, LosSaltosDeUnMensajeSeQuedan)
{
    EXPECT_EQ(EscaparControlesSalvoSaltos("zentipo: «a\x1B»\nPruebe\r\x07\n"), "zentipo: «a\\e»\nPruebe\\r\\x07\n");
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos += static_cast<char>(b);
    todos += "\xC2\x85\xC2\x9D";
    EXPECT_FALSE(TieneControles(EscaparControles(todos), false));
    EXPECT_FALSE(TieneControles(EscaparControlesSalvoSaltos(todos), true));
}

TEST(TextoDeFuera, LoQueXmlNoAdmite)
{
    struct Caso {
        std::string entrada;
        std::string esperado;
    };
    const Caso casos[] = {
        {"Lucida Console", "Lucida Console"},
        {"Mono\x01\x1B]0;t\x07", "Mono]0;t"},
        {"a\tb\nc\rd", "a\tb\nc\rd"},               // TAB, LF y CR sí valen
        {"\x7F\xC2\x9B\xC3\xB1", "\x7F\xC2\x9B\xC3\xB1"}, // DEL y C1 valen en XML 1.0
        {"x\xEF\xBF\xBEy\xEF\xBF\xBFz\xEF\xBF\xBD", "xyz\xEF\xBF\xBD"}, // U+FFFE y U+FFFF no
        {"\xED\xA0\x80s\xFF", "s"},                 // ni un sustituto ni lo que no es UTF-8
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(QuitarNoValidoEnXml(c.entrada), c.esperado) << c.entrada;

    EXPECT_EQ(QuitarNoValidoEnXmlWin1252("a\x01\tb\x1B\r\n\x7F\x81\x9D\xF1"), "a\tb\r\n\x7F\x81\x9D\xF1");
    EXPECT_TRUE(ValeEnXml(U'\t'));
    EXPECT_FALSE(ValeEnXml(U'\x1F'));
    EXPECT_TRUE(ValeEnXml(U'\uFFFD'));
    EXPECT_FALSE(ValeEnXml(0xFFFE));
    EXPECT_FALSE(ValeEnXml(0xDC80));
    EXPECT_TRUE(ValeEnXml(0x10FFFF));
    EXPECT_FALSE(ValeEnXml(0x110000));
}

} // namespace zentipo
