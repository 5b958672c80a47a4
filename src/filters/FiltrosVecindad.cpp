#include "filters/FiltrosVecindad.hpp"

#include "core/Redondeo.hpp"
#include "filters/RecorridoFiltro.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zentipo {

namespace {

using Byte = std::uint8_t;

// Los bucles de fila recorren los bytes de seguido, los cuatro de cada píxel
// con la misma cuenta, para que el compilador los haga de 16 en 16; el cuarto
// byte se devuelve luego a su valor con una máscara en lugar de saltarlo.
// Las cuentas caben en 16 bits con signo (la mayor, 9 × 255 + 255), y se
// limitan ya en 16 bits: en 32 el vectorizador necesita el doble de pasos.
using Cuenta = std::int16_t;

Byte Recortar(Cuenta v)
{
    return static_cast<Byte>(std::min<Cuenta>(std::max<Cuenta>(v, 0), 255));
}

// nuevo en los bytes de canal (máscara 0xFF), viejo en el cuarto (máscara 0);
// con o exclusivos, una operación menos que con y, no, o.
Byte Mezclar(Byte nuevo, Byte viejo, Byte mascara)
{
    return static_cast<Byte>(viejo ^ ((nuevo ^ viejo) & mascara));
}

// Lo que cada byte de una fila necesita saber de su canal: la máscara del
// cuarto byte y la componente de k que le toca (0 en el cuarto).
struct PatronFila {
    std::vector<Byte> mascara;
    std::vector<Cuenta> k;

