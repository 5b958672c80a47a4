/*
 * Resizes an image by averaging areas, and works out or checks sizes around that step.
 * ReducirMedia first computes, for each axis, which source pixels every target pixel covers and
 * with what weight; Franja then applies both lists to a band of target rows. Several threads take
 * bands from a shared counter. They only read the source and the weights, and each band writes its
 * own rows, so no lock is needed.
 */
#include "ascii/ReduccionFormas.hpp"

#include "ascii/Conversion.hpp"
#include "core/HilosTrabajo.hpp"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <vector>

namespace zentipo {

namespace {

// Los píxeles de origen que cubre el de destino i y con qué peso cada uno;
// los pesos de un píxel de destino suman 1.
struct Tramo {
    int Desde = 0;
    std::vector<float> Pesos;
};

// Both sizes must be above zero, which ReducirMedia ensures by returning early on empty images.
// From 5 pixels to 2, paso is 2.5: target 0 starts at pixel 0 with weights 0.4, 0.4 and 0.2, and
// target 1 starts at pixel 2 with 0.2, 0.4 and 0.4.
std::vector<Tramo> Tramos(int origen, int destino)
{
    std::vector<Tramo> t(static_cast<std::size_t>(destino));
    const double paso = static_cast<double>(origen) / destino;
    for (int i = 0; i < destino; ++i) {
        const double a = i * paso;
        const double b = std::min<double>(origen, (i + 1) * paso);
        // Rounding in i * paso could carry the ends past the image, so both are held inside it;
        // hasta stays at least one above desde so that no target pixel is left without a weight.
        const int desde = std::min(origen - 1, static_cast<int>(std::floor(a)));
        const int hasta = std::max(desde + 1, std::min(origen, static_cast<int>(std::ceil(b))));
        auto& tramo = t[static_cast<std::size_t>(i)];
        tramo.Desde = desde;
        for (int k = desde; k < hasta; ++k) {
            const double cubre = std::min<double>(b, k + 1) - std::max<double>(a, k);
            tramo.Pesos.push_back(static_cast<float>(std::max(0.0, cubre) / (b - a)));
        }
    }
    return t;
}

// Las filas de destino [desde, hasta): cada fila de origen se reduce a lo
// ancho una vez y se suma, con su peso, a las de destino que toca.
void Franja(const ImagenBGRA& origen, ImagenBGRA& destino, const std::vector<Tramo>& columnas,
            const std::vector<Tramo>& filas, int desde, int hasta)
{
    const int ancho = destino.Ancho();
    std::vector<float> fila(static_cast<std::size_t>(ancho) * 4);
    std::vector<float> suma(fila.size());
    for (int y = desde; y < hasta; ++y) {
        std::fill(suma.begin(), suma.end(), 0.0f);
        const Tramo& f = filas[static_cast<std::size_t>(y)];
        for (std::size_t k = 0; k < f.Pesos.size(); ++k) {
            const std::uint8_t* o = origen.Fila(f.Desde + static_cast<int>(k));
            for (int x = 0; x < ancho; ++x) {
                const Tramo& c = columnas[static_cast<std::size_t>(x)];
                float b = 0, g = 0, r = 0, a = 0;
                const std::uint8_t* p = o + 4 * static_cast<std::size_t>(c.Desde);
                for (const float w : c.Pesos) {
                    b += w * p[0];
                    g += w * p[1];
                    r += w * p[2];
                    a += w * p[3];
                    p += 4;
                }
                float* s = &suma[4 * static_cast<std::size_t>(x)];
                const float w = f.Pesos[k];
                s[0] += w * b;
                s[1] += w * g;
                s[2] += w * r;
                s[3] += w * a;
            }
        }
        std::uint8_t* d = destino.Fila(y);
        // Rounding waits until both axes have been summed in float, so the error is not added
        // twice.
        for (std::size_t i = 0; i < suma.size(); ++i)
            d[i] = static_cast<std::uint8_t>(std::clamp(std::lround(suma[i]), 0L, 255L));
    }
}

} // namespace

ImagenBGRA ReducirMedia(const ImagenBGRA& origen, int ancho, int alto)
{
    ImagenBGRA destino(std::max(ancho, 0), std::max(alto, 0), Blanco);
    if (destino.Vacia() || origen.Vacia())
        return destino;
    const auto columnas = Tramos(origen.Ancho(), ancho);
    const auto filas = Tramos(origen.Alto(), alto);
    // Unas 64 filas por franja como poco: menos no paga el hilo.
    const int hilos = std::clamp(alto / 64, 1, HilosPorTrabajo());
    // Each thread takes the next band number until none is left. Neighbouring bands share their
    // limit, so no row is skipped or done twice: 200 rows in 3 bands split at 66 and 133.
    std::atomic<int> proxima{0};
    EnVariosHilos(hilos, [&] {
        for (int h; (h = proxima.fetch_add(1)) < hilos;)
            Franja(origen, destino, columnas, filas, static_cast<int>(std::int64_t{alto} * h / hilos),
                   static_cast<int>(std::int64_t{alto} * (h + 1) / hilos));
    });
    return destino;
}

TamanoImagen TamanoIntermedio(int ancho, int alto, int lado)
{
    const int mayor = std::max(ancho, alto);
    if (mayor <= lado || lado <= 0)
        return {ancho, alto};
    // One factor for both sides keeps the proportions: 6000 × 4000 with lado 1000 gives 1000 ×
    // 667. A very thin image still keeps one pixel on its short side.
    const double f = static_cast<double>(lado) / mayor;
    return {std::max(1, static_cast<int>(std::lround(ancho * f))), std::max(1, static_cast<int>(std::lround(alto * f)))};
}

std::string ComprobarTamanoFormas(int anchoImagen, int altoImagen, int columnas, int filas, const GlifosFormas& glifos)
{
    const std::int64_t celdas = std::int64_t{columnas} * filas;
    // The limit is divided by the cell area instead of multiplying celdas by it, which could
    // overflow. With an area of zero there is nothing to divide by, and only the number of cells
    // counts.
    const std::int64_t celda = std::int64_t{glifos.AnchoCelda} * glifos.AltoCelda;
    if (celdas <= LimiteCeldasColor && (celda == 0 || celdas <= LimitePixeles / celda))
        return {};
    return "es demasiado alta (" + std::to_string(anchoImagen) + " × " + std::to_string(altoImagen) +
           " píxeles) para convertirla a " + std::to_string(columnas) + " columnas: saldrían " +
           std::to_string(filas) + " filas";
}

} // namespace zentipo
