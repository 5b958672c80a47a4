#include "filters/FiltrosEfectos.hpp"

#include "core/Redondeo.hpp"
#include "filters/RecorridoFiltro.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zentipo {

namespace {

// La esquina de arriba a la izquierda de cada cuadrante de 3 × 3 que tiene el
// píxel por esquina, en el orden que decide los empates.
constexpr std::array<std::array<int, 2>, 4> EsquinasCuadrantes{{{-2, -2}, {0, -2}, {-2, 0}, {0, 0}}};

} // namespace

void FiltroAcuarela(ContextoFiltro& c, std::int32_t)
{
    RecorrerCanales(c, Interior(c.Pixeles, 2), c.Pixeles.Origen, [](const Vecindad& v, int) {
        // Mayor que cualquier dispersión posible (9 × 255).
        int mejor = 99999;
        int media = 0;
        for (const auto& [ex, ey] : EsquinasCuadrantes) {
            int suma = 0;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    suma += v(ex + dx, ey + dy);
            const int m = suma / 9;
            int dispersion = 0;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    dispersion += std::abs(v(ex + dx, ey + dy) - m);
            // Estrictamente menor: en un empate gana el cuadrante anterior.
            if (dispersion < mejor) {
                mejor = dispersion;
                media = m;
            }
        }
        return media;
    });
}

void FiltroRuido(ContextoFiltro& c, std::int32_t parametro)
{
    const int p = parametro;
    RecorrerCanales(c, Todo(c.Pixeles), c.Pixeles.Origen, [&c, p](const Vecindad& v, int) {
        const double u = c.Azar.Siguiente();
        return Limitar(RedondearPar(v(0, 0) + (2 * p + 1) * u - p));
    });
}

void FiltroHumo(ContextoFiltro& c, std::int32_t)
{
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Destino, [](const Vecindad& v, int) {
        return (v(0, 0) + v(-1, 0) + v(1, 0) + v(0, -1) + v(0, 1)) / 5;
    });
}

void FiltroFotoAntigua(ContextoFiltro& c, std::int32_t)
{
    const BuferesFiltro& b = c.Pixeles;
    RecorrerPixeles(c, Todo(b), [&b](int x, int y) {
        // Cada producto se redondea por su cuenta, no la suma.
        const auto l = static_cast<int>(RedondearPar(0.114 * b.O(1, x, y)) + RedondearPar(0.587 * b.O(2, x, y)) +
                                        RedondearPar(0.299 * b.O(3, x, y)));
        return std::array<int, 3>{std::min(l + 8, 255), std::min(l + 24, 255), std::min(l + 64, 255)};
    });
}

void FiltroPixelizar(ContextoFiltro& c, std::int32_t parametro)
{
    const BuferesFiltro& b = c.Pixeles;
    // Un bloque de menos de un píxel no tiene sentido; el de uno deja la imagen igual.
    const int n = std::max(parametro, 1);
    std::array<int, 3> media{};
    RecorrerPixeles(c, Todo(b), [&](int x, int y) {
        if ((x - 1) % n == 0) {
            const int bx = (x - 1) / n * n + 1;
            const int by = (y - 1) / n * n + 1;
            const int xFin = std::min(bx + n - 1, b.W);
            const int yFin = std::min(by + n - 1, b.H);
            std::array<int, 3> suma{};
            for (int yy = by; yy <= yFin; ++yy)
                for (int xx = bx; xx <= xFin; ++xx)
                    for (int canal = 1; canal <= 3; ++canal)
                        suma[canal - 1] += b.O(canal, xx, yy);
            const int cuenta = (xFin - bx + 1) * (yFin - by + 1);
            for (int i = 0; i < 3; ++i)
                media[i] = suma[i] / cuenta;
        }
        return media;
    });
}

} // namespace zentipo
