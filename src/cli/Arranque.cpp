/*
 * Deals with the command line before a window opens. ElegirIdioma sets the language and removes
 * its option from argv, the two Leer functions turn the arguments into what their window needs,
 * and HayPantalla tells whether a display is available. ElegirIdioma has to go first:
 * LeerArgumentosVentana would reject --idioma as unknown, and the messages use the language it
 * sets. Salida receives a code when there is nothing to open, such as 0 after the help and 2 after
 * a wrong option.
 */
#include "cli/Arranque.hpp"

#include "cli/Subcomandos.hpp"
#include "cli/Opciones.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/TextoQt.hpp"
#include "core/Traducciones.hpp"
#include "editor/TextoEditor.hpp"

#include <QFileInfo>

#include <cstring>

namespace zentipo::cli {

namespace {

// Un nombre sin carpeta ni extensión que no es ningún archivo: quien lo
// escribe quiere una orden, no abrir una imagen que no existe.
bool PareceUnaOrden(const QString& argumento)
{
    // Anything that exists is a file, even without an extension. If neither exists, «foto.png»
    // still passes as an image, while «foto» is reported as an unknown order.
    if (argumento == QStringLiteral("-") || QFileInfo::exists(argumento))
        return false;
    return !argumento.contains(QLatin1Char('/')) && !argumento.contains(QLatin1Char('\\')) &&
           !argumento.contains(QLatin1Char('.'));
}

QString ListaOrdenes()
{
    QStringList nombres;
    for (const auto& s : Subcomandos())
        nombres << NombreEnLaInterfaz(s.nombre);
    return nombres.join(QStringLiteral(", "));
}

} // namespace

QString TextoVersion()
{
    // ZENTIPO_VERSION has to be a string literal, because it is joined to the text at compile
    // time.
    return QStringLiteral("zentipo " ZENTIPO_VERSION);
}

QString TextoAyuda()
{
    QString t = Traducir(
        "Uso: zentipo [IMAGEN]\n"
        "     zentipo ORDEN [opciones]\n"
        "\n"
        "Zentipo convierte imágenes y textos en arte de caracteres: AsciiArt,\n"
        "letras FIGlet, páginas WebArt y AnimArt.\n"
        "\n"
        "Sin ORDEN abre la ventana principal; con IMAGEN la carga como\n"
        "\"Cargar nueva imagen\", sin pasar por el diálogo.\n"
        "\n"
        "Opciones:\n"
        "  -h, --help     muestra esta ayuda y termina\n"
        "  -v, --version  muestra la versión y termina\n"
        "  --idioma es|en la lengua de la interfaz y de los mensajes, delante de\n"
        "                 ORDEN o detrás (sin ella, la del sistema)\n");
    const auto ordenes = Subcomandos();
    if (!ordenes.empty()) {
        t += Traducir("\nÓrdenes (zentipo ORDEN --help para más detalle):\n");
        // The negative width pads each name on the right to 14 characters, so that the
        // descriptions line up.
        for (const auto& s : ordenes)
            t += QStringLiteral("  %1  %2\n").arg(NombreEnLaInterfaz(s.nombre), -14).arg(Traducir(s.descripcion));
    }
    return t;
}

ArgumentosVentana LeerArgumentosVentana(const QStringList& argumentos)
{
    ArgumentosVentana r;
    QStringList posicionales;
    bool soloPosicionales = false;
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        // A lone dash is an argument, not an option, and so is everything after "--": that is how
        // a file called -x can be opened, with «zentipo -- -x».
        if (soloPosicionales || !a.startsWith(QLatin1Char('-')) || a == QStringLiteral("-")) {
            posicionales << a;
        } else if (a == QStringLiteral("--")) {
            soloPosicionales = true;
        } else if (a == QStringLiteral("-h") || a == QStringLiteral("--help")) {
            fputs(qPrintable(TextoAyuda()), stdout);
            r.Salida = 0;
            return r;
        } else if (a == QStringLiteral("-v") || a == QStringLiteral("--version")) {
            fprintf(stdout, "%s\n", qPrintable(TextoVersion()));
            r.Salida = 0;
            return r;
        } else if (a == QStringLiteral("-platform") && i + 1 < argumentos.size()) {
            // Its value is skipped as well, or it would be taken for the image. A final -platform
            // with no value falls through to the unknown option.
            ++i; // se la queda Qt
        } else {
            EscribirMensaje(Traducir("zentipo: opción desconocida: %1\nPruebe «zentipo --help».\n").arg(ParaMensaje(a)));
            r.Salida = 2;
            return r;
        }
    }
    // Checked once the loop is over, so that --help or --version still answers after too many
    // arguments.
    if (posicionales.size() > 1) {
        EscribirMensaje(Traducir("zentipo: sobra el argumento «%1»: solo se abre una imagen.\nPruebe «zentipo --help».\n")
                             .arg(ParaMensaje(posicionales[1])));
        r.Salida = 2;
        return r;
    }
    if (!posicionales.isEmpty() && PareceUnaOrden(posicionales.first())) {
        EscribirMensaje(Traducir("zentipo: «%1» no es ninguna orden ni un archivo\nÓrdenes: %2\nPruebe «zentipo --help».\n")
                             .arg(ParaMensaje(posicionales.first()), ListaOrdenes()));
        r.Salida = 2;
        return r;
    }
    if (!posicionales.isEmpty())
        r.Imagen = posicionales.first();
    return r;
}

