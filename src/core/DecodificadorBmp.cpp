/*
 * Turns the bytes of a BMP into top-down BGRA pixels, or into a message saying why they can't be
 * read. DecodificarBmp first has LeerCabecera normalise the different header layouts into one
 * Cabecera, then checks the pixel offset, reads the palette and takes one of two paths:
 * Desempaquetar for RLE, or FilaSinComprimir row by row for the rest. The helpers index the buffer
 * with few checks of their own, so they depend on the size checks made before them. Keep that
 * order: header, offset, palette, pixels.
 */
#include "core/DecodificadorBmp.hpp"

#include "core/ImagenBGRA.hpp"
#include "core/ReservaGrande.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string>

namespace zentipo {

namespace {

using R = Resultado<MapaBGRA>;

constexpr std::uint32_t SinComprimir = 0, Rle8 = 1, Rle4 = 2, Mascaras = 3, MascarasAlfa = 6;

// Reads n bytes as a little-endian number, starting from the highest one. It does no bounds check,
// so the caller must have proved that i + n fits; n above 4 would push the first bytes read out of
// the result.
std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t i, int n)
{
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = (v << 8) | b[i + static_cast<std::size_t>(k)];
    return v;
}

// Un canal de una máscara: dónde empieza y su valor más alto.
struct Canal {
    int Desde = 0;
    std::uint32_t Maximo = 0;

