#pragma once
// Los valores del registro de Windows guardados en un archivo de texto, para
// los sistemas que no tienen registro. Cada clave es una sección con su ruta
// completa y cada valor una línea que conserva su tipo:
//
//   [HKEY_CURRENT_USER\Software\Microsoft\Notepad]
//   "lfFaceName"="Lucida Console"
//   "fwrap"=dword:00000001
//   "IEFontSize"=hex:02,00,00
//
// Los textos escapan \" \\ y los caracteres de control \0 \r \n; @ es el valor
// sin nombre; los tipos que no son texto, DWORD ni binario se escriben como
// hex(tipo en hexadecimal):bytes. Las líneas que empiezan por ; o # son
// comentarios. Una línea que no se entiende (o un valor antes de la primera
// sección) se salta y no vuelve a escribirse: el archivo es del programa y
// vale más leer lo que se pueda que negarse a leer nada.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

// Los códigos de tipo del registro.
inline constexpr std::uint32_t RegTexto = 1;
inline constexpr std::uint32_t RegBinario = 3;
inline constexpr std::uint32_t RegDword = 4;

// Un valor tal como lo guarda el registro; los textos van en UTF-8, sin el
// NUL final que añade Windows.
struct ValorRegistro {
    std::uint32_t Tipo = 0;
    std::vector<std::uint8_t> Datos;

    bool operator==(const ValorRegistro&) const = default;

    static ValorRegistro Texto(std::string_view texto);
    static ValorRegistro Dword(std::int32_t valor);
    static ValorRegistro Binario(std::vector<std::uint8_t> bytes);
};

// LeerDWORD: el contenido de un DWORD; cualquier otra cosa (o nada) es 0.
std::int32_t DwordDeValor(const ValorRegistro* v);
// LeerValorRegistro: el texto hasta su primer NUL, o un binario como entero
// en decimal; cualquier otra cosa (o nada) es "".
std::string TextoDeValor(const ValorRegistro* v);

// Las claves y sus valores en el orden del archivo. Los nombres de clave y de
// valor no distinguen mayúsculas (sólo en ASCII), como en el registro.
class ClavesRegistro {
public:
    struct Nombrado {
        std::string Nombre;
        ValorRegistro Valor;
        bool operator==(const Nombrado&) const = default;
    };
    struct Clave {
        std::string Ruta;
        std::vector<Nombrado> Valores;
        bool operator==(const Clave&) const = default;
    };

    const ValorRegistro* Buscar(std::string_view ruta, std::string_view nombre) const;
    // Crea la clave si no existe; un valor con el mismo nombre se sustituye.
    void Poner(std::string_view ruta, std::string_view nombre, ValorRegistro valor);
    // Deja la clave creada aunque no tenga valores.
    Clave& Crear(std::string_view ruta);

    const std::vector<Clave>& Claves() const { return claves_; }
    bool operator==(const ClavesRegistro&) const = default;

private:
    std::vector<Clave> claves_;
    // Por el nombre en minúsculas; en los archivos grandes (o los del
    // fuzzing) una búsqueda lineal por línea sería cuadrática.
    std::map<std::string, std::size_t, std::less<>> indice_;
    std::vector<std::map<std::string, std::size_t, std::less<>>> indiceValores_;
};

ClavesRegistro LeerFormatoRegistro(std::string_view texto);
std::string EscribirFormatoRegistro(const ClavesRegistro& claves);

} // namespace zentipo
