#include "ascii/MuestrasConversion.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// Dónde está, entre las muestras de un lado, la que Estirar lee para cada
// píxel de destino; -1 si no está (las muestras no eran las suyas).
std::vector<int> Posiciones(const std::vector<int>& muestras, int lado, int reducido)
{
    std::vector<int> v(static_cast<std::size_t>(std::max(reducido, 0)), -1);
    for (int i = 0; i < reducido; ++i) {
        const int c = OrigenEstirado(i, reducido, lado);
        const auto it = std::lower_bound(muestras.begin(), muestras.end(), c);
        if (it != muestras.end() && *it == c)
            v[static_cast<std::size_t>(i)] = static_cast<int>(it - muestras.begin());
    }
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
    const auto m = MedirReducida(ancho, alto, opciones, tabla);
    return MuestrasEstirar(ancho, alto, static_cast<int>(m.Ancho), static_cast<int>(m.Alto));
}

ImagenBGRA EstirarMuestras(const ImagenBGRA& juntas, const MuestrasImagen& muestras, int ancho, int alto,
                           int anchoReducido, int altoReducido)
{
    ImagenBGRA destino(anchoReducido, altoReducido, Blanco);
    if (destino.Vacia() || ancho <= 0 || alto <= 0)
        return destino;
    const std::vector<int> columnas = Posiciones(muestras.Columnas, ancho, anchoReducido);
    const std::vector<int> filas = Posiciones(muestras.Filas, alto, altoReducido);
    for (int y = 0; y < altoReducido; ++y) {
        const int i = filas[static_cast<std::size_t>(y)];
        if (i < 0 || i >= juntas.Alto())
            continue;
        const std::uint8_t* origen = juntas.Fila(i);
        std::uint8_t* fila = destino.Fila(y);
        for (int x = 0; x < anchoReducido; ++x)
            if (const int j = columnas[static_cast<std::size_t>(x)]; j >= 0 && j < juntas.Ancho())
                std::memcpy(fila + 4 * static_cast<std::size_t>(x), origen + 4 * static_cast<std::size_t>(j), 4);
    }
    return destino;
}

} // namespace zentipo
