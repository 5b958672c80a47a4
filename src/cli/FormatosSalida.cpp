/*
 * Turns the output options of an art command into a SalidaArte and then writes the art as it says.
 * LeerSalidaArte goes first: it settles the destination and format before the colour depth, whose
 * default depends on the format, or returns the exit code of a bad call. EscribirArteSalida writes
 * the text file with its header itself and passes the rest to EscribirLienzoSalida, with a
 * monochrome grid when the caller brings none.
 */
#include "cli/FormatosSalida.hpp"

#include "ascii/Conversion.hpp"
#include "core/DibujoLienzoQt.hpp"
#include "cli/EntradaSalida.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/TextoQt.hpp"

#include <QRegularExpression>

#include <cstdlib>

#ifdef Q_OS_WIN
#include <io.h>
#define ZENTIPO_ES_TERMINAL() (_isatty(_fileno(stdout)) != 0)
#else
#include <unistd.h>
#define ZENTIPO_ES_TERMINAL() (isatty(STDOUT_FILENO) != 0)
#endif

namespace zentipo::cli {

namespace {

// The order is shared with Tabla in LeerSalidaArte, which is indexed by the position chosen here.
// "auto", at 4, has no entry there and is resolved apart.
constexpr const char* Profundidades[] = {"no", "16", "256", "24bits", "auto"};

std::optional<Color> LeerColor(const QString& texto)
{
    // Six digits are required, so a short form such as #F80 is refused and every channel has its
    // own byte.
    if (!QRegularExpression(QStringLiteral("^#[0-9A-Fa-f]{6}$")).match(texto).hasMatch())
        return std::nullopt;
    const uint v = texto.mid(1).toUInt(nullptr, 16);
    // #FF8000 gives v = 0xFF8000, split into 255, 128 and 0.
    return RGB(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
}

bool TieneOpcion(const DefinicionOrden& orden, const char* largo)
{
    for (const auto& o : orden.opciones)
        if (qstrcmp(o.largo, largo) == 0)
            return true;
    return false;
}

} // namespace

std::optional<int> LeerSalidaArte(const DefinicionOrden& orden, Llamada& llamada, SalidaArte& salida, bool aCarpeta)
{
    int profundidad = 0;
    // The short circuit leaves Eleccion unasked in a command that does not declare --color;
    // profundidad then stays at 0.
    if (TieneOpcion(orden, "color") && !llamada.Eleccion("color", Profundidades, profundidad))
        return *llamada.Salida();
    // Kept apart because profundidad is 0 both for "--color no" and for no --color at all, and the
    // two end differently in an SVG: no colour in the first, 24 bits in the second.
    const bool colorDicho = llamada.Tiene("color");
    for (const char* nombre : {"color-texto", "color-fondo"}) {
        if (!llamada.Tiene(nombre))
            continue;
        const auto c = LeerColor(llamada.Valor(nombre));
        if (!c)
            return ErrorLlamada(orden, QStringLiteral("--%1: «%2» no es un color #RRGGBB")
                                           .arg(QString::fromUtf8(nombre), ParaMensaje(llamada.Valor(nombre))));
        (qstrcmp(nombre, "color-texto") == 0 ? salida.Texto : salida.Fondo) = *c;
    }

    salida.Archivo = llamada.Tiene("salida");
    // The "-" put here without -o is what later sends a lone --formato to standard output, through
    // EsEstandar.
    salida.Ruta = salida.Archivo ? llamada.Valor("salida") : QStringLiteral("-");
    // --formato wins over the termination: "-o a.txt --formato svg" writes SVG into a.txt.
    if (llamada.Tiene("formato")) {
        const auto f = FormatoDeNombre(Utf8DesdeQ(llamada.Valor("formato")));
        if (!f)
            return ErrorLlamada(orden, QStringLiteral("--formato: «%1» no es ninguno de estos: txt, ans, html, svg, png")
                                           .arg(ParaMensaje(llamada.Valor("formato"))));
        salida.Formato = *f;
        // --formato sin -o escribe ese formato en la salida estándar.
        salida.Archivo = true;
    } else if (aCarpeta) {
        // Cada archivo de la carpeta toma su terminación del formato.
        salida.Formato = FormatoExportacion::Txt;
    } else if (salida.Archivo && !EsEstandar(salida.Ruta)) {
        const std::string ruta = Utf8DesdeQ(salida.Ruta);
        // Sin terminación, el archivo de texto de siempre.
        if (const auto f = FormatoDeRuta(ruta))
            salida.Formato = *f;
        else if (!SinTerminacion(ruta))
            return ErrorLlamada(orden, QStringLiteral("-o: no se conoce el formato de «%1»: use .txt, .ans, .html, "
                                                      ".svg o .png, o diga --formato")
                                           .arg(ParaMensaje(salida.Ruta)));
    }

    static constexpr ProfundidadColor Tabla[] = {ProfundidadColor::No, ProfundidadColor::Colores16,
                                                 ProfundidadColor::Colores256, ProfundidadColor::Bits24};
    // Needs the final Formato: without --color, a.txt gets No and a.html gets Bits24.
    if (!colorDicho)
        salida.Profundidad = salida.Formato == FormatoExportacion::Txt ? ProfundidadColor::No : ProfundidadColor::Bits24;
    else if (profundidad == 4)
        salida.Profundidad =
            ProfundidadAutomatica(ZENTIPO_ES_TERMINAL(), std::getenv("NO_COLOR"), std::getenv("COLORTERM"));
    else
        salida.Profundidad = Tabla[profundidad];
    return std::nullopt;
}

int EscribirLienzoSalida(const DefinicionOrden& orden, const SalidaArte& salida, const Lienzo& lienzo,
                         const QString& fuente, int puntos)
{
    // Txt stands for "no drawing format" here, so a grid is written as ANSI: "--color 256" without
    // -o arrives as Txt with Colores256.
    const FormatoExportacion formato = salida.Formato == FormatoExportacion::Txt ? FormatoExportacion::Ans
                                                                                 : salida.Formato;
    // Las secuencias ANSI no miran la fuente: medirla despertaría fontconfig,
    // que en una orden corta es lo que más tarda.
    const auto bytes = BytesDeLienzo(lienzo, formato, salida.Profundidad,
                                     formato == FormatoExportacion::Ans
                                         ? OpcionesDibujoLienzo{}
                                         : MedirFuenteDibujo(fuente, puntos, salida.Texto, salida.Fondo));
    if (!bytes)
        return FalloTrabajo(orden, QStringLiteral("no se puede escribir %1: %2")
                                       .arg(NombreSalida(salida.Ruta), QDesdeUtf8(bytes.Error())));
    // EscribirSalida already gives an exit code, while the two writers below give an error text
    // that is empty on success.
    if (!salida.Archivo)
        return EscribirSalida(orden, bytes.Valor());
    const QString error =
        EsEstandar(salida.Ruta) ? EscribirBytesEstandar(bytes.Valor()) : EscribirArchivo(salida.Ruta, bytes.Valor());
    if (!error.isEmpty())
        return FalloTrabajo(orden, QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida.Ruta), error));
    return 0;
}

