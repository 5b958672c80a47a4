/*
 * Runs the text order with the standard FIGlet layout: it turns the call's options into layout
 * settings, finds and loads the font and the control files, reads the text and lays it out in
 * pieces. Requests to list fonts or show a font's information end early, before any text is read.
 * The art is either gathered whole for a file or streamed to standard output as it is produced.
 * OpcionSinDisposicion covers the opposite case, rejecting these options when the layout was not
 * requested.
 */
#include "cli/FigletEstandar.hpp"

#include "cli/EntradaSalida.hpp"
#include "cli/FormatosSalida.hpp"
#include "cli/SalidaEstandar.hpp"
#include "core/EstadoSesion.hpp"
#include "core/Lienzo.hpp"
#include "core/TextoDeFuera.hpp"
#include "core/TextoQt.hpp"
#include "figlet/ArchivosEstandar.hpp"
#include "figlet/DisposicionFiglet.hpp"

#include <QFileInfo>

#include <array>

namespace zentipo::cli {

namespace {

// The position of each word is the number cast to ModoDisposicion, so the order here must follow
// that enumeration.
constexpr std::array<const char*, 5> Modos{"completa", "ajustada", "fusionada", "forzada", "solapada"};
// Positions in this list and the next are cast after adding one, so their order matters too.
constexpr std::array<const char*, 3> Alineaciones{"izquierda", "centro", "derecha"};
constexpr std::array<const char*, 2> Direcciones{"izquierda", "derecha"};

// Bytes de arte en memoria a la vez, como mucho.
constexpr std::size_t BytesPorTramo = std::size_t{4} << 20;

// Both slashes count on every platform, so a name with a backslash is taken as a path on Unix as
// well.
bool EsRuta(const QString& nombre)
{
    return nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) || QFileInfo(nombre).isAbsolute();
}

// Un nombre sin carpeta se busca en la de las fuentes, con o sin su
// extensión; si no está allí pero existe tal cual, vale eso.
QString Resolver(const QString& nombre, const QString& carpeta, const QStringList& extensiones)
{
    // A path is returned without checking that it exists; the later load reports a missing file.
    // Only a bare name can come back empty.
    if (EsRuta(nombre))
        return nombre;
    const QString enCarpeta = BuscarEnCarpeta(carpeta, nombre, extensiones);
    if (!enCarpeta.isEmpty())
        return enCarpeta;
    return QFileInfo::exists(nombre) ? nombre : QString();
}

// El arte (UTF-8, con LF) en el archivo de "salida", como la ventana guarda
// o exporta el de su área: el txt en Windows-1252 con CR LF, los demás desde
// la rejilla del texto Unicode; en la fuente ASCII con que arranca.
int EscribirArteEstandar(const DefinicionOrden& orden, const SalidaArte& salida, std::string_view arte)
{
    const QString texto = QDesdeUtf8(arte);
    Lienzo lienzo;
    if (salida.Formato != FormatoExportacion::Txt) {
        // One element per code point: a character that takes two UTF-16 units becomes one. The
        // array needs a name because the view passed below points into its buffer.
        const auto unidades = texto.toUcs4();
        lienzo = LienzoDesdeTexto(std::u32string_view(
            reinterpret_cast<const char32_t*>(unidades.constData()), static_cast<std::size_t>(unidades.size())));
        lienzo.QuitarFilaFinalVacia();
    }
    const EstadoSesion inicio;
    // Text and grid are alternatives: for txt the grid stays empty, and for the other formats the
    // text is empty.
    return EscribirArteSalida(orden, salida, salida.Formato == FormatoExportacion::Txt ? ArteDesdeQ(texto) : "",
        &lienzo, QDesdeUtf8(inicio.NombreFuente), inicio.TamanoFuente);
}

} // namespace

const std::vector<Opcion>& OpcionesFigletEstandar()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<Opcion> opciones{
        {"disposicion", 0, "MODO",
            "con la disposición estándar de FIGlet: completa, ajustada, fusionada (las reglas de la fuente), forzada o "
            "solapada (las -W, -k, -s, -S y -o de figlet); también lee las fuentes .tlf y las de dentro de un zip"},
        {"ancho-linea", 0, "N",
            "con --disposicion, el ancho de la salida (80 por omisión; 0, sin límite): el texto se corta por palabras"},
        {"alinear", 0, "LADO", "con --disposicion: izquierda, centro o derecha (por omisión, según la dirección)"},
        {"direccion", 0, "LADO",
            "con --disposicion, desde dónde se escribe: izquierda (de izquierda a derecha) o derecha (de derecha a "
            "izquierda); por omisión, la de la fuente"},
        {"parrafo", 0, nullptr, "con --disposicion, un salto de línea dentro de un párrafo es un espacio (figlet -p)"},
        {"control", 0, "ARCHIVO.flc",
            "con --disposicion, un archivo de control que traduce los caracteres; se puede repetir y se aplican en "
            "orden, "
            "tras leer el texto como UTF-8"},
    };
    return opciones;
}

bool PideFigletEstandar(const Llamada& llamada) { return llamada.Tiene("disposicion"); }

std::optional<int> OpcionSinDisposicion(const DefinicionOrden& orden, const Llamada& llamada)
{
    if (PideFigletEstandar(llamada))
        return std::nullopt;
    // Stops at the first option present, in the order of the table. The entry for the layout
    // itself cannot match, because the check above has already returned in that case.
    for (const Opcion& o : OpcionesFigletEstandar())
        if (llamada.Tiene(o.largo))
            return ErrorLlamada(
                orden, QStringLiteral("--%1 solo vale con --disposicion").arg(llamada.Escrito(o.largo)));
    return std::nullopt;
}

