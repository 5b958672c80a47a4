#include "filters/FiltrosColor.hpp"

#include "core/Redondeo.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace zentipo {

namespace {

// Desplazamientos de los canales dentro de un píxel BGRA.
constexpr int kAzul = 0;
constexpr int kVerde = 1;
constexpr int kRojo = 2;
constexpr int kCuarto = 3;

// Los bucles leen cada píxel como una palabra de 32 bits, que el compilador
// trata de cuatro en cuatro o de ocho en ocho; el byte k del píxel ocupa en
// ella un sitio que depende del orden de bytes de la máquina.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);
constexpr int Desplazamiento(int k) { return std::endian::native == std::endian::little ? 8 * k : 24 - 8 * k; }
constexpr std::uint32_t MascaraCuarto = 0xFFu << Desplazamiento(kCuarto);

std::uint32_t LeerPixel(const std::uint8_t* q)
{
    std::uint32_t w;
    std::memcpy(&w, q, 4);
    return w;
}
void EscribirPixel(std::uint8_t* q, std::uint32_t w) { std::memcpy(q, &w, 4); }
constexpr std::int32_t Canal(std::uint32_t w, int k) { return static_cast<std::int32_t>((w >> Desplazamiento(k)) & 0xFF); }
// Un canal ya en 0..255 en su sitio de la palabra.
constexpr std::uint32_t EnSitio(std::int32_t v, int k) { return static_cast<std::uint32_t>(v) << Desplazamiento(k); }

// i \ 3 para i = 0..765 con una multiplicación en coma flotante, que sin
// SSE4.1 sale más barata que una entera de 32 bits. El factor se pasa de 1/3
// lo justo para que un múltiplo de 3 no quede por debajo tras redondear el
// producto, y muy poco para que 3k + 2 llegue a k + 1; se comprueba aquí mismo.
constexpr float kTercio = 0.33334f;
constexpr std::int32_t Tercio(std::int32_t i) { return static_cast<std::int32_t>(static_cast<float>(i) * kTercio); }
constexpr bool TercioExacto()
{
    for (std::int32_t i = 0; i <= 765; ++i)
        if (Tercio(i) != i / 3)
            return false;
    return true;
}
static_assert(TercioExacto());
constexpr std::int32_t GrisDe(std::uint32_t w) { return Tercio(Canal(w, kAzul) + Canal(w, kVerde) + Canal(w, kRojo)); }

// Recorre Destino fila a fila, de arriba abajo, llamando a `cambiar` con el
// principio de la fila y su número de píxeles, y avisa tras cada fila y al final.
template <class CambioFila>
void PorFilas(ContextoFiltro& c, CambioFila cambiar, int escala = 100, int base = 0)
{
    auto& p = c.Pixeles;
    const std::size_t ancho = static_cast<std::size_t>(std::max(p.W, 0));
    for (int y = 1; y <= p.H; ++y) {
        cambiar(p.Destino.data() + static_cast<std::size_t>(y - 1) * ancho * 4, ancho);
        AvisarFila(c, y, escala, base);
    }
    c.Avisar(100);
}

// Lo mismo con una función de la palabra de cada píxel, que ha de dejar el
// cuarto byte como estaba.
template <class CambioPixel>
void PorPalabras(ContextoFiltro& c, CambioPixel cambiar)
{
    PorFilas(c, [cambiar](std::uint8_t* fila, std::size_t ancho) {
        for (std::size_t x = 0; x < ancho; ++x)
            EscribirPixel(fila + 4 * x, cambiar(LeerPixel(fila + 4 * x)));
    });
}

// Los factores se guardan en precisión simple y se usan en doble: así caen
// los empates exactos (con p = 10, 15 × 1,1 queda un poco por encima de 16,5).
double FactorSimple(double valor) { return static_cast<double>(static_cast<float>(valor)); }

using TablaCanal = std::array<std::uint8_t, 256>;

// Los bucles de tabla, a byte suelto, no se vectorizan: sin SSSE3 no hay cómo
// consultar una tabla dentro de un registro. Las que salen de una cuenta
// sencilla se rehacen con esa cuenta sobre todos los bytes de la fila, que sí
// se vectoriza; el cuarto byte se queda como estaba.
template <class CambioByte>
void PorBytes(ContextoFiltro& c, CambioByte cambiar, int escala, int base)
{
    PorFilas(
        c,
        [cambiar](std::uint8_t* fila, std::size_t ancho) {
            // Primero todos los bytes a un tramo aparte, en un bucle sin nada
            // más; luego de vuelta con el cuarto byte de antes.
            constexpr std::size_t tramo = 4096;
            std::array<std::uint8_t, tramo> cambiados;
            for (std::size_t inicio = 0; inicio < 4 * ancho; inicio += tramo) {
                std::uint8_t* q = fila + inicio;
                const std::size_t n = std::min(tramo, 4 * ancho - inicio);
                for (std::size_t i = 0; i < n; ++i)
                    cambiados[i] = cambiar(q[i]);
                for (std::size_t i = 0; i < n; i += 4)
                    EscribirPixel(q + i, (LeerPixel(q + i) & MascaraCuarto) |
                                             (LeerPixel(cambiados.data() + i) & ~MascaraCuarto));
            }
        },
        escala, base);
}

// Una tabla que vale "bajo" hasta un umbral y "alto" desde él (el gamma 0).
struct FormaUmbral {
    std::uint8_t umbral, bajo, alto;
};

bool BuscarUmbral(const TablaCanal& t, FormaUmbral& f)
{
    f = {0, t[0], t[255]};
    while (f.umbral < 255 && t[f.umbral] == f.bajo && f.bajo != f.alto)
        ++f.umbral;
    for (int i = 0; i <= 255; ++i)
        if (t[static_cast<std::size_t>(i)] != (i >= f.umbral ? f.alto : f.bajo))
            return false;
    return true;
}

// (v × p + q) \ 100 limitado a 255, con q según v quede por debajo o no de un
// umbral: así salen el brillo y el contraste que no se sale, cuyo factor es
// (parámetro + 100) / 100 guardado en simple. El 50 de q redondea; el 49 hace
// que un empate de la cuenta exacta caiga abajo, donde lo deja un factor
// simple algo menor que el exacto; con un factor que es exacto (múltiplo de
// 0,25) el empate va al par. Qué variante vale se mira en los 256 valores.
struct FormaRacional {
    std::uint16_t p, qBajo, qAlto;
    std::uint8_t umbral;
};

template <bool AlPar>
std::uint8_t Racional(std::uint8_t v, const FormaRacional& f)
{
    const auto x = static_cast<std::uint16_t>(v * f.p + (v >= f.umbral ? f.qAlto : f.qBajo));
    auto q = static_cast<std::uint16_t>(x / 100);
    if constexpr (AlPar)
        q = static_cast<std::uint16_t>(q - (x == q * 100 ? (q & 1) : 0));
    return static_cast<std::uint8_t>(std::min<std::uint16_t>(q, 255));
}

template <bool AlPar>
bool Coincide(const TablaCanal& t, const FormaRacional& f)
{
    for (int i = 0; i <= 255; ++i)
        if (Racional<AlPar>(static_cast<std::uint8_t>(i), f) != t[static_cast<std::size_t>(i)])
            return false;
    return true;
}

// La tabla de v ↦ Redondear((v × p + base) / 100) para algún redondeo del
// empate, con umbral donde puede cambiar el lado del empate.
struct PistaRacional {
    std::int64_t p, base;
    std::uint8_t umbral;
};

void CambiarConTabla(ContextoFiltro& c, const TablaCanal& t, std::optional<PistaRacional> pista, int escala = 100,
                     int base = 0)
{
    FormaUmbral u{};
    if (BuscarUmbral(t, u)) {
        PorBytes(c, [u](std::uint8_t v) { return v >= u.umbral ? u.alto : u.bajo; }, escala, base);
        return;
    }
    // Sin pasar de 16 bits: 255 × p + q <= 65535.
    if (pista && pista->p >= 0 && pista->base + 49 >= 0 && 255 * pista->p + pista->base + 50 <= 65535) {
        const auto p = static_cast<std::uint16_t>(pista->p);
        for (const std::int64_t bajo : {50, 49})
            for (const std::int64_t alto : {50, 49}) {
                const FormaRacional f{p, static_cast<std::uint16_t>(pista->base + bajo),
                                      static_cast<std::uint16_t>(pista->base + alto), pista->umbral};
                if (Coincide<false>(t, f)) {
                    PorBytes(c, [f](std::uint8_t v) { return Racional<false>(v, f); }, escala, base);
                    return;
                }
                if (Coincide<true>(t, f)) {
                    PorBytes(c, [f](std::uint8_t v) { return Racional<true>(v, f); }, escala, base);
                    return;
                }
            }
    }
    PorFilas(
        c,
        [&t](std::uint8_t* fila, std::size_t ancho) {
            for (std::uint8_t* q = fila; q != fila + 4 * ancho; q += 4) {
                q[kAzul] = t[q[kAzul]];
                q[kVerde] = t[q[kVerde]];
                q[kRojo] = t[q[kRojo]];
            }
        },
        escala, base);
}

// Lleva a 0..255 los tres canales que dejó la tabla del contraste repartiendo
// lo que sobra o falta de uno, a medias y truncado, entre los otros dos.
void Redistribuir(std::int32_t& b, std::int32_t& g, std::int32_t& r)
{
    const auto dentro = [](std::int32_t v) { return v >= 0 && v <= 255; };
    const auto repartir = [](std::int32_t& v, std::int32_t& otro1, std::int32_t& otro2) {
        if (v < 0) {
            otro1 += v / 2;
            otro2 += v / 2;
            v = 0;
        } else if (v > 255) {
            otro1 += (v - 255) / 2;
            otro2 += (v - 255) / 2;
            v = 255;
        }
    };
    while (!(dentro(b) && dentro(g) && dentro(r))) {
        if (b <= 0 && g <= 0 && r <= 0) {
            b = g = r = 0;
        } else if (b >= 255 && g >= 255 && r >= 255) {
            b = g = r = 255;
        } else {
            repartir(b, r, g);
            repartir(g, r, b);
            repartir(r, g, b);
        }
    }
}

// De qué canal de entrada sale cada canal de salida.
template <int Rojo, int Verde, int Azul>
void Intercambiar(ContextoFiltro& c)
{
    PorPalabras(c, [](std::uint32_t w) {
        return (w & MascaraCuarto) | EnSitio(Canal(w, Rojo), kRojo) | EnSitio(Canal(w, Verde), kVerde) |
               EnSitio(Canal(w, Azul), kAzul);
    });
}

// La saturación de un canal v con gris g es Limitar(RedondearPar((v − g) × s + v)).
// Esa suma es exacta en doble (d × s tiene a lo sumo 33 bits significativos y
// le caben al lado los 8 de v), y sumar a la vez a v y al resultado un número
// par no cambia a qué lado cae un empate; basta entonces mirar v par e impar
// con d = v − g en −255..255. Si con n = s × 2^22 entero (el de arriba o el de
// abajo) el redondeo al par de (v × 2^22 + d × n) / 2^22 da lo mismo en esos
// 1022 casos, el bucle trabaja en enteros de 32 bits, que se vectorizan.
constexpr int kBitsSaturacion = 22;

bool SaturacionEntera(double s, std::int32_t& factor)
{
    const double escalado = std::ldexp(s, kBitsSaturacion);
    for (const double candidato : {std::floor(escalado), std::ceil(escalado)}) {
        // v × 2^22 + d × n tiene que caber en 32 bits con signo.
        if (!(std::abs(candidato) <= std::ldexp(1.0, kBitsSaturacion)))
            return false;
        const auto n = static_cast<std::int64_t>(candidato);
        bool igual = true;
        for (std::int64_t par = 0; par <= 1 && igual; ++par)
            for (std::int64_t d = -255; d <= 255 && igual; ++d) {
                const std::int64_t x = (par << kBitsSaturacion) + d * n;
                const std::int64_t entero = (x + (std::int64_t{1} << (kBitsSaturacion - 1)) - 1 +
                                             ((x >> kBitsSaturacion) & 1)) >> kBitsSaturacion;
                igual = entero == RedondearPar(static_cast<double>(d) * s + static_cast<double>(par));
            }
        if (igual) {
            factor = static_cast<std::int32_t>(n);
            return true;
        }
    }
    return false;
}

} // namespace

