#pragma once
// El sobre de un archivo de la caché de medidas: lo medido, bajo la clave con
// que se pidió y con la huella de los archivos de los que depende (la fuente,
// la configuración de fontconfig, el propio programa). Se lee solo si todo
// cuadra: la marca, la versión del formato, las longitudes, la suma de
// comprobación y la clave entera; si no, no vale y se vuelve a medir. El
// archivo viene de fuera del programa: cualquier byte puede estar mal.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

// Lo que dice el sistema de un archivo: si cambia, lo medido ya no vale.
struct HuellaArchivo {
    std::string Ruta;
    bool Existe = false;
    std::uint64_t Tamano = 0;
    std::int64_t Modificado = 0; // en nanosegundos
    std::uint64_t Nodo = 0;
    bool operator==(const HuellaArchivo&) const = default;
};

struct ContenidoCache {
    std::vector<HuellaArchivo> Dependencias;
    std::string Datos;
};

// Más allá de esto no es un archivo de la caché, sea lo que sea.
inline constexpr std::size_t TopeSobreCache = std::size_t{64} << 20;

std::string EscribirSobreCache(std::string_view clave, const ContenidoCache& contenido);
// Sin valor si los bytes no son un sobre entero y sano de esa clave.
std::optional<ContenidoCache> LeerSobreCache(std::string_view bytes, std::string_view clave);

// FNV-1a de 64 bits: el nombre del archivo de una clave y la suma del sobre.
std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t semilla = 0xcbf29ce484222325ull);

// Enteros en orden little-endian, para los datos que van en el sobre.
class EscritorBytes {
public:
    void U8(std::uint8_t v) { s_.push_back(static_cast<char>(v)); }
    void U32(std::uint32_t v) { Entero(v, 4); }
    void U64(std::uint64_t v) { Entero(v, 8); }
    void Bytes(std::string_view b) { s_.append(b); }
    // La longitud y luego los bytes.
    void Texto(std::string_view t);
    std::string& Resultado() { return s_; }

private:
    void Entero(std::uint64_t v, int bytes);
    std::string s_;
};

// Cada lectura que se pasa del final deja el lector en fallo y da 0.
class LectorBytes {
public:
    explicit LectorBytes(std::string_view b) : b_(b) {}
    std::uint8_t U8() { return static_cast<std::uint8_t>(Entero(1)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Entero(4)); }
    std::uint64_t U64() { return Entero(8); }
    std::string_view Bytes(std::size_t n);
    std::string_view Texto();
    bool Bien() const { return bien_; }
    // Bien, y sin nada detrás.
    bool Acabado() const { return bien_ && b_.empty(); }

private:
    std::uint64_t Entero(std::size_t bytes);
    std::string_view b_;
    bool bien_ = true;
};

} // namespace zentipo
