// zentipo: sin orden abre la ventana principal; con una orden la ejecuta sin
// ventana (véase cli/).

#include "cli/Arranque.hpp"
#include "cli/Opciones.hpp"
#include "cli/Subcomandos.hpp"
#include "app/AplicacionSegura.hpp"
#include "core/LectorWmf.hpp"
#include "core/EstadoSesion.hpp"
#include "app/VentanaPrincipal.hpp"
#include "core/Traducciones.hpp"
#include "core/TraductorVentanas.hpp"
#include "editor/frmEditor.hpp"

#include <QApplication>

#include <csignal>
#include <cstring>

namespace {

int SinPantalla()
{
    zentipo::cli::EscribirMensaje(zentipo::cli::MensajeSinPantalla() + QLatin1Char('\n'));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zentipo;
#ifdef SIGXFSZ
    // Pasado el tope de "ulimit -f" la escritura falla con «File too large» y
    // se dice como cualquier otro fallo, en vez de morir con la señal y dejar
    // el archivo a medias.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // El proceso de ayuda que dibuja un metarchivo: sin Qt, sin pantalla.
    if (argc == 2 && std::strcmp(argv[1], OrdenProcesoWmf) == 0)
        return ServirProcesoWmf();
    // La lengua antes de escribir nada: la ayuda y los mensajes también la usan.
    if (const auto codigo = cli::ElegirIdioma(argc, argv))
        return *codigo;
    if (const auto codigo = cli::EjecutarSubcomando(argc, argv))
        return *codigo;

    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    if (argc >= 2 && std::strcmp(argv[1], "editor") == 0) {
        // El archivo se lee antes de pedir la pantalla: un error del archivo
        // se dice igual con ella o sin ella.
        const auto editor = cli::LeerArgumentosEditor(argumentos.mid(2));
        if (editor.Salida)
            return *editor.Salida;
        if (!cli::HayPantalla(argumentos))
            return SinPantalla();
        AplicacionSegura qapp(argc, argv);
        InstalarTraducciones(qapp);
        TraducirVentanas(qapp);
        return EjecutarEditor(QString::fromStdString(EstadoSesion{}.NombreFuente), editor.Ruta, editor.Datos);
    }

    const auto args = cli::LeerArgumentosVentana(argumentos);
    if (args.Salida)
        return *args.Salida;
    if (!cli::HayPantalla(argumentos))
        return SinPantalla();

    AplicacionSegura qapp(argc, argv);
    OpcionesVentana opciones;
    opciones.Imagen = args.Imagen;
    return EjecutarVentanaPrincipal(qapp, opciones);
}
