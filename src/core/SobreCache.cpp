/*
 * Packs measured data into a byte envelope and unpacks it again. The writer builds the body first,
 * since the header carries its length and its FNV-1a sum. The reader goes in the same order and
 * gives up at the first mismatch, so any change in field order must be made on both sides. Views
 * taken from the reader point into the input; what is returned is copied into strings.
 */
#include "core/SobreCache.hpp"

namespace zentipo {

namespace {

// Cambia cuando cambia la forma del sobre; lo que va dentro lo dice la clave.
constexpr std::string_view Marca = "ZENTIPO-MEDIDAS\x1a";
constexpr std::uint32_t VersionFormato = 1;

} // namespace

std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t h)
{
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up could be sign-extended and alter the high bits of
        // the sum.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

void EscritorBytes::Entero(std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

void EscritorBytes::Texto(std::string_view t)
{
    U32(static_cast<std::uint32_t>(t.size()));
    Bytes(t);
}

std::string_view LectorBytes::Bytes(std::size_t n)
{
    // Failure sticks: after one read past the end, later reads fail too, even those that would
    // fit.
    if (!bien_ || n > b_.size()) {
        bien_ = false;
        return {};
    }
    const std::string_view r = b_.substr(0, n);
    b_.remove_prefix(n);
    return r;
}

std::uint64_t LectorBytes::Entero(std::size_t bytes)
{
    const std::string_view b = Bytes(bytes);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < b.size(); ++i)
        v |= std::uint64_t{static_cast<unsigned char>(b[i])} << (8 * i);
    return v;
}

std::string_view LectorBytes::Texto()
{
    return Bytes(U32());
}

// Marca, versión, longitud del cuerpo, suma del cuerpo y el cuerpo: la clave,
// las huellas y los datos.
std::string EscribirSobreCache(std::string_view clave, const ContenidoCache& contenido)
{
    EscritorBytes cuerpo;
    cuerpo.Texto(clave);
    cuerpo.U32(static_cast<std::uint32_t>(contenido.Dependencias.size()));
    for (const HuellaArchivo& h : contenido.Dependencias) {
        cuerpo.Texto(h.Ruta);
        cuerpo.U8(h.Existe ? 1 : 0);
        cuerpo.U64(h.Tamano);
        cuerpo.U64(static_cast<std::uint64_t>(h.Modificado));
        cuerpo.U64(h.Nodo);
    }
    cuerpo.Texto(contenido.Datos);
    EscritorBytes sobre;
    sobre.Bytes(Marca);
    sobre.U32(VersionFormato);
    sobre.U64(cuerpo.Resultado().size());
    sobre.U64(Fnv1a64(cuerpo.Resultado()));
    sobre.Bytes(cuerpo.Resultado());
    // Resultado gives a reference to the member, so without the move the whole envelope would be
    // copied.
    return std::move(sobre.Resultado());
}

std::optional<ContenidoCache> LeerSobreCache(std::string_view bytes, std::string_view clave)
{
    if (bytes.size() > TopeSobreCache)
        return std::nullopt;
    LectorBytes sobre(bytes);
    if (sobre.Bytes(Marca.size()) != Marca || sobre.U32() != VersionFormato)
        return std::nullopt;
    const std::uint64_t largo = sobre.U64();
    const std::uint64_t suma = sobre.U64();
    // The 20 is version 4, length 8 and sum 8. Bien goes first: once those reads succeed, the
    // subtraction can't wrap below zero.
    if (!sobre.Bien() || largo != bytes.size() - (Marca.size() + 20))
        return std::nullopt;
    const std::string_view cuerpo = sobre.Bytes(static_cast<std::size_t>(largo));
    if (!sobre.Acabado() || Fnv1a64(cuerpo) != suma)
        return std::nullopt;
    LectorBytes l(cuerpo);
    // A failed read gives an empty text, which would equal an empty key; Bien tells them apart.
    if (l.Texto() != clave || !l.Bien())
        return std::nullopt;
    ContenidoCache c;
    const std::uint32_t n = l.U32();
    // Cada huella ocupa al menos 29 bytes: un número mayor es un sobre roto.
    if (!l.Bien() || n > cuerpo.size() / 29)
        return std::nullopt;
    // Those 29 are 4 + 1 + 8 + 8 + 8, with an empty path: a 290-byte body allows at most 10
    // entries, which bounds this allocation.
    c.Dependencias.resize(n);
    for (HuellaArchivo& h : c.Dependencias) {
        h.Ruta = std::string(l.Texto());
        h.Existe = l.U8() != 0;
        h.Tamano = l.U64();
        h.Modificado = static_cast<std::int64_t>(l.U64());
        h.Nodo = l.U64();
    }
    c.Datos = std::string(l.Texto());
    // One check covers the loop and the data, because the failure sticks; leftover bytes are
    // rejected too.
    if (!l.Acabado())
        return std::nullopt;
    return c;
}

} // namespace zentipo