int EjecutarFigletEstandar(const DefinicionOrden& orden, Llamada& llamada, const QString& carpeta,
    const QString& fuentePorOmision, const SalidaArte& salida)
{
    OpcionesDisposicion opciones;
    int modo = 0;
    // -1 marks an option that was not given; the checks below then leave the default in opciones,
    // which lets the direction or the font decide.
    int alineacion = -1;
    int direccion = -1;
    // The chain stops at the first value that is not valid, and the exit code is then taken from
    // the call.
    if (!llamada.Eleccion("disposicion", Modos, modo) ||
        !llamada.Entero("ancho-linea", 0, AnchoMaximoFiglet, opciones.Ancho) ||
        !llamada.Eleccion("alinear", Alineaciones, alineacion) ||
        !llamada.Eleccion("direccion", Direcciones, direccion))
        return *llamada.Salida();
    opciones.Modo = static_cast<ModoDisposicion>(modo);
    // "derecha" is position 2 in Alineaciones and becomes 3. In Direcciones it is position 1 and
    // becomes 2.
    if (alineacion >= 0)
        opciones.Alineacion = static_cast<AlineacionFiglet>(alineacion + 1);
    if (direccion >= 0)
        opciones.Direccion = static_cast<DireccionFiglet>(direccion + 1);
    opciones.Parrafo = llamada.Tiene("parrafo");

    // Placed before the font is resolved, so listing does not depend on a font that can be found
    // or loaded.
    if (llamada.Tiene("listar")) {
        const QStringList lista = ListarFuentesEstandar(carpeta);
        return EscribirSalida(orden, ListaParaSalida(lista));
    }

    const QString pedida = llamada.Valor("fuente");
    // An empty font name counts as none given, so the default is used. An empty result therefore
    // has two causes, and the messages below tell them apart.
    const QString ruta = pedida.isEmpty() ? fuentePorOmision
                                          : Resolver(pedida, carpeta, {QStringLiteral(".flf"), QStringLiteral(".tlf")});
    if (ruta.isEmpty())
        return pedida.isEmpty() ? FalloTrabajo(orden, QStringLiteral("no hay fuentes FIGlet en «%1»").arg(ParaMensaje(carpeta)))
                                : FalloTrabajo(orden, QStringLiteral("no se encuentra la fuente «%1»").arg(ParaMensaje(pedida)));
    const LecturaEstandar lectura = CargarArchivoEstandar(ruta);
    if (!lectura.Bien)
        return FalloTrabajo(orden, QStringLiteral("la fuente «%1» no vale: %2").arg(ParaMensaje(ruta), QDesdeUtf8(lectura.Error)));
    // A reference into lectura, which must stay alive until the layout ends.
    const FuenteEstandar& fuente = lectura.Fuente;
    if (llamada.Tiene("info"))
        return EscribirSalida(orden, QByteArray::fromStdString(fuente.Comentario));

    // El texto se lee como UTF-8, como con el utf8.flc de figlet delante de
    // los archivos de control que se den.
    ControlFiglet control;
    UsarUtf8(control);
    // Each file is loaded into the same control, on top of what came before, so the order on the
    // command line matters. The first one that is missing or not valid ends the order before any
    // text is read.
    for (const QString& nombre : llamada.Valores("control")) {
        const QString archivo = Resolver(nombre, carpeta, {QStringLiteral(".flc")});
        if (archivo.isEmpty())
            return FalloTrabajo(orden, QStringLiteral("no se encuentra el archivo de control «%1»").arg(ParaMensaje(nombre)));
        QString error;
        if (!CargarArchivoControl(archivo, control, error))
            return FalloTrabajo(orden, QStringLiteral("el archivo de control «%1» no vale: %2").arg(ParaMensaje(archivo), error));
    }

    QByteArray texto;
    // Standard input is used both with no argument and with a dash. An argument that is present
    // but empty is taken as empty text.
    if (llamada.TieneArgumento() && !EsEstandar(llamada.Argumento())) {
        texto = llamada.Argumento().toUtf8();
    } else {
        auto entrada = LeerEntradaEstandar();
        if (!entrada)
            return FalloTrabajo(
                orden, QStringLiteral("no se puede leer la entrada estándar: %1").arg(QDesdeUtf8(entrada.Error())));
        texto = std::move(entrada).Valor();
    }
    // Built on a view of texto, which is why texto is declared outside the branches and left
    // untouched from here on.
    EntradaFiglet entrada(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), control);
    if (salida.Archivo) {
        std::string arte;
        // The file writers take the art in one go, so the pieces are joined first; the size per
        // piece does not bound memory here.
        DisponerFigletATrozos(fuente, entrada, opciones, BytesPorTramo, [&](std::string_view trozo) {
            arte.append(trozo);
            return true;
        });
        return EscribirArteEstandar(orden, salida, arte);
    }
    // Each piece is made fit for the terminal and written straight away, so the whole art is not
    // held here. The callback returns the result of the write to the layout.
    DisponerFigletATrozos(fuente, entrada, opciones, BytesPorTramo,
        [](std::string_view trozo) { return EscribirEstandar(ArteVisibleEnTerminal(trozo), false); });
    // The art is already out; this call adds no bytes and supplies the exit code.
    return EscribirSalida(orden, QByteArray());
}

} // namespace zentipo::cli
