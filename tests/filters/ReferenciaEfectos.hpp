#pragma once
// Los efectos artísticos escritos del modo más directo, píxel a píxel y canal
// a canal, tal como eran antes de acelerarlos: la versión rápida tiene que dar
// los mismos bytes, los mismos avisos y los mismos sorteos que estas.

#include "core/Redondeo.hpp"
#include "filters/Filtros.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace zentipo::prueba::referencia {

// Filas de arriba abajo y columnas de izquierda a derecha sobre x1..x2 e
// y1..y2 (desde 1); los tres canales se calculan antes de escribir ninguno y
// cada fila avisa aunque no tenga columnas.
template <class Calcular>
void Recorrer(ContextoFiltro& c, int x1, int x2, int y1, int y2, Calcular calcular)
{
    BuferesFiltro& b = c.Pixeles;
    c.Progreso = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const std::array<int, 3> nuevo = calcular(x, y);
            for (int canal = 1; canal <= 3; ++canal)
                b.D(canal, x, y) = static_cast<std::uint8_t>(nuevo[canal - 1]);
        }
        c.Avisar(static_cast<std::int32_t>(std::int64_t{100} * y / b.H));
    }
    c.Avisar(100);
}

inline void Acuarela(ContextoFiltro& c, std::int32_t)
{
    const BuferesFiltro& b = c.Pixeles;
    constexpr int esquinas[4][2] = {{-2, -2}, {0, -2}, {-2, 0}, {0, 0}};
    Recorrer(c, 3, b.W - 2, 3, b.H - 2, [&b, &esquinas](int x, int y) {
        std::array<int, 3> nuevo{};
        for (int canal = 1; canal <= 3; ++canal) {
            int mejor = 99999;
            int media = 0;
            for (const auto& e : esquinas) {
                int suma = 0;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        suma += b.O(canal, x + e[0] + dx, y + e[1] + dy);
                const int m = suma / 9;
                int dispersion = 0;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        dispersion += std::abs(b.O(canal, x + e[0] + dx, y + e[1] + dy) - m);
                if (dispersion < mejor) {
                    mejor = dispersion;
                    media = m;
                }
            }
            nuevo[canal - 1] = media;
        }
        return nuevo;
    });
}

inline void Ruido(ContextoFiltro& c, std::int32_t p)
{
    BuferesFiltro& b = c.Pixeles;
    Recorrer(c, 1, b.W, 1, b.H, [&](int x, int y) {
        std::array<int, 3> nuevo{};
        for (int canal = 1; canal <= 3; ++canal) {
            const double u = c.Azar.Siguiente();
            nuevo[canal - 1] = Limitar(RedondearPar(b.O(canal, x, y) + (2 * p + 1) * u - p));
        }
        return nuevo;
    });
}

// En su sitio: lee el Destino, donde el vecino de la izquierda y el de arriba
// ya son nuevos.
inline void Humo(ContextoFiltro& c, std::int32_t)
{
    BuferesFiltro& b = c.Pixeles;
    Recorrer(c, 2, b.W - 1, 2, b.H - 1, [&b](int x, int y) {
        std::array<int, 3> nuevo{};
        for (int canal = 1; canal <= 3; ++canal)
            nuevo[canal - 1] = (b.D(canal, x, y) + b.D(canal, x - 1, y) + b.D(canal, x + 1, y) +
                                b.D(canal, x, y - 1) + b.D(canal, x, y + 1)) /
                               5;
        return nuevo;
    });
}

inline void FotoAntigua(ContextoFiltro& c, std::int32_t)
{
    const BuferesFiltro& b = c.Pixeles;
    Recorrer(c, 1, b.W, 1, b.H, [&b](int x, int y) {
        const auto l = static_cast<int>(RedondearPar(0.114 * b.O(1, x, y)) + RedondearPar(0.587 * b.O(2, x, y)) +
                                        RedondearPar(0.299 * b.O(3, x, y)));
        return std::array<int, 3>{std::min(l + 8, 255), std::min(l + 24, 255), std::min(l + 64, 255)};
    });
}

inline void Pixelizar(ContextoFiltro& c, std::int32_t parametro)
{
    const BuferesFiltro& b = c.Pixeles;
    const int n = std::max(parametro, 1);
    std::array<int, 3> media{};
    Recorrer(c, 1, b.W, 1, b.H, [&](int x, int y) {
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

} // namespace zentipo::prueba::referencia
