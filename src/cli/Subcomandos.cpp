#include "cli/Subcomandos.hpp"

#include "cli/CargaParaConvertir.hpp"
#include "cli/Opciones.hpp"
#include "cli/Ordenes.hpp"
#include "cli/RutasDelSistema.hpp"
#include "cli/SalidaEstandar.hpp"
#include "core/FuentesSistema.hpp"
#include "core/Interrupcion.hpp"
#include "core/LectorWmf.hpp"
#include "core/Traducciones.hpp"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <csignal>
#include <exception>
#include <memory>
#include <new>
#include <string_view>

namespace zentipo::cli {

namespace {

// Los avisos internos de Qt (XDG_RUNTIME_DIR sin definir, fuentes que
// faltan…) no son el mensaje de una línea que promete cada orden: se callan.
// Los errores graves de Qt sí salen.
void SoloErroresGraves(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        EscribirMensaje(qFormatLogMessage(tipo, contexto, mensaje) + QLatin1Char('\n'));
}

// Una fila por orden: su nombre, lo que hace y quién la ejecuta.
constexpr std::array Tabla{
    Subcomando{"ascii", "convierte una imagen en AsciiArt", EjecutarAscii},
    Subcomando{"densidades", "escribe la tabla de densidades de la fuente ASCII", EjecutarDensidades},
    Subcomando{"estadisticas", "escribe las estadísticas del texto de un archivo", EjecutarEstadisticas},
    Subcomando{"figlet", "escribe un texto en letras grandes con una fuente FIGlet", EjecutarFiglet},
    Subcomando{"web", "escribe la página WebArt de una imagen", EjecutarWeb},
    Subcomando{"dividir", "corta un GIF animado en archivos de fotograma", EjecutarDividir},
    Subcomando{"anim", "escribe la página AnimArt de un GIF o de una carpeta", EjecutarAnim},
    Subcomando{"filtro", "aplica un filtro, volteo o espejo a un archivo de imagen", EjecutarFiltro},
    Subcomando{"ver", "enseña una imagen o una animación en la terminal", EjecutarVer},
    // La única con ventana: la abre el ejecutable (main.cpp), no esta tabla.
    Subcomando{"editor", "abre el editor de AsciiArt, con el texto de un archivo", nullptr},
};

// Las que miden glifos en las fuentes del sistema (la tabla de densidades):
// solo esas necesitan la capa gráfica de Qt, su plataforma y fontconfig. Las
// demás, también las que leen imágenes con los lectores de Qt, se bastan con
// la aplicación del núcleo, que arranca en una fracción de ese tiempo.
constexpr std::string_view ConFuentes[] = {"ascii", "densidades", "anim", "ver"};

// figlet dibuja con la fuente ASCII cuando escribe un archivo de arte
// (png, svg, html…): entonces también.
bool NecesitaFuentes(const Subcomando& orden, int argc, char** argv)
{
    for (const auto nombre : ConFuentes)
        if (nombre == orden.nombre)
            return true;
    if (std::string_view(orden.nombre) == "figlet")
        for (int i = 2; i < argc; ++i) {
            const std::string_view a(argv[i]);
            if (a == "-o")
                return true;
            if (!a.starts_with("--"))
                continue;
            const QString nombre = QString::fromLocal8Bit(a.substr(2)).section(QLatin1Char('='), 0, 0);
            for (const char* conArte : {"salida", "formato", "color", "color-texto", "color-fondo"})
                if (NombraA(nombre, conArte))
                    return true;
        }
    return false;
}

// La aplicación de Qt que pide la orden, creada una vez. Qt no ve los
// argumentos del usuario: los suyos («-platform», «-reverse», «-session»…)
// se los quitaría a la orden o cambiarían la plataforma, y cada ruta se toma
// tal cual. Lo que recibe vive lo que el proceso.
std::unique_ptr<QCoreApplication> CrearAplicacion(const Subcomando& orden, int argc, char** argv)
{
    static int argcQt = 1;
    static char* argvQt[] = {argv[0], nullptr};
    if (!NecesitaFuentes(orden, argc, argv))
        return std::make_unique<QCoreApplication>(argcQt, argvQt);
    // Sin ventana: la plataforma de Qt se fija antes de crear la aplicación.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argcQt, argvQt);
}

} // namespace

std::span<const Subcomando> Subcomandos()
{
    return Tabla;
}

const Subcomando* BuscarSubcomando(const QString& nombre)
{
    for (const auto& s : Subcomandos())
        if (NombraA(nombre, s.nombre))
            return &s;
    return nullptr;
}

std::optional<int> EjecutarSubcomando(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    const QString escrita = QString::fromLocal8Bit(argv[1]);
    const Subcomando* orden = BuscarSubcomando(escrita);
    if (!orden || !orden->ejecutar)
        return std::nullopt;
    RecordarOrdenEscrita(escrita);
#ifdef SIGPIPE
    // Una tubería que se cierra antes de tiempo («| head») no mata la orden a
    // media escritura: la escritura falla, la orden sale por su camino (que
    // borra lo de paso) y al final acaba por la señal (SalidaEstandar.hpp).
    std::signal(SIGPIPE, SIG_IGN);
#endif
    qInstallMessageHandler(SoloErroresGraves);
    QStringList argumentos;
    for (int i = 2; i < argc; ++i)
        argumentos << ArgumentoComoRuta(argv[i]);
    // La foto del modo por formas se decodifica mientras se carga Qt.
    if (std::string_view(orden->nombre) == "ascii")
        AdelantarCargaFormas(argumentos);
    const auto app = CrearAplicacion(*orden, argc, argv);
    UsarProcesoWmf(QCoreApplication::applicationFilePath());
    // Último recurso: una excepción que nadie esperaba es un fallo del
    // trabajo, dicho en una línea, y no un aborto con volcado.
    const auto fallo = [&](const char* motivo) {
        const QString porque = Traducir("no se ha podido terminar: %1").arg(Traducir(motivo));
        EscribirMensaje(QStringLiteral("zentipo %1: %2\n").arg(QString::fromLocal8Bit(argv[1]), porque));
        return 1;
    };
    InstalarManejadoresInterrupcion();
    int codigo = 1;
    try {
        codigo = orden->ejecutar(argumentos);
    } catch (const std::bad_alloc&) {
        codigo = fallo("no hay memoria suficiente");
    } catch (const std::exception& e) {
        codigo = fallo(e.what());
    } catch (...) {
        codigo = fallo("error interno");
    }
    if (qobject_cast<QGuiApplication*>(app.get()))
        SoltarConfiguracionFuentes();
    int s = SenalRecibida();
#ifdef SIGPIPE
    if (s == 0 && SalidaEstandarCerrada())
        s = SIGPIPE;
#endif
    if (s != 0) {
        // Lo de paso ya está borrado y la orden ha dicho su fallo (o, con la
        // salida cerrada, ha callado); el que llamó ve la señal, como si no
        // hubiera manejador.
        std::signal(s, SIG_DFL);
        std::raise(s);
    }
    return codigo;
}

} // namespace zentipo::cli
