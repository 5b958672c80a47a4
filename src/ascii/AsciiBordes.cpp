#include "ascii/AsciiBordes.hpp"

#include "core/Color.hpp"

#include <cstdint>
#include <vector>

namespace zentipo {

std::string AsciiBordes(const ImagenBGRA& imagen, bool relleno, std::vector<Color>* colores)
{
    const char caracterRelleno = relleno ? ':' : ' ';
    const int w = imagen.Ancho();
    const int h = imagen.Alto();
    // El gris de cada píxel, una vez, con un marco de ceros alrededor: fuera
    // de la imagen un vecino cuenta como negro.
    const std::size_t paso = static_cast<std::size_t>(w) + 2;
    std::vector<std::uint8_t> gris(paso * (static_cast<std::size_t>(h) + 2), 0);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* p = imagen.Fila(y);
        std::uint8_t* g = gris.data() + (static_cast<std::size_t>(y) + 1) * paso + 1;
        for (int x = 0; x < w; ++x, p += 4)
            g[x] = static_cast<std::uint8_t>(Gris(RGB(p[2], p[1], p[0])));
    }
    // El carácter en curso pasa de un píxel al siguiente y de una fila a la
    // otra: un píxel que ninguna regla decide repite el del último decidido.
    char actual = 0;
    std::string texto(h > 0 ? static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) + 2) - 2 : 0, ' ');
    char* t = texto.data();
    for (int y = 0; y < h; ++y) {
        if (y > 0) {
            *t++ = '\r';
            *t++ = '\n';
        }
        const std::uint8_t* g = gris.data() + (static_cast<std::size_t>(y) + 1) * paso + 1;
        for (int x = 0; x < w; ++x) {
            if (g[x] != 0) {
                actual = ' ';
            } else {
                const int l = g[x - 1];
                const int r = g[x + 1];
                const int u = g[static_cast<std::ptrdiff_t>(x) - static_cast<std::ptrdiff_t>(paso)];
                const int d = g[static_cast<std::size_t>(x) + paso];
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
            *t++ = actual == 0 ? ' ' : actual;
        }
    }
    if (colores) {
        colores->clear();
        colores->reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* p = imagen.Fila(y);
            for (int x = 0; x < w; ++x, p += 4)
                colores->push_back(RGB(p[2], p[1], p[0]));
        }
    }
    return texto;
}

} // namespace zentipo
