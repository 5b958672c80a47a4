#include "core/FormatoImagen.hpp"

#include <cstring>

#include <array>
#include <vector>

namespace zentipo {

namespace {

unsigned Le16(std::span<const std::uint8_t> b, std::size_t i) { return b[i] | (b[i + 1] << 8); }

bool Empieza(std::span<const std::uint8_t> b, std::initializer_list<int> firma)
{
    if (b.size() < firma.size())
        return false;
    std::size_t i = 0;
    for (int v : firma)
        if (b[i++] != v)
            return false;
    return true;
}

// Los marcadores de segmento que libjpeg lee, con su longitud detrás. Los
// demás, menos los que no la llevan, son un error para libjpeg.
bool SegmentoDeLibjpeg(std::uint8_t m)
{
    return m == 0xC0 || m == 0xC1 || m == 0xC2 || m == 0xC4 || m == 0xC9 || m == 0xCA || m == 0xCC ||
           (m >= 0xDA && m <= 0xDD) || (m >= 0xE0 && m <= 0xEF) || m == 0xFE;
}

} // namespace

FormatoImagen DetectarFormato(std::span<const std::uint8_t> b)
{
    if (Empieza(b, {'B', 'M'}))
        return FormatoImagen::Bmp;
    if (Empieza(b, {'G', 'I', 'F', '8'}))
        return FormatoImagen::Gif;
    if (Empieza(b, {0xFF, 0xD8, 0xFF}))
        return FormatoImagen::Jpeg;
    if (Empieza(b, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}))
        return FormatoImagen::Png;
    if (Empieza(b, {0x00, 0x00, 0x01, 0x00}) && b.size() >= 6 && Le16(b, 4) > 0)
        return FormatoImagen::Ico;
    // Metarchivo "colocable" (con la cabecera de Aldus) o metarchivo simple:
    // tipo 1 (memoria) o 2 (disco), cabecera de 9 palabras, versión 1.0 o 3.0.
    if (Empieza(b, {0xD7, 0xCD, 0xC6, 0x9A}))
        return FormatoImagen::Wmf;
    if (b.size() >= 6 && (Le16(b, 0) == 1 || Le16(b, 0) == 2) && Le16(b, 2) == 9 &&
        (Le16(b, 4) == 0x0100 || Le16(b, 4) == 0x0300))
        return FormatoImagen::Wmf;
    return FormatoImagen::Desconocido;
}

std::string_view NombreFormato(FormatoImagen f)
{
    switch (f) {
    case FormatoImagen::Bmp: return "BMP";
    case FormatoImagen::Gif: return "GIF";
    case FormatoImagen::Jpeg: return "JPEG";
    case FormatoImagen::Png: return "PNG";
    case FormatoImagen::Ico: return "ICO";
    case FormatoImagen::Wmf: return "WMF";
    case FormatoImagen::Desconocido: break;
    }
    return "desconocido";
}

bool JpegCompleto(std::span<const std::uint8_t> b)
{
    // Los marcadores se buscan como los busca libjpeg: lo que no es FF se
    // salta (entre dos segmentos, libjpeg avisa y sigue), los FF de más son
    // relleno y un FF seguido de 00 no es un marcador sino un FF de los datos
    // comprimidos, donde también van los reinicios. Así, los datos de un
    // barrido se pasan como lo que hay entre segmentos, hasta el marcador que
    // los acaba. Completa si se llega al fin de la imagen tras un barrido
    // sin que ningún segmento se salga del archivo; un marcador que libjpeg
    // no acepta no es cosa de esta comprobación: el decodificador dirá que
    // está dañada.
    if (b.size() < 2)
        return false;
    const std::uint8_t* const fin = b.data() + b.size();
    const std::uint8_t* p = b.data() + 2;
    bool barrido = false;
    while (true) {
        // Los FF son raros en los datos comprimidos: memchr los busca de
        // muchos en muchos bytes, y de una foto esto es pasar por todo el
        // archivo.
        p = static_cast<const std::uint8_t*>(std::memchr(p, 0xFF, static_cast<std::size_t>(fin - p)));
        if (!p)
            return false;
        while (p < fin && *p == 0xFF)
            ++p;
        if (p == fin)
            return false;
        const std::uint8_t marcador = *p++;
        if (marcador == 0x00 || marcador == 0x01 || (marcador >= 0xD0 && marcador <= 0xD7))
            continue; // un FF de los datos, o un marcador sin longitud
        if (marcador == 0xD9)
            return barrido;
        if (!SegmentoDeLibjpeg(marcador))
            return true;
        if (fin - p < 2)
            return false;
        const std::size_t largo = (p[0] << 8) | p[1];
        if (largo < 2 || largo > static_cast<std::size_t>(fin - p))
            return false;
        p += largo;
        barrido = barrido || marcador == 0xDA;
    }
}

