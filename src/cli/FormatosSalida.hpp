#pragma once
// El color y el formato de la salida del arte en las órdenes que lo escriben
// (ascii, figlet): --color, -o con su terminación o --formato, y los colores
// del texto y del fondo para los formatos de dibujo.

#include "core/ColoresTerminal.hpp"
#include "core/FormatosExportacion.hpp"
#include "core/Lienzo.hpp"
#include "cli/Opciones.hpp"
#include "core/Color.hpp"

#include <QString>

#include <array>
#include <optional>
#include <string>

namespace zentipo::cli {

inline constexpr Opcion OpcionColor = {"color", 0, "PROFUNDIDAD",
                                       "no, 16, 256, 24bits o auto: el arte con el color de la imagen, en secuencias "
                                       "ANSI (no si no se dice)"};

inline constexpr std::array<Opcion, 4> OpcionesFormato = {{
    {"salida", 'o', "ARCHIVO",
     "escribe el arte en ARCHIVO con el formato de su terminación: .txt como lo guarda la ventana, .ans, .html, "
     ".svg o .png (con «-», por la salida estándar)"},
    {"formato", 0, "FORMATO", "txt, ans, html, svg o png, sea cual sea la terminación"},
    {"color-texto", 0, "#RRGGBB", "color del texto en html, svg y png sin color (#000000 si no)"},
    {"color-fondo", 0, "#RRGGBB", "color del fondo en html, svg y png (#FFFFFF si no)"},
}};

struct SalidaArte {
    // Sin -o ni --formato el arte va a la salida estándar como siempre.
    bool Archivo = false;
    QString Ruta; // «-» es la salida estándar
    FormatoExportacion Formato = FormatoExportacion::Txt;
    // Con --color o un formato que no es de texto (que va en 24 bits si no se dice).
    ProfundidadColor Profundidad = ProfundidadColor::No;
    Color Texto = Negro;
    Color Fondo = Blanco;

    // Si hace falta la rejilla en color, no solo el texto.
    bool ConColor() const { return Profundidad != ProfundidadColor::No; }
    // Si lo que se escribe es el texto de siempre (sin secuencias ni dibujo).
    bool SoloTexto() const
    {
        return Formato == FormatoExportacion::Txt && (Archivo || !ConColor());
    }
};

// Lee --color (si la orden la tiene), -o, --formato y los colores. Sin valor
// si la llamada está bien; si no, su código de salida (ya escrito el error).
// Con "aCarpeta", -o es la carpeta de un lote: el formato es el de
// --formato, o txt.
std::optional<int> LeerSalidaArte(const DefinicionOrden& orden, Llamada& llamada, SalidaArte& salida,
                                  bool aCarpeta = false);

// Escribe la rejilla en el formato pedido (ans, html, svg o png; sin -o, por
// la salida estándar), con la fuente ASCII dada. Devuelve el código de salida.
int EscribirLienzoSalida(const DefinicionOrden& orden, const SalidaArte& salida, const Lienzo& lienzo,
                         const QString& fuente, int puntos);

// El archivo de -o (o de --formato) de un arte en códigos Windows-1252 con
// CR LF: en txt, como lo guarda la ventana (con la cabecera de la fuente
// ASCII); en los demás, desde "lienzo" o, sin él, desde la rejilla monocroma
// del arte (sin la fila vacía que abriría un salto de línea final, como el
// del arte FIGlet). Devuelve el código de salida.
int EscribirArteSalida(const DefinicionOrden& orden, const SalidaArte& salida, std::string_view arte,
                       const Lienzo* lienzo, const QString& fuente, int puntos);

} // namespace zentipo::cli
