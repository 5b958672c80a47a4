#pragma once
// Los archivos de control (.flc) del estándar FIGfont y la lectura del texto
// de entrada en códigos de carácter.
//
// Un archivo de control traduce códigos: "t a b", "t a-z A-Z" y la forma
// "número número" de las tablas de Unicode; "f" separa etapas, que se aplican
// una tras otra, y en cada etapa vale la primera traducción que encaja. Los
// modos de entrada ("h" HZ, "j" Shift-JIS, "b" DBCS, "u" UTF-8, y los "g"
// de ISO 2022) valen para todo el texto, estén donde estén: manda el último.
// Sin ninguno, los bytes se leen como ISO 2022, que para el texto de siempre
// es byte a byte (Latin-1). Varios archivos se juntan en orden: sus etapas
// se suman y el último modo manda.
//
// Al leer un archivo sus etapas se componen en una tabla (ver
// TraduccionCompuesta.hpp): traducir cuesta lo mismo con una etapa que con
// cien mil.

#include "figlet/TraduccionCompuesta.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

enum class ModoEntrada { Iso2022, Dbcs, Hz, ShiftJis, Utf8 };

struct TraduccionControl {
    std::int32_t Desde;
    std::int32_t Hasta;
    std::int32_t Destino; // el código de Desde; los demás, seguidos
};

// Un conjunto de caracteres de ISO 2022: 94, 96 o 94x94, con su byte
// designador (0 si no lo tiene; el código gana 65536 por cada unidad).
struct ConjuntoIso2022 {
    int Tipo = 94; // 94, 96 o 9494
    std::int32_t Designador = 0;
};

struct ControlFiglet {
    // Las etapas como se leyeron y, compuestas, lo que se aplica: Tablas
    // sigue a Etapas solo a través de LeerControlFiglet.
    std::vector<std::vector<TraduccionControl>> Etapas;
    std::vector<TablaTraduccion> Tablas;
    ModoEntrada Modo = ModoEntrada::Iso2022;
    // Al principio G0 es ASCII y G1 la mitad alta de Latin-1; la mitad
    // izquierda se lee con G0 y la derecha con G1.
    std::array<ConjuntoIso2022, 4> G{
        ConjuntoIso2022{94, 0}, ConjuntoIso2022{96, 0}, ConjuntoIso2022{94, 0}, ConjuntoIso2022{94, 0}};
    int Izquierda = 0;
    int Derecha = 1;

    // El código tras todas las etapas.
    std::int32_t Traducir(std::int32_t c) const;
    // Lo mismo aplicando las etapas una a una, cada traducción por orden: lo
    // que han de dar las tablas, para comprobarlas.
    std::int32_t TraducirEtapaAEtapa(std::int32_t c) const;
};

// Añade a "control" lo que dice un archivo de control (quizá dentro de un
// zip). Sin "flc2a" al principio también vale; una línea que no se entiende
// se salta. false y el motivo solo si los bytes no se pueden leer (un zip
// malo, un archivo demasiado grande).
bool LeerControlFiglet(std::string_view datos, ControlFiglet& control, std::string& error);

// El modo UTF-8, como el "u" del utf8.flc que acompaña a las fuentes.
void UsarUtf8(ControlFiglet& control);

// Los códigos del texto, uno tras otro, leídos según el modo y traducidos por
// las etapas. "texto" y "control" han de durar lo que dure la lectura.
class EntradaFiglet {
public:
    EntradaFiglet(std::string_view texto, const ControlFiglet& control);
    ~EntradaFiglet();
    EntradaFiglet(const EntradaFiglet&) = delete;
    EntradaFiglet& operator=(const EntradaFiglet&) = delete;
    // false al acabarse el texto.
    bool Siguiente(std::int32_t& codigo);

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

// Todos de una vez.
std::vector<std::int32_t> LeerEntradaFiglet(std::string_view texto, const ControlFiglet& control);

} // namespace zentipo
