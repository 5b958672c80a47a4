#pragma once
// El recorrido que comparten los filtros de vecindad y los efectos: filas de
// arriba abajo, cada fila de izquierda a derecha, los tres canales de un píxel
// calculados antes de escribir ninguno y el aviso de progreso tras cada fila.

#include "filters/Filtros.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zentipo {

// Una región de columnas x1..x2 y filas y1..y2, desde 1 y con los extremos
// incluidos; puede quedar vacía en una imagen pequeña.
struct RegionFiltro {
    int x1, x2, y1, y2;
};

inline RegionFiltro Todo(const BuferesFiltro& b) { return {1, b.W, 1, b.H}; }
// Sin el marco de "margen" píxeles de cada lado.
inline RegionFiltro Interior(const BuferesFiltro& b, int margen = 1)
{
    return {1 + margen, b.W - margen, 1 + margen, b.H - margen};
}

// (100 × y) \ H en 64 bits: en una imagen de millones de filas 100 × y no
// cabe en 32.
inline std::int32_t PorCientoFila(int y, int alto)
{
    return static_cast<std::int32_t>(std::int64_t{100} * y / alto);
}

// Un canal de un píxel y de sus vecinos en uno de los dos búferes: v(dx, dy)
// es el canal del píxel (x + dx, y + dy).
class Vecindad {
public:
    Vecindad(const std::uint8_t* centro, std::ptrdiff_t paso) : centro_(centro), paso_(paso) {}
    int operator()(int dx, int dy) const { return centro_[dy * paso_ + dx * 4]; }

private:
    const std::uint8_t* centro_;
    std::ptrdiff_t paso_;
};

inline Vecindad VecindadDe(const std::vector<std::uint8_t>& bufer, const BuferesFiltro& b, int canal, int x, int y)
{
    return {bufer.data() + BuferesFiltro::Indice(canal, x, y, b.W), static_cast<std::ptrdiff_t>(b.W) * 4};
}

// fila(y) para cada fila de la región, de arriba abajo, con el aviso de
// progreso tras cada una. Las filas se avisan aunque no tengan columnas (y
// entonces no se llama a fila), como el bucle de filas con el de columnas
// vacío dentro.
template <class Fila>
void RecorrerFilas(ContextoFiltro& c, RegionFiltro r, Fila fila)
{
    // El valor anterior sigue en la barra hasta el primer aviso.
    c.Progreso = 0;
    for (int y = r.y1; y <= r.y2; ++y) {
        if (r.x1 <= r.x2)
            fila(y);
        c.Avisar(PorCientoFila(y, c.Pixeles.H));
    }
    c.Avisar(100);
}

// calcular(x, y) da los tres canales nuevos (azul, verde, rojo) ya en 0..255.
template <class Calcular>
void RecorrerPixeles(ContextoFiltro& c, RegionFiltro r, Calcular calcular)
{
    BuferesFiltro& b = c.Pixeles;
    RecorrerFilas(c, r, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            const std::array<int, 3> nuevo = calcular(x, y);
            for (int canal = 1; canal <= 3; ++canal)
                b.D(canal, x, y) = static_cast<std::uint8_t>(nuevo[canal - 1]);
        }
    });
}

// Lo mismo canal a canal: calcular(v, canal) da el valor nuevo de un canal a
// partir de su vecindad en "lee" (el Destino para los filtros en su sitio).
// Los canales van en el orden azul, verde, rojo, el de los sorteos de azar.
template <class Calcular>
void RecorrerCanales(ContextoFiltro& c, RegionFiltro r, const std::vector<std::uint8_t>& lee, Calcular calcular)
{
    const BuferesFiltro& b = c.Pixeles;
    RecorrerPixeles(c, r, [&](int x, int y) {
        std::array<int, 3> nuevo{};
        for (int canal = 1; canal <= 3; ++canal)
            nuevo[canal - 1] = calcular(VecindadDe(lee, b, canal, x, y), canal);
        return nuevo;
    });
}

// La componente del color k que suma cada canal: kB al azul, kG al verde y
// kR al rojo, en el orden de los canales del búfer.
inline std::array<int, 3> ComponentesPorCanal(Color k)
{
    int rojo = 0, verde = 0, azul = 0;
    SepararRGB(k, rojo, verde, azul);
    return {azul, verde, rojo};
}

} // namespace zentipo
