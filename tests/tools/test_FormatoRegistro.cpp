// El archivo de texto que hace de registro fuera de Windows.

#include "tools/FormatoRegistro.hpp"

#include <gtest/gtest.h>

using namespace zentipo;

namespace {

constexpr auto Notepad = "HKEY_CURRENT_USER\\Software\\Microsoft\\Notepad";
constexpr auto Scripts = "HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\International\\Scripts\\3";

// Sample store that the round trip writes out and reads back. It mixes the awkward forms:
// characters that need escaping, a negative number, an empty name, an empty binary and a key with
// no values.
ClavesRegistro Ejemplo()
{
    ClavesRegistro c;
    // The text ends in a backslash, so its written form has two of them before the closing quote;
    // taking the last one as an escape would swallow that quote.
    c.Poner(Notepad, "lfFaceName", ValorRegistro::Texto("Lucida \"Console\" \\ C:\\"));
    c.Poner(Notepad, "iPointSize", ValorRegistro::Dword(100));
    c.Poner(Notepad, "fwrap", ValorRegistro::Dword(-1));
    c.Poner(Scripts, "IEFontSize", ValorRegistro::Binario({2, 0, 0}));
    // The explicit length of 5 keeps the NUL and what follows it; built from a plain literal, the
    // string would stop at "a". The empty name is written as @.
    c.Poner(Scripts, "", ValorRegistro::Texto(std::string("a\0b\r\n", 5)));
    c.Poner(Scripts, "vacío", ValorRegistro::Binario({}));
    c.Poner(Scripts, "multi", ValorRegistro{7, {0x41, 0, 0}});
    c.Crear("HKEY_CURRENT_USER\\Sin valores");
    return c;
}

} // namespace

TEST(FormatoRegistro, SeLeeComoSeEscribe)
{
    const std::string texto = EscribirFormatoRegistro(Ejemplo());
    EXPECT_NE(texto.find("[HKEY_CURRENT_USER\\Software\\Microsoft\\Notepad]\n"
                         "\"lfFaceName\"=\"Lucida \\\"Console\\\" \\\\ C:\\\\\"\n"
                         "\"iPointSize\"=dword:00000064\n"
                         "\"fwrap\"=dword:ffffffff\n"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("\"IEFontSize\"=hex:02,00,00\n@=\"a\\0b\\r\\n\"\n\"vacío\"=hex:\n\"multi\"=hex(7):41,00,00\n"),
              std::string::npos)
        << texto;
    EXPECT_EQ(LeerFormatoRegistro(texto), Ejemplo());
}

TEST(FormatoRegistro, ClavesYNombresSinDistinguirMayusculas)
{
    // Both headers name the same key, so the second fwrap replaces the 1 with 2, while the name
    // keeps the spelling it was first stored with.
    const auto c = LeerFormatoRegistro("[HKEY_CURRENT_USER\\Software\\Microsoft\\NOTEPAD]\n\"FWrap\"=dword:1\n"
                                       "[hkey_current_user\\software\\microsoft\\notepad]\n\"fwrap\"=dword:2\n");
    ASSERT_EQ(c.Claves().size(), 1u);
    EXPECT_EQ(DwordDeValor(c.Buscar(Notepad, "fwrap")), 2);
    EXPECT_EQ(c.Claves()[0].Valores[0].Nombre, "FWrap");
}

TEST(FormatoRegistro, LoQueNoSeEntiendeSeSalta)
{
    const std::string_view malas[] = {
        "\"a\"=dword:123456789",  "\"a\"=dword:12g",     "\"a\"=dword:",     "\"a\"=hex:1,,2",
        "\"a\"=hex:123",          "\"a\"=hex(:00",       "\"a\"=hex(zz):00", "\"a\"=hex(1)00",
        "\"a\"=\"sin cerrar",     "\"a\"=\"b\" resto",   "\"a\"=\"b\\\"",    "\"a\"=texto",
        "\"a\" \"b\"",            "\"sin cerrar=\"b\"", "@x=\"b\"",         "[sin cerrar",
        "a=\"b\"",                "\"a\"",               "\"a\"=",           std::string_view("\"a\"\0=\"b\"", 9),
    };
    for (const auto mala : malas) {
        // Every bad line sits between two good ones: finding exactly two values shows that the
        // reader dropped it without stopping there or eating the next line.
        const std::string texto = "[K]\n\"antes\"=dword:1\n" + std::string(mala) + "\n\"despues\"=hex:05\n";
        const auto c = LeerFormatoRegistro(texto);
        ASSERT_EQ(c.Claves().size(), 1u) << mala;
        EXPECT_EQ(c.Claves()[0].Valores.size(), 2u) << mala;
        EXPECT_EQ(TextoDeValor(c.Buscar("K", "despues")), "5") << mala;
    }
    // Sin sección no hay clave a la que dar el valor; con CR LF y espacios, sí.
    const auto c = LeerFormatoRegistro("\"suelto\"=dword:1\r\n ; nota\r\n[K] \r\n\t\"a\" = hex( 3 ):01\r\n \"b\" = hex: 0a , 0B \r");
    EXPECT_EQ(c.Claves().size(), 1u);
    // Spaces inside the parentheses spoil the type, so "a" is dropped, while the spaces around the
    // bytes of "b" are accepted.
    EXPECT_EQ(c.Buscar("K", "a"), nullptr);
    // The bytes 0a 0B, low byte first, make 0x0B0A: 11 * 256 + 10 = 2826.
    EXPECT_EQ(TextoDeValor(c.Buscar("K", "b")), "2826");
}

TEST(FormatoRegistro, LecturaSegunElTipo)
{
    struct Caso {
        ValorRegistro Valor;
        std::int32_t Dword;
        std::string Texto;
    };
    // A value answers through the reader that matches its type and gives 0 or empty text through
    // the other. A DWORD with five bytes gives 0 as well.
    const Caso casos[] = {
        {ValorRegistro::Dword(105), 105, ""},
        {ValorRegistro::Texto(std::string("Courier\0basura", 14)), 0, "Courier"},
        {ValorRegistro::Binario({2, 0, 0}), 0, "2"},
        // De un binario largo sólo cuentan los cuatro primeros bytes.
        {ValorRegistro::Binario({0x01, 0x01, 0, 0, 9, 9}), 0, "257"},
        {ValorRegistro::Binario({0xFF, 0xFF, 0xFF, 0xFF}), 0, "-1"},
        {ValorRegistro::Binario({}), 0, "0"},
        {ValorRegistro{2, {0x41, 0}}, 0, ""},
        {ValorRegistro{RegDword, {1, 0, 0, 0, 0}}, 0, ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(DwordDeValor(&c.Valor), c.Dword);
        EXPECT_EQ(TextoDeValor(&c.Valor), c.Texto);
    }
    EXPECT_EQ(DwordDeValor(nullptr), 0);
    EXPECT_EQ(TextoDeValor(nullptr), "");
}
