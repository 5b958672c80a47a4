#include "ascii/MuestrasConversion.hpp"

#include <algorithm>
#include <cstdint>

namespace zentipo {

namespace {

// El píxel de origen bajo el centro del de destino i de n, en un lado de
// "lado" píxeles: la cuenta de Estirar.
int Centro(int i, int n, int lado)
{
    return static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * lado / (2 * static_cast<std::int64_t>(n)));
}

std::vector<int> Lado(int lado, int reducido)
{
    std::vector<int> v;
    if (lado <= 0 || reducido <= 0)
        return v;
    v.reserve(static_cast<std::size_t>(std::min(lado, reducido)));
    // Crecen con i: basta con no repetir el anterior.
    for (int i = 0; i < reducido; ++i)
        if (const int c = Centro(i, reducido, lado); v.empty() || c != v.back())
            v.push_back(c);
    return v;
}

} // namespace

MuestrasImagen MuestrasEstirar(int ancho, int alto, int anchoReducido, int altoReducido)
{
    MuestrasImagen m;
    // Estirar no lee nada si alguna de las dos está vacía.
    if (ancho <= 0 || alto <= 0 || anchoReducido <= 0 || altoReducido <= 0)
        return m;
    m.Filas = Lado(alto, altoReducido);
    m.Columnas = Lado(ancho, anchoReducido);
    return m;
}

std::optional<MuestrasImagen> MuestrasConversion(int ancho, int alto, const OpcionesConversion& opciones,
                                                 const TablaDensidades& tabla)
{
    if (!ComprobarTamanoConversion(ancho, alto, opciones, tabla).empty())
        return MuestrasImagen{};
    if (!opciones.Escalar)
        return std::nullopt;
    const int w = AnchoReducido(opciones.Modo, opciones.AnchoCaracteres);
    const int h = AltoReducido(ancho, alto, w, tabla.AnchoCelda, tabla.AltoCelda);
    return MuestrasEstirar(ancho, alto, w, h);
}

} // namespace zentipo