void LlenarTablaGrises(std::vector<std::int32_t>& tabla)
{
    for (std::int32_t i = 0; i <= 765; ++i)
        tabla[static_cast<std::size_t>(i)] = i / 3;
}

std::int32_t MediaGris(const std::vector<std::uint8_t>& pixeles, const std::vector<std::int32_t>&)
{
    const std::size_t n = pixeles.size() / 4;
    if (n == 0)
        return 0;
    // Por tramos que suman en 32 bits (2^16 × 255 cabe de sobra), que se
    // vectorizan mejor que una suma de 64.
    constexpr std::size_t tramo = std::size_t{1} << 16;
    std::uint64_t suma = 0;
    for (std::size_t inicio = 0; inicio < n; inicio += tramo) {
        const std::uint8_t* q = pixeles.data() + 4 * inicio;
        const std::size_t cuantos = std::min(tramo, n - inicio);
        std::uint32_t parcial = 0;
        for (std::size_t i = 0; i < cuantos; ++i)
            parcial += static_cast<std::uint32_t>(GrisDe(LeerPixel(q + 4 * i)));
        suma += parcial;
    }
    return static_cast<std::int32_t>(suma / n);
}

void AvisarFila(ContextoFiltro& c, int y, int escala, int base)
{
    const std::int64_t h = c.Pixeles.H;
    c.Avisar(static_cast<std::int32_t>(static_cast<std::int64_t>(escala) * y / h + base));
}

