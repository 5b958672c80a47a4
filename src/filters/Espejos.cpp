/*
 * Flips a BGRA image, or reflects one half onto the other, working in place with no second buffer.
 * The mirrors copy through CopiarColor and report through Avisar, while the flips swap bytes and
 * report nothing. Loops stop at half the width or height, so each pair of pixels is handled once.
 */
#include "filters/Espejos.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zentipo {

namespace {

std::uint8_t* PixelEn(ImagenBGRA& img, int x, int y)
{
    return img.Fila(y) + static_cast<std::size_t>(x) * 4;
}

// Los espejos copian el color, como un píxel escrito con su color: el cuarto
// byte del píxel de destino se queda como estaba.
void CopiarColor(ImagenBGRA& img, int xo, int yo, int xd, int yd)
{
    std::memcpy(PixelEn(img, xd, yd), PixelEn(img, xo, yo), 3);
}

void Avisar(const TrasPasada& trasPasada)
{
    // Calling an empty std::function would throw, and the mirrors default to an empty one.
    if (trasPasada)
        trasPasada();
}

} // namespace

void VoltearHorizontal(ImagenBGRA& img)
{
    const int w = img.Ancho();
    // With width 5, columns 0 and 1 trade places with 4 and 3, and column 2 stays. All four bytes
    // move, unlike in the mirrors.
    for (int y = 0; y < img.Alto(); ++y)
        for (int x = 0; x < w / 2; ++x)
            std::swap_ranges(PixelEn(img, x, y), PixelEn(img, x, y) + 4, PixelEn(img, w - 1 - x, y));
}

void VoltearVertical(ImagenBGRA& img)
{
    const int h = img.Alto();
    const std::size_t fila = static_cast<std::size_t>(img.Ancho()) * 4;
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(img.Fila(y), img.Fila(y) + fila, img.Fila(h - 1 - y));
}

void EspejoDenI(ImagenBGRA& img, const TrasPasada& trasPasada)
{
    const int w = img.Ancho();
    for (int y = 0; y < img.Alto(); ++y) {
        // Only the left half is written, so the source stays intact: with width 5, column 4 goes
        // to 0 and 3 to 1.
        for (int x = 0; x < w / 2; ++x)
            CopiarColor(img, w - 1 - x, y, x, y);
        Avisar(trasPasada);
    }
}

void EspejoIenD(ImagenBGRA& img, const TrasPasada& trasPasada)
{
    const int w = img.Ancho();
    for (int y = 0; y < img.Alto(); ++y) {
        for (int x = 0; x < w / 2; ++x)
            CopiarColor(img, x, y, w - 1 - x, y);
        Avisar(trasPasada);
    }
}

void EspejoBenA(ImagenBGRA& img, const TrasPasada& trasPasada)
{
    const int h = img.Alto();
    // Fills from the top edge inwards: with height 6, row 5 goes to 0, 4 to 1 and 3 to 2.
    for (int y = 0; y < h / 2; ++y) {
        for (int x = 0; x < img.Ancho(); ++x)
            CopiarColor(img, x, h - 1 - y, x, y);
        Avisar(trasPasada);
    }
}

void EspejoAenB(ImagenBGRA& img, const TrasPasada& trasPasada)
{
    const int h = img.Alto();
    for (int y = 0; y < h / 2; ++y) {
        for (int x = 0; x < img.Ancho(); ++x)
            CopiarColor(img, x, y, x, h - 1 - y);
        Avisar(trasPasada);
    }
}

// The flips take no notice function, so a lambda adapts them to the common signature; the mirrors
// already match it.
const std::array<EspejoCatalogo, 6> CatalogoEspejos = {{
    {"VoltearHorizontal", "mnuHFlip", "Horizontalmente",
     [](ImagenBGRA& img, const TrasPasada&) { VoltearHorizontal(img); }},
    {"VoltearVertical", "mnuVFLip", "Verticalmente", [](ImagenBGRA& img, const TrasPasada&) { VoltearVertical(img); }},
    {"EspejoDenI", "mnuEspejoDenI", "Reflejar parte derecha en la izquierda", EspejoDenI},
    {"EspejoIenD", "mnuEspejoIenD", "Reflejar parte izquierda en la derecha", EspejoIenD},
    {"EspejoBenA", "mnuEspejoBenA", "Reflejar parte inferior en la superior", EspejoBenA},
    {"EspejoAenB", "mnuEspejoAenB", "Reflejar parte superior en la inferior", EspejoAenB},
}};

} // namespace zentipo
