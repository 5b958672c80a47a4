#include "core/Bmp.hpp"

#include "core/ImagenBGRA.hpp"
#include "core/ReservaGrande.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && __has_include(<immintrin.h>)
#include <immintrin.h>
#define ZENTIPO_BARAJADO 1
#else
#define ZENTIPO_BARAJADO 0
#endif

namespace zentipo {

namespace {

std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t i, int n)
{
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = (v << 8) | b[i + static_cast<std::size_t>(k)];
    return v;
}

void Poner(std::uint8_t* p, std::uint32_t v, int n)
{
    for (int k = 0; k < n; ++k)
        p[k] = static_cast<std::uint8_t>(v >> (8 * k));
}


#if ZENTIPO_BARAJADO
// Con el barajado de bytes (SSSE3, en casi todo procesador x86-64 de hoy
// aunque no en la base), de dieciséis en dieciséis píxeles y luego de cuatro
// en cuatro: 12 bytes a 16 y al revés. Solo donde los 16 bytes que se leen o
// escriben caen dentro de los de la fila (sin su relleno); el resto, con el
// bucle de siempre. Devuelven los píxeles hechos.

// Cuatro píxeles de 3 bytes, los 12 primeros de "v", a 16 bytes en "d".
__attribute__((target("ssse3"))) inline void PonerBgra(std::uint8_t* d, __m128i v)
{
    const __m128i orden = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i cuarto = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_shuffle_epi8(v, orden), cuarto));
}

// Cuatro píxeles de 4 bytes en "s" a sus 12 bytes, al principio del resultado.
__attribute__((target("ssse3"))) inline __m128i TomarBgr(const std::uint8_t* s)
{
    const __m128i orden = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), orden);
}

__attribute__((target("ssse3"))) std::size_t BarajarABgra(const std::uint8_t* s, std::uint8_t* d, std::size_t ancho)
{
    std::size_t x = 0;
    // De dieciséis en dieciséis, tres lecturas seguidas de 16 bytes: cada
    // grupo de cuatro píxeles sale de dos de ellas.
    for (; x + 16 <= ancho; x += 16) {
        const std::uint8_t* p = s + 3 * x;
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        PonerBgra(d + 4 * x, v0);
        PonerBgra(d + 4 * x + 16, _mm_alignr_epi8(v1, v0, 12));
        PonerBgra(d + 4 * x + 32, _mm_alignr_epi8(v2, v1, 8));
        PonerBgra(d + 4 * x + 48, _mm_srli_si128(v2, 4));
    }
    for (; x + 6 <= ancho; x += 4)
        PonerBgra(d + 4 * x, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 3 * x)));
    return x;
}

__attribute__((target("ssse3"))) std::size_t BarajarABgr(const std::uint8_t* s, std::uint8_t* d, std::size_t ancho)
{
    std::size_t x = 0;
    // De dieciséis en dieciséis: los 48 bytes en tres escrituras que no se
    // pisan (las de cuatro en cuatro se pisan, y cada una que cruza una línea
    // de caché cuesta dos).
    for (; x + 16 <= ancho; x += 16) {
        const __m128i a = TomarBgr(s + 4 * x);
        const __m128i b = TomarBgr(s + 4 * x + 16);
        const __m128i c = TomarBgr(s + 4 * x + 32);
        const __m128i e = TomarBgr(s + 4 * x + 48);
        std::uint8_t* p = d + 3 * x;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_or_si128(a, _mm_slli_si128(b, 12)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), _mm_or_si128(_mm_srli_si128(b, 4), _mm_slli_si128(c, 8)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 32), _mm_or_si128(_mm_srli_si128(c, 8), _mm_slli_si128(e, 4)));
    }
    for (; x + 6 <= ancho; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * x), TomarBgr(s + 4 * x));
    return x;
}

const bool ConBarajado = __builtin_cpu_supports("ssse3");
#endif

