/*
 * Walks the blocks of a GIF in one pass, from the 13-byte header to the terminator or the first
 * thing it cannot follow, noting positions and properties without touching pixels. A control
 * extension waits in a pending record until the next image takes it. SaltarSubbloques moves the
 * walk over data of unknown length and tells whether it was whole. After the header, FinLeido
 * moves on only past a block read whole, while an image cut short is still listed. EsControl
 * searches the positions gathered on the way.
 */
#include "anim/EstructuraGif.hpp"

#include <algorithm>
#include <cstring>

namespace zentipo {

namespace {

// Low byte first: 0x2C 0x01 reads as 300. The caller must have checked that i + 1 is inside the
// data.
int Le16(std::span<const std::uint8_t> b, std::size_t i)
{
    return b[i] | (b[i + 1] << 8);
}

// Una tabla de 2^(n+1) colores, de la que quizá solo quepa una parte.
PaletaGif Tabla(std::span<const std::uint8_t> b, std::size_t desde, int campo)
{
    const std::size_t colores = std::size_t{2} << (campo & 0x07);
    // The comparison comes first because the subtraction is unsigned and would wrap if the table
    // started past the end. With 100 bytes left, 33 colours fit, even if the field declares 256.
    const std::size_t caben = desde < b.size() ? (b.size() - desde) / 3 : 0;
    return {desde, static_cast<int>(std::min(colores, caben))};
}

// The declared length, not what fits, so adding it may carry an index past the end of the data;
// callers compare with the size before reading on.
std::size_t LargoTabla(int campo)
{
    return 3 * (std::size_t{2} << (campo & 0x07));
}

// Salta los subbloques que empiezan en "i". true si llegan a su terminador;
// "i" queda tras él, o en el final del archivo.
bool SaltarSubbloques(std::span<const std::uint8_t> b, std::size_t& i)
{
    while (i < b.size()) {
        const std::size_t n = b[i++];
        if (n == 0)
            return true;
        // A length larger than what is left carries i past the end; the loop stops and i is
        // brought back to the size.
        i += n;
    }
    i = b.size();
    return false;
}

struct ControlPendiente {
    bool Hay = false;
    std::size_t Posicion = 0;
    DisposicionGif Disposicion = DisposicionGif::Ninguna;
    int Transparente = -1;
    int Retardo = 0;
};

} // namespace

EstructuraGif LeerEstructuraGif(std::span<const std::uint8_t> b)
{
    EstructuraGif e;
    // Six bytes of signature and seven of logical screen. Only the first three letters are
    // compared, so the version does not matter.
    if (b.size() < 13 || std::memcmp(b.data(), "GIF", 3) != 0)
        return e;
    e.Valida = true;
    e.AnchoPantalla = Le16(b, 6);
    e.AltoPantalla = Le16(b, 8);
    std::size_t i = 13;
    if (b[10] & 0x80) {
        e.Global = Tabla(b, i, b[10]);
        i += LargoTabla(b[10]);
    }
    e.FinLeido = std::min(i, b.size());
    ControlPendiente control;
    while (i < b.size()) {
        const std::uint8_t bloque = b[i];
        if (bloque == 0x3B) {
            e.FinLeido = i + 1;
            break;
        }
        if (bloque == 0x21) {
            if (i + 1 >= b.size())
                break;
            const std::uint8_t etiqueta = b[i + 1];
            std::size_t j = i + 2;
            const std::size_t primero = j;
            // Success means a terminator was found, so the length byte at primero and the whole
            // first sub-block are inside the data.
            if (!SaltarSubbloques(b, j))
                break;
            // El primer subbloque trae los datos de la extensión.
            const std::size_t n = b[primero];
            if (etiqueta == 0xF9) {
                control = {};
                control.Hay = true;
                control.Posicion = i;
                if (n >= 4) {
                    const int campos = b[primero + 1];
                    // Bits 2 to 4 hold the disposal and bit 0 the transparency flag: 0x09 gives
                    // disposal 2, Fondo, with a transparent index.
                    const int d = (campos >> 2) & 0x07;
                    control.Disposicion = d <= 3 ? static_cast<DisposicionGif>(d) : DisposicionGif::Ninguna;
                    control.Retardo = Le16(b, primero + 2);
                    if (campos & 0x01)
                        control.Transparente = b[primero + 4];
                }
                // Noted even when its data are too short to use. As i only grows, the list comes
                // out sorted, which EsControl needs.
                e.Controles.push_back(i);
            } else if (etiqueta == 0xFF && n == 11 && e.Vueltas < 0) {
                // Skips the length byte and the 11 of the identifier, to the length byte of the
                // next sub-block. The first valid count stays, because later ones find Vueltas no
                // longer negative.
                const std::size_t datos = primero + 12;
                if ((std::memcmp(&b[primero + 1], "NETSCAPE2.0", 11) == 0 ||
                     std::memcmp(&b[primero + 1], "ANIMEXTS1.0", 11) == 0) &&
                    datos + 3 < j && b[datos] >= 3 && b[datos + 1] == 1)
                    e.Vueltas = Le16(b, datos + 2);
            }
            i = j;
            e.FinLeido = i;
            continue;
        }
        if (bloque != 0x2C || i + 10 > b.size())
            break; // basura, o un descriptor cortado: hasta aquí
        ImagenGif img;
        img.Posicion = i;
        img.Izquierda = Le16(b, i + 1);
        img.Arriba = Le16(b, i + 3);
        img.Ancho = Le16(b, i + 5);
        img.Alto = Le16(b, i + 7);
        const int campos = b[i + 9];
        img.Entrelazada = (campos & 0x40) != 0;
        std::size_t j = i + 10;
        img.Paleta = e.Global;
        if (campos & 0x80) {
            img.TablaLocal = true;
            img.Paleta = Tabla(b, j, campos);
            j += LargoTabla(campos);
        }
        // A control serves a single image: it is cleared here, so the next image without its own
        // gets the defaults. Other extensions in between do not cancel it.
        if (control.Hay) {
            img.ConControl = true;
            img.Control = control.Posicion;
            img.Disposicion = control.Disposicion;
            img.Transparente = control.Transparente;
            img.Retardo = control.Retardo;
            control = {};
        }
        // The file ends before the LZW code size: the image is kept with its measures, no data and
        // Completa false.
        if (j >= b.size()) {
            img.Datos = img.Fin = b.size();
            e.Imagenes.push_back(img);
            break;
        }
        img.BitsMinimos = b[j];
        img.Datos = j + 1;
        std::size_t fin = img.Datos;
        img.Completa = SaltarSubbloques(b, fin);
        img.Fin = fin;
        e.Imagenes.push_back(img);
        if (!img.Completa)
            break;
        i = fin;
        e.FinLeido = i;
    }
    return e;
}

bool EsControl(const EstructuraGif& e, std::size_t posicion)
{
    return std::binary_search(e.Controles.begin(), e.Controles.end(), posicion);
}

} // namespace zentipo
