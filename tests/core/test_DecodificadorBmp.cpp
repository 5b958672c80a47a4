#include "core/DecodificadorBmp.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zentipo {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Le(Bytes& b, std::uint32_t v, int n)
{
    for (int k = 0; k < n; ++k)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Un BMP hecho a mano: cabecera de archivo, la de información que se pida
// (12 es la de OS/2 1.x; 40 con las máscaras detrás; 56 y 124 con ellas
// dentro), la paleta y los datos de los píxeles tal cual.
struct Forma {
    int cabecera = 40;
    int ancho = 1, alto = 1; // alto negativo: de arriba abajo
    int bits = 24;
    std::uint32_t compresion = 0;
    std::vector<std::uint32_t> mascaras{};
    std::vector<std::uint32_t> paleta{}; // 0x00RRGGBB
    Bytes datos{};
};

Bytes Bmp(const Forma& f)
{
    Bytes info;
    if (f.cabecera == 12) {
        Le(info, 12, 4);
        Le(info, static_cast<std::uint32_t>(f.ancho), 2);
        Le(info, static_cast<std::uint32_t>(f.alto), 2);
        Le(info, 1, 2);
        Le(info, static_cast<std::uint32_t>(f.bits), 2);
    } else {
        Le(info, static_cast<std::uint32_t>(f.cabecera), 4);
        Le(info, static_cast<std::uint32_t>(f.ancho), 4);
        Le(info, static_cast<std::uint32_t>(f.alto), 4);
        Le(info, 1, 2);
        Le(info, static_cast<std::uint32_t>(f.bits), 2);
        Le(info, f.compresion, 4);
        Le(info, static_cast<std::uint32_t>(f.datos.size()), 4);
        Le(info, 2835, 4);
        Le(info, 2835, 4);
        Le(info, static_cast<std::uint32_t>(f.paleta.size()), 4);
        Le(info, 0, 4);
        for (const std::uint32_t m : f.mascaras)
            Le(info, m, 4);
        if (f.cabecera > 40)
            info.resize(static_cast<std::size_t>(f.cabecera), 0);
    }
    Bytes paleta;
    for (const std::uint32_t c : f.paleta)
        Le(paleta, c, f.cabecera == 12 ? 3 : 4);
    Bytes b = {'B', 'M'};
    const auto datos = static_cast<std::uint32_t>(14 + info.size() + paleta.size());
    Le(b, datos + static_cast<std::uint32_t>(f.datos.size()), 4);
    Le(b, 0, 4);
    Le(b, datos, 4);
    b.insert(b.end(), info.begin(), info.end());
    b.insert(b.end(), paleta.begin(), paleta.end());
    b.insert(b.end(), f.datos.begin(), f.datos.end());
    return b;
}

// Los píxeles como 0xRRGGBB, de arriba abajo.
std::vector<std::uint32_t> Colores(const MapaBGRA& m)
{
    std::vector<std::uint32_t> c;
    for (std::size_t i = 0; i < m.Pixeles.size(); i += 4) {
        EXPECT_EQ(m.Pixeles[i + 3], 255);
        c.push_back(m.Pixeles[i] | std::uint32_t{m.Pixeles[i + 1]} << 8 | std::uint32_t{m.Pixeles[i + 2]} << 16);
    }
    return c;
}

Bytes Palabras(std::initializer_list<std::uint32_t> v, int n)
{
    Bytes b;
    for (const std::uint32_t x : v)
        Le(b, x, n);
    return b;
}

// Cada canal de una máscara llega a toda la escala: el blanco de 16 bits es
// blanco y un alfa de 4 bits a medias vela la mitad, no un 6 % de más.
TEST(DecodificadorBmp, LosCanalesDeLasMascarasATodaLaEscala)
{
    struct Caso {
        const char* que;
        Forma forma;
        std::vector<std::uint32_t> esperado;
    };
    const Caso casos[] = {
        {"16 bits 5-5-5 sin máscaras", {.ancho = 2, .bits = 16, .datos = Palabras({0x7FFF, 0x4210}, 2)},
         {0xFFFFFF, 0x848484}},
        {"16 bits 5-6-5", {.ancho = 2, .bits = 16, .compresion = 3, .mascaras = {0xF800, 0x07E0, 0x001F},
                          .datos = Palabras({0xFFFF, 0x0400}, 2)},
         {0xFFFFFF, 0x008200}},
        {"16 bits 4-4-4-4 con alfa, sobre blanco",
         {.cabecera = 56, .ancho = 3, .bits = 16, .compresion = 3, .mascaras = {0x0F00, 0x00F0, 0x000F, 0xF000},
          .datos = Palabras({0xFFFF, 0x0F00, 0x7000, 0}, 2)},
         // 7/15 de alfa: (0 × 119 + 255 × 136) / 255 = 136.
         {0xFFFFFF, 0xFFFFFF, 0x888888}},
        {"32 bits 11-11-10", {.ancho = 2, .bits = 32, .compresion = 3,
                             .mascaras = {0xFFE00000, 0x001FFC00, 0x000003FF}, .datos = Palabras({0xFFFFFFFF, 0xD3400000}, 4)},
         {0xFFFFFF, 0xD30000}},
        {"32 bits sin máscaras: el cuarto byte no es alfa", {.ancho = 1, .bits = 32, .datos = Palabras({0x00336699}, 4)},
         {0x336699}},
        {"ALPHABITFIELDS", {.ancho = 1, .bits = 32, .compresion = 6,
                            .mascaras = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, .datos = Palabras({0x00000000}, 4)},
         {0xFFFFFF}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Forma f = c.forma;
        f.datos.resize((f.datos.size() + 3) / 4 * 4, 0);
        const auto m = DecodificarBmp(Bmp(f));
        ASSERT_TRUE(m) << m.Error();
        std::vector<std::uint32_t> colores = Colores(m.Valor());
        EXPECT_EQ(colores, c.esperado);
    }
}

// Las paletas: la de OS/2 1.x con tres bytes por color, la de 2 bits, y los
// índices de 1 bit del más alto al más bajo; de abajo arriba salvo con el
// alto negativo.
TEST(DecodificadorBmp, Paletas)
{
    const std::vector<std::uint32_t> cuatro = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    const auto os2 = DecodificarBmp(Bmp({.cabecera = 12, .ancho = 4, .alto = 2, .bits = 8, .paleta = cuatro,
                                        .datos = {0, 1, 2, 3, 3, 2, 1, 0}}));
    ASSERT_TRUE(os2) << os2.Error();
    EXPECT_EQ(Colores(os2.Valor()),
              (std::vector<std::uint32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0x000000, 0xFF0000, 0x00FF00, 0x0000FF}));
    const auto dos = DecodificarBmp(Bmp({.ancho = 4, .alto = -1, .bits = 2, .paleta = cuatro, .datos = {0x1B, 0, 0, 0}}));
    ASSERT_TRUE(dos) << dos.Error();
    EXPECT_EQ(Colores(dos.Valor()), cuatro);
    const auto uno =
        DecodificarBmp(Bmp({.ancho = 3, .bits = 1, .paleta = {0x111111, 0xEEEEEE}, .datos = {0xA0, 0, 0, 0}}));
    ASSERT_TRUE(uno) << uno.Error();
    EXPECT_EQ(Colores(uno.Valor()), (std::vector<std::uint32_t>{0xEEEEEE, 0x111111, 0xEEEEEE}));
}

// Lo que un RLE no escribe (tras un fin de línea, un salto o el fin de la
// imagen) es el primer color de la paleta, siempre el mismo.
TEST(DecodificadorBmp, LosHuecosDelRleSonElPrimerColor)
{
    const std::vector<std::uint32_t> paleta = {0x101010, 0xFF0000, 0x00FF00};
    // 4 × 3, de abajo arriba: la fila de abajo con dos rojos y fin de línea;
    // un salto de (1, 1) y un verde tal cual (3 índices con relleno); fin.
    const Bytes rle8 = {2, 1, 0, 0, 0, 2, 1, 1, 0, 3, 2, 2, 2, 0, 0, 1};
    const Bytes rle4 = {2, 0x11, 0, 0, 0, 2, 1, 1, 0, 3, 0x22, 0x20, 0, 1};
    const std::uint32_t F = 0x101010, R = 0xFF0000, V = 0x00FF00;
    const std::vector<std::uint32_t> esperado = {F, V, V, V, F, F, F, F, R, R, F, F};
    for (const auto& [bits, datos] : {std::pair{8, rle8}, std::pair{4, rle4}}) {
        SCOPED_TRACE(bits);
        const Bytes bmp = Bmp({.ancho = 4, .alto = 3, .bits = bits, .compresion = bits == 8 ? 1u : 2u,
                               .paleta = paleta, .datos = datos});
        const auto m = DecodificarBmp(bmp);
        ASSERT_TRUE(m) << m.Error();
        EXPECT_EQ(Colores(m.Valor()), esperado);
        // Cortado antes del fin de la imagen, falta.
        const auto cortado = DecodificarBmp(Bytes(bmp.begin(), bmp.end() - 6));
        ASSERT_FALSE(cortado);
        EXPECT_EQ(cortado.Error(), "imagen BMP incompleta");
    }
}

TEST(DecodificadorBmp, LoQueNoSeLee)
{
    struct Caso {
        Bytes bmp;
        std::string error;
    };
    Bytes corto = Bmp({.ancho = 4, .alto = 4, .datos = Bytes(40, 0)});
    const Caso casos[] = {
        {corto, "imagen BMP incompleta"},
        {Bmp({.ancho = 30000, .alto = -30000, .bits = 8, .compresion = 1, .paleta = {0}, .datos = {0, 1}}),
         "la imagen es demasiado grande (30000 × 30000 píxeles)"},
        {Bmp({.ancho = 1, .bits = 64, .datos = Bytes(8, 0)}), "imagen BMP dañada o incompleta"},
        {Bmp({.ancho = 0, .datos = Bytes(4, 0)}), "imagen BMP dañada o incompleta"},
        {Bmp({.ancho = 1, .bits = 24, .compresion = 1, .datos = Bytes(4, 0)}), "imagen BMP dañada o incompleta"},
        {Bmp({.ancho = 1, .bits = 24, .compresion = 4, .datos = Bytes(4, 0)}),
         "imagen BMP con una JPEG o una PNG dentro, que no se lee"},
        {Bytes{'B', 'M', 0, 0}, "imagen BMP dañada o incompleta"},
    };
    for (const Caso& c : casos) {
        const auto m = DecodificarBmp(c.bmp);
        ASSERT_FALSE(m);
        EXPECT_EQ(m.Error(), c.error);
    }
}

} // namespace
} // namespace zentipo
