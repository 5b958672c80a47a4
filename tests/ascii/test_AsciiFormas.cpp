#include "ascii/AsciiFormas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace zentipo {

namespace {

constexpr int W = 8, H = 18;

// Una fuente de mentira de 8 × 18 (con la celda de la fuente de verdad a
// 4 × 8): la «O» es un anillo, la «I» una barra y la «-» una raya; las demás
// letras no pintan nada, así que se quedan en el espacio.
class DibujanteFalso final : public DibujanteMascaras {
public:
    std::pair<int, int> TamanoCelda() override { return {W, H}; }
    std::pair<int, int> CeldaFuente() override { return {4, 8}; }
    bool Tiene(char32_t c) override { return c < 0x80 || c == U'é' || (c >= 0x2580 && c <= 0x2590); }
    void Dibujar(char32_t c, std::uint8_t* m) override
    {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                m[y * W + x] = Pinta(c, x, y) ? 255 : 0;
    }
    static bool Pinta(char32_t c, int x, int y)
    {
        switch (c) {
        case U'O': return ((x == 1 || x == 6) && y >= 3 && y <= 12) || ((y == 3 || y == 12) && x >= 1 && x <= 6);
        case U'I': return x >= 3 && x <= 4 && y >= 3 && y <= 12;
        case U'-': return y >= 7 && y <= 8 && x >= 1 && x <= 6;
        case U'é': return y == 2;
        default: return false;
        }
    }
};

// Una celda de 8 × 18 con "dentro" donde "forma" pinta y "fuera" en lo demás.
ImagenBGRA Celda(const std::function<bool(int, int)>& forma, Color dentro, Color fuera)
{
    ImagenBGRA img(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            img.PonerPixel(x, y, forma(x, y) ? dentro : fuera);
    return img;
}

// Una imagen con de todo: degradados, bordes y ruido fijo.
ImagenBGRA Variada(int w, int h)
{
    ImagenBGRA img(w, h);
    unsigned s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            const int ruido = static_cast<int>((s >> 16) % 40);
            const bool disco = (x - w / 2) * (x - w / 2) + (y - h / 3) * (y - h / 3) < w * h / 12;
            img.PonerPixel(x, y, RGB(std::min(255, x * 255 / w + ruido), disco ? 230 : y * 255 / h, (x ^ y) & 0xFF));
        }
    return img;
}

OpcionesFormas Una(SimbolosFormas s, ProfundidadColor p = ProfundidadColor::Bits24)
{
    OpcionesFormas o;
    o.Columnas = 1;
    o.Filas = 1;
    o.Simbolos = s;
    o.Profundidad = p;
    return o;
}

} // namespace

TEST(AsciiFormas, JuegosDeSimbolos)
{
    DibujanteFalso d;
    struct Caso {
        SimbolosFormas simbolos;
        std::u32string esperado; // los primeros
        std::size_t cuantos;
    };
    const Caso casos[] = {
        // Las letras que se dibujan igual que el espacio no cuentan.
        {SimbolosFormas::Ascii, U" -IO", 4},
        {SimbolosFormas::Latin, U" -IOé", 5},
        // Sin las tres sombras.
        {SimbolosFormas::Bloques, U" ▀▁▂▃▄▅▆▇█▉▊▋▌▍▎▏▐▔▕▖▗▘▙▚▛▜▝▞▟", 30},
        {SimbolosFormas::Sextantes, U" █▌▐🬀🬁🬂", 64},
        // Puntos de geometría, como los de los bloques: la fuente no cuenta.
        {SimbolosFormas::Braille, U" ⠁⠂⠃", 256},
        // De los bloques, solo los que la fuente tiene.
        {SimbolosFormas::Todos, U" -IOé▀▁▂", 5 + 17},
    };
    for (const auto& c : casos) {
        const GlifosFormas g = PrepararGlifos(c.simbolos, d);
        EXPECT_EQ(g.AnchoCelda, W);
        EXPECT_EQ(g.AltoFuente, 8);
        EXPECT_EQ(std::u32string(g.Caracteres.begin(), g.Caracteres.begin() + std::min(g.Caracteres.size(), c.esperado.size())),
                  c.esperado)
            << static_cast<int>(c.simbolos);
        EXPECT_EQ(g.Caracteres.size(), c.cuantos) << static_cast<int>(c.simbolos);
        EXPECT_EQ(g.Cobertura.size(), g.Caracteres.size() * W * H);
    }
}

