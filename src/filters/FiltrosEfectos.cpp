#include "filters/FiltrosEfectos.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

// Cada filtro recorre la imagen fila a fila, como siempre, pero trabaja sobre
// la fila entera de bytes con bucles planos que el compilador puede
// vectorizar. Los resultados, los avisos de progreso y los sorteos de azar
// son los mismos que los del recorrido píxel a píxel de antes.

namespace zentipo {

namespace {

using Byte = std::uint8_t;

std::size_t BytesFila(const BuferesFiltro& b) { return static_cast<std::size_t>(b.W) * 4; }

Byte* Fila(std::vector<Byte>& bufer, const BuferesFiltro& b, int y)
{
    return bufer.data() + static_cast<std::size_t>(y - 1) * BytesFila(b);
}

// Las filas y1..y2 de arriba abajo, con el aviso de (100 × y) \ H tras cada una
// (aunque no tenga columnas que procesar) y el de 100 al final. El 0 del
// principio se guarda sin avisarlo.
template <class Procesar>
void PorFilas(ContextoFiltro& c, int y1, int y2, Procesar procesar)
{
    c.Progreso = 0;
    for (int y = y1; y <= y2; ++y) {
        procesar(y);
        // En 64 bits: en una imagen de millones de filas 100 × y no cabe en 32.
        c.Avisar(static_cast<std::int32_t>(std::int64_t{100} * y / c.Pixeles.H));
    }
    c.Avisar(100);
}

// Con los bytes en memoria de menor a mayor peso, el primero de un píxel leído
// como una palabra de 32 bits (o de una mitad leída en 16) es el de abajo.
constexpr bool Menor = std::endian::native == std::endian::little;
constexpr std::uint32_t MascaraCuarto = Menor ? 0xFF000000u : 0x000000FFu;

std::uint32_t LeerPixel(const Byte* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
void EscribirPixel(Byte* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// Los tres canales de "nuevos" sobre los píxeles de "destino", con el cuarto
// byte de cada uno tal como estaba.
void PonerTresCanales(Byte* destino, const Byte* nuevos, int pixeles)
{
    for (int i = 0; i < pixeles; ++i) {
        const std::size_t k = static_cast<std::size_t>(i) * 4;
        EscribirPixel(destino + k, (LeerPixel(destino + k) & MascaraCuarto) | (LeerPixel(nuevos + k) & ~MascaraCuarto));
    }
}

// La media y la dispersión (suma de las distancias a la media) de cada canal
// de cada ventana de 3 × 3 cuya fila de arriba es la dada: la posición j es el
// byte de la esquina de arriba a la izquierda. La dispersión se guarda en 16
// bits con signo (no pasa de 9 × 255), para que las comparaciones
// vectorizadas sean las de 16 bits.
struct VentanasFila {
    std::vector<Byte> media;
    std::vector<std::int16_t> dispersion;
};

void CalcularVentanas(const Byte* arriba, std::size_t paso, std::size_t bytes, std::vector<std::uint16_t>& columnas,
                      VentanasFila& v)
{
    const Byte* f0 = arriba;
    const Byte* f1 = arriba + paso;
    const Byte* f2 = arriba + 2 * paso;
    // La suma de cada columna de tres bytes, que comparten tres ventanas.
    std::uint16_t* col = columnas.data();
    for (std::size_t j = 0; j < bytes + 8; ++j)
        col[j] = static_cast<std::uint16_t>(f0[j] + f1[j] + f2[j]);
    Byte* media = v.media.data();
    std::int16_t* dispersion = v.dispersion.data();
    for (std::size_t j = 0; j < bytes; ++j) {
        const Byte a0 = f0[j], a1 = f0[j + 4], a2 = f0[j + 8];
        const Byte b0 = f1[j], b1 = f1[j + 4], b2 = f1[j + 8];
        const Byte c0 = f2[j], c1 = f2[j + 4], c2 = f2[j + 8];
        const auto suma = static_cast<std::uint16_t>(col[j] + col[j + 4] + col[j + 8]);
        const auto m = static_cast<Byte>(suma / 9);
        // |x - m| = 2 × max(x, m) - x - m: la suma de las nueve distancias sale
        // de la de los máximos, la de la ventana y la media, sin restar una a una.
        const auto d = [m](Byte x) { return std::max(x, m); };
        const auto maximos =
            static_cast<std::int16_t>(d(a0) + d(a1) + d(a2) + d(b0) + d(b1) + d(b2) + d(c0) + d(c1) + d(c2));
        media[j] = m;
        dispersion[j] = static_cast<std::int16_t>(2 * maximos - suma - 9 * m);
    }
}

} // namespace

void FiltroAcuarela(ContextoFiltro& c, std::int32_t)
{
    BuferesFiltro& b = c.Pixeles;
    const std::size_t paso = BytesFila(b);
    // Ventanas con la esquina en las columnas 1..W-2, cada una leída una vez
    // por fila en vez de una vez por cada uno de los cuatro píxeles que la usan.
    const std::size_t bytesVentanas = b.W >= 5 ? (static_cast<std::size_t>(b.W) - 2) * 4 : 0;
    // Las ventanas que empiezan en las filas y-2, y-1 e y: el píxel (x, y) usa
    // las de las filas y-2 e y.
    std::array<VentanasFila, 3> anillo;
    for (VentanasFila& v : anillo) {
        v.media.resize(bytesVentanas);
        v.dispersion.resize(bytesVentanas);
    }
    std::vector<Byte> nuevos(paso);
    std::vector<std::uint16_t> columnas(bytesVentanas + 8);
    const auto ventanas = [&](int fila) -> VentanasFila& { return anillo[static_cast<std::size_t>(fila % 3)]; };
    if (bytesVentanas > 0 && b.H >= 5) {
        CalcularVentanas(Fila(b.Origen, b, 1), paso, bytesVentanas, columnas, ventanas(1));
        CalcularVentanas(Fila(b.Origen, b, 2), paso, bytesVentanas, columnas, ventanas(2));
    }
    PorFilas(c, 3, b.H - 2, [&](int y) {
        if (bytesVentanas == 0)
            return;
        CalcularVentanas(Fila(b.Origen, b, y), paso, bytesVentanas, columnas, ventanas(y));
        const VentanasFila& de = ventanas(y - 2);
        const VentanasFila& ab = ventanas(y);
        // El byte o es el del píxel x: sus cuadrantes empiezan en los bytes
        // o - 8 (columna x - 2) y o (columna x), en este orden, que decide los
        // empates: solo gana uno posterior si es estrictamente menos disperso.
        const Byte* m1 = de.media.data();
        const std::int16_t* d1 = de.dispersion.data();
        const Byte* m3 = ab.media.data();
        const std::int16_t* d3 = ab.dispersion.data();
        Byte* salida = nuevos.data();
        for (std::size_t o = 8; o < bytesVentanas; ++o) {
            std::int16_t mejor = d1[o - 8];
            std::int16_t media = m1[o - 8];
            const std::int16_t candidatos[3][2] = {{d1[o], m1[o]}, {d3[o - 8], m3[o - 8]}, {d3[o], m3[o]}};
            for (const auto& [d, m] : candidatos) {
                media = d < mejor ? m : media;
                mejor = d < mejor ? d : mejor;
            }
            salida[o] = static_cast<Byte>(media);
        }
        PonerTresCanales(Fila(b.Destino, b, y) + 8, nuevos.data() + 8, b.W - 4);
    });
}

namespace {

// RedondearPar sin saltos: el suelo por truncado y la paridad leída del
// entero en vez de con fmod. Da lo mismo para cualquier x cuyo suelo quepa en
// 64 bits (el suelo de x, un entero de menos de 53 bits, es exacto en double),
// y el resultado, al azar por encima o por debajo de la mitad, ya no cuesta un
// salto mal predicho en cada canal.
std::int64_t RedondearParSinSaltos(double x)
{
    const auto truncado = static_cast<std::int64_t>(x);
    const std::int64_t suelo = truncado - static_cast<std::int64_t>(static_cast<double>(truncado) > x);
    const double resto = x - static_cast<double>(suelo);
    return suelo + static_cast<std::int64_t>((resto > 0.5) | ((resto == 0.5) & ((suelo & 1) != 0)));
}

} // namespace

void FiltroRuido(ContextoFiltro& c, std::int32_t parametro)
{
    BuferesFiltro& b = c.Pixeles;
    const double p = parametro;
    const double amplitud = 2 * p + 1;
    const std::size_t bytes = BytesFila(b);
    PorFilas(c, 1, b.H, [&](int y) {
        const Byte* origen = Fila(b.Origen, b, y);
        Byte* destino = Fila(b.Destino, b, y);
        // Tres sorteos por píxel, en el orden azul, verde, rojo.
        for (std::size_t k = 0; k < bytes; k += 4)
            for (std::size_t canal = 0; canal < 3; ++canal) {
                const double u = c.Azar.Siguiente();
                const std::int64_t v = RedondearParSinSaltos(origen[k + canal] + amplitud * u - p);
                destino[k + canal] = static_cast<Byte>(std::clamp<std::int64_t>(v, 0, 255));
            }
    });
}

void FiltroHumo(ContextoFiltro& c, std::int32_t)
{
    BuferesFiltro& b = c.Pixeles;
    const std::size_t paso = BytesFila(b);
    const std::size_t fin = b.W >= 3 ? (static_cast<std::size_t>(b.W) - 1) * 4 : 0;
    std::vector<std::uint16_t> resto(fin);
    // En su sitio: la fila de arriba ya es nueva y el vecino de la izquierda
    // acaba de serlo. Todo menos ese vecino se suma antes para la fila entera;
    // solo la cadena de la izquierda obliga a ir píxel a píxel.
    PorFilas(c, 2, b.H - 1, [&](int y) {
        if (fin == 0)
            return;
        Byte* fila = Fila(b.Destino, b, y);
        const Byte* arriba = fila - paso;
        const Byte* abajo = fila + paso;
        std::uint16_t* suma = resto.data();
        for (std::size_t i = 4; i < fin; ++i)
            suma[i] = static_cast<std::uint16_t>(fila[i] + fila[i + 4] + arriba[i] + abajo[i]);
        unsigned azul = fila[0], verde = fila[1], rojo = fila[2];
        for (std::size_t k = 4; k < fin; k += 4) {
            azul = (azul + suma[k]) / 5;
            verde = (verde + suma[k + 1]) / 5;
            rojo = (rojo + suma[k + 2]) / 5;
            fila[k] = static_cast<Byte>(azul);
            fila[k + 1] = static_cast<Byte>(verde);
            fila[k + 2] = static_cast<Byte>(rojo);
        }
    });
}

namespace {

// Los 16 bits altos del producto: el compilador lo hace con la multiplicación
// "alta" de 16 bits, ocho valores de una vez.
constexpr std::uint16_t ParteAlta(unsigned a, unsigned m)
{
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(a)) * m) >> 16);
}

// RedondearPar(0.114 × v), RedondearPar(0.587 × v) y RedondearPar(0.299 × v),
// cada uno al par por su cuenta, son ParteAlta(v × K + C, M) para todo v en
// 0..255 con estas constantes, halladas probándolas contra RedondearPar; la
// prueba frente a la versión sencilla pasa por los 256 valores de cada canal.
constexpr std::uint16_t LuzAzul(unsigned v) { return ParteAlta(v * 5 + 22, 1494); }
constexpr std::uint16_t LuzVerde(unsigned v) { return ParteAlta(v * 7 + 6, 5496); }
constexpr std::uint16_t LuzRoja(unsigned v) { return ParteAlta(v * 3 + 5, 6532); }

// Cada píxel como dos mitades de 16 bits, (azul, verde) y (rojo, cuarto):
// todas las cuentas caben en 16 bits y se vectorizan sin separar canales.
std::uint16_t LeerMitad(const Byte* p)
{
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
void EscribirMitad(Byte* p, std::uint16_t v) { std::memcpy(p, &v, 2); }
constexpr unsigned Primero(std::uint16_t mitad) { return Menor ? mitad & 0xFFu : unsigned{mitad} >> 8; }
constexpr unsigned Segundo(std::uint16_t mitad) { return Menor ? unsigned{mitad} >> 8 : mitad & 0xFFu; }
constexpr std::uint16_t Juntar(unsigned primero, unsigned segundo)
{
    return static_cast<std::uint16_t>(Menor ? primero | segundo << 8 : primero << 8 | segundo);
}

} // namespace

void FiltroFotoAntigua(ContextoFiltro& c, std::int32_t)
{
    BuferesFiltro& b = c.Pixeles;
    const int ancho = b.W;
    PorFilas(c, 1, b.H, [&](int y) {
        const Byte* origen = Fila(b.Origen, b, y);
        Byte* destino = Fila(b.Destino, b, y);
        for (int x = 0; x < ancho; ++x) {
            const std::size_t k = static_cast<std::size_t>(x) * 4;
            const std::uint16_t azulVerde = LeerMitad(origen + k);
            const std::uint16_t rojo = LeerMitad(origen + k + 2);
            const auto l = static_cast<std::uint16_t>(LuzAzul(Primero(azulVerde)) + LuzVerde(Segundo(azulVerde)) +
                                                      LuzRoja(Primero(rojo)));
            // min(l + s, 255) como min(l, 255 - s) + s: nunca pasa de 255. En
            // 16 bits, como todo lo demás.
            const auto tope = [l](std::uint16_t s) { return std::min<std::uint16_t>(l, 255 - s) + s; };
            EscribirMitad(destino + k, Juntar(tope(8), tope(24)));
            EscribirMitad(destino + k + 2, Juntar(tope(64), Segundo(LeerMitad(destino + k + 2))));
        }
    });
}

void FiltroPixelizar(ContextoFiltro& c, std::int32_t parametro)
{
    BuferesFiltro& b = c.Pixeles;
    // Un bloque de menos de un píxel no tiene sentido; el de uno deja la imagen
    // igual, y uno mayor que la imagen es la imagen entera.
    const int n = std::clamp(parametro, 1, std::max({b.W, b.H, 1}));
    const std::size_t bytes = BytesFila(b);
    // Las sumas de cada columna de bytes sobre las filas de la franja de
    // bloques actual, y la fila que se repite en todas sus filas.
    std::vector<std::uint32_t> columnas(bytes);
    std::vector<Byte> medias(bytes);
    PorFilas(c, 1, b.H, [&](int y) {
        if ((y - 1) % n == 0) {
            const int yFin = std::min(y + n - 1, b.H);
            std::fill(columnas.begin(), columnas.end(), 0u);
            for (int yy = y; yy <= yFin; ++yy) {
                const Byte* origen = Fila(b.Origen, b, yy);
                for (std::size_t i = 0; i < bytes; ++i)
                    columnas[i] += origen[i];
            }
            for (int bx = 1; bx <= b.W; bx += n) {
                const int xFin = std::min(bx + n - 1, b.W);
                const auto cuenta = static_cast<std::uint32_t>((xFin - bx + 1) * (yFin - y + 1));
                for (std::size_t canal = 0; canal < 3; ++canal) {
                    std::uint32_t suma = 0;
                    for (int xx = bx; xx <= xFin; ++xx)
                        suma += columnas[static_cast<std::size_t>(xx - 1) * 4 + canal];
                    const auto media = static_cast<Byte>(suma / cuenta);
                    for (int xx = bx; xx <= xFin; ++xx)
                        medias[static_cast<std::size_t>(xx - 1) * 4 + canal] = media;
                }
            }
        }
        PonerTresCanales(Fila(b.Destino, b, y), medias.data(), b.W);
    });
}

} // namespace zentipo