// Cada píxel, una palabra de cuatro bytes leída donde empieza (en 24 bits se
// lleva el primer byte del siguiente, que se tapa con el 255): sin un
// barajado de bytes en las instrucciones de x86-64 de base, el bucle byte a
// byte se vectoriza mal y así va a la velocidad de la memoria. El último de
// la fila se copia byte a byte: tras él puede acabar el archivo.
template <std::size_t Paso>
void FilaABgra(const std::uint8_t* s, std::uint8_t* d, std::size_t ancho)
{
    constexpr std::uint32_t Cuarto = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
    if (ancho == 0)
        return;
    std::size_t hechos = 0;
#if ZENTIPO_BARAJADO
    if constexpr (Paso == 3)
        if (ConBarajado)
            hechos = BarajarABgra(s, d, ancho);
#endif
    for (std::size_t x = hechos; x + 1 < ancho; ++x) {
        std::uint32_t v;
        std::memcpy(&v, s + Paso * x, 4);
        v |= Cuarto;
        std::memcpy(d + 4 * x, &v, 4);
    }
    const std::size_t u = ancho - 1;
    d[4 * u] = s[Paso * u];
    d[4 * u + 1] = s[Paso * u + 1];
    d[4 * u + 2] = s[Paso * u + 2];
    d[4 * u + 3] = 255;
}

} // namespace

bool BmpCompleto(std::span<const std::uint8_t> b)
{
    auto le = [&](std::size_t i, int n) {
        std::uint32_t v = 0;
        for (int k = n - 1; k >= 0; --k)
            v = (v << 8) | b[i + static_cast<std::size_t>(k)];
        return v;
    };
    if (b.size() < 26)
        return false;
    const std::uint32_t datos = le(10, 4);
    const std::uint32_t cabecera = le(14, 4);
    std::int64_t ancho, alto;
    std::uint32_t bits, compresion = 0;
    if (cabecera == 12) { // BITMAPCOREHEADER
        ancho = le(18, 2);
        alto = le(20, 2);
        bits = le(24, 2);
    } else if (cabecera >= 40 && b.size() >= 54) {
        ancho = static_cast<std::int32_t>(le(18, 4));
        alto = static_cast<std::int32_t>(le(22, 4));
        bits = le(28, 2);
        compresion = le(30, 4);
    } else {
        return false;
    }
    // Las comprimidas (RLE, JPEG, PNG dentro) se dejan al lector.
    if (compresion != 0 && compresion != 3 && compresion != 6)
        return true;
    if (ancho <= 0 || alto == 0 || bits == 0 || bits > 32)
        return false;
    const std::int64_t fila = (ancho * bits + 31) / 32 * 4;
    const std::int64_t filas = alto < 0 ? -alto : alto;
    return fila <= LimitePixeles * 4 && filas <= LimitePixeles &&
           static_cast<std::int64_t>(datos) + fila * filas <= static_cast<std::int64_t>(b.size());
}