void FiltroNegativo(ContextoFiltro& c, std::int32_t)
{
    c.Progreso = 0;
    // 255 − v es v con sus ocho bits cambiados.
    PorPalabras(c, [](std::uint32_t w) { return w ^ ~MascaraCuarto; });
}

void FiltroGrises(ContextoFiltro& c, std::int32_t)
{
    c.Progreso = 0;
    LlenarTablaGrises(c.TablaValores);
    PorPalabras(c, [](std::uint32_t w) {
        const std::int32_t gris = GrisDe(w);
        return (w & MascaraCuarto) | EnSitio(gris, kAzul) | EnSitio(gris, kVerde) | EnSitio(gris, kRojo);
    });
}

void FiltroBrillo(ContextoFiltro& c, std::int32_t parametro)
{
    c.Progreso = 0;
    const double f = FactorSimple((parametro + 100) / 100.0);
    TablaCanal t{};
    for (int i = 0; i <= 255; ++i) {
        const int v = Limitar(RedondearPar(i * f));
        c.TablaValores[static_cast<std::size_t>(i)] = v;
        t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    }
    CambiarConTabla(c, t, PistaRacional{parametro + 100, 0, 0});
}

void FiltroIntercambioRGB(ContextoFiltro& c, std::int32_t parametro)
{
    c.Progreso = 0;
    // El canal de entrada de cada uno de salida, en el orden del título: rojo,
    // verde, azul. Cualquier otro número no cambia nada, pero avisa igual.
    static constexpr std::array<void (*)(ContextoFiltro&), 6> intercambios{{
        [](ContextoFiltro& sin) { PorFilas(sin, [](std::uint8_t*, std::size_t) {}); },
        Intercambiar<kAzul, kRojo, kVerde>, // BRG
        Intercambiar<kVerde, kAzul, kRojo>, // GBR
        Intercambiar<kRojo, kAzul, kVerde>, // RBG
        Intercambiar<kAzul, kVerde, kRojo>, // BGR
        Intercambiar<kVerde, kRojo, kAzul>, // GRB
    }};
    intercambios[parametro >= 1 && parametro <= 5 ? static_cast<std::size_t>(parametro) : 0](c);
}

