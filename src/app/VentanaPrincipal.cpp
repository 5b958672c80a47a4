/*
 * Builds the services, the application and the main window as locals of one function, then runs
 * the event loop and returns its exit code. Each object is borrowed by a later one, so reverse
 * destruction takes the window down first.
 */
#include "app/VentanaPrincipal.hpp"

#include "ascii/RecursosAscii.hpp"
#include "app/Aplicacion.hpp"
#include "core/LectorWmf.hpp"
#include "core/ServicioDialogosQt.hpp"
#include "core/ServicioEscritorio.hpp"
#include "core/Traducciones.hpp"
#include "core/TraductorVentanas.hpp"
#include "core/Ubicaciones.hpp"
#include "app/frmMain.hpp"

#include <QApplication>

namespace zentipo {

int EjecutarVentanaPrincipal(QApplication& qapp, const OpcionesVentana& opciones)
{
    QApplication::setApplicationName(QStringLiteral("Zentipo"));
    QApplication::setApplicationVersion(QStringLiteral(ZENTIPO_VERSION));
    InstalarTraducciones(qapp);
    TraducirVentanas(qapp);
    UsarProcesoWmf(QCoreApplication::applicationFilePath());

    ServicioDialogosQt dialogos;
    ServicioEscritorioQt escritorio;
    Aplicacion app(dialogos, escritorio,
                   opciones.CarpetaDatos.isEmpty() ? CarpetaDatosPredeterminada() : opciones.CarpetaDatos);
    app.Prefs().Usar(Preferencias::ArchivoPredeterminado());
    frmMain ventana(app);
    // On failure frmMain has already shown its message, so the event loop never starts.
    if (!ventana.InicializarAplicacion())
        return CodigoSinPaleta3x2;
    ventana.show();
    if (!opciones.Imagen.isEmpty())
        ventana.CargarImagenDesde(opciones.Imagen);
    if (opciones.TrasMostrar && !opciones.TrasMostrar(ventana)) {
        // Going through close() runs closeEvent, which saves the window geometry and clears the
        // temporary folder before returning.
        ventana.close();
        return 0;
    }
    return qapp.exec();
}

} // namespace zentipo
