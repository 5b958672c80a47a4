#include "ascii/Conversion.hpp"

#include "core/Redondeo.hpp"

#include <cstring>
#include <vector>

namespace zentipo {

int AltoReducido(int anchoImagen, int altoImagen, int anchoReducido, int anchoCelda, int altoCelda)
{
    if (anchoImagen <= 0 || anchoReducido <= 0 || anchoCelda <= 0 || altoCelda <= 0)
        return 0;
    const double alto = altoImagen / (static_cast<double>(anchoImagen) / anchoReducido) /
                        (static_cast<double>(altoCelda) / anchoCelda);
    const auto h = RedondearPar(alto);
    return h < 0 ? 0 : static_cast<int>(h);
}

ImagenBGRA Estirar(const ImagenBGRA& origen, int ancho, int alto)
{
    ImagenBGRA destino(ancho, alto, Blanco);
    if (destino.Vacia() || origen.Vacia())
        return destino;
    const int wi = origen.Ancho();
    const int hi = origen.Alto();
    // Columnas de origen de cada columna de destino, calculadas una vez.
    std::vector<int> columnas(static_cast<std::size_t>(ancho));
    for (int x = 0; x < ancho; ++x)
        columnas[static_cast<std::size_t>(x)] =
            static_cast<int>((2 * static_cast<std::int64_t>(x) + 1) * wi / (2 * static_cast<std::int64_t>(ancho)));
    for (int y = 0; y < alto; ++y) {
        const int sy = static_cast<int>((2 * static_cast<std::int64_t>(y) + 1) * hi / (2 * static_cast<std::int64_t>(alto)));
        const std::uint8_t* filaOrigen = origen.Fila(sy);
        std::uint8_t* filaDestino = destino.Fila(y);
        for (int x = 0; x < ancho; ++x)
            std::memcpy(filaDestino + 4 * x, filaOrigen + 4 * columnas[static_cast<std::size_t>(x)], 4);
    }
    return destino;
}

int CalcularAncho(int valorTamano, int anchoPantallaPixeles, double puntosPorPulgada, int anchoCelda)
{
    // La división entera de Basic redondea antes sus dos operandos.
    const double twipsPorPixel = 1440.0 / puntosPorPulgada;
    const auto anchoTwips = RedondearPar(anchoPantallaPixeles * twipsPorPixel);
    const auto celda = RedondearPar(anchoCelda);
    const auto paso = RedondearPar(twipsPorPixel);
    if (celda == 0 || paso == 0)
        return 0;
    const auto columnas = (anchoTwips / celda) / paso;
    return static_cast<int>(RedondearPar(valorTamano * static_cast<double>(columnas) / 100.0));
}

} // namespace zentipo