void FiltroContraste(ContextoFiltro& c, std::int32_t parametro)
{
    c.Progreso = 0;
    auto& t = c.TablaValores;
    LlenarTablaGrises(t);
    const std::int32_t m = MediaGris(c.Pixeles.Destino, t);
    // La tabla de canal pisa las primeras entradas de G3, que ya no hace falta.
    // No se limita: lo que se salga se reparte después entre los canales.
    const double f = FactorSimple((parametro + 100) / 100.0);
    bool todoDentro = true;
    for (int i = 0; i <= 255; ++i) {
        const auto v = static_cast<std::int32_t>(RedondearPar((i - m) * f + m));
        t[static_cast<std::size_t>(i)] = v;
        todoDentro = todoDentro && v >= 0 && v <= 255;
    }
    c.Avisar(5);
    if (todoDentro) {
        // Sin nada que repartir, cada canal es solo su tabla.
        TablaCanal t8{};
        for (std::size_t i = 0; i <= 255; ++i)
            t8[i] = static_cast<std::uint8_t>(t[i]);
        CambiarConTabla(c, t8, PistaRacional{parametro + 100, -std::int64_t{m} * parametro, static_cast<std::uint8_t>(std::clamp(m, 0, 255))}, 95, 5);
        return;
    }
    std::array<std::int32_t, 256> tc{};
    std::copy_n(t.begin(), 256, tc.begin());
    PorFilas(
        c,
        [&tc](std::uint8_t* fila, std::size_t ancho) {
            for (std::uint8_t* q = fila; q != fila + 4 * ancho; q += 4) {
                std::int32_t b = tc[q[kAzul]];
                std::int32_t g = tc[q[kVerde]];
                std::int32_t r = tc[q[kRojo]];
                if (((b | g | r) & ~0xFF) != 0)
                    Redistribuir(b, g, r);
                q[kAzul] = static_cast<std::uint8_t>(b);
                q[kVerde] = static_cast<std::uint8_t>(g);
                q[kRojo] = static_cast<std::uint8_t>(r);
            }
        },
        95, 5);
}

