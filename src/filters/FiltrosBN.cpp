#include "filters/FiltrosBN.hpp"

#include "core/Redondeo.hpp"
#include "filters/FiltrosColor.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace zentipo {

namespace {

constexpr int kAzul = 0;
constexpr int kVerde = 1;
constexpr int kRojo = 2;

// Cada píxel se lee y se escribe como una palabra de 32 bits: así el
// compilador puede tratar varios a la vez, y el cuarto byte se conserva con
// una máscara en la misma escritura.
constexpr bool kBytesAlReves = std::endian::native == std::endian::little;
constexpr std::uint32_t kCuarto = kBytesAlReves ? 0xFF000000u : 0x000000FFu;
constexpr std::uint32_t kColor = ~kCuarto;

std::uint32_t Leer(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Escribir(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, sizeof v); }

std::uint32_t Canal(std::uint32_t pixel, int canal) { return (pixel >> (kBytesAlReves ? 8 * canal : 24 - 8 * canal)) & 0xFFu; }

std::uint32_t Suma(std::uint32_t pixel) { return Canal(pixel, kAzul) + Canal(pixel, kVerde) + Canal(pixel, kRojo); }

// blanco es 0 o ~0u: negro o blanco en los tres canales, el cuarto como estaba.
void PonerBN(std::uint8_t* d, std::uint32_t blanco) { Escribir(d, (Leer(d) & kCuarto) | (blanco & kColor)); }

// s \ 3 para una suma de canales (0 … 765): en coma flotante es una sola
// multiplicación, y con el tercio redondeado por arriba el truncado da justo
// el cociente entero en todo ese intervalo.
std::int32_t Tercio(std::uint32_t s) { return static_cast<std::int32_t>(static_cast<float>(s) * 0.33333334f); }

// El gris de cada píxel de una fila, G3 de la suma de sus canales.
void GrisFila(const std::uint8_t* o, std::size_t w, std::int32_t* gris)
{
    for (std::size_t x = 0; x < w; ++x)
        gris[x] = Tercio(Suma(Leer(o + 4 * x)));
}

// La media de gris de Origen, la misma que MediaGris, sin consultar la tabla:
// las sumas parciales caben en 32 bits y dejan que el bucle sea vectorial.
std::int32_t MediaDeGris(const std::vector<std::uint8_t>& pixeles)
{
    const std::size_t n = pixeles.size() / 4;
    if (n == 0)
        return 0;
    constexpr std::size_t kTramo = std::size_t{1} << 20; // 255 × 2^20 < 2^31
    std::uint64_t total = 0;
    for (std::size_t inicio = 0; inicio < n; inicio += kTramo) {
        const std::size_t fin = std::min(n, inicio + kTramo);
        std::int32_t parcial = 0;
        for (std::size_t i = inicio; i < fin; ++i)
            parcial += Tercio(Suma(Leer(pixeles.data() + 4 * i)));
        total += static_cast<std::uint64_t>(parcial);
    }
    return static_cast<std::int32_t>(total / n);
}

// Recorre la imagen fila a fila: trabajo(y, fila de Origen, fila de Destino),
// con y desde 1; avisa tras cada fila y al final.
template <class Trabajo>
void PorFilas(ContextoFiltro& c, int escala, int base, Trabajo trabajo)
{
    auto& p = c.Pixeles;
    const std::size_t fila = static_cast<std::size_t>(p.W) * 4;
    for (int y = 1; y <= p.H; ++y) {
        const std::size_t inicio = static_cast<std::size_t>(y - 1) * fila;
        trabajo(y, p.Origen.data() + inicio, p.Destino.data() + inicio);
        AvisarFila(c, y, escala, base);
    }
    c.Avisar(100);
}

// Un recorrido en el que cada píxel necesita el estado que deja el anterior
// se hace esperando a cada paso por el resultado del anterior. Para que el
// procesador tenga algo que hacer mientras, el tramo se parte en K trozos que
// avanzan juntos: el primero arranca con su estado de verdad y los demás con
// uno supuesto. Después cada trozo se repite desde el estado de verdad (el
// final del anterior) solo hasta que coincide con lo ya hecho, porque desde
// ahí todo sale igual; como los errores se amortiguan, suele bastar con unos
// pocos píxeles. Si no llega a coincidir se repite entero: el resultado es
// siempre el de ir de uno en uno.
//   paso(i, estado, anotar) da el estado tras el píxel i y, si anotar vale
//   true, deja lo que haga falta del píxel; supuesto(i), el estado con el que
//   arranca el trozo que empieza en i.
template <std::size_t K, class Estado, class Paso, class Supuesto>
Estado EnCadena(std::size_t n, Estado inicial, Supuesto supuesto, Paso paso)
{
    constexpr std::size_t kTrozoMenor = 64;
    const std::size_t largo = n / K;
    if (largo < kTrozoMenor) {
        for (std::size_t i = 0; i < n; ++i)
            inicial = paso(i, inicial, std::true_type{});
        return inicial;
    }
    std::array<Estado, K> estados;
    estados[0] = inicial;
    for (std::size_t j = 1; j < K; ++j)
        estados[j] = supuesto(j * largo);
    for (std::size_t i = 0; i < largo; ++i)
        for (std::size_t j = 0; j < K; ++j)
            estados[j] = paso(j * largo + i, estados[j], std::true_type{});
    for (std::size_t i = K * largo; i < n; ++i)
        estados[K - 1] = paso(i, estados[K - 1], std::true_type{});

    Estado verdad = estados[0];
    for (std::size_t j = 1; j < K; ++j) {
        const std::size_t fin = j + 1 < K ? (j + 1) * largo : n;
        Estado visto = supuesto(j * largo);
        std::size_t i = j * largo;
        for (; i < fin && !(verdad == visto); ++i) {
            verdad = paso(i, verdad, std::true_type{});
            visto = paso(i, visto, std::false_type{});
        }
        if (i < fin)
            verdad = estados[j];
    }
    return verdad;
}

// Un núcleo de difusión: pesos[f][k] es lo que recibe, sobre el divisor, la
// columna x − 2 + k de f filas más abajo; en la misma fila (f = 0) solo
// reciben las dos de la derecha.
struct Nucleo {
    int divisor;
    std::int32_t avisoInicial;
    std::array<std::array<int, 5>, 3> pesos;
};

constexpr Nucleo kFloydSteinberg{16, 2, {{{0, 0, 0, 7, 0}, {0, 3, 5, 1, 0}, {}}}};
constexpr Nucleo kBurkes{32, 3, {{{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {}}}};
constexpr Nucleo kStucki{42, 3, {{{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}}};

// En la cadena todo va sin signo y desplazado para que los índices de las
// tablas no tengan que extender el signo. El nivel de un píxel antes de
// limitarlo, t = G3 + E × 10 \ d, cabe en −256 … 511 si la parte del error
// se limita antes a ±256 (el gris está en 0 … 255, así que el límite no
// cambia el nivel limitado): se guarda t + 256.
constexpr std::uint32_t kDesplazaNivel = 256;
constexpr std::size_t kNiveles = 768;
// El error acumulado en un píxel no pasa de ±255: cada parte es a lo sumo
// 255 × peso \ divisor y los pesos que llegan a un píxel suman el divisor.
// Se guarda E + 255.
constexpr int kErrorMayor = 255;

// Lo que la cadena necesita al llegar a un píxel: con esto igual, lo que
// sigue sale igual.
struct Llegada {
    std::uint32_t recibido; // E + 255: todo lo que le llega, también de los de su izquierda
    std::uint32_t b;        // lo que el vecino izquierdo dará al píxel siguiente
    bool operator==(const Llegada&) const = default;
};

// x \ divisor para |x| ≤ 2550 (un error por un peso), con los divisores de los
// núcleos: el inverso en precisión simple es exacto (16, 32) o queda justo
// por encima (42), y el truncado va hacia cero como la división entera. Así
// el bucle que reparte es vectorial también con 42.
template <int divisor>
std::int32_t Parte(float x)
{
    static_assert(divisor == 16 || divisor == 32 || divisor == 42);
    return static_cast<std::int32_t>(x * (1.0f / divisor));
}

// filas[f][x] += Σ err[x + 2 − k] × pesos[f][k] \ divisor para las dos filas
// siguientes, con err desde −2. Si el núcleo repite pesos, por tramos: la
// parte de cada peso distinto se calcula una vez por píxel y luego se suman
// las que tocan a cada columna; si no, de una vez.
template <Nucleo N>
void Repartir(const float* err, std::int32_t* fila1, std::int32_t* fila2, std::size_t w)
{
    constexpr int kPesoMayor = 8;
    constexpr auto usado = [](int peso) {
        for (std::size_t f = 1; f <= 2; ++f)
            for (const int p : N.pesos[f])
                if (p == peso)
                    return true;
        return false;
    };
    constexpr auto cuenta = [](auto contar) {
        int n = 0;
        for (int peso = 1; peso <= kPesoMayor; ++peso)
            n += contar(peso);
        return n;
    };
    constexpr int distintos = cuenta([&](int peso) { return usado(peso) ? 1 : 0; });
    constexpr int terminos = cuenta([](int peso) {
        int n = 0;
        for (std::size_t f = 1; f <= 2; ++f)
            for (const int p : N.pesos[f])
                n += p == peso;
        return n;
    });
    if constexpr (distintos == terminos) {
        for (std::size_t x = 0; x < w; ++x)
            for (std::size_t k = 0; k < 5; ++k)
                if (N.pesos[1][k] != 0)
                    fila1[x] += Parte<N.divisor>(err[x + 2 - k] * static_cast<float>(N.pesos[1][k]));
        static_assert(N.pesos[2] == std::array<int, 5>{}, "sin pesos repetidos, solo una fila");
        (void)fila2;
        return;
    }
    constexpr std::size_t kTramo = 512;
    std::array<std::array<std::int32_t, kTramo + 4>, kPesoMayor + 1> partes;
    const auto sumar = [&]<std::size_t f>(std::integral_constant<std::size_t, f>, std::int32_t* fila,
                                           std::size_t inicio, std::size_t largo) {
        if constexpr (N.pesos[f] != std::array<int, 5>{})
            for (std::size_t x = 0; x < largo; ++x) {
                std::int32_t suma = fila[inicio + x];
                for (std::size_t k = 0; k < 5; ++k)
                    if (N.pesos[f][k] != 0)
                        suma += partes[static_cast<std::size_t>(N.pesos[f][k])][x + 4 - k];
                fila[inicio + x] = suma;
            }
    };
    for (std::size_t inicio = 0; inicio < w; inicio += kTramo) {
        const std::size_t largo = std::min(kTramo, w - inicio);
        [&]<std::size_t... P>(std::index_sequence<P...>) {
            const auto calcular = [&]<std::size_t peso>(std::integral_constant<std::size_t, peso>) {
                if constexpr (peso > 0 && usado(static_cast<int>(peso)))
                    for (std::size_t i = 0; i < largo + 4; ++i)
                        partes[peso][i] = Parte<N.divisor>(err[inicio - 2 + i] * static_cast<float>(peso));
            };
            (calcular(std::integral_constant<std::size_t, P>{}), ...);
        }(std::make_index_sequence<kPesoMayor + 1>{});
        sumar(std::integral_constant<std::size_t, 1>{}, fila1, inicio, largo);
        sumar(std::integral_constant<std::size_t, 2>{}, fila2, inicio, largo);
    }
}

template <Nucleo N>
void Difundir(ContextoFiltro& c, std::int32_t d)
{
    c.Progreso = 0;
    // Un divisor 0 no tiene sentido: se toma el del menú.
    if (d == 0)
        d = 15;
    const std::size_t W = static_cast<std::size_t>(c.Pixeles.W);
    c.Avisar(N.avisoInicial);
    LlenarTablaGrises(c.TablaValores);
    const int m = MediaDeGris(c.Pixeles.Origen);
    c.Avisar(10);

    // parteA[t], parteB[t]: lo que el píxel de nivel t da a x + 1 y a x + 2
    // (la primera con el desplazamiento de E ya sumado).
    std::array<std::uint16_t, kNiveles> parteA{};
    std::array<std::int16_t, kNiveles> parteB{};
    for (std::size_t t = 0; t < kNiveles; ++t) {
        const int nivel = Limitar(static_cast<int>(t) - static_cast<int>(kDesplazaNivel));
        const int e = nivel - (nivel >= m ? 255 : 0);
        parteA[t] = static_cast<std::uint16_t>(e * N.pesos[0][3] / N.divisor + kErrorMayor);
        parteB[t] = static_cast<std::int16_t>(e * N.pesos[0][4] / N.divisor);
    }
    // cuenta[E]: E × 10 \ d limitado a ±256, más el desplazamiento del nivel.
    std::array<std::uint16_t, 2 * kErrorMayor + 1> cuenta{};
    for (int e = -kErrorMayor; e <= kErrorMayor; ++e)
        cuenta[static_cast<std::size_t>(e + kErrorMayor)] =
            static_cast<std::uint16_t>(Limitar(e * 10 / d, -256, 256) + static_cast<int>(kDesplazaNivel));
    const std::uint16_t* const A = parteA.data();
    const std::int16_t* const B = parteB.data();
    const std::uint16_t* const Q = cuenta.data();
    constexpr bool kSinB = N.pesos[0][4] == 0;

    // filas[0] es lo que ha recibido la fila en curso, filas[1] la siguiente y
    // filas[2] la de después; errores lleva dos ceros a cada lado para que los
    // bordes no pidan comprobaciones, y va en coma flotante, que es como lo
    // usa el reparto (un error por un peso es un entero pequeño, exacto así).
    std::vector<std::int32_t> gris(W);
    std::vector<float> errores(W + 4);
    std::vector<std::uint32_t> niveles(W);
    std::vector<std::int32_t> vacia(W + 1);
    std::array<std::vector<std::int32_t>, 3> filas{vacia, vacia, vacia};
    PorFilas(c, 90, 10, [&](int, const std::uint8_t* o, std::uint8_t* destino) {
        // Punteros sueltos: escribir en niveles no obliga a releerlos.
        std::int32_t* const g = gris.data();
        std::uint32_t* const t = niveles.data();
        const std::int32_t* const recibido = filas[0].data();
        GrisFila(o, W, g);
        const auto sumar = [](std::int32_t r, std::uint32_t mas) { return static_cast<std::uint32_t>(r) + mas; };
        // recibido lleva una columna de más a la derecha para que el último
        // píxel pueda preparar la llegada al siguiente sin comprobarlo.
        const auto paso = [=](std::size_t x, Llegada l, auto anotar) {
            const std::uint32_t nivel = static_cast<std::uint32_t>(g[x]) + Q[l.recibido];
            if constexpr (decltype(anotar)::value)
                t[x] = nivel;
            if constexpr (kSinB)
                return Llegada{sumar(recibido[x + 1], A[nivel]), 0};
            else
                return Llegada{sumar(recibido[x + 1], l.b) + A[nivel], static_cast<std::uint32_t>(B[nivel])};
        };
        // Para arrancar a mitad de fila, como si los de la izquierda no tuvieran error.
        const auto supuesto = [=](std::size_t x) {
            const std::uint32_t t1 = static_cast<std::uint32_t>(g[x - 1]) + kDesplazaNivel;
            const std::uint32_t t2 = static_cast<std::uint32_t>(g[x - 2]) + kDesplazaNivel;
            const auto b = [=](std::uint32_t nivel) { return kSinB ? 0u : static_cast<std::uint32_t>(B[nivel]); };
            return Llegada{sumar(recibido[x], A[t1]) + b(t2), b(t1)};
        };
        EnCadena<4>(W, Llegada{sumar(recibido[0], kErrorMayor), 0}, supuesto, paso);
        float* err = errores.data() + 2;
        for (std::size_t x = 0; x < W; ++x) {
            const std::int32_t u = Limitar(static_cast<std::int32_t>(niveles[x]) - static_cast<std::int32_t>(kDesplazaNivel));
            const std::uint32_t blanco = ~static_cast<std::uint32_t>((u - m) >> 31);
            err[x] = static_cast<float>(u - static_cast<std::int32_t>(blanco & 255u));
            PonerBN(destino + 4 * x, blanco);
        }
        // Lo que cada columna de las dos filas siguientes recibe de la recién
        // hecha: del píxel de encima y de los dos a cada lado.
        Repartir<N>(err, filas[1].data(), filas[2].data(), W);
        std::swap(filas[0], filas[1]);
        std::swap(filas[1], filas[2]);
        std::fill(filas[2].begin(), filas[2].end(), 0);
    });
}

} // namespace

void FiltroBN1(ContextoFiltro& c, std::int32_t parametro)
{
    c.Progreso = 0;
    int r = 0, g = 0, b = 0;
    SepararRGB(parametro, r, g, b);
    const std::size_t W = static_cast<std::size_t>(c.Pixeles.W);
    PorFilas(c, 100, 0, [&](int, const std::uint8_t* o, std::uint8_t* d) {
        for (std::size_t x = 0; x < W; ++x) {
            // Canal − umbral es negativo justo cuando el canal queda por debajo:
            // el bit de signo de las tres diferencias juntas dice si es negro.
            const std::uint32_t p = Leer(o + 4 * x);
            const std::int32_t abajo = (static_cast<std::int32_t>(Canal(p, kRojo)) - r) &
                                       (static_cast<std::int32_t>(Canal(p, kVerde)) - g) &
                                       (static_cast<std::int32_t>(Canal(p, kAzul)) - b);
            PonerBN(d + 4 * x, ~static_cast<std::uint32_t>(abajo >> 31));
        }
    });
}

void FiltroBN2(ContextoFiltro& c, std::int32_t)
{
    c.Progreso = 0;
    LlenarTablaGrises(c.TablaValores);
    const std::int32_t m = MediaDeGris(c.Pixeles.Origen);
    c.Avisar(5);

    const int H = c.Pixeles.H;
    const std::size_t W = static_cast<std::size_t>(c.Pixeles.W);
    const std::size_t fila = 4 * W;
    // El error pasa de un píxel al siguiente en orden de barrido, también de
    // una fila a la otra: es un cuarto del error, así que está en −63 … 63 y
    // el nivel antes de limitar, v = gris + arrastre, en −63 … 318. En la
    // cadena ambos van desplazados en 63, sin signo, y paso[v] da el arrastre
    // siguiente; que salga blanco se decide después, fila a fila, con el
    // umbral sobre v (con media 0 todo es blanco).
    constexpr int kDesplaza = 63;
    std::array<std::uint16_t, 318 + 2 * kDesplaza> tablaPaso{};
    for (std::size_t i = 0; i < tablaPaso.size(); ++i) {
        const int nivel = Limitar(static_cast<int>(i) - kDesplaza);
        tablaPaso[i] = static_cast<std::uint16_t>((nivel - (nivel >= m ? 255 : 0)) / 4 + kDesplaza);
    }
    const std::uint16_t* const paso = tablaPaso.data();
    const std::int32_t umbral = m > 0 ? m + kDesplaza : 0;

    // realce: cada byte de la fila con el interior realzado; los del cuarto
    // byte se calculan también, pero no se usan.
    std::vector<std::uint8_t> realce(fila);
    std::vector<std::int32_t> gris(W), v(W);
    std::uint32_t arrastre = kDesplaza;
    PorFilas(c, 95, 5, [&](int y, const std::uint8_t* o, std::uint8_t* d) {
        if (y > 1 && y < H && W > 2) {
            const std::uint8_t* arriba = o - fila;
            const std::uint8_t* abajo = o + fila;
            for (std::size_t i = 4; i < fila - 4; ++i) {
                const int vecinos = arriba[i - 4] + arriba[i] + arriba[i + 4] + o[i - 4] + o[i] + o[i + 4] +
                                    abajo[i - 4] + abajo[i] + abajo[i + 4];
                // 10 × centro − (los ocho de alrededor), a medias; el desplazamiento
                // redondea hacia abajo, pero los negativos quedan en 0 igual.
                realce[i] = static_cast<std::uint8_t>(Limitar((11 * o[i] - vecinos) >> 1));
            }
            gris[0] = Tercio(Suma(Leer(o)));
            for (std::size_t x = 1; x + 1 < W; ++x)
                gris[x] = Tercio(Suma(Leer(realce.data() + 4 * x)));
            gris[W - 1] = Tercio(Suma(Leer(o + 4 * (W - 1))));
        } else {
            GrisFila(o, W, gris.data());
        }
        const std::int32_t* const g = gris.data();
        std::int32_t* const nivel = v.data();
        arrastre = EnCadena<6>(
            W, arrastre, [](std::size_t) { return std::uint32_t{kDesplaza}; },
            [=](std::size_t x, std::uint32_t a, auto anotar) {
                const std::uint32_t n = static_cast<std::uint32_t>(g[x]) + a;
                if constexpr (decltype(anotar)::value)
                    nivel[x] = static_cast<std::int32_t>(n);
                return std::uint32_t{paso[n]};
            });
        for (std::size_t x = 0; x < W; ++x)
            PonerBN(d + 4 * x, ~static_cast<std::uint32_t>((nivel[x] - umbral) >> 31));
    });
}

void FiltroBN3(ContextoFiltro& c, std::int32_t)
{
    c.Progreso = 0;
    // La tabla queda con el nivel 1..16 de cada suma de canales, s \ 3 \ 16 + 1.
    for (std::size_t s = 0; s <= 765; ++s)
        c.TablaValores[s] = static_cast<std::int32_t>(s / 48 + 1);
    // El píxel sale blanco si su nivel llega al de la matriz de 4 × 4, es
    // decir, si la suma llega a 48 × (nivel de la matriz − 1); por filas:
    // niveles 1 13 4 16 / 9 5 12 8 / 3 15 2 14 / 11 7 10 6.
    static constexpr std::int32_t sumas[4][4] = {
        {0, 576, 144, 720},
        {384, 192, 528, 336},
        {96, 672, 48, 624},
        {480, 288, 432, 240},
    };
    // Una fila de umbrales por cada fila de la matriz, para que el bucle de
    // cada fila de la imagen no tenga que buscarlos.
    const std::size_t W = static_cast<std::size_t>(c.Pixeles.W);
    std::vector<std::int32_t> umbrales(4 * W);
    for (std::size_t j = 0; j < 4; ++j)
        for (std::size_t x = 0; x < W; ++x)
            umbrales[j * W + x] = sumas[j][x % 4];
    PorFilas(c, 100, 0, [&](int y, const std::uint8_t* o, std::uint8_t* d) {
        const std::int32_t* u = umbrales.data() + static_cast<std::size_t>((y - 1) % 4) * W;
        for (std::size_t x = 0; x < W; ++x)
            PonerBN(d + 4 * x, ~static_cast<std::uint32_t>(
                                   (static_cast<std::int32_t>(Suma(Leer(o + 4 * x))) - u[x]) >> 31));
    });
}

void FiltroBN4(ContextoFiltro& c, std::int32_t parametro) { Difundir<kFloydSteinberg>(c, parametro); }
void FiltroBN5(ContextoFiltro& c, std::int32_t parametro) { Difundir<kBurkes>(c, parametro); }
void FiltroBN6(ContextoFiltro& c, std::int32_t parametro) { Difundir<kStucki>(c, parametro); }

} // namespace zentipo