    PatronFila(int w, Color color)
    {
        const std::array<int, 3> kCanal = ComponentesPorCanal(color);
        for (int x = 0; x < w; ++x) {
            for (int canal = 0; canal < 3; ++canal) {
                mascara.push_back(0xFF);
                k.push_back(static_cast<Cuenta>(kCanal[canal]));
            }
            mascara.push_back(0);
            k.push_back(0);
        }
    }
};

// Tres filas seguidas de un búfer alrededor de la fila y, y cuántos bytes
// tiene cada una.
struct Filas {
    const Byte* arriba;
    const Byte* centro;
    const Byte* abajo;
    std::size_t n;
};

Filas FilasAlrededor(const std::vector<Byte>& bufer, int w, int y)
{
    const std::size_t n = static_cast<std::size_t>(w) * 4;
    const Byte* centro = bufer.data() + static_cast<std::size_t>(y - 1) * n;
    return {centro - n, centro, centro + n, n};
}

// Los filtros que leen el Origen: calcular(f, i) da el byte i de la fila del
// centro, ya en 0..255; preparar(f, desde, hasta) llena antes lo que esos
// bytes necesiten (sumas o extremos de cada columna de tres). Solo se escribe
// el interior de la fila: sin la primera ni la última columna, sin el cuarto
// byte. La fila va por tramos: lo preparado sigue en la caché más cercana
// cuando se usa, y la lectura del Origen se alterna con la del Destino.
template <class Preparar, class Calcular>
void PorFilasDelOrigen(ContextoFiltro& c, const PatronFila& patron, Preparar preparar, Calcular calcular)
{
    constexpr std::size_t Tramo = 2048;
    BuferesFiltro& b = c.Pixeles;
    RecorrerFilas(c, Interior(b), [&](int y) {
        const Filas f = FilasAlrededor(b.Origen, b.W, y);
        Byte* d = b.Destino.data() + static_cast<std::size_t>(y - 1) * f.n;
        const Byte* mascara = patron.mascara.data();
        for (std::size_t desde = 4; desde + 4 < f.n; desde += Tramo) {
            const std::size_t hasta = std::min(desde + Tramo, f.n - 4);
            preparar(f, desde - 4, hasta + 4);
            for (std::size_t i = desde; i < hasta; ++i)
                d[i] = Mezclar(calcular(f, i), d[i], mascara[i]);
        }
    });
}

// Con la suma de cada columna de tres bytes (arriba, centro, abajo):
// calcular(centro, s) da el byte sin k ni límite, con s la suma de su columna
// (s[-4] y s[4], las de los vecinos).
template <class Calcular>
void ConSumasColumna(ContextoFiltro& c, Color k, Calcular calcular)
{
    const PatronFila patron(c.Pixeles.W, k);
    std::vector<Cuenta> sumas(static_cast<std::size_t>(c.Pixeles.W) * 4);
    Cuenta* s = sumas.data();
    const Cuenta* kb = patron.k.data();
    PorFilasDelOrigen(
        c, patron,
        [s](const Filas& f, std::size_t desde, std::size_t hasta) {
            for (std::size_t i = desde; i < hasta; ++i)
                s[i] = static_cast<Cuenta>(f.arriba[i] + f.centro[i] + f.abajo[i]);
        },
        [s, kb, calcular](const Filas& f, std::size_t i) {
            return Recortar(static_cast<Cuenta>(calcular(f.centro[i], s + i) + kb[i]));
        });
}

// La columna izquierda menos la derecha (Signo 1) o al revés (-1).
template <int Signo>
void DiferenciaColumnas(ContextoFiltro& c, Color k)
{
    ConSumasColumna(c, k, [](Byte, const Cuenta* s) { return static_cast<Cuenta>(Signo * (s[-4] - s[4])); });
}

struct Menor {
    Byte operator()(Byte a, Byte b) const { return a < b ? a : b; }
};
struct Mayor {
    Byte operator()(Byte a, Byte b) const { return a > b ? a : b; }
};

// El mínimo o el máximo (elegir) de cada bloque de 3 × 3 del Origen, y
// terminar(centro, extremo) el valor nuevo.
template <class Elegir, class Terminar>
void ExtremoBloque(ContextoFiltro& c, Elegir elegir, Terminar terminar)
{
    const PatronFila patron(c.Pixeles.W, 0);
    std::vector<Byte> columnas(static_cast<std::size_t>(c.Pixeles.W) * 4);
    Byte* e = columnas.data();
    PorFilasDelOrigen(
        c, patron,
        [e, elegir](const Filas& f, std::size_t desde, std::size_t hasta) {
            for (std::size_t i = desde; i < hasta; ++i)
                e[i] = elegir(elegir(f.arriba[i], f.centro[i]), f.abajo[i]);
        },
        [e, elegir, terminar](const Filas& f, std::size_t i) {
            return terminar(f.centro[i], elegir(elegir(e[i - 4], e[i]), e[i + 4]));
        });
}

// Realzar y Grabado: |Signo × (v(0, 0) − v(1, 1)) + k| en el Destino.
template <int Signo>
void DiferenciaDiagonal(ContextoFiltro& c, Color k)
{
    BuferesFiltro& b = c.Pixeles;
    const PatronFila patron(b.W, k);
    const Byte* mascara = patron.mascara.data();
    const Cuenta* kb = patron.k.data();
    RecorrerFilas(c, {1, b.W - 1, 1, b.H - 1}, [&](int y) {
        const std::size_t n = static_cast<std::size_t>(b.W) * 4;
        Byte* d = b.Destino.data() + static_cast<std::size_t>(y - 1) * n;
        const Byte* abajo = d + n;
        for (std::size_t i = 0; i + 4 < n; ++i) {
            const auto diferencia = static_cast<Cuenta>(Signo * (d[i] - abajo[i + 4]) + kb[i]);
            d[i] = Mezclar(Recortar(static_cast<Cuenta>(diferencia < 0 ? -diferencia : diferencia)), d[i], mascara[i]);
        }
    });
}

// Nitidez, Desenfocar y Realce del borde: Limitar((a × v − B × S) \ divisor),
// con S la suma de los 8 vecinos en el Destino. Lo de arriba ya es definitivo
// y lo de abajo y la derecha sigue sin tocar, así que todo menos el vecino de
// la izquierda recién escrito se suma para la fila entera de una vez; queda
// una cadena por canal que solo resta B veces ese vecino y divide.
template <int B>
class EnSuSitio {
public:
    EnSuSitio(int a, int divisor) : a_(a), divisor_(divisor)
    {
        // Si todos los numeradores posibles caben en 16 bits, la división
        // con su límite sale de una tabla hecha con la misma división: da lo
        // mismo y saca de la cadena la división, que es lo más lento.
        const std::int64_t centro = std::int64_t{255} * a;
        const std::int64_t vecinos = std::int64_t{-B} * 8 * 255;
        const std::int64_t menor = std::min<std::int64_t>(0, centro) + std::min<std::int64_t>(0, vecinos);
        const std::int64_t mayor = std::max<std::int64_t>(0, centro) + std::max<std::int64_t>(0, vecinos);
        if (divisor != 0 && menor >= INT16_MIN && mayor <= INT16_MAX) {
            menor_ = static_cast<int>(menor);
            for (auto num = static_cast<int>(menor); num <= mayor; ++num)
                tabla_.push_back(static_cast<Cuenta>(-B * Limitar(num / divisor)));
        }
    }

