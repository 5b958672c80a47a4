#include "core/GlifosGeometricos.hpp"

#include <algorithm>
#include <cmath>

namespace zentipo {

namespace {

// Los cuadrantes (arriba izquierda 1, arriba derecha 2, abajo izquierda 4,
// abajo derecha 8) de U+2596 a U+259F.
constexpr int Cuadrantes[10] = {4, 8, 1, 13, 9, 7, 11, 2, 6, 14};

// Los puntos del braille por bit del código: 1, 2, 3 y 7 a la izquierda,
// 4, 5, 6 y 8 a la derecha, de arriba abajo.
constexpr int ColumnaPunto[8] = {0, 0, 0, 1, 1, 1, 0, 1};
constexpr int FilaPunto[8] = {0, 1, 2, 0, 1, 2, 3, 3};

// Las celdas de una rejilla de columnas × filas marcadas en "bits" (fila a
// fila, de izquierda a derecha), a sus fracciones de la celda.
void Rejilla(int bits, int columnas, int filas, int w, int h, std::vector<CajaCelda>& cajas)
{
    for (int i = 0; i < columnas * filas; ++i)
        if (bits & (1 << i)) {
            const double x = i % columnas, y = i / columnas;
            cajas.push_back({x / columnas * w, y / filas * h, (x + 1) / columnas * w, (y + 1) / filas * h});
        }
}

void Braille(int bits, int w, int h, std::vector<CajaCelda>& cajas)
{
    // Cuadrados de la mitad del hueco de cada punto (el menor de sus dos
    // lados), al menos de un píxel, centrados en el hueco.
    const int lado = std::max(1, static_cast<int>(std::lround(std::min(w / 2.0, h / 4.0) / 2)));
    for (int i = 0; i < 8; ++i)
        if (bits & (1 << i)) {
            const double cx = (2 * ColumnaPunto[i] + 1) * w / 4.0;
            const double cy = (2 * FilaPunto[i] + 1) * h / 8.0;
            const double x = std::floor(cx - lado / 2.0 + 0.5), y = std::floor(cy - lado / 2.0 + 0.5);
            cajas.push_back({x, y, x + lado, y + lado});
        }
}

} // namespace

bool EsGeometrico(char32_t c)
{
    return (c >= 0x2580 && c <= 0x259F && (c < 0x2591 || c > 0x2593)) || (c >= 0x1FB00 && c <= 0x1FB3B) ||
           (c >= 0x2800 && c <= 0x28FF);
}

std::vector<CajaCelda> CajasGeometricas(char32_t c, int w, int h)
{
    std::vector<CajaCelda> v;
    if (c == 0x2580)
        v.push_back({0, 0, 1.0 * w, 0.5 * h});
    else if (c >= 0x2581 && c <= 0x2588)
        v.push_back({0, (1 - (c - 0x2580) / 8.0) * h, 1.0 * w, 1.0 * h});
    else if (c >= 0x2589 && c <= 0x258F)
        v.push_back({0, 0, (0x2590 - c) / 8.0 * w, 1.0 * h});
    else if (c == 0x2590)
        v.push_back({0.5 * w, 0, 1.0 * w, 1.0 * h});
    else if (c == 0x2594)
        v.push_back({0, 0, 1.0 * w, 1 / 8.0 * h});
    else if (c == 0x2595)
        v.push_back({7 / 8.0 * w, 0, 1.0 * w, 1.0 * h});
    else if (c >= 0x2596 && c <= 0x259F)
        Rejilla(Cuadrantes[c - 0x2596], 2, 2, w, h, v);
    else if (c >= 0x1FB00 && c <= 0x1FB3B) {
        // Los 62 dibujos de 2 × 3 sin el vacío ni el lleno, en orden, saltando
        // las dos medias celdas (21 y 42), que ya son ▌ y ▐.
        int patron = static_cast<int>(c - 0x1FB00) + 1;
        if (patron >= 21)
            ++patron;
        if (patron >= 42)
            ++patron;
        Rejilla(patron, 2, 3, w, h, v);
    } else if (c >= 0x2800 && c <= 0x28FF)
        Braille(static_cast<int>(c - 0x2800), w, h, v);
    return v;
}

bool DibujarGeometria(char32_t c, int w, int h, std::uint8_t* m)
{
    if (!EsGeometrico(c))
        return false;
    const std::vector<CajaCelda> cajas = CajasGeometricas(c, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double area = 0;
            for (const CajaCelda& k : cajas) {
                const double ax = std::max(0.0, std::min(x + 1.0, k.x1) - std::max<double>(x, k.x0));
                const double ay = std::max(0.0, std::min(y + 1.0, k.y1) - std::max<double>(y, k.y0));
                area += ax * ay;
            }
            m[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(std::lround(std::min(1.0, area) * 255));
        }
    return true;
}

} // namespace zentipo
