/*
 * Builds the byte pieces of a GIF, which the caller joins in order: the header, the image blocks
 * and the final terminator. BloqueImagenGif writes the control extension, descriptor and local
 * palette of an image, then hands its indices to CodificarLzw, which packs codes through Bits.
 * IndexarImagen comes earlier in the path, turning true-colour pixels into the palette and indices
 * an image block takes. Nothing is kept between calls, so blocks can be produced one at a time.
 */
#include "anim/CodificadorGif.hpp"

#include <algorithm>
#include <array>

namespace zentipo {

namespace {

// Low byte first, as GIF stores its numbers: 320 gives 0x40 0x01. Bits above the sixteenth are
// dropped.
void Le16(std::string& s, int v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// Bits del campo de tamaño de una tabla: 2^(n+1) colores caben en ella.
int CampoTabla(std::size_t colores)
{
    // Five colours give n = 2, a table of 8. The field has three bits, so n stops at 7 and a
    // palette beyond 256 colours is cut there by Tabla.
    int n = 0;
    while ((std::size_t{2} << n) < colores && n < 7)
        ++n;
    return n;
}

void Tabla(std::string& s, std::span<const std::uint32_t> paleta, int campo)
{
    const std::size_t n = std::size_t{2} << campo;
    for (std::size_t i = 0; i < n; ++i) {
        // The declared size fixes how many entries a reader skips, so the missing ones are written
        // as black.
        const std::uint32_t c = i < paleta.size() ? paleta[i] : 0;
        s += static_cast<char>((c >> 16) & 0xFF);
        s += static_cast<char>((c >> 8) & 0xFF);
        s += static_cast<char>(c & 0xFF);
    }
}

// Los códigos de ancho variable, del bit bajo al alto, en subbloques de 255.
class Bits {
public:
    void Poner(int codigo, int bits)
    {
        // Fewer than 8 bits are left over from the previous call, so a code of up to 12 bits fits
        // easily in the accumulator.
        acumulado_ |= static_cast<std::uint64_t>(codigo) << pendientes_;
        pendientes_ += bits;
        while (pendientes_ >= 8) {
            Byte(static_cast<std::uint8_t>(acumulado_ & 0xFF));
            acumulado_ >>= 8;
            pendientes_ -= 8;
        }
    }
    // Call it once, at the end: it pads the last partial byte with zeros, closes the open
    // subblock, adds the empty one that ends the data and moves the buffer out.
    std::string Acabar()
    {
        if (pendientes_ > 0)
            Byte(static_cast<std::uint8_t>(acumulado_ & 0xFF));
        if (enBloque_ > 0)
            CerrarBloque();
        salida_ += '\0';
        return std::move(salida_);
    }

private:
    void Byte(std::uint8_t b)
    {
        bloque_[enBloque_++] = b;
        // Closing at 255 keeps the length within its single byte.
        if (enBloque_ == 255)
            CerrarBloque();
    }
    void CerrarBloque()
    {
        salida_ += static_cast<char>(enBloque_);
        salida_.append(reinterpret_cast<const char*>(bloque_.data()), enBloque_);
        enBloque_ = 0;
    }
    std::uint64_t acumulado_ = 0;
    int pendientes_ = 0;
    std::array<std::uint8_t, 255> bloque_{};
    std::size_t enBloque_ = 0;
    std::string salida_;
};

} // namespace

// Each index must be below 1 << bitsMinimos, because the next two codes mean clear and end. With 2
// bits and the indices 1 1 1 1, the codes are 4, 1, 6, 1 in 3 bits and then 5 in 4 bits: 6 stands
// for the pair 1 1, and the entries added by the reader fill the 3-bit range just before the end
// code.
std::string CodificarLzw(std::span<const std::uint8_t> indices, int bitsMinimos)
{
    const int borrar = 1 << bitsMinimos;
    const int fin = borrar + 1;
    Bits salida;
    int bits = bitsMinimos + 1;
    salida.Poner(borrar, bits);
    if (indices.empty()) {
        salida.Poner(fin, bits);
        return salida.Acabar();
    }
    // Tabla de dispersión abierta: clave (prefijo, índice) -> código.
    constexpr std::size_t Huecos = 8191;
    std::vector<std::int32_t> claves(Huecos, -1);
    std::vector<std::uint16_t> codigos(Huecos, 0);
    int siguiente = borrar + 2;
    int prefijo = indices[0];
    int emitidos = 0; // desde el último borrado
    auto emitir = [&](int c) {
        salida.Poner(c, bits);
        ++emitidos;
    };
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int c = indices[i];
        // Prefixes stay below 4096 and indices below 256, so keys are distinct and never negative,
        // which leaves -1 free to mark an empty slot.
        const std::int32_t clave = (prefijo << 8) | c;
        std::size_t h = (static_cast<std::size_t>(clave) * 2654435761u) % Huecos;
        // The probe always ends: there are fewer than 4096 entries for 8191 slots.
        while (claves[h] >= 0 && claves[h] != clave)
            h = h + 1 == Huecos ? 0 : h + 1;
        if (claves[h] == clave) {
            prefijo = codigos[h];
            continue;
        }
        emitir(prefijo);
        if (siguiente < 4096) {
            claves[h] = clave;
            codigos[h] = static_cast<std::uint16_t>(siguiente++);
            // Quien lee añade cada entrada un código más tarde: cambia de
            // ancho cuando su tabla llena el ancho actual.
            if (siguiente > (1 << bits) && bits < 12)
                ++bits;
        } else {
            // The clear code still goes out at the old width; the reader returns to the short
            // width only after reading it. Both tables must restart together or later codes would
            // mean different strings.
            salida.Poner(borrar, bits);
            std::fill(claves.begin(), claves.end(), -1);
            siguiente = borrar + 2;
            bits = bitsMinimos + 1;
            emitidos = 0;
        }
        prefijo = c;
    }
    emitir(prefijo);
    // El último código también le añade una entrada a quien lee (si no es el
    // primero tras un borrado), y con ella puede cambiar de ancho para el fin.
    if (emitidos >= 2 && siguiente == (1 << bits) && bits < 12)
        ++bits;
    salida.Poner(fin, bits);
    return salida.Acabar();
}

std::string CabeceraGif(int ancho, int alto, std::span<const std::uint32_t> paletaGlobal, int vueltas)
{
    std::string s = "GIF89a";
    Le16(s, ancho);
    Le16(s, alto);
    if (paletaGlobal.empty()) {
        s += '\0';
    } else {
        const int campo = CampoTabla(paletaGlobal.size());
        // The top bit announces the table and the low three bits give its size; 256 colours
        // produce 0xF7.
        s += static_cast<char>(0x80 | (campo << 4) | campo);
    }
    s += '\0'; // color de fondo
    s += '\0'; // proporción de los píxeles
    if (!paletaGlobal.empty())
        Tabla(s, paletaGlobal, CampoTabla(paletaGlobal.size()));
    if (vueltas >= 0) {
        // The literal holds no zero byte, which would cut the append short; the zeros that follow
        // are added as single characters.
        s += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
        Le16(s, vueltas);
        s += '\0';
    }
    return s;
}

std::string BloqueImagenGif(const ImagenParaGif& img)
{
    std::string s;
    if (img.ConControl) {
        s += "\x21\xF9\x04";
        // The disposal method starts at bit 2, and bit 0 says whether the transparent index
        // counts. With the bit off, that index is written as 0.
        s += static_cast<char>((static_cast<int>(img.Disposicion) << 2) | (img.Transparente >= 0 ? 1 : 0));
        Le16(s, img.Retardo);
        s += static_cast<char>(img.Transparente >= 0 ? img.Transparente : 0);
        s += '\0';
    }
    s += ',';
    Le16(s, img.Izquierda);
    Le16(s, img.Arriba);
    Le16(s, img.Ancho);
    Le16(s, img.Alto);
    int colores = 0;
    int campos = img.Entrelazada ? 0x40 : 0;
    if (!img.Paleta.empty()) {
        const int campo = CampoTabla(img.Paleta.size());
        campos |= 0x80 | campo;
        colores = 2 << campo;
    }
    s += static_cast<char>(campos);
    if (!img.Paleta.empty())
        Tabla(s, img.Paleta, CampoTabla(img.Paleta.size()));
    // El índice más alto manda en el tamaño mínimo de código (al menos 2).
    int mayor = colores - 1;
    for (const std::uint8_t i : img.Indices)
        mayor = std::max<int>(mayor, i);
    int minimo = 2;
    while ((1 << minimo) <= mayor)
        ++minimo;
    s += static_cast<char>(minimo);
    if (!img.Entrelazada) {
        s += CodificarLzw(img.Indices, minimo);
        return s;
    }
    std::vector<std::uint8_t> orden;
    orden.reserve(img.Indices.size());
    const auto ancho = static_cast<std::size_t>(img.Ancho);
    // First row and step of each pass. Ten rows are sent as 0 8, 4, 2 6, 1 3 5 7 9; Indices must
    // hold Ancho × Alto entries for these row ranges to exist.
    constexpr std::pair<int, int> Pasadas[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& [inicio, salto] : Pasadas)
        for (int y = inicio; y < img.Alto; y += salto)
            orden.insert(orden.end(), img.Indices.begin() + static_cast<std::ptrdiff_t>(ancho * static_cast<std::size_t>(y)),
                         img.Indices.begin() + static_cast<std::ptrdiff_t>(ancho * static_cast<std::size_t>(y + 1)));
    s += CodificarLzw(orden, minimo);
    return s;
}

ImagenIndexada IndexarImagen(const ImagenBGRA& imagen)
{
    ImagenIndexada r;
    const std::size_t n = static_cast<std::size_t>(imagen.Ancho()) * static_cast<std::size_t>(imagen.Alto());
    r.Indices.resize(n);
    const auto* p = reinterpret_cast<const std::uint32_t*>(imagen.Datos());
    // Los colores que hay, en el orden en que aparecen, mientras quepan.
    constexpr std::size_t Huecos = 1024;
    std::array<std::uint32_t, Huecos> clave;
    std::array<std::int16_t, Huecos> indice;
    indice.fill(-1);
    bool caben = true;
    std::uint32_t ultimo = 0;
    int ultimoIndice = -1;
    for (std::size_t i = 0; i < n && caben; ++i) {
        // Alpha is dropped, so pixels that differ only in it share a palette entry.
        const std::uint32_t c = p[i] & 0xFFFFFF;
        // The index check matters for the first pixel: black equals the initial value of ultimo
        // but has no entry yet.
        if (c == ultimo && ultimoIndice >= 0) {
            r.Indices[i] = static_cast<std::uint8_t>(ultimoIndice);
            continue;
        }
        // The top 10 bits of the 32-bit product pick one of the 1024 slots. At most 256 are taken,
        // so the probe finds a match or a gap.
        std::size_t h = (c * 2654435761u) >> 22;
        while (indice[h] >= 0 && clave[h] != c)
            h = (h + 1) & (Huecos - 1);
        if (indice[h] < 0) {
            if (r.Paleta.size() == 256) {
                caben = false;
                break;
            }
            clave[h] = c;
            indice[h] = static_cast<std::int16_t>(r.Paleta.size());
            r.Paleta.push_back(c);
        }
        ultimo = c;
        ultimoIndice = indice[h];
        r.Indices[i] = static_cast<std::uint8_t>(ultimoIndice);
    }
    if (caben) {
        // Only an image without pixels gets here with no colours; one white entry keeps the
        // palette from being empty.
        if (r.Paleta.empty())
            r.Paleta.push_back(0xFFFFFF);
        return r;
    }
    // The 257th colour discards the partial palette, and the second pass rewrites every index.
    r.Paleta.clear();
    for (int ir = 0; ir < 8; ++ir)
        for (int ig = 0; ig < 8; ++ig)
            for (int ib = 0; ib < 4; ++ib)
                r.Paleta.push_back(static_cast<std::uint32_t>((ir * 255 / 7) << 16 | (ig * 255 / 7) << 8 | ib * 255 / 3));
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t c = p[i];
        const int ir = (static_cast<int>((c >> 16) & 0xFF) * 7 + 127) / 255;
        const int ig = (static_cast<int>((c >> 8) & 0xFF) * 7 + 127) / 255;
        const int ib = (static_cast<int>(c & 0xFF) * 3 + 127) / 255;
        // Must follow the nesting of the palette loops, blue fastest. 0xFF8000 gives levels 7, 4
        // and 0, hence index 240.
        r.Indices[i] = static_cast<std::uint8_t>(ir * 32 + ig * 4 + ib);
    }
    return r;
}

} // namespace zentipo