    explicit Canal(std::uint32_t mascara = 0)
    {
        if (mascara != 0) {
            // For the mask 0x7C00, Desde is 10 and Maximo is 31. A zero mask skips this and leaves
            // Maximo at 0, which Valor takes to mean that the channel is absent.
            Desde = std::countr_zero(mascara);
            Maximo = mascara >> Desde;
        }
    }
    // A toda la escala, redondeando; sin máscara, "vacio".
    std::uint8_t Valor(std::uint32_t pixel, std::uint8_t vacio) const
    {
        if (Maximo == 0)
            return vacio;
        // 64 bits because a wide mask times 255 would overflow 32. With Maximo 31, a value of 16
        // gives (16 × 255 + 15) / 31 = 132.
        const std::uint64_t v = (pixel >> Desde) & Maximo;
        return static_cast<std::uint8_t>((v * 255 + Maximo / 2) / Maximo);
    }
};

struct Cabecera {
    std::int64_t Ancho = 0, Alto = 0; // el alto, ya sin signo
    bool DeArribaAbajo = false;
    int Bits = 0;
    std::uint32_t Compresion = SinComprimir;
    std::uint32_t Colores = 0; // los que dice usar; 0, todos los de los bits
    int BytesColor = 4;        // de cada color de la paleta
    std::array<std::uint32_t, 4> Mascara{}; // rojo, verde, azul, alfa
    bool ConAlfa = false;
    std::size_t Paleta = 0; // dónde empieza la paleta
    std::size_t Datos = 0;
};

std::string Danada()
{
    return "imagen BMP dañada o incompleta";
}

// La cabecera, o el motivo por el que no se lee.
Resultado<Cabecera> LeerCabecera(std::span<const std::uint8_t> b)
{
    using RC = Resultado<Cabecera>;
    // 18 bytes are the 14 of the file header plus the 4 of the size field read just below.
    if (b.size() < 18 || b[0] != 'B' || b[1] != 'M')
        return RC::Fallo(Danada());
    Cabecera c;
    const std::uint32_t tamano = Le(b, 14, 4);
    const bool windows = tamano == 40 || tamano == 52 || tamano == 56 || tamano == 108 || tamano == 124;
    // Sizes such as 40 fall in both families and count as Windows; 64 is left to OS/2. The check
    // that follows makes the whole declared header present, so the field reads below need only
    // compare tamano: Colores, at 46 to 49, needs 14 + 36 bytes.
    const bool os2 = tamano == 12 || (!windows && tamano >= 16 && tamano <= 64);
    if ((!windows && !os2) || b.size() < 14 + std::size_t{tamano})
        return RC::Fallo(Danada());
    std::int64_t alto = 0;
    if (tamano == 12) {
        c.Ancho = Le(b, 18, 2);
        alto = Le(b, 20, 2);
        c.Bits = static_cast<int>(Le(b, 24, 2));
        c.BytesColor = 3;
    } else {
        // Signed in these headers, unlike the 12-byte one: a negative height marks rows stored
        // from the top down, and a negative width is rejected below.
        c.Ancho = static_cast<std::int32_t>(Le(b, 18, 4));
        alto = static_cast<std::int32_t>(Le(b, 22, 4));
        c.Bits = static_cast<int>(Le(b, 28, 2));
        if (tamano >= 20)
            c.Compresion = Le(b, 30, 4);
        if (tamano >= 36)
            c.Colores = Le(b, 46, 4);
        // En OS/2, 3 y 4 son Huffman y RLE24, que no se leen.
        if (os2 && c.Compresion > Rle4)
            return RC::Fallo("imagen BMP de OS/2 con una compresión que no se lee");
    }
    c.Paleta = 14 + tamano;
    if (c.Compresion == Mascaras || c.Compresion == MascarasAlfa) {
        // Con la cabecera de 40 bytes las máscaras van detrás; en las mayores, dentro.
        const int n = c.Compresion == MascarasAlfa || tamano >= 56 ? 4 : 3;
        // 54 is 14 + 40, where the masks sit inside a larger header. After a 40-byte header they
        // occupy the same place but lie outside it, so the palette start has to move past them.
        const std::size_t donde = tamano == 40 ? c.Paleta : 54;
        if (b.size() < donde + 4 * static_cast<std::size_t>(n))
            return RC::Fallo(Danada());
        for (int k = 0; k < n; ++k)
            c.Mascara[static_cast<std::size_t>(k)] = Le(b, donde + 4 * static_cast<std::size_t>(k), 4);
        c.ConAlfa = n == 4 && c.Mascara[3] != 0;
        if (tamano == 40)
            c.Paleta += 4 * static_cast<std::size_t>(n);
    } else if (c.Bits == 16) {
        c.Mascara = {0x7C00, 0x03E0, 0x001F, 0};
    } else if (c.Bits == 32 || c.Bits == 24) {
        // The fourth byte of a 32-bit pixel is ignored here: ConAlfa stays false, so the pixel
        // comes out opaque.
        c.Mascara = {0xFF0000, 0xFF00, 0xFF, 0};
    }
    const bool bitsValidos = c.Bits == 1 || c.Bits == 2 || c.Bits == 4 || c.Bits == 8 || c.Bits == 16 ||
                             c.Bits == 24 || c.Bits == 32;
    const bool compresionValida =
        c.Compresion == SinComprimir || (c.Compresion == Rle8 && c.Bits == 8) || (c.Compresion == Rle4 && c.Bits == 4) ||
        ((c.Compresion == Mascaras || c.Compresion == MascarasAlfa) && c.Bits >= 16);
    // Tested before the general check, which would also reject these two values but with the less
    // precise message.
    if (c.Compresion == 4 || c.Compresion == 5)
        return RC::Fallo("imagen BMP con una JPEG o una PNG dentro, que no se lee");
    // The minimum 32-bit height is refused because its magnitude doesn't fit in the int that
    // DecodificarBmp stores it in.
    if (!bitsValidos || !compresionValida || c.Ancho <= 0 || alto == 0 ||
        alto == std::int64_t{std::numeric_limits<std::int32_t>::min()})
        return RC::Fallo(Danada());
    c.DeArribaAbajo = alto < 0;
    c.Alto = alto < 0 ? -alto : alto;
    // Both factors are below 2^31, so the 64-bit product can't overflow.
    if (c.Ancho * c.Alto > LimitePixeles)
        return RC::Fallo("la imagen es demasiado grande (" + std::to_string(c.Ancho) + " × " + std::to_string(c.Alto) +
                         " píxeles)");
    c.Datos = Le(b, 10, 4);
    return RC::Ok(c);
}

// Los colores de la paleta, a BGRA; los que el archivo no trae, negros.
std::array<std::uint32_t, 256> LeerPaleta(std::span<const std::uint8_t> b, const Cabecera& c)
{
    std::array<std::uint32_t, 256> paleta{};
    paleta.fill(0xFF000000u);
    if (c.Bits > 8)
        return paleta;
    const std::size_t posibles = std::size_t{1} << c.Bits;
    std::size_t n = c.Colores == 0 ? posibles : std::min<std::size_t>(c.Colores, posibles);
    // La paleta acaba donde empiezan los píxeles, aunque diga tener más.
    const std::size_t fin = std::min(b.size(), c.Datos > c.Paleta ? c.Datos : b.size());
    // With the palette at 54, the pixels at 118 and 4 bytes per colour, (118 - 54) / 4 leaves room
    // for 16 colours. Dividing rounds down, so a colour cut short at the end isn't read.
    n = std::min(n, fin > c.Paleta ? (fin - c.Paleta) / static_cast<std::size_t>(c.BytesColor) : 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t p = c.Paleta + i * static_cast<std::size_t>(c.BytesColor);
        // The file stores blue, green, red; the result is 0xAARRGGBB with full alpha, and any
        // fourth byte is skipped.
        paleta[i] = 0xFF000000u | b[p] | (std::uint32_t{b[p + 1]} << 8) | (std::uint32_t{b[p + 2]} << 16);
    }
    return paleta;
}

// Writes the low byte first, so memory holds B, G, R, A whatever the byte order of the machine.
void Poner(std::uint8_t* d, std::uint32_t bgra)
{
    d[0] = static_cast<std::uint8_t>(bgra);
    d[1] = static_cast<std::uint8_t>(bgra >> 8);
    d[2] = static_cast<std::uint8_t>(bgra >> 16);
    d[3] = static_cast<std::uint8_t>(bgra >> 24);
}

// Sobre blanco, con la misma cuenta que las imágenes con transparencia de Qt.
void Aplanar(std::uint8_t* p)
{
    const unsigned a = p[3];
    if (a == 255)
        return;
    // The 127 rounds to nearest: black with alpha 128 becomes (0 + 255 × 127 + 127) / 255 = 127.
    // Alpha 0 gives pure white.
    for (int k = 0; k < 3; ++k)
        p[k] = static_cast<std::uint8_t>((p[k] * a + 255 * (255 - a) + 127) / 255);
    p[3] = 255;
}

// Converts one row. The caller guarantees that s holds a full stored row and that d has room for 4
// × Ancho bytes.
void FilaSinComprimir(const Cabecera& c, const std::array<std::uint32_t, 256>& paleta, const std::uint8_t* s,
                      std::uint8_t* d)
{
    const auto ancho = static_cast<std::size_t>(c.Ancho);
    if (c.Bits <= 8) {
        const int porByte = 8 / c.Bits;
        const unsigned mascara = (1u << c.Bits) - 1;
        for (std::size_t x = 0; x < ancho; ++x) {
            // The leftmost pixel is in the high bits: with 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. The masked index is at most 255, so it stays inside the 256 palette entries even
            // if the file brought fewer.
            const int desplazamiento = 8 - c.Bits * (1 + static_cast<int>(x % static_cast<std::size_t>(porByte)));
            Poner(d + 4 * x, paleta[(s[x / static_cast<std::size_t>(porByte)] >> desplazamiento) & mascara]);
        }
        return;
    }
    // Without declared alpha the mask is 0, so Valor returns 255 and Aplanar leaves the pixel
    // alone.
    const Canal rojo(c.Mascara[0]), verde(c.Mascara[1]), azul(c.Mascara[2]), alfa(c.ConAlfa ? c.Mascara[3] : 0);
    const int paso = c.Bits / 8;
    for (std::size_t x = 0; x < ancho; ++x) {
        std::uint32_t v = 0;
        for (int k = paso - 1; k >= 0; --k)
            v = (v << 8) | s[x * static_cast<std::size_t>(paso) + static_cast<std::size_t>(k)];
        std::uint8_t* p = d + 4 * x;
        p[0] = azul.Valor(v, 0);
        p[1] = verde.Valor(v, 0);
        p[2] = rojo.Valor(v, 0);
        p[3] = alfa.Valor(v, 255);
        Aplanar(p);
    }
}

// Las órdenes de RLE8 o RLE4 sobre el lienzo ya lleno del primer color. Vacío
// si llegan al fin de la imagen (o a su última fila), o el motivo.
std::string Desempaquetar(std::span<const std::uint8_t> b, const Cabecera& c,
                          const std::array<std::uint32_t, 256>& paleta, MapaBGRA& m)
{
    const bool cuatro = c.Compresion == Rle4;
    std::int64_t x = 0, y = 0; // y cuenta desde la primera fila del archivo
    // Advances x even when the pixel falls outside the image, and just drops the write. This is
    // what keeps runs and jumps past the right edge from touching other rows.
    const auto pintar = [&](unsigned indice) {
        if (x < c.Ancho && y < c.Alto) {
            const std::int64_t fila = c.DeArribaAbajo ? y : c.Alto - 1 - y;
            Poner(m.Pixeles.data() + 4 * static_cast<std::size_t>(fila * c.Ancho + x), paleta[indice & 0xFF]);
        }
        ++x;
    };
    std::size_t i = c.Datos;
    while (y < c.Alto) {
        if (i + 2 > b.size())
            return "imagen BMP incompleta";
        const unsigned n = b[i], v = b[i + 1];
        i += 2;
        if (n > 0) {
            // Una tirada: en RLE4, los dos índices del byte por turno.
            for (unsigned k = 0; k < n && x < c.Ancho; ++k)
                pintar(cuatro ? (k % 2 == 0 ? v >> 4 : v & 0x0F) : v);
            continue;
        }
        if (v == 0) { // fin de línea
            x = 0;
            ++y;
        } else if (v == 1) { // fin de la imagen
            return {};
        } else if (v == 2) { // salto
            if (i + 2 > b.size())
                return "imagen BMP incompleta";
            // Jumps can only go right and forward in file order, so x and y never become negative.
            // If y passes the last row, the loop ends without an error.
            x += b[i];
            y += b[i + 1];
            i += 2;
        } else { // v índices tal cual, en palabras de 16 bits
            // In RLE4, v = 5 takes 3 bytes, and the advance below rounds that to 4. The padding
            // byte isn't required here; if it is missing, the next turn's check reports the cut.
            const std::size_t bytes = cuatro ? (v + 1) / 2 : v;
            if (i + bytes > b.size())
                return "imagen BMP incompleta";
            for (unsigned k = 0; k < v; ++k)
                pintar(cuatro ? (k % 2 == 0 ? b[i + k / 2] >> 4 : b[i + k / 2] & 0x0F) : b[i + k]);
            i += (bytes + 1) / 2 * 2;
        }
    }
    return {};
}

} // namespace

