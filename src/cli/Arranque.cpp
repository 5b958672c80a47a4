#include "cli/Arranque.hpp"

#include "cli/Subcomandos.hpp"
#include "cli/Opciones.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/TextoQt.hpp"
#include "editor/Rejilla.hpp"

#include <QFileInfo>

namespace zentipo::cli {

namespace {

// Un nombre sin carpeta ni extensión que no es ningún archivo: quien lo
// escribe quiere una orden, no abrir una imagen que no existe.
bool PareceUnaOrden(const QString& argumento)
{
    if (argumento == QStringLiteral("-") || QFileInfo::exists(argumento))
        return false;
    return !argumento.contains(QLatin1Char('/')) && !argumento.contains(QLatin1Char('\\')) &&
           !argumento.contains(QLatin1Char('.'));
}

QString ListaOrdenes()
{
    QStringList nombres;
    for (const auto& s : Subcomandos())
        nombres << QString::fromUtf8(s.nombre);
    return nombres.join(QStringLiteral(", "));
}

} // namespace

QString TextoVersion()
{
    return QStringLiteral("zentipo " ZENTIPO_VERSION);
}

QString TextoAyuda()
{
    QString t = QStringLiteral(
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
        "  -v, --version  muestra la versión y termina\n");
    const auto ordenes = Subcomandos();
    if (!ordenes.empty()) {
        t += QStringLiteral("\nÓrdenes (zentipo ORDEN --help para más detalle):\n");
        for (const auto& s : ordenes)
            t += QStringLiteral("  %1  %2\n").arg(QString::fromUtf8(s.nombre), -14).arg(QString::fromUtf8(s.descripcion));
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
            ++i; // se la queda Qt
        } else {
            fprintf(stderr, "zentipo: opción desconocida: %s\nPruebe «zentipo --help».\n", qPrintable(a));
            r.Salida = 2;
            return r;
        }
    }
    if (posicionales.size() > 1) {
        fprintf(stderr, "zentipo: sobra el argumento «%s»: solo se abre una imagen.\nPruebe «zentipo --help».\n",
                qPrintable(posicionales[1]));
        r.Salida = 2;
        return r;
    }
    if (!posicionales.isEmpty() && PareceUnaOrden(posicionales.first())) {
        fprintf(stderr, "zentipo: «%s» no es ninguna orden ni un archivo\nÓrdenes: %s\nPruebe «zentipo --help».\n",
                qPrintable(posicionales.first()), qPrintable(ListaOrdenes()));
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
        "Abre el editor de AsciiArt; con ARCHIVO, con su texto escrito desde la\n"
        "primera celda (lo que no cabe en 100 columnas y 75 filas se queda fuera).\n"
        "Necesita pantalla.",
        {}, "ARCHIVO", true};
    ArgumentosEditor r;
    const Llamada llamada(orden, argumentos);
    r.Salida = llamada.Salida();
    if (r.Salida || !llamada.TieneArgumento())
        return r;
    const QString& ruta = llamada.Argumento();
    const auto datos = LeerArchivo(ruta);
    if (!datos) {
        r.Salida = FalloTrabajo(orden, QStringLiteral("no se puede leer «%1»: %2").arg(ruta, QDesdeUtf8(datos.Error())));
        return r;
    }
    r.Texto = LineasConRetorno(TextoDesdeSistema(datos.Valor()));
    return r;
}

bool HayPantalla(const QStringList& argumentos)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString plataforma = qEnvironmentVariable("QT_QPA_PLATFORM");
    const auto i = argumentos.indexOf(QStringLiteral("-platform"));
    if (i >= 0 && i + 1 < argumentos.size())
        plataforma = argumentos[i + 1];
    plataforma = plataforma.section(QLatin1Char(':'), 0, 0);
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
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
    return QStringLiteral("zentipo: no hay ninguna pantalla (DISPLAY no está definida); para abrir la ventana sin "
                          "pantalla, ejecute «xvfb-run -a zentipo».");
}

} // namespace zentipo::cli