TEST(AsciiFormas, CeldasConRespuestaConocida)
{
    DibujanteFalso d;
    const Color rojo = RGB(200, 30, 40), azul = RGB(10, 20, 230), amarillo = RGB(240, 220, 0);
    struct Caso {
        const char* nombre;
        SimbolosFormas simbolos;
        ImagenBGRA imagen;
        char32_t caracter;
        Color tinta, fondo;
        char32_t otro = 0; // el glifo contrario, que lo da igual con los colores al revés
    };
    const Caso casos[] = {
        {"mitad de arriba negra", SimbolosFormas::Bloques, Celda([](int, int y) { return y < H / 2; }, Negro, rojo),
         U'▀', Negro, rojo, U'▄'},
        {"mitad izquierda negra", SimbolosFormas::Sextantes, Celda([](int x, int) { return x < W / 2; }, Negro, rojo),
         U'▌', Negro, rojo, U'▐'},
        {"un sextante", SimbolosFormas::Sextantes,
         Celda([](int x, int y) { return x >= W / 2 && y < H / 3; }, azul, amarillo), U'🬁', azul, amarillo, U'\U0001FB3A'},
        {"un anillo", SimbolosFormas::Ascii, Celda([](int x, int y) { return DibujanteFalso::Pinta(U'O', x, y); }, azul, amarillo),
         U'O', azul, amarillo},
        {"una raya", SimbolosFormas::Latin, Celda([](int x, int y) { return DibujanteFalso::Pinta(U'-', x, y); }, rojo, Negro),
         U'-', rojo, Negro},
    };
    for (const auto& c : casos) {
        const Lienzo l = ConvertirFormas(c.imagen, PrepararGlifos(c.simbolos, d), Una(c.simbolos));
        ASSERT_EQ(l.Filas(), 1) << c.nombre;
        ASSERT_EQ(l.Fila(0).size(), 1u) << c.nombre;
        const CeldaLienzo& celda = l.Fila(0)[0];
        if (c.otro && celda.Caracter == c.otro)
            EXPECT_EQ(celda, (CeldaLienzo{c.otro, c.fondo, c.tinta})) << c.nombre;
        else
            EXPECT_EQ(celda, (CeldaLienzo{c.caracter, c.tinta, c.fondo})) << c.nombre;
    }

    // Un color liso: un espacio de ese fondo o un bloque lleno de esa tinta.
    for (SimbolosFormas s : {SimbolosFormas::Ascii, SimbolosFormas::Bloques}) {
        const Lienzo l = ConvertirFormas(ImagenBGRA(W, H, rojo), PrepararGlifos(s, d), Una(s));
        const CeldaLienzo& c = l.Fila(0)[0];
        EXPECT_TRUE((c.Caracter == U' ' && c.Fondo == rojo) || (c.Caracter == U'█' && c.Tinta == rojo))
            << static_cast<int>(s);
    }
}

