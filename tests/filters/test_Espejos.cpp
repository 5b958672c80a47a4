/*
 * Runs four mirrors and two flips over tiny images and compares the pixels that come out. Hacer
 * lays a list of colours out row by row and Colores reads them back in the same order, so input
 * and expected result are both written as plain lists. The flips take no progress callback, so two
 * wrappers give them the mirrors' signature and one case table can hold both kinds. Later tests
 * cover half-painted images, double flips, symmetric images and the number of callback calls.
 */
#include "filters/Espejos.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zentipo {

namespace {

using Procedimiento = void (*)(ImagenBGRA&, const TrasPasada&);

void Horizontal(ImagenBGRA& img, const TrasPasada&) { VoltearHorizontal(img); }
void Vertical(ImagenBGRA& img, const TrasPasada&) { VoltearVertical(img); }

// Los píxeles por filas, cada uno con su propio color.
ImagenBGRA Hacer(int w, int h, const std::vector<Color>& colores)
{
    // Pixel (x, y) takes colour y * w + x; a list shorter than w * h makes at() throw instead of
    // reading past the end.
    ImagenBGRA img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.PonerPixel(x, y, colores.at(static_cast<std::size_t>(y * w + x)));
    return img;
}

std::vector<Color> Colores(const ImagenBGRA& img)
{
    std::vector<Color> r;
    for (int y = 0; y < img.Alto(); ++y)
        for (int x = 0; x < img.Ancho(); ++x)
            r.push_back(img.Pixel(x, y));
    return r;
}

} // namespace

