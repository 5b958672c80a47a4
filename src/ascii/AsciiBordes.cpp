#include "ascii/AsciiBordes.hpp"

#include "core/Color.hpp"

namespace zentipo {

namespace {

// Fuera de la imagen, un vecino cuenta como negro.
int GrisVecino(const ImagenBGRA& img, int x, int y)
{
    return img.Dentro(x, y) ? Gris(img.Pixel(x, y)) : 0;
}

} // namespace

std::string AsciiBordes(const ImagenBGRA& imagen, bool relleno)
{
    const char caracterRelleno = relleno ? ':' : ' ';
    const int w = imagen.Ancho();
    const int h = imagen.Alto();
    // El carácter en curso pasa de un píxel al siguiente y de una fila a la
    // otra: un píxel que ninguna regla decide repite el del último decidido.
    char actual = 0;
    std::string texto;
    texto.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) + 2));
    for (int y = 0; y < h; ++y) {
        if (y > 0)
            texto += "\r\n";
        for (int x = 0; x < w; ++x) {
            if (Gris(imagen.Pixel(x, y)) != 0) {
                actual = ' ';
            } else {
                const int l = GrisVecino(imagen, x - 1, y);
                const int r = GrisVecino(imagen, x + 1, y);
                const int u = GrisVecino(imagen, x, y - 1);
                const int d = GrisVecino(imagen, x, y + 1);
                if (l == 0 && r == 0 && u == 0 && d == 0)
                    actual = caracterRelleno;
                else if (l == 255 && u == 255)
                    actual = '/';
                else if (r == 255 && u == 255)
                    actual = '\\';
                else if (l == 255 && d == 255)
                    actual = '\\';
                else if (r == 255 && d == 255)
                    actual = '/';
                else if (d == 255)
                    actual = '_';
                else if (l == 255 || r == 255)
                    actual = '|';
            }
            // Mientras ningún píxel haya decidido carácter, la celda queda en blanco.
            texto += actual == 0 ? ' ' : actual;
        }
    }
    return texto;
}

} // namespace zentipo