TEST(AsciiFormas, ColoresSegunLaProfundidad)
{
    DibujanteFalso d;
    const ImagenBGRA img = Variada(120, 90);
    using P = ProfundidadColor;
    struct Caso {
        P profundidad;
        std::optional<TramadoFormas> tramado;
        bool soloTinta;
    };
    const Caso casos[] = {
        {P::Colores16, std::nullopt, false},          {P::Colores256, std::nullopt, false},
        {P::Colores256, TramadoFormas::Ordenado, false}, {P::Colores16, TramadoFormas::No, true},
        {P::No, std::nullopt, false},                   {P::No, TramadoFormas::Difusion, false},
        {P::Bits24, std::nullopt, true},
    };
    for (const auto& c : casos) {
        OpcionesFormas o = Una(SimbolosFormas::Bloques, c.profundidad);
        o.Columnas = 12;
        o.Filas = 5;
        o.Tramado = c.tramado;
        o.SoloTinta = c.soloTinta;
        o.ColorTexto = RGB(1, 2, 3);
        const Lienzo l = ConvertirFormas(img, PrepararGlifos(SimbolosFormas::Bloques, d), o);
        ASSERT_EQ(l.Filas(), 5);
        EXPECT_EQ(l.EnColor, c.profundidad != P::No);
        std::set<char32_t> glifos;
        for (int f = 0; f < l.Filas(); ++f)
            for (const CeldaLienzo& celda : l.Fila(f)) {
                glifos.insert(celda.Caracter);
                if (c.profundidad == P::No)
                    EXPECT_EQ(celda.Tinta, RGB(1, 2, 3));
                else
                    EXPECT_EQ(celda.Tinta, ColorEnProfundidad(celda.Tinta, c.profundidad));
                if (c.profundidad == P::No || c.soloTinta)
                    EXPECT_EQ(celda.Fondo, SinFondo);
                else
                    EXPECT_EQ(celda.Fondo, ColorEnProfundidad(celda.Fondo, c.profundidad));
            }
        // Sin color, el tono sale de los glifos: no todo es uno mismo.
        if (c.profundidad == P::No) {
            EXPECT_GT(glifos.size(), 2u);
        }
    }
}

TEST(AsciiFormas, SinColorElTonoSigueALaImagen)
{
    // Un degradado de claro a oscuro, de columna en columna: lo claro en
    // blanco y cada vez más tinta hacia lo oscuro, también en una imagen
    // apagada.
    DibujanteFalso d;
    const GlifosFormas g = PrepararGlifos(SimbolosFormas::Ascii, d);
    constexpr int columnas = 12;
    for (auto [claro, oscuro] : {std::pair{255, 0}, std::pair{200, 120}}) {
        ImagenBGRA img(columnas * W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < columnas * W; ++x) {
                const int v = claro + (oscuro - claro) * (x / W) / (columnas - 1);
                img.PonerPixel(x, y, RGB(v, v, v));
            }
        OpcionesFormas o = Una(SimbolosFormas::Ascii, ProfundidadColor::No);
        o.Columnas = columnas;
        const Lienzo l = ConvertirFormas(img, g, o);
        ASSERT_EQ(l.Filas(), 1);
        std::vector<int> tinta;
        for (const CeldaLienzo& c : l.Fila(0)) {
            int n = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    n += DibujanteFalso::Pinta(c.Caracter, x, y);
            tinta.push_back(n);
        }
        EXPECT_EQ(l.Fila(0).front().Caracter, U' ') << claro;
        EXPECT_TRUE(std::is_sorted(tinta.begin(), tinta.end())) << claro;
        // Una imagen apagada se estira: su dibujo cae en el mismo sitio.
        EXPECT_GT(tinta[columnas * 3 / 4], 0) << claro;
    }
}

TEST(AsciiFormas, NoDependeDeLosHilos)
{
    DibujanteFalso d;
    const ImagenBGRA img = Variada(333, 201);
    for (auto [p, t] : {std::pair{ProfundidadColor::Bits24, TramadoFormas::No},
                        std::pair{ProfundidadColor::Colores16, TramadoFormas::Difusion},
                        std::pair{ProfundidadColor::No, TramadoFormas::Ordenado}}) {
        OpcionesFormas o = Una(SimbolosFormas::Todos, p);
        o.Columnas = 37;
        o.Filas = 0;
        o.Tramado = t;
        const GlifosFormas g = PrepararGlifos(SimbolosFormas::Todos, d);
        o.Hilos = 1;
        const Lienzo uno = ConvertirFormas(img, g, o);
        // Filas de la proporción de la celda de la fuente, no de la de las máscaras.
        EXPECT_EQ(uno.Filas(), 11);
        for (int hilos : {2, 7}) {
            o.Hilos = hilos;
            EXPECT_EQ(ConvertirFormas(img, g, o), uno) << hilos;
        }
    }
}

} // namespace zentipo
