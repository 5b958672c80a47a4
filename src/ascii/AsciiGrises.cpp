#include "ascii/AsciiGrises.hpp"

#include "core/Redondeo.hpp"

#include <cstdint>

namespace zentipo {

std::string AsciiGrises(const ImagenBGRA& imagen, const TablaDensidades& tabla, int luminosidad,
                        std::vector<Color>* colores)
{
    const int desplazamiento = 2 * luminosidad;
    const int w = imagen.Ancho();
    const int h = imagen.Alto();
    // Carácter de cada nivel ya desplazado y recortado: una consulta por píxel.
    std::array<char, 256> caracter{};
    for (int g = 0; g < 256; ++g)
        caracter[static_cast<std::size_t>(g)] =
            static_cast<char>(tabla.Mapa[static_cast<std::size_t>(Limitar(g + desplazamiento))]);

    if (h <= 0)
        return {};
    if (colores) {
        colores->clear();
        colores->reserve(static_cast<std::size_t>(h) * static_cast<std::size_t>(w));
    }
    // Cada fila en su sitio, también las de un solo carácter (una franja
    // negra es parte del dibujo): H filas de W caracteres entre CR LF.
    std::string texto(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) + 2) - 2, ' ');
    char* fila = texto.data();
    for (int y = 0; y < h; ++y) {
        if (y > 0) {
            fila[0] = '\r';
            fila[1] = '\n';
            fila += 2;
        }
        const std::uint8_t* p = imagen.Fila(y);
        for (int x = 0; x < w; ++x, p += 4) {
            const Color color = RGB(p[2], p[1], p[0]);
            fila[x] = caracter[static_cast<std::size_t>(Gris(color))];
            if (colores)
                colores->push_back(color);
        }
        fila += w;
    }
    return texto;
}

} // namespace zentipo