Resultado<MapaBGRA> DecodificarBmp(std::span<const std::uint8_t> b)
{
    const auto cabecera = LeerCabecera(b);
    if (!cabecera)
        return R::Fallo(cabecera.Error());
    const Cabecera& c = cabecera.Valor();
    // Past this point Datos lies within the buffer, so b.size() - c.Datos can't wrap and the row
    // pointers start from a valid place.
    if (c.Datos < c.Paleta || c.Datos > b.size())
        return R::Fallo(c.Datos > b.size() ? "imagen BMP incompleta" : Danada());
    const auto paleta = LeerPaleta(b, c);
    MapaBGRA m;
    m.Ancho = static_cast<int>(c.Ancho);
    m.Alto = static_cast<int>(c.Alto);
    const std::size_t filaBgra = static_cast<std::size_t>(c.Ancho) * 4;
    if (c.Compresion == Rle8 || c.Compresion == Rle4) {
        ReservarGrande(m.Pixeles, filaBgra * static_cast<std::size_t>(c.Alto));
        m.Pixeles.resize(filaBgra * static_cast<std::size_t>(c.Alto));
        // Fill before unpacking: Desempaquetar writes just the pixels the orders reach.
        const std::uint32_t fondo = paleta[0];
        for (std::size_t p = 0; p < m.Pixeles.size(); p += 4)
            Poner(m.Pixeles.data() + p, fondo);
        if (std::string error = Desempaquetar(b, c, paleta, m); !error.empty())
            return R::Fallo(std::move(error));
        return R::Ok(std::move(m));
    }
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 × 4 gives
    // 16 bytes. Every row, the last included, must be present with its padding.
    const std::uint64_t fila = (static_cast<std::uint64_t>(c.Ancho) * static_cast<std::uint64_t>(c.Bits) + 31) / 32 * 4;
    if (fila * static_cast<std::uint64_t>(c.Alto) > b.size() - c.Datos)
        return R::Fallo("imagen BMP incompleta");
    ReservarGrande(m.Pixeles, filaBgra * static_cast<std::size_t>(c.Alto));
    for (std::int64_t y = 0; y < c.Alto; ++y) {
        // Resize before taking the destination pointer, since growing the vector may move its
        // storage.
        m.Pixeles.resize(m.Pixeles.size() + filaBgra);
        const std::int64_t enArchivo = c.DeArribaAbajo ? y : c.Alto - 1 - y;
        FilaSinComprimir(c, paleta, b.data() + c.Datos + fila * static_cast<std::uint64_t>(enArchivo),
                         m.Pixeles.data() + filaBgra * static_cast<std::size_t>(y));
    }
    return R::Ok(std::move(m));
}

} // namespace zentipo