void FiltroSaturacion(ContextoFiltro& c, std::int32_t parametro)
{
    c.Progreso = 0;
    LlenarTablaGrises(c.TablaValores);
    const double s = FactorSimple(parametro / 100.0);
    std::int32_t n = 0;
    if (SaturacionEntera(s, n)) {
        PorPalabras(c, [n](std::uint32_t w) {
            const std::int32_t gris = GrisDe(w);
            const auto canal = [n, gris](std::int32_t v) {
                const std::int32_t x = (v << kBitsSaturacion) + (v - gris) * n;
                const std::int32_t redondeo =
                    (x + ((1 << (kBitsSaturacion - 1)) - 1) + ((x >> kBitsSaturacion) & 1)) >> kBitsSaturacion;
                return std::clamp(redondeo, 0, 255);
            };
            return (w & MascaraCuarto) | EnSitio(canal(Canal(w, kAzul)), kAzul) |
                   EnSitio(canal(Canal(w, kVerde)), kVerde) | EnSitio(canal(Canal(w, kRojo)), kRojo);
        });
        return;
    }
    // Fuera del rango del diálogo: una tabla por gris y canal, con la cuenta de siempre.
    std::vector<std::uint8_t> tabla(256 * 256);
    for (int gris = 0; gris <= 255; ++gris)
        for (int v = 0; v <= 255; ++v)
            tabla[static_cast<std::size_t>(gris * 256 + v)] =
                static_cast<std::uint8_t>(Limitar(RedondearPar((v - gris) * s + v)));
    PorPalabras(c, [&tabla](std::uint32_t w) {
        const std::uint8_t* fila = tabla.data() + 256 * GrisDe(w);
        return (w & MascaraCuarto) | EnSitio(fila[Canal(w, kAzul)], kAzul) | EnSitio(fila[Canal(w, kVerde)], kVerde) |
               EnSitio(fila[Canal(w, kRojo)], kRojo);
    });
}

void FiltroGamma(ContextoFiltro& c, std::int32_t parametro)
{
    c.Progreso = 0;
    // Con gamma 0 el exponente es infinito: todo lo que no es 255 se va a 0.
    const double gamma = FactorSimple(parametro);
    const double e = gamma == 0.0 ? std::numeric_limits<double>::infinity() : 1.0 / gamma;
    TablaCanal tabla{};
    for (int i = 0; i <= 255; ++i) {
        double v = std::pow(i / 255.0, e) * 255.0;
        // Solo un gamma negativo, fuera del rango del diálogo, saldría de 0..255.
        if (!(v <= 255.0))
            v = 255.0;
        tabla[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(RedondearPar(v));
    }
    CambiarConTabla(c, tabla, std::nullopt);
}

} // namespace zentipo
