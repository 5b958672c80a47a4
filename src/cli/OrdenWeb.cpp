// zentipo web: la página WebArt de una imagen, sin diálogos.

#include "cli/EntradaSalida.hpp"
#include "cli/Lotes.hpp"
#include "cli/Opciones.hpp"
#include "cli/Ordenes.hpp"
#include "core/Interrupcion.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/TextoQt.hpp"
#include "web/ArchivoWebArt.hpp"
#include "web/PaginaWebArt.hpp"

#include <QRegularExpression>

#include <chrono>
#include <new>

namespace zentipo::cli {

namespace {

// Turns one or more images into WebArt HTML pages from the command-line arguments. EjecutarWeb
// checks the options before an image is loaded and gathers them in one OpcionesWebArt. A single
// image then goes straight to EscribirWeb, while several, or an output that names a folder, reach
// it through EjecutarLote. Those calls share the options and the text read-only; the image, the
// palette state and the random generator are local to each call, so pages made at the same time
// don't mix.
constexpr Opcion OpcionesWeb[] = {
    {"salida", 'o', "PAGINA", "la página que se escribe (hace falta; «-», la salida estándar; con varias imágenes, la carpeta)"},
    {"exacta", 0, nullptr, "copia exacta en vez de mosaico"},
    {"tamano", 0, "T", "de 1 a 5 (5 si no se dice): el paso es 6 - T píxeles"},
    {"texto", 0, "TEXTO", "el texto del mosaico (si no, ceros y unos al azar)"},
    {"fondo", 0, "#RRGGBB", "color de fondo de la página (#000000 si no)"},
    {"bordes", 0, "LISTA", "bordes de la copia exacta: arriba,abajo,derecha,izquierda"},
    OpcionHilos,
};

const DefinicionOrden Orden{"web", "IMAGEN -o PAGINA [opciones] | IMAGEN... -o CARPETA/",
                            "Escribe la página WebArt de IMAGEN: caracteres con el color de sus píxeles.\n"
                            "Con IMAGEN «-», la imagen llega por la entrada estándar. Con varias imágenes,\n"
                            "o con -o una carpeta acabada en /, cada una va a CARPETA/NOMBRE.html, varias\n"
                            "a la vez.",
                            {std::begin(OpcionesWeb), std::end(OpcionesWeb)}, "IMAGEN", false, nullptr, nullptr, true};

// La página de la imagen de "ruta", escrita en "salida".
int EscribirWeb(const OpcionesWebArt& opciones, const QString& texto, bool conTexto, const QString& ruta,
                const QString& salida)
{
    const auto imagen = CargarImagenOEstandar(ruta);
    if (!imagen)
        return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2")
                                       .arg(NombreImagen(ruta), QDesdeUtf8(imagen.Error())));
    EstadoWebArt estado;
    // Seeded from the clock for each image, so the random sequence is not the same from one run to
    // the next.
    std::mt19937 azar(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    PrepararPaletaWeb(estado, conTexto ? 1 : 0, Win1252DesdeQ(texto), azar);
    QString error;
    try {
        // The writer gets the destination this helper passes in, not "salida" itself, which lets
        // one lambda serve both a file and «-».
        error = EscribirArchivoOEstandar(salida, [&](const QString& destino) {
            return EscribirPaginaWebArt(destino, *imagen.Valor(), opciones, estado, {}, MarcaInterrupcion());
        });
    } catch (const std::bad_alloc&) {
        // Caught here so that the message can name the image; further up, EjecutarSubcomando would
        // only report a general lack of memory.
        return FalloTrabajo(Orden, QStringLiteral("no hay memoria suficiente para hacer la página WebArt de %1")
                                       .arg(NombreImagen(ruta)));
    }
    // An empty string means success; any other text is the reason shown to the user.
    if (!error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida), error));
    return 0;
}

} // namespace

int EjecutarWeb(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    OpcionesWebArt opciones;
    opciones.Exacta = llamada.Tiene("exacta");
    // With the step being 6 - T, a size of 5 gives 1 pixel and a size of 1 gives 5. When the value
    // is refused, the exit code is already in llamada.
    if (!llamada.Entero("tamano", 1, 5, opciones.Tamano))
        return *llamada.Salida();
    if (!llamada.Tiene("salida"))
        return ErrorLlamada(Orden, QStringLiteral("falta -o PAGINA"));
    if (llamada.Tiene("fondo")) {
        const QString fondo = llamada.Valor("fondo");
        // Exactly six hex digits are required, so the short form #fff is refused.
        if (!QRegularExpression(QStringLiteral("^#[0-9A-Fa-f]{6}$")).match(fondo).hasMatch())
            return ErrorLlamada(Orden, QStringLiteral("--fondo: «%1» no es un color #RRGGBB").arg(ParaMensaje(fondo)));
        opciones.ColorFondo = Utf8DesdeQ(fondo.toUpper());
    }
    if (llamada.Tiene("bordes")) {
        // The position of each name is its index in opciones.Bordes («derecha» sets Bordes[2]), so
        // reordering this list would switch on the wrong borders.
        const char* nombres[] = {"arriba", "abajo", "derecha", "izquierda"};
        // Empty pieces are skipped and blanks trimmed: «arriba,, derecha» sets 0 and 2. Repeating
        // a name changes nothing, but case counts.
        for (const QString& b : llamada.Valor("bordes").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto it = std::find_if(std::begin(nombres), std::end(nombres),
                                         [&](const char* n) { return b.trimmed() == QString::fromUtf8(n); });
            if (it == std::end(nombres))
                return ErrorLlamada(Orden, QStringLiteral("--bordes: «%1» no es arriba, abajo, derecha ni izquierda")
                                               .arg(ParaMensaje(b)));
            opciones.Bordes[it - std::begin(nombres)] = true;
        }
    }
    // Only the batch uses the thread count; a lone image written to a file ignores it, though a
    // bad value still stops the command.
    int hilos = 1;
    if (!LeerHilos(llamada, hilos))
        return *llamada.Salida();
    const QString salida = llamada.Valor("salida");
    const QString texto = llamada.Valor("texto");
    // Kept apart from the text because an empty --texto and a missing one both leave "texto"
    // empty, yet select different palette modes.
    const bool conTexto = llamada.Tiene("texto");
    // Ctrl+C a media página: el escritor para y borra su temporal.
    const ZonaInterrumpible zona;
    const QStringList entradas = llamada.Argumentos();
    // One image is enough for a batch when the output is a folder: foto.png with -o paginas/ gives
    // paginas/foto.html.
    if (entradas.size() > 1 || NombraCarpeta(salida))
        return EjecutarLote(
            Orden, entradas, salida, hilos, [](const QString&) { return QStringLiteral("html"); },
            [&](const QString& entrada, const QString& destino) {
                return EscribirWeb(opciones, texto, conTexto, entrada, destino);
            });
    return EscribirWeb(opciones, texto, conTexto, entradas.front(), salida);
}

} // namespace zentipo::cli