int EscribirArteSalida(const DefinicionOrden& orden, const SalidaArte& salida, std::string_view arte,
                       const Lienzo* lienzo, const QString& fuente, int puntos)
{
    // Only a text file goes past this block, and it ignores both "lienzo" and Profundidad:
    // "--color 256 -o a.txt" saves plain text.
    if (salida.Formato != FormatoExportacion::Txt || !salida.Archivo) {
        if (lienzo)
            return EscribirLienzoSalida(orden, salida, *lienzo, fuente, puntos);
        Lienzo monocromo = LienzoDesdeArte(arte);
        monocromo.QuitarFilaFinalVacia();
        return EscribirLienzoSalida(orden, salida, monocromo, fuente, puntos);
    }
    // Los textos de la barra de estado de la ventana con esta fuente.
    const std::string contenido =
        ContenidoGuardadoAscii(Win1252DesdeQ(QStringLiteral("Fuente: ") + fuente),
                               Win1252DesdeQ(QStringLiteral("Tamaño: ") + QString::number(puntos)), arte);
    // Header and art are joined in Windows-1252 first, so that one conversion covers both.
    const QByteArray archivo = TextoSistema(contenido);
    const QString error =
        EsEstandar(salida.Ruta) ? EscribirBytesEstandar(archivo) : EscribirArchivo(salida.Ruta, archivo);
    if (!error.isEmpty())
        return FalloTrabajo(orden, QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida.Ruta), error));
    return 0;
}

} // namespace zentipo::cli