std::optional<DisposicionBmp> DisposicionBmpSencillo(std::span<const std::uint8_t> b, std::uint64_t tamano)
{
    if (b.size() < CabeceraBmpSencillo || tamano < CabeceraBmpSencillo || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint64_t datos = Le(b, 10, 4);
    const std::uint32_t cabecera = Le(b, 14, 4);
    const auto ancho = static_cast<std::int32_t>(Le(b, 18, 4));
    const auto altoFirmado = static_cast<std::int32_t>(Le(b, 22, 4));
    const std::uint32_t planos = Le(b, 26, 2);
    const std::uint32_t bits = Le(b, 28, 2);
    const std::uint32_t compresion = Le(b, 30, 4);
    // Las cabeceras mayores (V4, V5) pueden traer máscaras y alfa, que en 32
    // bits cambian lo que se lee: esas, a Qt.
    const bool cabeceraSencilla = cabecera == 40 || (bits == 24 && (cabecera == 108 || cabecera == 124));
    if (!cabeceraSencilla || planos != 1 || (bits != 24 && bits != 32) || compresion != 0 || ancho <= 0 ||
        altoFirmado == 0 || altoFirmado == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    const std::int64_t alto = altoFirmado < 0 ? -std::int64_t{altoFirmado} : altoFirmado;
    if (std::int64_t{ancho} * alto > LimitePixeles)
        return std::nullopt;
    // Con esos topes nada de esto desborda 64 bits.
    const std::uint64_t fila = (static_cast<std::uint64_t>(ancho) * bits + 31) / 32 * 4;
    if (datos < 14 + std::uint64_t{cabecera} || datos > tamano ||
        fila * static_cast<std::uint64_t>(alto) > tamano - datos)
        return std::nullopt;
    DisposicionBmp d;
    d.Ancho = ancho;
    d.Alto = static_cast<int>(alto);
    d.Bits = static_cast<int>(bits);
    d.DeArribaAbajo = altoFirmado < 0;
    d.Datos = datos;
    d.Fila = fila;
    return d;
}

void FilaBmpABgra(const DisposicionBmp& d, const std::uint8_t* fila, std::uint8_t* bgra)
{
    if (d.Bits == 24)
        FilaABgra<3>(fila, bgra, static_cast<std::size_t>(d.Ancho));
    else
        FilaABgra<4>(fila, bgra, static_cast<std::size_t>(d.Ancho));
}

std::optional<MapaBGRA> DecodificarBmpSencillo(std::span<const std::uint8_t> b)
{
    const auto d = DisposicionBmpSencillo(b.first(std::min(b.size(), CabeceraBmpSencillo)), b.size());
    if (!d)
        return std::nullopt;
    MapaBGRA m;
    m.Ancho = d->Ancho;
    m.Alto = d->Alto;
    const std::size_t filaBgra = static_cast<std::size_t>(d->Ancho) * 4;
    ReservarGrande(m.Pixeles, filaBgra * static_cast<std::size_t>(m.Alto));
    for (int y = 0; y < m.Alto; ++y) {
        // Fila a fila: el vector se pone a cero en caché justo antes de escribirlo.
        m.Pixeles.resize(m.Pixeles.size() + filaBgra);
        FilaBmpABgra(*d, b.data() + d->Desplazamiento(y), m.Pixeles.data() + filaBgra * static_cast<std::size_t>(y));
    }
    return m;
}

std::size_t FilaBmp24(int ancho)
{
    return (static_cast<std::size_t>(ancho) * 3 + 3) / 4 * 4;
}

// Cuatro bytes por píxel, que el siguiente pisa en parte: una escritura por
// píxel en vez de tres, más rápido que lo que el compilador saca del bucle
// byte a byte. El último, que no tiene quien lo pise, solo con sus tres.
void FilaBgraABgr(const std::uint8_t* s, std::uint8_t* d, std::size_t ancho)
{
    std::size_t hechos = 0;
#if ZENTIPO_BARAJADO
    if (ConBarajado)
        hechos = BarajarABgr(s, d, ancho);
#endif
    for (std::size_t x = hechos; x + 1 < ancho; ++x)
        std::memcpy(d + 3 * x, s + 4 * x, 4);
    if (ancho > 0)
        std::memcpy(d + 3 * (ancho - 1), s + 4 * (ancho - 1), 3);
}

void CabeceraBmp24(std::uint8_t (&cabecera)[54], int ancho, int alto)
{
    const std::uint64_t pixeles = std::uint64_t{FilaBmp24(ancho)} * static_cast<std::uint64_t>(alto);
    std::memset(cabecera, 0, sizeof cabecera);
    cabecera[0] = 'B';
    cabecera[1] = 'M';
    Poner(cabecera + 2, static_cast<std::uint32_t>(pixeles + 54), 4);
    Poner(cabecera + 10, 54, 4);
    Poner(cabecera + 14, 40, 4);
    Poner(cabecera + 18, static_cast<std::uint32_t>(ancho), 4);
    Poner(cabecera + 22, static_cast<std::uint32_t>(alto), 4);
    Poner(cabecera + 26, 1, 2);
    Poner(cabecera + 28, 24, 2);
    Poner(cabecera + 34, static_cast<std::uint32_t>(pixeles), 4);
    Poner(cabecera + 38, 3780, 4);
    Poner(cabecera + 42, 3780, 4);
}

} // namespace zentipo
