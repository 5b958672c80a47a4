#pragma once
// Los siete modos de trabajo, declarados una vez en TablaModos: el título es lo
// que muestra lblModo y lo que guarda la sesión; el nombre de orden, el de
// «--modo» en la línea de órdenes; la conversión, el número que reciben la
// conversión de imagen a texto y el panel de opciones. El texto solo se usa en
// los bordes (la etiqueta, la sesión, los argumentos); dentro, el enumerado.

#include <array>
#include <optional>
#include <string_view>

namespace zentipo {

enum class Modo {
    EscalaGrises = 0,
    DeteccionBordes = 1,
    Antialiasing = 2,
    Texto = 3,
    WebMosaico = 4,
    WebCopiaExacta = 5,
    Formas = 6,
};

struct DatosModo {
    Modo Valor;
    std::string_view Titulo;
    std::string_view NombreOrden; // vacío: la línea de órdenes no lo ofrece en --modo
    int Conversion;               // 0, 1, 2 o 3 (formas); -1 en los modos que no convierten una imagen a texto
    bool Web;
};

inline constexpr std::array<DatosModo, 7> TablaModos = {{
    {Modo::EscalaGrises, "AsciiArt -> Escala de grises", "grises", 0, false},
    {Modo::DeteccionBordes, "AsciiArt -> Detección de bordes", "bordes", 1, false},
    {Modo::Antialiasing, "AsciiArt -> Anti-aliasing", "antialias", 2, false},
    {Modo::Texto, "AsciiArt -> Texto", "", -1, false},
    {Modo::WebMosaico, "WebArt -> Mosaico", "", -1, true},
    {Modo::WebCopiaExacta, "WebArt -> Copia exacta", "", -1, true},
    {Modo::Formas, "AsciiArt por formas", "formas", 3, false},
}};

constexpr const DatosModo& DatosDe(Modo m) { return TablaModos[static_cast<std::size_t>(m)]; }

// Los títulos en el orden de la tabla (el del menú "Modo").
inline constexpr std::array<std::string_view, TablaModos.size()> NombresModos = [] {
    std::array<std::string_view, TablaModos.size()> t{};
    for (std::size_t i = 0; i < TablaModos.size(); ++i)
        t[i] = TablaModos[i].Titulo;
    return t;
}();

// El orden del menú «Modo»: las conversiones a AsciiArt juntas, aunque las
// formas, que llegaron después, van al final de la tabla (su número y su
// título no cambian).
inline constexpr std::array<Modo, TablaModos.size()> OrdenMenuModos = {
    Modo::EscalaGrises, Modo::DeteccionBordes, Modo::Antialiasing,   Modo::Formas,
    Modo::Texto,        Modo::WebMosaico,      Modo::WebCopiaExacta,
};

// El modo de un título: comparación exacta, sensible a mayúsculas.
std::optional<Modo> ModoPorTitulo(std::string_view titulo);
// Lo mismo como número; un nombre desconocido da 0.
int IndiceModo(std::string_view nombre);

constexpr std::string_view NombreModo(Modo m) { return DatosDe(m).Titulo; }

} // namespace zentipo