ArgumentosEditor LeerArgumentosEditor(const QStringList& argumentos)
{
    static const DefinicionOrden orden{
        "editor", "[ARCHIVO]",
        "Abre el editor de AsciiArt; con ARCHIVO, lo abre como hace Abrir: el\n"
        "lienzo toma el tamaño del texto y Guardar escribe en el archivo.\n"
        "Necesita pantalla.",
        {}, "ARCHIVO", true};
    ArgumentosEditor r;
    const Llamada llamada(orden, argumentos);
    r.Salida = llamada.Salida();
    // Stops if the call already has its exit code, or if no file was named and there is nothing to
    // read.
    if (r.Salida || !llamada.TieneArgumento())
        return r;
    const QString& ruta = llamada.Argumento();
    // Reading the file here lets a failure end as a message and an exit code, before there is any
    // editor window.
    const auto datos = LeerArchivo(ruta, LimiteLecturaEditor);
    if (!datos) {
        r.Salida = FalloTrabajo(
            orden, QStringLiteral("no se puede leer «%1»: %2").arg(ParaMensaje(ruta), QDesdeUtf8(datos.Error())));
        return r;
    }
    // An absolute path keeps naming the same file even if the working directory changes later.
    r.Ruta = QFileInfo(ruta).absoluteFilePath();
    r.Datos = datos.Valor();
    return r;
}

// Changes argc and argv in place, so it must run before the arguments are copied to a list. It
// returns a value only when the program has to end. If the option is given several times, the last
// value wins.
std::optional<int> ElegirIdioma(int& argc, char** argv)
{
    std::optional<QString> pedido;
    // El nombre con que se dio la opción, para sus mensajes; vacío sin ella.
    QString escrita;
    bool falta = false;
    // Quita argv[i] y, si lleva su valor aparte, el siguiente.
    const auto quitar = [&](int i, int cuantos) {
        // The loop goes as far as argv[argc], so the closing null pointer moves too. With argc 4,
        // removing two from position 1 brings argv[3] to 1 and the null to 2, and argc becomes 2.
        for (int j = i; j + cuantos <= argc; ++j)
            argv[j] = argv[j + cuantos];
        argc -= cuantos;
    };
    // Devuelve si argv[i] era la opción (y la ha quitado).
    const auto tomar = [&](int i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (!a.startsWith(QStringLiteral("--")))
            return false;
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        // In --idioma=en the equals sign is at 8, so 6 characters are taken from position 2;
        // without one, -1 takes all the rest.
        const QString nombre = a.mid(2, igual < 0 ? -1 : igual - 2);
        if (!NombraA(nombre, "idioma"))
            return false;
        escrita = QStringLiteral("--") + nombre;
        if (igual >= 0) {
            pedido = a.mid(igual + 1);
            quitar(i, 1);
        } else if (i + 1 >= argc) {
            // The error is only noted here, because the language for its message has not been set
            // yet.
            falta = true;
            quitar(i, 1);
        } else {
            pedido = QString::fromLocal8Bit(argv[i + 1]);
            quitar(i, 2);
        }
        // After a removal the next argument sits at this same i, so the loop below advances only
        // when the answer is false.
        return true;
    };
    // Delante de la orden o detrás, en cualquier sitio antes de "--".
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0;)
        if (!tomar(i))
            ++i;
    const auto idioma = pedido ? IdiomaPorNombre(*pedido) : std::nullopt;
    // A language is set even if the option was wrong, falling back to the system's, so that the
    // messages below can be translated.
    PonerIdioma(idioma.value_or(IdiomaDelSistema()));
    if (falta) {
        EscribirMensaje(Traducir("zentipo: falta el valor de %1\nPruebe «zentipo --help».\n").arg(escrita));
        return 2;
    }
    if (pedido && !idioma) {
        EscribirMensaje(Traducir("zentipo: %1: «%2» no es ninguno de estos: es, en\nPruebe «zentipo --help».\n")
                             .arg(escrita, ParaMensaje(*pedido)));
        return 2;
    }
    return std::nullopt;
}

bool HayPantalla(const QStringList& argumentos)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString plataforma = qEnvironmentVariable("QT_QPA_PLATFORM");
    const auto i = argumentos.indexOf(QStringLiteral("-platform"));
    // The argument wins over the environment variable, which is read first.
    if (i >= 0 && i + 1 < argumentos.size())
        plataforma = argumentos[i + 1];
    // Drops what follows the colon, the plugin's own settings, so that only its name is compared.
    plataforma = plataforma.section(QLatin1Char(':'), 0, 0);
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // With no platform requested, either kind of display will do; a named one needs its own
    // variable.
    if (plataforma.isEmpty())
        return x11 || wayland;
    if (plataforma == QStringLiteral("xcb"))
        return x11;
    if (plataforma.startsWith(QStringLiteral("wayland")))
        return wayland;
    return true; // offscreen, vnc, eglfs…: no hace falta pantalla
#else
    Q_UNUSED(argumentos);
    return true;
#endif
}

QString MensajeSinPantalla()
{
    return Traducir("zentipo: no hay ninguna pantalla (DISPLAY no está definida); para abrir la ventana sin "
                    "pantalla, ejecute «xvfb-run -a zentipo».");
}

} // namespace zentipo::cli
