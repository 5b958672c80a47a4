/*
 * Takes the first entry out of a zip held in memory, using the local header at its start.
 * PrimerArchivoZip reads the sizes there, lets a Zip64 extra field replace them, and then copies
 * the body or inflates it with zlib in raw mode. The little-endian readers do no bounds check, so
 * sizes are compared before they are called. Each refusal returns through Fallo, which leaves Bien
 * false and drops any partial output.
 */
#include "figlet/ZipFiglet.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace zentipo {

namespace {

std::uint32_t Leer16(std::string_view d, std::size_t i)
{
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended; the bytes 34
    // 12 (hex) give 0x1234.
    return static_cast<unsigned char>(d[i]) | static_cast<std::uint32_t>(static_cast<unsigned char>(d[i + 1])) << 8;
}

std::uint64_t Leer32(std::string_view d, std::size_t i)
{
    return Leer16(d, i) | static_cast<std::uint64_t>(Leer16(d, i + 2)) << 16;
}

std::uint64_t Leer64(std::string_view d, std::size_t i) { return Leer32(d, i) | Leer32(d, i + 4) << 32; }

ArchivoZip Fallo(std::string motivo)
{
    ArchivoZip r;
    r.Error = std::move(motivo);
    return r;
}

} // namespace

bool EsZip(std::string_view datos) { return datos.size() >= 4 && datos.substr(0, 4) == std::string_view("PK\3\4", 4); }

ArchivoZip PrimerArchivoZip(std::string_view datos, std::size_t tope)
{
    constexpr std::size_t Cabecera = 30;
    if (!EsZip(datos) || datos.size() < Cabecera)
        return Fallo("el zip está cortado");
    const std::uint32_t banderas = Leer16(datos, 6);
    const std::uint32_t metodo = Leer16(datos, 8);
    std::uint64_t comprimido = Leer32(datos, 18);
    std::uint64_t descomprimido = Leer32(datos, 22);
    const std::size_t largoNombre = Leer16(datos, 26);
    const std::size_t largoExtra = Leer16(datos, 28);
    // Both lengths are 16-bit values, so the sum cannot overflow; passing this check keeps the
    // substr offsets below within the buffer, where substr would otherwise throw.
    if (datos.size() < Cabecera + largoNombre + largoExtra)
        return Fallo("el zip está cortado");
    if (banderas & 1)
        return Fallo("el zip está cifrado");
    // Zip64: los tamaños de 32 bits a 0xFFFFFFFF están en el campo extra 0x0001.
    const bool zip64 = comprimido == 0xFFFFFFFFu;
    const std::string_view extra = datos.substr(Cabecera + largoNombre, largoExtra);
    // Each extra block is an id, a length and its data; one that claims to run past the end stops
    // the walk.
    for (std::size_t i = 0; i + 4 <= extra.size();) {
        const std::uint32_t id = Leer16(extra, i);
        const std::size_t largo = Leer16(extra, i + 2);
        if (i + 4 + largo > extra.size())
            break;
        if (id == 1) {
            std::size_t p = i + 4;
            // The order matters: the uncompressed size comes first, and p moves on only if it was
            // present. With both sizes in a block at i = 0, they are read at 4 and 12.
            if (descomprimido == 0xFFFFFFFFu && p + 8 <= i + 4 + largo) {
                descomprimido = Leer64(extra, p);
                p += 8;
            }
            if (comprimido == 0xFFFFFFFFu && p + 8 <= i + 4 + largo)
                comprimido = Leer64(extra, p);
        }
        i += 4 + largo;
    }
    const std::string_view cuerpo = datos.substr(Cabecera + largoNombre + largoExtra);
    // Con la bandera 3 los tamaños vienen tras los datos: deflate sabe dónde
    // acaba, y lo guardado sin comprimir no se puede leer así.
    const bool tamanosDetras = banderas & 8;

    ArchivoZip r;
    if (metodo == 0) {
        if (tamanosDetras)
            return Fallo("el zip no dice el tamaño de su archivo");
        if (comprimido > cuerpo.size())
            return Fallo("el zip está cortado");
        if (comprimido > tope)
            return Fallo("el archivo del zip es demasiado grande");
        r.Contenido.assign(cuerpo.substr(0, static_cast<std::size_t>(comprimido)));
        r.Bien = true;
        return r;
    }
    if (metodo != 8)
        return Fallo("el zip usa un método de compresión que no se conoce");
    // This only saves work: the declared size may be absent or untrue, so the loop below checks
    // the real output as well.
    if (!tamanosDetras && descomprimido > tope)
        return Fallo("el archivo del zip es demasiado grande");

    z_stream z{};
    // Negative window bits tell zlib to expect bare deflate data, as zip stores it, with no zlib
    // header or checksum.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return Fallo("no se puede descomprimir el zip");
    std::size_t entrada =
        tamanosDetras ? cuerpo.size() : static_cast<std::size_t>(std::min<std::uint64_t>(comprimido, cuerpo.size()));
    constexpr std::size_t TrozoEntrada = 8192;
    constexpr std::size_t BloqueSalida = 32768;
    if (zip64) {
        // El archivo se lee a trozos desde su principio; el último, corto, no.
        const std::size_t leido = datos.size() - datos.size() % TrozoEntrada;
        const std::size_t inicio = datos.size() - cuerpo.size();
        // With 20000 bytes in all, leido is 16384; if the body starts at 60, at most 16324 bytes
        // go to inflate.
        entrada = std::min(entrada, leido > inicio ? leido - inicio : 0);
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(cuerpo.data()));
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(entrada, 0x7FFFFFFF));
    std::string salida;
    int estado = Z_OK;
    char bloque[1 << 16];
    while (estado == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloque);
        z.avail_out = sizeof bloque;
        estado = inflate(&z, Z_NO_FLUSH);
        const std::size_t hechos = sizeof bloque - z.avail_out;
        // Checked before appending, so salida never grows beyond tope.
        if (salida.size() + hechos > tope) {
            inflateEnd(&z);
            return Fallo("el archivo del zip es demasiado grande");
        }
        salida.append(bloque, hechos);
        if (estado == Z_BUF_ERROR && z.avail_in == 0)
            break; // se acabó la entrada antes del final del flujo
    }
    inflateEnd(&z);
    if (zip64 && estado != Z_DATA_ERROR) {
        // The trimmed input may end before the stream does, so for Zip64 that is accepted and
        // whole blocks are kept: 100000 bytes become 98304.
        salida.resize(salida.size() - salida.size() % BloqueSalida);
        estado = Z_STREAM_END;
    }
    if (estado != Z_STREAM_END)
        return Fallo("el zip está dañado o cortado");
    r.Contenido = std::move(salida);
    r.Bien = true;
    return r;
}

} // namespace zentipo