    void Aplicar(ContextoFiltro& c) const
    {
        if (tabla_.empty()) {
            const int divisor = divisor_;
            PorFilas<std::int32_t>(c, [divisor](std::ptrdiff_t num) {
                return std::ptrdiff_t{-B} * Limitar(static_cast<int>(num) / divisor);
            });
        } else {
            // menor_ <= 0: el puntero cae dentro de la tabla.
            const Cuenta* tabla = tabla_.data() - menor_;
            PorFilas<Cuenta>(c, [tabla](std::ptrdiff_t num) { return std::ptrdiff_t{tabla[num]}; });
        }
    }

private:
    // Parte: el tipo de a × v − B × (los 7 vecinos que no son el de la izquierda).
    template <class Parte, class Siguiente>
    void PorFilas(ContextoFiltro& c, Siguiente siguiente) const
    {
        BuferesFiltro& b = c.Pixeles;
        const std::size_t n = static_cast<std::size_t>(b.W) * 4;
        const PatronFila patron(b.W, 0);
        std::vector<Cuenta> columnas(n), nuevos(n);
        std::vector<Parte> partes(n);
        RecorrerFilas(c, Interior(b), [&](int y) {
            const Filas f = FilasAlrededor(b.Destino, b.W, y);
            Cuenta* columna = columnas.data();
            for (std::size_t i = 0; i < n; ++i)
                columna[i] = static_cast<Cuenta>(f.arriba[i] + f.abajo[i]);
            Parte* parte = partes.data();
            const int a = a_;
            for (std::size_t i = 4; i + 4 < n; ++i) {
                const int siete = columna[i - 4] + columna[i] + columna[i + 4] + f.centro[i + 4];
                parte[i] = static_cast<Parte>(a * f.centro[i] - B * siete);
            }
            Byte* d = b.Destino.data() + static_cast<std::size_t>(y - 1) * n;
            Cuenta* nuevo = nuevos.data();
            Cadena(parte, d, nuevo, n, siguiente);
            const Byte* mascara = patron.mascara.data();
            for (std::size_t i = 4; i + 4 < n; ++i)
                d[i] = Mezclar(Valor(nuevo[i]), d[i], mascara[i]);
        });
    }

    // Cada canal es una cadena: siguiente(numerador) da −B × el valor nuevo,
    // lo que el píxel suma al numerador del de su derecha; así la cadena es
    // solo una suma y una consulta. Los tres canales, independientes, van a
    // la par; los valores se pasan al Destino luego, de 16 en 16.
    template <class Parte, class Siguiente>
    static void Cadena(const Parte* parte, const Byte* d, Cuenta* nuevo, std::size_t n, Siguiente siguiente)
    {
        std::ptrdiff_t azul = -B * d[0], verde = -B * d[1], rojo = -B * d[2];
        for (std::size_t i = 4; i + 4 < n; i += 4) {
            azul = siguiente(parte[i] + azul);
            verde = siguiente(parte[i + 1] + verde);
            rojo = siguiente(parte[i + 2] + rojo);
            nuevo[i] = static_cast<Cuenta>(azul);
            nuevo[i + 1] = static_cast<Cuenta>(verde);
            nuevo[i + 2] = static_cast<Cuenta>(rojo);
        }
    }

    // De −B × v a v; B = 2 con un desplazamiento, que es exacto en un par.
    static Byte Valor(Cuenta q)
    {
        if constexpr (B == 2)
            return static_cast<Byte>(-(q >> 1));
        else
            return static_cast<Byte>(q / -B);
    }

    int a_;
    int divisor_;
    int menor_ = 0;
    std::vector<Cuenta> tabla_;
};

} // namespace

namespace {

// (a × v − b × N8) \ divisor, con v en 0..255 y N8 en 0..2040.
CuentaVecindad CuentaDeDivision(std::int64_t a, std::int64_t b, std::int64_t divisor)
{
    if (divisor == 0)
        return CuentaVecindad::DivideEntreCero;
    const std::int64_t centro = 255 * a;
    const std::int64_t menor = std::min<std::int64_t>(0, centro) - b * 2040;
    const std::int64_t mayor = std::max<std::int64_t>(0, centro);
    return menor >= INT32_MIN && mayor <= INT32_MAX ? CuentaVecindad::Cabe : CuentaVecindad::NoCabe;
}

} // namespace

CuentaVecindad CuentaNitidez(std::int32_t parametro)
{
    return CuentaDeDivision(std::int64_t{parametro} + 24, 2, std::int64_t{parametro} + 8);
}

CuentaVecindad CuentaRealceBorde(std::int32_t parametro)
{
    return CuentaDeDivision(std::int64_t{parametro} + 9, 1, std::int64_t{parametro} + 1);
}

void FiltroNitidez(ContextoFiltro& c, std::int32_t parametro)
{
    if (CuentaNitidez(parametro) != CuentaVecindad::Cabe)
        return;
    EnSuSitio<2>(parametro + 24, parametro + 8).Aplicar(c);
}

