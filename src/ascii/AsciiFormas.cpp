#include "ascii/AsciiFormas.hpp"

#include <algorithm>
#include <cmath>

namespace zentipo {

// Provisional: cada celda, un espacio con el color medio de sus píxeles.

GlifosFormas PrepararGlifos(SimbolosFormas, DibujanteMascaras& dibujante)
{
    GlifosFormas g;
    const auto [w, h] = dibujante.TamanoCelda();
    if (w <= 0 || h <= 0)
        return g;
    g.AnchoCelda = w;
    g.AltoCelda = h;
    g.Caracteres = {U' '};
    g.Cobertura.assign(static_cast<std::size_t>(w) * h, 0);
    return g;
}

TramadoFormas TramadoPorDefecto(ProfundidadColor p)
{
    return p == ProfundidadColor::Colores16 || p == ProfundidadColor::Colores256 ? TramadoFormas::Difusion
                                                                                  : TramadoFormas::No;
}

int FilasFormas(int anchoImagen, int altoImagen, const OpcionesFormas& o, const GlifosFormas& g)
{
    if (o.Filas > 0)
        return o.Filas;
    if (anchoImagen <= 0 || altoImagen <= 0 || g.AnchoCelda <= 0 || g.AltoCelda <= 0 || o.Columnas <= 0)
        return 0;
    const double filas = static_cast<double>(altoImagen) * o.Columnas * g.AnchoCelda / (anchoImagen * double(g.AltoCelda));
    return std::max(1, static_cast<int>(std::lround(filas)));
}

Lienzo ConvertirFormas(const ImagenBGRA& imagen, const GlifosFormas& g, const OpcionesFormas& o)
{
    Lienzo l;
    l.EnColor = o.Profundidad != ProfundidadColor::No;
    const int filas = FilasFormas(imagen.Ancho(), imagen.Alto(), o, g);
    if (imagen.Vacia() || filas <= 0 || o.Columnas <= 0)
        return l;
    for (int f = 0; f < filas; ++f) {
        l.NuevaFila();
        for (int c = 0; c < o.Columnas; ++c) {
            const Color p = imagen.Pixel(static_cast<int>((2LL * c + 1) * imagen.Ancho() / (2LL * o.Columnas)),
                                         static_cast<int>((2LL * f + 1) * imagen.Alto() / (2LL * filas)));
            CeldaLienzo celda;
            celda.Tinta = l.EnColor ? p : o.ColorTexto;
            if (l.EnColor && !o.SoloTinta)
                celda.Fondo = p;
            l.Anadir(celda);
        }
    }
    return l;
}

} // namespace zentipo
