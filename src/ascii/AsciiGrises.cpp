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
    const char negro = static_cast<char>(tabla.Mapa[0]);

    // Cada fila se escribe en su sitio, tras las que se han quedado; una
    // toda negra no avanza y la siguiente la pisa. Las quitadas siguen
    // contando: quedan como entradas vacías al final, solo sus CR LF.
    if (h <= 0)
        return {};
    if (colores) {
        colores->clear();
        colores->reserve(static_cast<std::size_t>(h) * static_cast<std::size_t>(w));
    }
    std::string texto(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) + 2), ' ');
    char* fin = texto.data();
    int quedan = 0;
    for (int y = 0; y < h; ++y) {
        char* fila = fin + (quedan > 0 ? 2 : 0);
        bool todoNegro = true;
        const std::uint8_t* p = imagen.Fila(y);
        for (int x = 0; x < w; ++x, p += 4) {
            const char c = caracter[static_cast<std::size_t>(Gris(RGB(p[2], p[1], p[0])))];
            fila[x] = c;
            todoNegro = todoNegro && c == negro;
        }
        if (colores && !todoNegro) {
            const std::uint8_t* q = imagen.Fila(y);
            for (int x = 0; x < w; ++x, q += 4)
                colores->push_back(RGB(q[2], q[1], q[0]));
        }
        if (!todoNegro) {
            if (quedan > 0) {
                fin[0] = '\r';
                fin[1] = '\n';
            }
            fin = fila + w;
            ++quedan;
        }
    }
    for (int i = quedan; i < h; ++i) {
        if (i > 0) {
            fin[0] = '\r';
            fin[1] = '\n';
            fin += 2;
        }
    }
    texto.resize(static_cast<std::size_t>(fin - texto.data()));
    return texto;
}

} // namespace zentipo
