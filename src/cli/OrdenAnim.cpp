// zentipo anim: la página AnimArt de los fotogramas de un GIF o de las
// imágenes de una carpeta, sin diálogos.

#include "anim/ArchivosGif.hpp"
#include "anim/CorteGif.hpp"
#include "anim/EscritorAnimArt.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/RecursosAscii.hpp"
#include "cli/OpcionesTabla.hpp"
#include "cli/Ordenes.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QFileInfo>
#include <QTemporaryDir>

namespace zentipo::cli {

namespace {

constexpr Opcion OpcionesAnim[] = {
    {"salida", 'o', "PAGINA", "la página que se escribe (hace falta)"},
    {"fotogramas", 0, "LISTA", "con un GIF, los fotogramas que entran: 1,3,5 (todos si no se dice)"},
    {"ancho", 0, "N", "ancho en caracteres, 1 a 4000 (si no, según la pantalla)"},
    {"luminosidad", 0, "L", "de -100 a 100 (0 si no se dice)"},
};

const DefinicionOrden Orden{
    "anim", "ORIGEN -o PAGINA [opciones]",
    "Escribe una página AnimArt: el AsciiArt en escala de grises de cada fotograma\n"
    "de ORIGEN, un GIF animado o una carpeta de imágenes (*.bmp, *.gif, *.jpg,\n"
    "*.jpeg, en orden alfabético).",
    Unir({OpcionesAnim, OpcionesTabla}), "ORIGEN"};

} // namespace

int EjecutarAnim(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    OpcionesConversion opciones;
    AjustesTabla ajustes;
    int ancho = 0;
    if (!llamada.Entero("ancho", 1, 4000, ancho) || !llamada.Entero("luminosidad", -100, 100, opciones.Luminosidad) ||
        !LeerAjustesTabla(llamada, ajustes))
        return *llamada.Salida();
    if (!llamada.Tiene("salida"))
        return ErrorLlamada(Orden, QStringLiteral("falta -o PAGINA"));

    const QString origen = llamada.Argumento();
    QTemporaryDir privada;
    QStringList archivos;
    if (QFileInfo(origen).isDir()) {
        if (llamada.Tiene("fotogramas"))
            return ErrorLlamada(Orden, QStringLiteral("--fotogramas solo vale con un GIF"));
        for (const QString& a : ImagenesDeCarpeta(origen))
            archivos << UnirRuta(origen, a);
    } else {
        // El GIF se corta en una carpeta propia, que se borra al acabar.
        const auto n = DividirGIF(origen, privada.path(), true);
        if (!n)
            return FalloTrabajo(Orden, QStringLiteral("no se puede cortar «%1»: %2").arg(origen, QDesdeUtf8(n.Error())));
        std::vector<int> elegidos;
        if (llamada.Tiene("fotogramas")) {
            for (const QString& f : llamada.Valor("fotogramas").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool numero = false;
                const int k = f.trimmed().toInt(&numero);
                if (!numero || k < 1 || k > n.Valor())
                    return ErrorLlamada(Orden, QStringLiteral("--fotogramas: «%1» no es un fotograma de 1 a %2")
                                                   .arg(f)
                                                   .arg(n.Valor()));
                elegidos.push_back(k);
            }
        } else {
            for (int k = 1; k <= n.Valor(); ++k)
                elegidos.push_back(k);
        }
        for (int k : elegidos)
            archivos << UnirRuta(privada.path(), QDesdeUtf8(NombreFotograma(static_cast<std::size_t>(k))));
    }

    auto tabla = ConstruirTabla(ajustes);
    if (!tabla)
        return FalloTrabajo(Orden, QDesdeUtf8(tabla.Error()));
    opciones.AnchoCaracteres = ancho > 0 ? ancho : CalcularAnchoPantalla(ValorTamanoInicial, tabla.Valor().AnchoCelda);
    const QString salida = llamada.Valor("salida");
    const QString error = EscribirAnimArt(salida, archivos, opciones, tabla.Valor(), PaletaBloques{});
    if (!error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede escribir «%1»: %2").arg(salida, error));
    return 0;
}

} // namespace zentipo::cli
