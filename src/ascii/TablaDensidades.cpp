/*
 * Builds the table that turns a grey level into a character. CargarPaleta sets the range of codes
 * and clears the table, EscanearFuente draws and measures each code, and CalcularMapa then stores
 * the nearest character for each of the 256 levels. That order matters, because the search relies
 * on the densities and the extremes left by the scan.
 */
#include "ascii/TablaDensidades.hpp"

#include <cmath>
#include <cstring>

namespace zentipo {

namespace {
// Lo que llevan los códigos de control: los deja fuera de toda búsqueda.
constexpr float DensidadControl = 100000.0f;
} // namespace

bool TablaDensidades::CargarPaleta(int indice, DibujanteGlifos& dibujante)
{
    const auto [w, h] = dibujante.TamanoCelda();
    if (w <= 0 || h <= 0)
        return false;
    if (indice >= 0 && indice < static_cast<int>(Paletas.size())) {
        PrimerCodigo = Paletas[static_cast<std::size_t>(indice)].PrimerCodigo;
        UltimoCodigo = Paletas[static_cast<std::size_t>(indice)].UltimoCodigo;
    }
    Mapa.fill(0);
    Densidad.fill(0.0f);
    DensidadMin = DensidadMax = 0.0f;
    EscanearFuente(dibujante);
    CalcularMapa();
    return true;
}

bool TablaDensidades::EscanearFuente(DibujanteGlifos& dibujante)
{
    const auto [w, h] = dibujante.TamanoCelda();
    if (w <= 0 || h <= 0)
        return false;
    // Both start outside the 0 to 255 that MedirDensidad can return, so the first code measured
    // replaces them.
    DensidadMax = -1.0f;
    DensidadMin = 256.0f;
    AnchoCelda = w;
    AltoCelda = h;
    for (int c = 0; c < 32; ++c)
        Densidad[static_cast<std::size_t>(c)] = DensidadControl;
    ImagenBGRA celda(w, h, Blanco);
    const ImagenBGRA limpia(w, h, Blanco);
    for (int c = PrimerCodigo; c <= UltimoCodigo; ++c) {
        // Dibujar does not touch the background, so without this copy the ink of earlier
        // characters would pile up in the cell.
        std::memcpy(celda.Datos(), limpia.Datos(), celda.Bytes());
        dibujante.Dibujar(static_cast<unsigned char>(c), celda);
        const float d = MedirDensidad(celda);
        Densidad[static_cast<std::size_t>(c)] = d;
        if (d > DensidadMax)
            DensidadMax = d;
        if (d < DensidadMin)
            DensidadMin = d;
    }
    return true;
}

float TablaDensidades::MedirDensidad(const ImagenBGRA& celda) const
{
    if (celda.Vacia())
        return 0.0f;
    const std::uint8_t b = static_cast<std::uint8_t>(Azul(ColorContado));
    const std::uint8_t g = static_cast<std::uint8_t>(Verde(ColorContado));
    const std::uint8_t r = static_cast<std::uint8_t>(Rojo(ColorContado));
    std::size_t cuenta = 0;
    const std::uint8_t* p = celda.Datos();
    for (std::size_t i = 0, n = celda.Bytes(); i < n; i += 4)
        cuenta += p[i] == b && p[i + 1] == g && p[i + 2] == r;
    const double total = static_cast<double>(celda.Ancho()) * celda.Alto();
    // The share of counted pixels, on a scale of 0 to 255: 150 out of the 200 in a 10 × 20 cell
    // give 191.25.
    return static_cast<float>(static_cast<double>(cuenta) / total * 255.0);
}

int TablaDensidades::CaracterMasCercano(int nivel) const
{
    // Spreads the levels over the range the font really reaches: with densities from 155 to 255,
    // level 51 looks for 0.2 * 100 + 155 = 175.
    const float objetivo = static_cast<float>(nivel / 255.0 * (static_cast<double>(DensidadMax) - DensidadMin) +
                                              DensidadMin);
    float mejor = 255.0f;
    int resultado = 0;
    for (int j = 0; j < 256; ++j) {
        const float distancia = std::fabs(Densidad[static_cast<std::size_t>(j)] - objetivo);
        // Being strict, the comparison keeps the lowest code on a tie.
        if (distancia < mejor) {
            mejor = distancia;
            resultado = j;
        }
    }
    return resultado;
}

void TablaDensidades::CalcularMapa()
{
    for (int n = 0; n < 256; ++n)
        Mapa[static_cast<std::size_t>(n)] = CaracterMasCercano(n);
}

} // namespace zentipo
