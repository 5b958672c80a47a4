/*
 * Writes one sample under one key and reads it back, expecting equal content, then expects no
 * result once the key or the bytes change.
 */
#include "core/SobreCache.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

ContenidoCache Muestra()
{
    ContenidoCache c;
    c.Dependencias = {{"/usr/share/fonts/una.ttf", true, 12345, 1700000000123456789, 42}, {"/no/esta", false, 0, 0, 0}};
    // The explicit length, 7 + 1 + 9 = 17, keeps the embedded null; without it the string would
    // end at "medidas".
    c.Datos = std::string("medidas\0con ceros", 17);
    return c;
}

} // namespace

TEST(SobreCache, DaLoGuardadoSoloConLaMismaClave)
{
    const std::string sobre = EscribirSobreCache("clave", Muestra());
    const auto leido = LeerSobreCache(sobre, "clave");
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->Datos, Muestra().Datos);
    EXPECT_EQ(leido->Dependencias, Muestra().Dependencias);
    // One key is longer and the next shorter by a character, so matching a prefix is not enough.
    EXPECT_FALSE(LeerSobreCache(sobre, "clave2"));
    EXPECT_FALSE(LeerSobreCache(sobre, "clav"));
}

// Cualquier daño se nota: cortado, con un byte cambiado en cualquier sitio
// (la marca, la versión, las longitudes, la suma, el cuerpo), con algo detrás.
TEST(SobreCache, UnSobreDanadoNoVale)
{
    const std::string bueno = EscribirSobreCache("clave", Muestra());
    std::vector<std::pair<std::string, std::string>> danados;
    for (const std::size_t n : {std::size_t{0}, std::size_t{10}, std::size_t{36}, bueno.size() / 2, bueno.size() - 1})
        danados.emplace_back("cortado a " + std::to_string(n), bueno.substr(0, n));
    for (std::size_t i = 0; i < bueno.size(); ++i) {
        std::string s = bueno;
        // XOR with 0x10 flips a single bit, so the byte is sure to differ whatever its value.
        s[i] = static_cast<char>(s[i] ^ 0x10);
        danados.emplace_back("byte " + std::to_string(i), s);
    }
    danados.emplace_back("con un byte de más", bueno + 'x');
    for (const auto& [que, bytes] : danados)
        EXPECT_FALSE(LeerSobreCache(bytes, "clave")) << que;
}

} // namespace zentipo
