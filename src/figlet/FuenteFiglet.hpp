#pragma once
// Una fuente FIGlet (.flf) en memoria. El lector es sencillo: toma el alto y
// el número de líneas de comentario de sitios fijos de la cabecera, junta el
// comentario y guarda las líneas siguientes como filas de códigos
// consecutivos desde el 32, quitando un carácter de fin de cada fila y dos de
// la última de cada carácter. Las líneas se leen como bytes (Windows-1252).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

// Un alto de más filas no es una fuente: es un archivo que no lo es.
inline constexpr int AltoMaximoFiglet = 500;
// Tampoco se lee un archivo de fuente más grande que esto.
inline constexpr std::size_t BytesMaximosFiglet = std::size_t{64} << 20;

struct FuenteFiglet {
    // Glifos[código][fila - 1], sin marcas de fin. Los códigos 0-31 y los que
    // el archivo no alcanza quedan vacíos.
    std::array<std::vector<std::string>, 256> Glifos;
    std::string Alto = "1";             // el campo de la cabecera, tal cual
    std::string LineasComentario = "2"; // ídem
    std::string Comentario;             // cada línea precedida de CR LF

    // Contadores de la carga en curso.
    int Linea = 1;
    int Codigo = 32;
    int Fila = 1;

    // Valor numérico de un campo, como lo leería Basic: el número del principio.
    static long long Valor(std::string_view campo);
    int AltoNumerico() const;
};

enum class ResultadoCarga {
    Bien,
    ErrorCabecera, // "Error abriendo la fuente."
};

// Vuelve a los valores de antes de cargar; no borra los glifos.
void ReiniciarFuenteFiglet(FuenteFiglet& f);

// Lee la cabecera: alto, líneas de comentario y los glifos vacíos. Devuelve
// false si la cabecera no vale; los campos quedan como estaban hasta el fallo.
bool LeerCabeceraFiglet(FuenteFiglet& f, std::string_view linea);

// Carga el contenido de un archivo de fuente. Las líneas acaban en CR, CR LF
// o al final; si alguna lleva un LF, el archivo se lee de nuevo partiéndolo por
// LF (CargarFuenteUnix). Tras un error de cabecera la carga se detiene.
ResultadoCarga CargarFuenteFiglet(FuenteFiglet& f, std::string_view contenido);
ResultadoCarga CargarFuenteUnix(FuenteFiglet& f, std::string_view contenido);

// El texto en letras grandes: un bloque de (alto) líneas por cada línea del
// texto, los glifos a su ancho completo uno tras otro y cada "$" convertido en
// espacio. El texto va en unidades UTF-16 (las de un cuadro de texto), con las
// líneas separadas por CR LF; un código por encima de 255 no da nada. El
// resultado va en Windows-1252 con CR LF tras cada línea.
std::string RenderizarFiglet(const FuenteFiglet& f, std::u16string_view texto);

} // namespace zentipo
