#include "filters/FiltrosVecindad.hpp"

#include "core/Redondeo.hpp"
#include "filters/RecorridoFiltro.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zentipo {

namespace {

// N8: los 8 vecinos, sin el píxel.
int SumaVecinos(const Vecindad& v)
{
    return v(-1, -1) + v(0, -1) + v(1, -1) + v(-1, 0) + v(1, 0) + v(-1, 1) + v(0, 1) + v(1, 1);
}

// La columna izquierda (lado -1) o derecha (lado 1) del bloque de 3 × 3.
int SumaColumna(const Vecindad& v, int lado)
{
    return v(lado, -1) + v(lado, 0) + v(lado, 1);
}

template <class Elegir>
int ExtremoBloque(const Vecindad& v, Elegir elegir)
{
    int r = v(0, 0);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            r = elegir(r, v(dx, dy));
    return r;
}

int MinimoBloque(const Vecindad& v)
{
    return ExtremoBloque(v, [](int a, int b) { return std::min(a, b); });
}

int MaximoBloque(const Vecindad& v)
{
    return ExtremoBloque(v, [](int a, int b) { return std::max(a, b); });
}

} // namespace

void FiltroNitidez(ContextoFiltro& c, std::int32_t parametro)
{
    const int p = parametro;
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Destino, [p](const Vecindad& v, int) {
        return Limitar(((p + 24) * v(0, 0) - 2 * SumaVecinos(v)) / (p + 8));
    });
}

void FiltroDesenfocar(ContextoFiltro& c, std::int32_t)
{
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Destino,
                    [](const Vecindad& v, int) { return SumaVecinos(v) / 8; });
}

void FiltroDifuminar(ContextoFiltro& c, std::int32_t parametro)
{
    BuferesFiltro& b = c.Pixeles;
    const double p = parametro;
    const auto h = RedondearPar(p / 2);
    RecorrerPixeles(c, Todo(b), [&](int x, int y) {
        // Los dos sorteos van siempre, también cuando el desplazamiento se
        // anula: la secuencia del generador no depende de la imagen.
        const double u1 = c.Azar.Siguiente();
        const double u2 = c.Azar.Siguiente();
        auto dx = RedondearPar(u1 * p - static_cast<double>(h));
        auto dy = RedondearPar(u2 * p - static_cast<double>(h));
        if (x + dx < 1 || x + dx > b.W)
            dx = 0;
        if (y + dy < 1 || y + dy > b.H)
            dy = 0;
        const int sx = x + static_cast<int>(dx);
        const int sy = y + static_cast<int>(dy);
        return std::array<int, 3>{b.D(1, sx, sy), b.D(2, sx, sy), b.D(3, sx, sy)};
    });
}

void FiltroRealceBorde(ContextoFiltro& c, std::int32_t parametro)
{
    const int p = parametro;
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Destino, [p](const Vecindad& v, int) {
        return Limitar(((p + 9) * v(0, 0) - SumaVecinos(v)) / (p + 1));
    });
}

void FiltroContornos(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Origen, [&k](const Vecindad& v, int canal) {
        return Limitar(8 * v(0, 0) - SumaVecinos(v) + k[canal - 1]);
    });
}

// Realzar y Grabado leen el Destino, pero solo el píxel y su vecino de abajo a
// la derecha, que aún no se ha escrito: es como leer la imagen sin cambiar.
// Por eso se quedan sin tocar solo la última columna y la última fila.
void FiltroRealzar(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    const BuferesFiltro& b = c.Pixeles;
    RecorrerCanales(c, {1, b.W - 1, 1, b.H - 1}, b.Destino, [&k](const Vecindad& v, int canal) {
        return Limitar(std::abs(v(0, 0) - v(1, 1) + k[canal - 1]));
    });
}

void FiltroGrabado(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    const BuferesFiltro& b = c.Pixeles;
    RecorrerCanales(c, {1, b.W - 1, 1, b.H - 1}, b.Destino, [&k](const Vecindad& v, int canal) {
        return Limitar(std::abs(v(1, 1) - v(0, 0) + k[canal - 1]));
    });
}

void FiltroRealzarMas(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Origen, [&k](const Vecindad& v, int canal) {
        return Limitar(SumaColumna(v, -1) - SumaColumna(v, 1) + k[canal - 1]);
    });
}

void FiltroMasGrabado(ContextoFiltro& c, std::int32_t parametro)
{
    const auto k = ComponentesPorCanal(parametro);
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Origen, [&k](const Vecindad& v, int canal) {
        return Limitar(SumaColumna(v, 1) - SumaColumna(v, -1) + k[canal - 1]);
    });
}

void FiltroRelieve(ContextoFiltro& c, std::int32_t)
{
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Origen, [](const Vecindad& v, int) {
        // Pesos: la luz viene de arriba a la izquierda.
        const int s = 2 * v(-1, -1) + v(0, -1) + v(-1, 0) + v(0, 0) - v(1, 0) - v(0, 1) - 2 * v(1, 1);
        // S negativo se trunca hacia cero: -3 \ 2 = -1.
        return Limitar(s / 2 + 50);
    });
}

void FiltroDilatar(ContextoFiltro& c, std::int32_t)
{
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Origen, [](const Vecindad& v, int) { return MaximoBloque(v); });
}

void FiltroErosion(ContextoFiltro& c, std::int32_t)
{
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Origen, [](const Vecindad& v, int) { return MinimoBloque(v); });
}

// El píxel propio se lee en el Origen: en el Destino aún no se ha escrito y
// tiene el mismo valor. Nunca es menor que el mínimo, así que no hace falta
// limitar.
void FiltroContornosUnidos(ContextoFiltro& c, std::int32_t)
{
    RecorrerCanales(c, Interior(c.Pixeles), c.Pixeles.Origen,
                    [](const Vecindad& v, int) { return v(0, 0) - MinimoBloque(v); });
}

} // namespace zentipo