TEST(Espejos, ResultadoSobreImagenesNumeradas)
{
    // Every value is different, so a wrong result shows which source pixel landed there. In DenI,
    // the row 1, 2, 3 becomes 3, 2, 3: the right column overwrites the left one and the middle
    // stays.
    const std::vector<Color> tres = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<Color> cuatroPorDos = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Caso {
        const char* que;
        Procedimiento procedimiento;
        int w, h;
        // A reference lets cases share the two lists above; the rows with a braced list bind it to
        // a temporary that lives as long as the array.
        const std::vector<Color>& antes;
        std::vector<Color> despues;
    } casos[] = {
        // Con tamaño impar la fila o la columna del medio se queda.
        {"AenB 3x3", EspejoAenB, 3, 3, tres, {1, 2, 3, 4, 5, 6, 1, 2, 3}},
        {"BenA 3x3", EspejoBenA, 3, 3, tres, {7, 8, 9, 4, 5, 6, 7, 8, 9}},
        {"DenI 3x3", EspejoDenI, 3, 3, tres, {3, 2, 3, 6, 5, 6, 9, 8, 9}},
        {"IenD 3x3", EspejoIenD, 3, 3, tres, {1, 2, 1, 4, 5, 4, 7, 8, 7}},
        {"horizontal 3x3", Horizontal, 3, 3, tres, {3, 2, 1, 6, 5, 4, 9, 8, 7}},
        {"vertical 3x3", Vertical, 3, 3, tres, {7, 8, 9, 4, 5, 6, 1, 2, 3}},
        {"AenB 4x2", EspejoAenB, 4, 2, cuatroPorDos, {1, 2, 3, 4, 1, 2, 3, 4}},
        {"BenA 4x2", EspejoBenA, 4, 2, cuatroPorDos, {5, 6, 7, 8, 5, 6, 7, 8}},
        {"DenI 4x2", EspejoDenI, 4, 2, cuatroPorDos, {4, 3, 3, 4, 8, 7, 7, 8}},
        {"IenD 4x2", EspejoIenD, 4, 2, cuatroPorDos, {1, 2, 2, 1, 5, 6, 6, 5}},
        {"horizontal 4x2", Horizontal, 4, 2, cuatroPorDos, {4, 3, 2, 1, 8, 7, 6, 5}},
        {"vertical 4x2", Vertical, 4, 2, cuatroPorDos, {5, 6, 7, 8, 1, 2, 3, 4}},
        // Un píxel de alto o de ancho: el espejo de ese eje no tiene mitades.
        {"AenB 3x1", EspejoAenB, 3, 1, {1, 2, 3}, {1, 2, 3}},
        {"BenA 3x1", EspejoBenA, 3, 1, {1, 2, 3}, {1, 2, 3}},
        {"DenI 1x3", EspejoDenI, 1, 3, {1, 2, 3}, {1, 2, 3}},
        {"IenD 1x3", EspejoIenD, 1, 3, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : casos) {
        ImagenBGRA img = Hacer(c.w, c.h, c.antes);
        c.procedimiento(img, {});
        EXPECT_EQ(Colores(img), c.despues) << c.que;
    }
}

// Copying one half over the other must leave a single colour, which tells the source half: AenB
// spreads the white top, BenA the black bottom.
TEST(Espejos, MitadBlancaMitadNegra)
{
    const auto arribaBlanca = [](int, int y) { return y < 2 ? Blanco : Negro; };
    const auto izquierdaBlanca = [](int x, int) { return x < 2 ? Blanco : Negro; };
    struct Caso {
        Procedimiento procedimiento;
        // The two lambdas capture nothing, so they convert to this plain function pointer.
        Color (*pintar)(int, int);
        Color todo;
    } casos[] = {
        {EspejoAenB, arribaBlanca, Blanco},
        {EspejoBenA, arribaBlanca, Negro},
        {EspejoIenD, izquierdaBlanca, Blanco},
        {EspejoDenI, izquierdaBlanca, Negro},
    };
    for (const auto& c : casos) {
        ImagenBGRA img(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                img.PonerPixel(x, y, c.pintar(x, y));
        c.procedimiento(img, {});
        EXPECT_EQ(img, ImagenBGRA(4, 4, c.todo)) << (&c - casos);
    }
}

TEST(Espejos, DosVolteosDevuelvenLaImagenYUnaSimetricaNoCambia)
{
    const std::pair<int, int> tamanos[] = {{1, 1}, {4, 3}, {5, 2}, {2, 5}};
    for (auto [w, h] : tamanos) {
        ImagenBGRA img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                img.PonerPixel(x, y, RGB(x * 40, y * 50, x * y + 3));
                // The fourth byte is written after PonerPixel so that its value holds whatever
                // that call leaves there. With x below 10, x + 10 * y differs for every pixel.
                img.Fila(y)[x * 4 + 3] = static_cast<std::uint8_t>(x + 10 * y);
            }
        for (auto voltear : {VoltearHorizontal, VoltearVertical}) {
            ImagenBGRA copia = img;
            voltear(copia);
            // One flip may leave the image equal only when the flipped axis is one pixel long,
            // which here means 1 × 1. Without this check, a flip that did nothing would pass the
            // double-flip test.
            EXPECT_EQ(copia == img, w * h == 1 || (voltear == VoltearVertical ? h == 1 : w == 1));
            voltear(copia);
            EXPECT_EQ(copia, img) << w << "x" << h;
        }
        // Simétrica respecto de los dos ejes: ningún espejo la cambia.
        ImagenBGRA simetrica(w, h);
        // The colour depends on the distance to the nearest edge: with w = 5 the red runs 0, 30,
        // 60, 30, 0.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                simetrica.PonerPixel(x, y, RGB(std::min(x, w - 1 - x) * 30, std::min(y, h - 1 - y) * 30, 9));
        for (Procedimiento espejo : {EspejoAenB, EspejoBenA, EspejoDenI, EspejoIenD}) {
            ImagenBGRA copia = simetrica;
            espejo(copia, {});
            EXPECT_EQ(copia, simetrica) << w << "x" << h;
        }
    }
}

TEST(Espejos, AvisaTrasCadaPasada)
{
    struct Caso {
        Procedimiento procedimiento;
        int pasadas;
    } casos[] = {{EspejoAenB, 3}, {EspejoBenA, 3}, {EspejoDenI, 7}, {EspejoIenD, 7}};
    for (const auto& c : casos) {
        ImagenBGRA img(4, 7);
        int pasadas = 0;
        c.procedimiento(img, [&] { ++pasadas; });
        EXPECT_EQ(pasadas, c.pasadas);
    }
}

} // namespace zentipo