// La suma de los vecinos nunca es negativa: la cuenta de siempre con a = 0 y
// el signo de S al revés, y la división ya queda en 0..255.
void FiltroDesenfocar(ContextoFiltro& c, std::int32_t)
{
    EnSuSitio<-1>(0, 8).Aplicar(c);
}

void FiltroDifuminar(ContextoFiltro& c, std::int32_t parametro)
{
    BuferesFiltro& b = c.Pixeles;
    const double p = parametro;
    const double h = static_cast<double>(RedondearPar(p / 2));
    const std::size_t n = static_cast<std::size_t>(b.W) * 4;
    RecorrerFilas(c, Todo(b), [&](int y) {
        Byte* fila = b.Destino.data() + static_cast<std::size_t>(y - 1) * n;
        for (int x = 1; x <= b.W; ++x) {
            // Los dos sorteos van siempre, también cuando el desplazamiento se
            // anula: la secuencia del generador no depende de la imagen.
            const double u1 = c.Azar.Siguiente();
            const double u2 = c.Azar.Siguiente();
            std::int64_t dx = RedondearPar(u1 * p - h);
            std::int64_t dy = RedondearPar(u2 * p - h);
            if (x + dx < 1 || x + dx > b.W)
                dx = 0;
            if (y + dy < 1 || y + dy > b.H)
                dy = 0;
            // Se copia del Destino: lo anterior en el barrido ya está cambiado.
            const Byte* fuente = fila + (static_cast<std::ptrdiff_t>(dy) * b.W + x - 1 + dx) * 4;
            Byte* destino = fila + static_cast<std::size_t>(x - 1) * 4;
            const std::array<Byte, 3> nuevo{fuente[0], fuente[1], fuente[2]};
            std::copy(nuevo.begin(), nuevo.end(), destino);
        }
    });
}

void FiltroRealceBorde(ContextoFiltro& c, std::int32_t parametro)
{
    if (CuentaRealceBorde(parametro) != CuentaVecindad::Cabe)
        return;
    EnSuSitio<1>(parametro + 9, parametro + 1).Aplicar(c);
}

// 8 × v − (los 8 vecinos) es 9 × v menos el bloque entero.
void FiltroContornos(ContextoFiltro& c, std::int32_t parametro)
{
    ConSumasColumna(c, parametro,
                    [](Byte v, const Cuenta* s) { return static_cast<Cuenta>(9 * v - (s[-4] + s[0] + s[4])); });
}

// Realzar y Grabado leen el Destino, pero solo el píxel y su vecino de abajo a
// la derecha, que aún no se ha escrito: es como leer la imagen sin cambiar.
// Por eso se quedan sin tocar solo la última columna y la última fila.
void FiltroRealzar(ContextoFiltro& c, std::int32_t parametro)
{
    DiferenciaDiagonal<1>(c, parametro);
}

void FiltroGrabado(ContextoFiltro& c, std::int32_t parametro)
{
    DiferenciaDiagonal<-1>(c, parametro);
}

void FiltroRealzarMas(ContextoFiltro& c, std::int32_t parametro)
{
    DiferenciaColumnas<1>(c, parametro);
}

void FiltroMasGrabado(ContextoFiltro& c, std::int32_t parametro)
{
    DiferenciaColumnas<-1>(c, parametro);
}

void FiltroRelieve(ContextoFiltro& c, std::int32_t)
{
    const PatronFila patron(c.Pixeles.W, 0);
    PorFilasDelOrigen(
        c, patron, [](const Filas&, std::size_t, std::size_t) {},
        [](const Filas& f, std::size_t i) {
            // Pesos: la luz viene de arriba a la izquierda.
            const auto s = static_cast<Cuenta>(2 * f.arriba[i - 4] + f.arriba[i] + f.centro[i - 4] + f.centro[i] -
                                               f.centro[i + 4] - f.abajo[i] - 2 * f.abajo[i + 4]);
            // S negativo se trunca hacia cero: -3 \ 2 = -1.
            return Recortar(static_cast<Cuenta>(s / 2 + 50));
        });
}

void FiltroDilatar(ContextoFiltro& c, std::int32_t)
{
    ExtremoBloque(c, Mayor{}, [](Byte, Byte mayor) { return mayor; });
}

void FiltroErosion(ContextoFiltro& c, std::int32_t)
{
    ExtremoBloque(c, Menor{}, [](Byte, Byte menor) { return menor; });
}

// Nunca es menor que el mínimo, así que no hace falta limitar.
void FiltroContornosUnidos(ContextoFiltro& c, std::int32_t)
{
    ExtremoBloque(c, Menor{}, [](Byte centro, Byte menor) { return static_cast<Byte>(centro - menor); });
}

} // namespace zentipo
