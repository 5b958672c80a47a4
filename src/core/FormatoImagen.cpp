#include "core/FormatoImagen.hpp"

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
    // Recorre los segmentos hasta el primer comienzo de barrido (FF DA); en los
    // datos comprimidos un FF va seguido de 00 o de un reinicio, así que el
    // primer FF D9 posterior es el fin de la imagen.
    std::size_t i = 2;
    while (true) {
        while (i < b.size() && b[i] == 0xFF)
            ++i; // relleno entre marcadores
        if (i >= b.size())
            return false;
        const auto marcador = b[i++];
        if (marcador == 0xD9)
            return false; // fin sin barrido alguno
        if (marcador == 0x01 || (marcador >= 0xD0 && marcador <= 0xD7))
            continue; // marcadores sin longitud
        if (i + 2 > b.size())
            return false;
        const std::size_t largo = (b[i] << 8) | b[i + 1];
        if (largo < 2 || i + largo > b.size())
            return false;
        i += largo;
        if (marcador == 0xDA)
            break;
    }
    for (; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xD9)
            return true;
    return false;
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
            const auto campos = b[i + 8];
            i += 9;
            if (campos & 0x80)
                i += 3u << ((campos & 0x07) + 1);
            if (i >= b.size())
                return false;
            ++i; // tamaño mínimo de código LZW
            return saltarSubbloques(i);
        } else {
            return false; // fin o basura antes de la primera imagen
        }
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
