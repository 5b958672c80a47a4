#include "ascii/AsciiGrises.hpp"

#include "core/Redondeo.hpp"

#include <vector>

namespace zentipo {

std::string AsciiGrises(const ImagenBGRA& imagen, const TablaDensidades& tabla, int luminosidad)
{
    const int desplazamiento = 2 * luminosidad;
    const int w = imagen.Ancho();
    const int h = imagen.Alto();
    // Carácter de cada nivel ya desplazado y recortado: una consulta por píxel.
    std::array<char, 256> caracter{};
    for (int g = 0; g < 256; ++g)
        caracter[static_cast<std::size_t>(g)] =
            static_cast<char>(tabla.Mapa[static_cast<std::size_t>(Limitar(g + desplazamiento))]);
    const char negro = static_cast<char>(tabla.Mapa[0]);

    std::vector<std::string> filas;
    filas.reserve(static_cast<std::size_t>(h));
    std::string fila;
    for (int y = 0; y < h; ++y) {
        fila.assign(static_cast<std::size_t>(w), ' ');
        bool todoNegro = true;
        const std::uint8_t* p = imagen.Fila(y);
        for (int x = 0; x < w; ++x, p += 4) {
            const char c = caracter[static_cast<std::size_t>(Gris(RGB(p[2], p[1], p[0])))];
            fila[static_cast<std::size_t>(x)] = c;
            todoNegro = todoNegro && c == negro;
        }
        if (!todoNegro)
            filas.push_back(fila);
    }
    // Las filas quitadas siguen contando: quedan como entradas vacías al final.
    std::string texto;
    texto.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) + 2));
    for (int i = 0; i < h; ++i) {
        if (i > 0)
            texto += "\r\n";
        if (static_cast<std::size_t>(i) < filas.size())
            texto += filas[static_cast<std::size_t>(i)];
    }
    return texto;
}

} // namespace zentipo
