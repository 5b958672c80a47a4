// zentipo anim: la página AnimArt de los fotogramas de un GIF o de las
// imágenes de una carpeta, sin diálogos; o el arte de cada uno en un GIF
// animado o en una grabación de terminal.

#include "anim/ArchivosGif.hpp"
#include "anim/CorteGif.hpp"
#include "anim/EscritorAnimArt.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/RecursosAscii.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/Lotes.hpp"
#include "cli/OpcionesArte.hpp"
#include "cli/OpcionesTabla.hpp"
#include "cli/Ordenes.hpp"
#include "core/Interrupcion.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/FormatoImagen.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QFileInfo>

#include <algorithm>
#include <new>
#include <optional>
#include <variant>

namespace zentipo::cli {

namespace {

constexpr Opcion OpcionesAnim[] = {
    {"salida", 'o', "PAGINA", "la página que se escribe (hace falta; «-», la salida estándar; con varios orígenes, la carpeta)"},
    {"fotogramas", 0, "LISTA", "con un GIF, los fotogramas que entran: 1,3,5 (todos si no se dice)"},
    {"retardos-del-gif", 0, nullptr, "con un GIF, la página espera en cada fotograma su retardo y da sus vueltas"},
    {"formato", 0, "FORMATO", "html (la página), gif (GIF animado del arte) o cast (grabación de terminal); "
                              "si no se dice, por el final de -o"},
    OpcionHilos,
};

constexpr const char* Formatos[] = {"html", "gif", "cast"};
enum class Formato { Html, Gif, Cast };

const DefinicionOrden Orden{
    "anim", "ORIGEN -o PAGINA [opciones] | ORIGEN... -o CARPETA/",
    "Escribe una página AnimArt: el AsciiArt de cada fotograma de ORIGEN, un GIF\n"
    "animado o una carpeta de imágenes (*.bmp, *.gif, *.jpg, *.jpeg, en orden\n"
    "alfabético), con las opciones de ascii (en escala de grises si no se dice,\n"
    "como en la ventana). Cada fotograma de un GIF es el que se ve, compuesto\n"
    "sobre los anteriores. Con -o ARTE.gif, el arte de cada fotograma dibujado en\n"
    "la fuente ASCII en un GIF animado con los retardos del GIF; con -o ARTE.cast,\n"
    "una grabación de terminal (asciicast v2). Con varios orígenes, o con -o una\n"
    "carpeta acabada en /, cada uno va a CARPETA/NOMBRE.html (o con la terminación\n"
    "de --formato), varios a la vez. Con ORIGEN «-», el GIF llega por la entrada\n"
    "estándar.",
    Unir({OpcionesAnim, OpcionesArte, OpcionesTabla}), "ORIGEN", false, nullptr, nullptr, true};

// Lo que comparten todos los orígenes de una llamada.
struct Animacion {
    OpcionesConversion opciones;
    AjustesTabla ajustes;
    int formato = static_cast<int>(Formato::Html);
    bool conTiempos = false;
    std::optional<QString> fotogramas; // la lista de --fotogramas, si está
    PaletaBloques bloques;
    std::optional<TablaDensidades> tabla;
};

// Los fotogramas de un origen, listos para convertir.
struct Origen {
    std::unique_ptr<FuenteAnimArt> fuente;
    // En la ventana el GIF ya está en la imagen de trabajo cuando se corta: un
    // primer fotograma que no se lee da el arte del GIF entero.
    Imagen anterior;
};

// Abre el GIF o la carpeta "origen"; sin valor, el código con que acaba la
// orden (ya dicho el fallo).
std::variant<Origen, int> AbrirOrigen(const Animacion& a, const QString& origen)
{
    Origen o;
    // Por la entrada estándar solo llega un GIF, nunca una carpeta.
    if (!EsEstandar(origen) && QFileInfo(origen).isDir()) {
        if (a.fotogramas)
            return ErrorLlamada(Orden, QStringLiteral("--fotogramas solo vale con un GIF"));
        if (a.conTiempos)
            return ErrorLlamada(Orden, QStringLiteral("--retardos-del-gif solo vale con un GIF"));
        QStringList archivos;
        QStringList otras;
        for (const QString& f : ImagenesDeCarpeta(origen, &otras))
            archivos << UnirRuta(origen, f);
        for (const QString& f : otras)
            Avisar(Orden,
                   QStringLiteral("se salta «%1»: %2").arg(UnirRuta(origen, f), QString::fromUtf8(MotivoNoNormal)));
        // Como en la ventana: sin imágenes no hay página.
        if (archivos.isEmpty())
            return FalloTrabajo(Orden, QStringLiteral("la carpeta «%1» no tiene imágenes (*.bmp, *.gif, *.jpg, *.jpeg)")
                                           .arg(ParaMensaje(origen)));
        // Como en la ventana, la imagen que no se lee repite el arte de la
        // anterior (la primera queda en blanco); aquí además se dice.
        o.fuente = FuenteArchivos(archivos, [](const QString& archivo, const std::string& motivo) {
            Avisar(Orden, QStringLiteral("no se puede cargar la imagen «%1» (%2): su fotograma repite el anterior")
                              .arg(ParaMensaje(archivo), ParaMensaje(QDesdeUtf8(motivo))));
        });
        return o;
    }
    // El GIF se lee por su ruta, y más de una vez: el de la entrada estándar
    // pasa antes a un archivo de paso, borrado al volver (lo que se queda en
    // el origen ya está en memoria).
    const QString nombre = NombreEntrada(origen);
    EntradaComoArchivo entrada(origen);
    if (const QString error = entrada.Preparar(); !error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede leer %1: %2").arg(nombre, error));
    const QString& ruta = entrada.Ruta();
    if (!EmpiezaComoGif(ruta))
        return FalloTrabajo(Orden, QStringLiteral("%1 no es un GIF ni una carpeta").arg(nombre));
    // Los fotogramas son los del corte, compuestos en memoria: no hace
    // falta escribir sus archivos, pero su tope es el mismo.
    const auto gif = CargarAnimacionGif(ruta);
    if (!gif)
        return FalloTrabajo(Orden, QStringLiteral("no se puede cortar %1: %2").arg(nombre, QDesdeUtf8(gif.Error())));
    const AnimacionGif& animacion = *gif.Valor();
    if (const std::string demasiado = ComprobarTamanoCorte(animacion.Corte(), animacion.Bytes().size());
        !demasiado.empty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede cortar %1: %2").arg(nombre, QDesdeUtf8(demasiado)));
    const int n = static_cast<int>(animacion.Fotogramas());
    if (n == 0)
        return FalloTrabajo(Orden, QStringLiteral("%1 no tiene ningún fotograma").arg(nombre));
    std::vector<std::size_t> elegidos;
    if (a.fotogramas) {
        for (const QString& f : a.fotogramas->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool numero = false;
            const int k = f.trimmed().toInt(&numero);
            if (!numero || k < 1 || k > n)
                return ErrorLlamada(Orden, QStringLiteral("--fotogramas: «%1» no es un fotograma de 1 a %2")
                                               .arg(ParaMensaje(f), QString::number(n)));
            elegidos.push_back(static_cast<std::size_t>(k));
        }
        if (elegidos.empty())
            return ErrorLlamada(Orden, QStringLiteral("--fotogramas no nombra ningún fotograma"));
        // La ventana elige un conjunto, que recorre de menor a mayor.
        std::sort(elegidos.begin(), elegidos.end());
        elegidos.erase(std::unique(elegidos.begin(), elegidos.end()), elegidos.end());
    } else {
        for (int k = 1; k <= n; ++k)
            elegidos.push_back(static_cast<std::size_t>(k));
    }
    o.fuente = FuenteGif(gif.Valor(), std::move(elegidos));
    return o;
}

// La paleta y la tabla; sin valor si están, y si no, el código con que acaba
// la orden (ya dicho el fallo).
std::optional<int> PrepararConversion(Animacion& a, int ancho)
{
    if (a.opciones.Modo == static_cast<int>(ModoConversion::Antialias)) {
        const QString datos = CarpetaDatosPredeterminada();
        auto paleta = CargarPaleta3x2(datos);
        if (!paleta)
            return FalloPaleta3x2(Orden, datos, paleta.Error());
        a.bloques = std::move(paleta).Valor();
    }
    auto tabla = ConstruirTabla(a.ajustes);
    if (!tabla)
        return FalloTrabajo(Orden, QDesdeUtf8(tabla.Error()));
    a.tabla = std::move(tabla).Valor();
    a.opciones.AnchoCaracteres = ColumnasDeLaOrden(ancho, a.opciones, a.tabla->AnchoCelda);
    return std::nullopt;
}

// Lo que se escribe de "o", que viene de "origen" (para los mensajes).
int EscribirAnimacion(const Animacion& a, Origen o, const QString& origen, const QString& salida)
{
    const QFont letra = FuenteAscii(a.ajustes.Fuente, a.ajustes.Puntos);
    const TiemposAnimArt tiempos = o.fuente->Tiempos();
    const ConversorAscii conversor(a.opciones, *a.tabla, a.bloques);
    QString error;
    try {
        error = EscribirArchivoOEstandar(salida, [&](const QString& destino) {
        switch (static_cast<Formato>(a.formato)) {
        case Formato::Gif:
            return ExportarGifAnimado(destino, *o.fuente, conversor, letra, std::move(o.anterior), MarcaInterrupcion());
        case Formato::Cast:
            return ExportarAsciicast(destino, *o.fuente, conversor, std::move(o.anterior), MarcaInterrupcion());
        case Formato::Html:
            break;
        }
        return EscribirAnimArt(destino, *o.fuente, conversor, std::move(o.anterior), {}, MarcaInterrupcion(),
                               a.conTiempos ? &tiempos : nullptr);
        });
    } catch (const std::bad_alloc&) {
        return FalloTrabajo(Orden, QStringLiteral("no hay memoria suficiente para hacer el AnimArt de «%1»").arg(origen));
    }
    if (!error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida), error));
    return 0;
}

} // namespace

int EjecutarAnim(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    // Ctrl+C a medias: el recorrido para en su bucle, y al salir se borra el
    // temporal de lo que se escribía.
    const ZonaInterrumpible zona;
    Animacion a;
    int ancho = 0;
    int hilos = 1;
    if (!LeerOpcionesArte(llamada, a.opciones, ancho) || !LeerAjustesTabla(llamada, a.ajustes) ||
        !LeerHilos(llamada, hilos))
        return *llamada.Salida();
    // Una página AnimArt es texto de Windows-1252 en un color: no lleva los
    // glifos ni los dos colores de cada celda del arte por formas.
    if (a.opciones.Modo == static_cast<int>(ModoConversion::Formas))
        return ErrorLlamada(Orden, QStringLiteral("--modo formas no vale en anim: use grises, bordes o antialias"));
    if (!llamada.Tiene("salida"))
        return ErrorLlamada(Orden, QStringLiteral("falta -o PAGINA"));

    const QString salida = llamada.Valor("salida");
    const QStringList origenes = llamada.Argumentos();
    const bool lote = origenes.size() > 1 || NombraCarpeta(salida);
    if (llamada.Tiene("formato")) {
        if (!llamada.Eleccion("formato", Formatos, a.formato))
            return *llamada.Salida();
    } else if (!lote && salida.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)) {
        // Una carpeta no dice el formato por su final: en un lote, html.
        a.formato = static_cast<int>(Formato::Gif);
    } else if (!lote && salida.endsWith(QStringLiteral(".cast"), Qt::CaseInsensitive)) {
        a.formato = static_cast<int>(Formato::Cast);
    }
    a.conTiempos = llamada.Tiene("retardos-del-gif");
    if (llamada.Tiene("fotogramas"))
        a.fotogramas = llamada.Valor("fotogramas");

    if (!lote) {
        // Primero lo que tenga el origen, luego la paleta y la fuente.
        auto origen = AbrirOrigen(a, origenes.front());
        if (const int* codigo = std::get_if<int>(&origen))
            return *codigo;
        if (const auto codigo = PrepararConversion(a, ancho))
            return *codigo;
        return EscribirAnimacion(a, std::get<Origen>(std::move(origen)), origenes.front(), salida);
    }
    if (const auto codigo = PrepararConversion(a, ancho))
        return *codigo;
    const QString terminacion = QString::fromUtf8(Formatos[a.formato]);
    return EjecutarLote(
        Orden, origenes, salida, hilos, [&](const QString&) { return terminacion; },
        [&](const QString& entrada, const QString& destino) {
            auto origen = AbrirOrigen(a, entrada);
            if (const int* codigo = std::get_if<int>(&origen))
                return *codigo;
            return EscribirAnimacion(a, std::get<Origen>(std::move(origen)), entrada, destino);
        });
}

} // namespace zentipo::cli
