/*
 * Creates, copies, compares and edits 32-bit pixel buffers held through a shared pointer. Both
 * ways of making an image of a given size go through the same size check first. Copying duplicates
 * the pixels, while an adopted buffer is used in place. Coordinates outside the image are
 * tolerated: reads give ColorFuera and writes do nothing.
 */
#include "core/ImagenBGRA.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace zentipo {

namespace {

std::shared_ptr<std::uint8_t> Reservar(std::size_t bytes)
{
    return std::shared_ptr<std::uint8_t>(new std::uint8_t[bytes], std::default_delete<std::uint8_t[]>());
}

void ComprobarTamano(int ancho, int alto)
{
    // Widening before multiplying avoids int overflow: 16384 × 8192 is exactly the limit and
    // passes, one more row throws.
    if (ancho < 0 || alto < 0 || std::int64_t{ancho} * alto > LimitePixeles)
        throw std::length_error("imagen demasiado grande");
}

} // namespace

ImagenBGRA::ImagenBGRA(int ancho, int alto, Color fondo) : ancho_(ancho), alto_(alto)
{
    ComprobarTamano(ancho, alto);
    if (Vacia()) {
        // A 0 × 5 request becomes 0 × 0, so empty images made here compare equal.
        ancho_ = alto_ = 0;
        return;
    }
    datos_ = Reservar(Bytes());
    const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(Azul(fondo)), static_cast<std::uint8_t>(Verde(fondo)),
                                   static_cast<std::uint8_t>(Rojo(fondo)), 255};
    std::uint8_t* p = datos_.get();
    for (std::size_t i = 0, n = Bytes(); i < n; i += 4)
        std::memcpy(p + i, pixel, 4);
}

ImagenBGRA ImagenBGRA::Adoptar(int ancho, int alto, std::shared_ptr<void> dueno, std::uint8_t* datos)
{
    ComprobarTamano(ancho, alto);
    ImagenBGRA img;
    if (ancho > 0 && alto > 0 && datos) {
        img.ancho_ = ancho;
        img.alto_ = alto;
        // Aliasing constructor: the pointer addresses datos but shares ownership of dueno, which
        // keeps the buffer alive.
        img.datos_ = std::shared_ptr<std::uint8_t>(std::move(dueno), datos);
    }
    return img;
}

ImagenBGRA::ImagenBGRA(const ImagenBGRA& otra) : ancho_(otra.ancho_), alto_(otra.alto_)
{
    if (otra.datos_) {
        datos_ = Reservar(Bytes());
        std::memcpy(datos_.get(), otra.datos_.get(), Bytes());
    }
}

ImagenBGRA& ImagenBGRA::operator=(const ImagenBGRA& otra)
{
    if (this != &otra) {
        // If the allocation throws, this image still has its old contents.
        ImagenBGRA copia(otra);
        *this = std::move(copia);
    }
    return *this;
}

Color ImagenBGRA::Pixel(int x, int y) const
{
    if (!Dentro(x, y))
        return ColorFuera;
    const std::uint8_t* p = Fila(y) + static_cast<std::size_t>(x) * 4;
    return RGB(p[2], p[1], p[0]);
}

void ImagenBGRA::PonerPixel(int x, int y, Color c)
{
    if (!Dentro(x, y))
        return;
    std::uint8_t* p = Fila(y) + static_cast<std::size_t>(x) * 4;
    p[0] = static_cast<std::uint8_t>(Azul(c));
    p[1] = static_cast<std::uint8_t>(Verde(c));
    p[2] = static_cast<std::uint8_t>(Rojo(c));
}

bool ImagenBGRA::operator==(const ImagenBGRA& otra) const
{
    if (ancho_ != otra.ancho_ || alto_ != otra.alto_)
        return false;
    if (Vacia())
        return true;
    // The fourth byte counts too, so images with identical colours can still differ.
    return std::equal(Datos(), Datos() + Bytes(), otra.Datos());
}

} // namespace zentipo
