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

// Un gris 0..255 en los tres canales de la palabra, con el cuarto a 0. Los
// tres bytes seguidos valen g × 65793, que es exacto en simple (no pasa de
// 2^24) y se multiplica de una vez; luego van a su sitio, que empieza en el
// canal de desplazamiento menor.
constexpr std::uint32_t GrisEnSitio(std::int32_t g)
{
    constexpr int base = std::min(Desplazamiento(kAzul), Desplazamiento(kRojo));
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<float>(g) * 65793.0f)) << base;
}
constexpr bool GrisEnSitioExacto()
{
    for (std::int32_t g = 0; g <= 255; ++g)
        if (GrisEnSitio(g) != (EnSitio(g, kAzul) | EnSitio(g, kVerde) | EnSitio(g, kRojo)))
            return false;
    return true;
}
static_assert(GrisEnSitioExacto());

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
// cuarto byte como estaba. En tramos de un número fijo de píxeles: con -O2,
// GCC solo vectoriza un bucle que no deja píxeles sueltos al final, y el de
// la fila entera, con su ancho cualquiera, iba de uno en uno.
template <class CambioPixel>
void PorPalabras(ContextoFiltro& c, CambioPixel cambiar)
{
    PorFilas(c, [cambiar](std::uint8_t* fila, std::size_t ancho) {
        constexpr std::size_t Tramo = 64;
        std::size_t x = 0;
        for (; x + Tramo <= ancho; x += Tramo) {
            std::uint8_t* q = fila + 4 * x;
            for (std::size_t k = 0; k < Tramo; ++k)
                EscribirPixel(q + 4 * k, cambiar(LeerPixel(q + 4 * k)));
        }
        for (; x < ancho; ++x)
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
            // La máscara va en memoria, alineada con el tramo: una máscara
            // que saliera de i & 3 se calcularía en 64 bits y no se vectoriza.
            static constexpr auto mascara = [] {
                std::array<std::uint8_t, 4096> m{};
                for (std::size_t i = 0; i < m.size(); ++i)
                    m[i] = i % 4 == kCuarto ? 0 : 0xFF;
                return m;
            }();
            for (std::size_t inicio = 0; inicio < 4 * ancho; inicio += mascara.size()) {
                std::uint8_t* q = fila + inicio;
                const std::size_t n = std::min(mascara.size(), 4 * ancho - inicio);
                for (std::size_t i = 0; i < n; ++i) {
                    const std::uint8_t v = q[i];
                    q[i] = static_cast<std::uint8_t>((cambiar(v) & mascara[i]) | (v & ~mascara[i]));
                }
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

// (min(v, tope) × p + q) \ 100, con q según v quede por debajo o no de un
// umbral: así salen el brillo y el contraste que no se sale, cuyo factor es
// (parámetro + 100) / 100 guardado en simple. Pasado el tope la tabla ya solo
// da 255, que se pone con un "o" de bytes; limitar antes de multiplicar deja
// la cuenta por debajo de 2^15. El 50 de q redondea; el 49 hace que un empate
// de la cuenta exacta caiga abajo, donde lo deja un factor simple algo menor
// que el exacto (del lado del umbral en que v − media cambia de signo, al
// revés); con un factor exacto (múltiplo de 0,25) el empate va al par. Qué
// variante vale se mira en los 256 valores.
struct FormaRacional {
    std::uint16_t p, qBajo, qAlto;
    std::uint8_t umbral, tope;
};

template <bool AlPar, bool DosLados>
std::uint8_t Racional(std::uint8_t v, const FormaRacional& f)
{
    const std::uint16_t q = DosLados && v < f.umbral ? f.qBajo : f.qAlto;
    const auto x = static_cast<std::uint16_t>(std::min(v, f.tope) * f.p + q);
    // x \ 100 para x < 2^15 con una multiplicación alta y un desplazamiento:
    // 20972 / 2^21 se pasa de 1/100 en menos de 0,01 / 2^15.
    const auto alta = static_cast<std::uint16_t>((static_cast<std::uint32_t>(x) * 20972u) >> 16);
    auto r = static_cast<std::uint16_t>(alta >> 5);
    if constexpr (AlPar)
        r = static_cast<std::uint16_t>(r - (x == r * 100 ? (r & 1) : 0));
    return static_cast<std::uint8_t>(r | (v > f.tope ? 0xFF : 0));
}

template <bool AlPar, bool DosLados>
bool AplicarSiCoincide(ContextoFiltro& c, const TablaCanal& t, const FormaRacional& f, int escala, int base)
{
    for (int i = 0; i <= 255; ++i)
        if (Racional<AlPar, DosLados>(static_cast<std::uint8_t>(i), f) != t[static_cast<std::size_t>(i)])
            return false;
    PorBytes(c, [f](std::uint8_t v) { return Racional<AlPar, DosLados>(v, f); }, escala, base);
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
    // El último valor antes de los que ya dan 255, si la tabla llega.
    std::uint8_t tope = 255;
    while (tope > 0 && t[tope] == 255)
        --tope;
    // tope × p + q < 2^15, lo que sirve a la división de Racional.
    if (pista && pista->p >= 0 && pista->base + 49 >= 0 && tope * pista->p + pista->base + 50 < 32768) {
        const auto p = static_cast<std::uint16_t>(pista->p);
        for (const std::int64_t bajo : {50, 49})
            for (const std::int64_t alto : {50, 49}) {
                const FormaRacional f{p, static_cast<std::uint16_t>(pista->base + bajo),
                                      static_cast<std::uint16_t>(pista->base + alto), pista->umbral, tope};
                if (bajo == alto ? AplicarSiCoincide<false, false>(c, t, f, escala, base) ||
                                       AplicarSiCoincide<true, false>(c, t, f, escala, base)
                                 : AplicarSiCoincide<false, true>(c, t, f, escala, base) ||
                                       AplicarSiCoincide<true, true>(c, t, f, escala, base))
                    return;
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
// con d = v − g en −255..255. Con s = p / 100 guardado en simple y |p| <= 100,
// el redondeo es v + (d × p + 50) \ 100 en 16 bits: el 49 en vez del 50 deja
// abajo un empate de la cuenta exacta cuando s simple queda del otro lado (que
// cambia con el signo de d), y con s exacto (múltiplo de 0,25) el empate va al
// par. Qué variante vale se mira en esos 1022 casos.
struct FormaSaturacion {
    std::int16_t p;
    std::uint16_t qNegativo, qPositivo;
};

template <bool AlPar, bool DosLados>
std::int16_t Saturar(std::int16_t v, std::int16_t d, const FormaSaturacion& f)
{
    // 25 600 = 256 × 100 deja la cuenta en positivo, donde \ es truncar.
    const std::uint16_t q = DosLados && d < 0 ? f.qNegativo : f.qPositivo;
    const auto x = static_cast<std::uint16_t>(d * f.p + q);
    const auto cociente = static_cast<std::uint16_t>(x / 100);
    auto r = static_cast<std::int16_t>(v + cociente - 256);
    if constexpr (AlPar)
        r = static_cast<std::int16_t>(r - (x == cociente * 100 ? (r & 1) : 0));
    return r;
}

// Cada tramo de fila pasa dos veces: la primera deja en `grises` el gris de
// cada píxel en sus tres canales, con el cuarto byte como estaba (con d = 0 el
// byte sale igual); la segunda cambia todos los bytes, ya uno a uno.
template <bool AlPar, bool DosLados>
bool SaturarSiCoincide(ContextoFiltro& c, double s, const FormaSaturacion& f)
{
    for (std::int16_t par = 0; par <= 1; ++par)
        for (std::int16_t d = -255; d <= 255; ++d)
            if (Saturar<AlPar, DosLados>(par, d, f) != RedondearPar(d * s + par))
                return false;
    PorFilas(c, [f](std::uint8_t* fila, std::size_t ancho) {
        constexpr std::size_t tramo = 4096;
        std::array<std::uint8_t, tramo> grises;
        for (std::size_t inicio = 0; inicio < 4 * ancho; inicio += tramo) {
            std::uint8_t* q = fila + inicio;
            const std::size_t n = std::min(tramo, 4 * ancho - inicio);
            for (std::size_t i = 0; i < n; i += 4) {
                const std::uint32_t w = LeerPixel(q + i);
                const std::int32_t gris = GrisDe(w);
                EscribirPixel(grises.data() + i, (w & MascaraCuarto) | GrisEnSitio(gris));
            }
            for (std::size_t i = 0; i < n; ++i) {
                const std::int16_t v = q[i];
                const std::int16_t r = Saturar<AlPar, DosLados>(v, static_cast<std::int16_t>(v - grises[i]), f);
                q[i] = static_cast<std::uint8_t>(std::clamp<std::int16_t>(r, 0, 255));
            }
        }
    });
    return true;
}

bool SaturarEnBytes(ContextoFiltro& c, std::int32_t parametro, double s)
{
    if (parametro < -100 || parametro > 100)
        return false;
    const auto p = static_cast<std::int16_t>(parametro);
    for (const std::uint16_t negativo : {25650, 25649})
        for (const std::uint16_t positivo : {25650, 25649}) {
            const FormaSaturacion f{p, negativo, positivo};
            const bool hecho = negativo == positivo
                                   ? SaturarSiCoincide<false, false>(c, s, f) || SaturarSiCoincide<true, false>(c, s, f)
                                   : SaturarSiCoincide<false, true>(c, s, f) || SaturarSiCoincide<true, true>(c, s, f);
            if (hecho)
                return true;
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
        return (w & MascaraCuarto) | GrisEnSitio(gris);
    });
}

void FiltroBrillo(ContextoFiltro& c, std::int32_t parametro)
{
    c.Progreso = 0;
    const double f = FactorSimple((parametro + 100.0) / 100.0);
    TablaCanal t{};
    for (int i = 0; i <= 255; ++i) {
        const int v = Limitar(RedondearPar(i * f));
        c.TablaValores[static_cast<std::size_t>(i)] = v;
        t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    }
    CambiarConTabla(c, t, PistaRacional{std::int64_t{parametro} + 100, 0, 0});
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

bool ContrasteConResultado(std::int32_t parametro)
{
    // Cada valor de la tabla es a lo sumo 255 × |f| + 256; con eso bajo 2^29,
    // lo que Redistribuir mueve entre los tres canales cabe en 32 bits.
    const double f = FactorSimple((parametro + 100.0) / 100.0);
    return 255.0 * std::abs(f) + 256.0 <= static_cast<double>(1 << 29);
}

void FiltroContraste(ContextoFiltro& c, std::int32_t parametro)
{
    if (!ContrasteConResultado(parametro))
        return;
    c.Progreso = 0;
    auto& t = c.TablaValores;
    LlenarTablaGrises(t);
    const std::int32_t m = MediaGris(c.Pixeles.Destino, t);
    // La tabla de canal pisa las primeras entradas de G3, que ya no hace falta.
    // No se limita: lo que se salga se reparte después entre los canales.
    const double f = FactorSimple((parametro + 100.0) / 100.0);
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
        CambiarConTabla(c, t8, PistaRacional{std::int64_t{parametro} + 100, -std::int64_t{m} * parametro, static_cast<std::uint8_t>(std::clamp(m, 0, 255))}, 95, 5);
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
    if (SaturarEnBytes(c, parametro, s))
        return;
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
    // Con gamma 1 la tabla es la identidad, que también sale de la cuenta.
    CambiarConTabla(c, tabla, PistaRacional{100, 0, 0});
}

} // namespace zentipo
