#pragma once
// Una fuente FIGlet (.flf) en memoria. El lector es sencillo: toma el alto y
// el número de líneas de comentario de sitios fijos de la cabecera, junta el
// comentario y guarda las líneas siguientes como filas de glifos, quitando un
// carácter de fin de cada fila y dos de la última de cada carácter. Los glifos
// van primero en su orden fijo (los códigos 32-126 y luego los siete alemanes
// Ä Ö Ü ä ö ü ß); los demás llevan delante una línea con su código. Las líneas
// se leen como bytes (Windows-1252).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

// Un alto de más filas no es una fuente: es un archivo que no lo es.
inline constexpr int AltoMaximoFiglet = 500;
// Tampoco se lee un archivo de fuente más grande que esto.
inline constexpr std::size_t BytesMaximosFiglet = std::size_t{64} << 20;

// Los siete glifos alemanes que siguen al 126, por su orden en el archivo.
inline constexpr std::array<int, 7> CodigosAlemanes{196, 214, 220, 228, 246, 252, 223};
// Los glifos de orden fijo: 95 de ASCII más los alemanes. Tras ellos, cada
// glifo lleva su etiqueta.
inline constexpr int GlifosFijos = 95 + static_cast<int>(CodigosAlemanes.size());

struct FuenteFiglet {
    // Glifos[código][fila - 1], sin marcas de fin. Los códigos 0-31 y los que
    // la fuente no define quedan vacíos.
    std::array<std::vector<std::string>, 256> Glifos;
    std::string Alto = "1";             // el campo de la cabecera, tal cual
    std::string LineasComentario = "2"; // ídem
    std::string Comentario;             // cada línea precedida de CR LF

    // Contadores de la carga en curso.
    int Linea = 1;
    int Codigo = 32; // el del glifo en curso; -1 si sus filas se leen y no se usan
    int Fila = 1;
    int Glifo = 0;   // glifos empezados en el archivo, el del 32 incluido
    // Lo siguiente es la línea de la etiqueta de un glifo.
    bool EsperaEtiqueta = false;
    // Una etiqueta que no es un número acaba los glifos: lo que sigue se lee
    // y no se usa.
    bool GlifosAcabados = false;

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

// El código de la línea de etiqueta de un glifo: un número al principio
// (decimal, 0x hexadecimal u octal con un 0 delante, quizá negativo) y
// después lo que sea, normalmente el nombre del carácter. Sin número no hay
// etiqueta. Un número de demasiadas cifras se queda en uno enorme, fuera de
// la tabla igual, sin desbordar.
std::optional<long long> LeerEtiquetaFiglet(std::string_view linea);

// Lee la cabecera: alto, líneas de comentario y los glifos vacíos. Devuelve
// false si la cabecera no vale; los campos quedan como estaban hasta el fallo.
bool LeerCabeceraFiglet(FuenteFiglet& f, std::string_view linea);

// Carga el contenido de un archivo de fuente. Las líneas acaban en CR, CR LF
// o al final; si alguna lleva un LF, el archivo se lee de nuevo partiéndolo por
// LF (CargarFuenteUnix). Tras un error de cabecera la carga se detiene.
// Un glifo etiquetado con un código de 32 a 255 ocupa ese código (si se
// repite, vale el último); los de otros códigos se leen y no se guardan.
ResultadoCarga CargarFuenteFiglet(FuenteFiglet& f, std::string_view contenido);
ResultadoCarga CargarFuenteUnix(FuenteFiglet& f, std::string_view contenido);

// El texto en letras grandes: un bloque de (alto) líneas por cada línea del
// texto, los glifos a su ancho completo uno tras otro y cada "$" convertido en
// espacio. El texto va en unidades UTF-16 (las de un cuadro de texto), con las
// líneas separadas por CR LF; un código por encima de 255 no da nada. El
// resultado va en Windows-1252 con CR LF tras cada línea.
std::string RenderizarFiglet(const FuenteFiglet& f, std::u16string_view texto);

// Lo mismo, entregado a "escribir" en trozos de unos "tope" bytes: la memoria
// sigue al tope y no a la fuente (500 filas por línea) ni al largo de una
// línea. Los trozos juntos son los bytes de RenderizarFiglet; un CR LF nunca
// queda partido entre dos. Para en cuanto "escribir" devuelve false.
void RenderizarFigletATrozos(const FuenteFiglet& f, std::u16string_view texto, std::size_t tope,
                             const std::function<bool(std::string_view)>& escribir);

} // namespace zentipo