namespace {

// Cuenta los píxeles que dan los datos LZW de un fotograma (sin guardarlos):
// el decodificador de Qt deja sin tocar los que faltan, con lo que hubiera en
// la memoria.
std::uint64_t PixelesLzw(std::span<const std::uint8_t> b, std::size_t i, int minimo, std::uint64_t tope)
{
    if (minimo < 2 || minimo > 11)
        return 0;
    const int borrar = 1 << minimo;
    const int fin = borrar + 1;
    std::vector<std::uint16_t> largo(4096, 1);
    int tamano = minimo + 1, siguiente = fin + 1, anterior = -1;
    std::uint32_t bits = 0;
    int nbits = 0;
    std::uint64_t pixeles = 0;
    while (i < b.size() && pixeles < tope) {
        const std::size_t n = b[i++];
        if (n == 0)
            break;
        for (std::size_t k = 0; k < n && i < b.size() && pixeles < tope; ++k) {
            bits |= static_cast<std::uint32_t>(b[i++]) << nbits;
            nbits += 8;
            while (nbits >= tamano && pixeles < tope) {
                const int codigo = static_cast<int>(bits & ((1u << tamano) - 1));
                bits >>= tamano;
                nbits -= tamano;
                if (codigo == borrar) {
                    tamano = minimo + 1;
                    siguiente = fin + 1;
                    anterior = -1;
                    continue;
                }
                if (codigo == fin)
                    return pixeles;
                if (anterior < 0) {
                    if (codigo > borrar)
                        return pixeles; // tras borrar solo vale un literal
                    pixeles += 1;
                } else if (codigo < siguiente) {
                    pixeles += largo[static_cast<std::size_t>(codigo)];
                    if (siguiente < 4096)
                        largo[static_cast<std::size_t>(siguiente++)] =
                            static_cast<std::uint16_t>(largo[static_cast<std::size_t>(anterior)] + 1);
                } else if (codigo == siguiente && siguiente < 4096) {
                    const auto l = static_cast<std::uint16_t>(largo[static_cast<std::size_t>(anterior)] + 1);
                    largo[static_cast<std::size_t>(siguiente++)] = l;
                    pixeles += l;
                } else {
                    return pixeles; // código imposible: los datos acaban aquí
                }
                anterior = codigo;
                if (siguiente == (1 << tamano) && tamano < 12)
                    ++tamano;
            }
        }
    }
    return pixeles;
}

} // namespace

std::optional<std::pair<int, int>> PantallaGif(std::span<const std::uint8_t> b)
{
    if (b.size() < 10 || b[0] != 'G' || b[1] != 'I' || b[2] != 'F')
        return std::nullopt;
    return std::pair{b[6] | (b[7] << 8), b[8] | (b[9] << 8)};
}

bool GifPrimerFotogramaCompleto(std::span<const std::uint8_t> b)
{
    auto saltarSubbloques = [&](std::size_t& i) {
        while (i < b.size()) {
            const std::size_t n = b[i++];
            if (n == 0)
                return true;
            i += n;
        }
        return false;
    };
    if (b.size() < 13)
        return false;
    std::size_t i = 13;
    if (b[10] & 0x80)
        i += 3u << ((b[10] & 0x07) + 1);
    while (i < b.size()) {
        const auto bloque = b[i++];
        if (bloque == 0x21) {
            if (i >= b.size())
                return false;
            ++i; // etiqueta de la extensión
            if (!saltarSubbloques(i))
                return false;
        } else if (bloque == 0x2C) {
            if (i + 9 > b.size())
                return false;
            const std::uint64_t ancho = b[i + 4] | (b[i + 5] << 8);
            const std::uint64_t alto = b[i + 6] | (b[i + 7] << 8);
            const auto campos = b[i + 8];
            i += 9;
            if (campos & 0x80)
                i += 3u << ((campos & 0x07) + 1);
            if (i >= b.size())
                return false;
            const int minimo = b[i++];
            const std::size_t datos = i;
            if (!saltarSubbloques(i))
                return false;
            // Los datos han de dar todos los píxeles del fotograma.
            return ancho * alto > 0 && PixelesLzw(b, datos, minimo, ancho * alto) >= ancho * alto;
        } else {
            return false; // fin o basura antes de la primera imagen
        }
    }
    return false;
}

bool PngCompleto(std::span<const std::uint8_t> b)
{
    static const auto tabla = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    auto be32 = [&](std::size_t i) {
        return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) | (std::uint32_t{b[i + 2]} << 8) | b[i + 3];
    };
    std::size_t i = 8;
    while (i + 12 <= b.size()) {
        const std::uint32_t largo = be32(i);
        if (largo > 0x7FFFFFFFu || b.size() - i - 12 < largo)
            return false;
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t k = i + 4; k < i + 8 + largo; ++k)
            crc = tabla[(crc ^ b[k]) & 0xFF] ^ (crc >> 8);
        if ((crc ^ 0xFFFFFFFFu) != be32(i + 8 + largo))
            return false;
        const bool fin = b[i + 4] == 'I' && b[i + 5] == 'E' && b[i + 6] == 'N' && b[i + 7] == 'D';
        i += 12 + largo;
        if (fin)
            return true;
    }
    return false;
}

void AplanarSobreBlanco(ImagenBGRA& imagen)
{
    if (imagen.Vacia())
        return;
    std::uint8_t* p = imagen.Datos();
    for (std::size_t i = 0, n = imagen.Bytes(); i < n; i += 4) {
        const unsigned a = p[i + 3];
        if (a != 255) {
            for (int k = 0; k < 3; ++k)
                p[i + k] = static_cast<std::uint8_t>((p[i + k] * a + 255 * (255 - a) + 127) / 255);
            p[i + 3] = 255;
        }
    }
}

} // namespace zentipo
