// zentipo: sin orden abre la ventana principal; con una orden la ejecuta sin
// ventana (véase cli/).

#include "ascii/RecursosAscii.hpp"
#include "cli/Arranque.hpp"
#include "cli/Subcomandos.hpp"
#include "core/Aplicacion.hpp"
#include "core/ServicioDialogosQt.hpp"
#include "core/ServicioEscritorio.hpp"
#include "core/Traducciones.hpp"
#include "core/Ubicaciones.hpp"
#include "core/frmMain.hpp"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace zentipo;
    if (const auto codigo = cli::EjecutarSubcomando(argc, argv))
        return *codigo;

    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const auto args = cli::LeerArgumentosVentana(argumentos);
    if (args.Salida)
        return *args.Salida;
    if (!cli::HayPantalla(argumentos)) {
        fprintf(stderr, "%s\n", qPrintable(cli::MensajeSinPantalla()));
        return 1;
    }

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentipo"));
    QApplication::setApplicationVersion(QStringLiteral(ZENTIPO_VERSION));
    InstalarTraducciones(qapp);

    ServicioDialogosQt dialogos;
    ServicioEscritorioQt escritorio;
    Aplicacion app(dialogos, escritorio, CarpetaDatosPredeterminada());
    frmMain ventana(app);
    if (!ventana.InicializarAplicacion())
        return CodigoSinPaleta3x2;
    ventana.show();
    if (!args.Imagen.isEmpty())
        ventana.CargarImagenDesde(args.Imagen);
    return qapp.exec();
}
