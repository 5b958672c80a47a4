// Las órdenes de la imagen de trabajo: cargar, deshacer, volver al original,
// desplazar dentro del visor y abrirla a pantalla completa.

#include "app/frmMain.hpp"

#include "app/frmOpcAlgoritmo.hpp"
#include "app/Aplicacion.hpp"
#include "app/ControlPaginas.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/Desplazamiento.hpp"
#include "app/VistaImagen.hpp"
#include "app/frmImagePreview.hpp"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QScrollBar>

namespace zentipo {

namespace {
const QString FiltroImagenes =
    QStringLiteral("Imagenes (*.bmp;*.gif;*.jpg;*.ico;*.wmf)|*.bmp;*.gif;*.jpg;*.ico;*.wmf");
}

void frmMain::AbrirImagen()
{
    // Un filtro o una página en marcha trabajan sobre la imagen de ahora.
    if (trabajos_->Ocupado())
        return;
    const QString ruta = app_.Dialogos().DialogoAbrir(this, FiltroImagenes, QStringLiteral("Seleccione una imagen..."),
                                                      app_.Prefs().UltimaCarpeta(QStringLiteral("imagen")));
    if (ruta.isEmpty())
        return;
    if (CargarImagenDesde(ruta))
        app_.Prefs().PonerUltimaCarpeta(QStringLiteral("imagen"), QFileInfo(ruta).absolutePath());
}

bool frmMain::CargarImagenDesde(const QString& ruta)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto leida = CargarImagen(ruta);
    QApplication::restoreOverrideCursor();
    if (!leida) {
        // Lo cargado antes sigue en su sitio.
        MostrarMensaje(app_.Dialogos(), this, QStringLiteral("No se ha podido cargar la imagen"), Estilo::Stop,
                       QStringLiteral("Error en la carga"));
        return false;
    }
    app_.Prefs().AnadirReciente(QFileInfo(ruta).absoluteFilePath());
    ActualizarRecientes();
    return CargarImagenNueva(std::move(leida).Valor(), ruta);
}

bool frmMain::CargarImagenNueva(Imagen imagen, const QString& ruta)
{
    app_.Imagen().CargarNueva(std::move(imagen));
    RefrescarImagen();
    // Un GIF se corta en fotogramas, que ofrecen el AnimArt; cualquier otra
    // imagen lo retira.
    if (ruta.right(3).toUpper() == QStringLiteral("GIF"))
        paginas_->CortarGifCargado(ruta);
    else
        opciones_->HabilitarAnimArt(false);
    ActualizarBarrasDesplazamiento();
    return true;
}

void frmMain::DeshacerImagen()
{
    app_.Imagen().DeshacerImagen();
    RefrescarImagen();
}

void frmMain::RecargarImagen()
{
    app_.Imagen().RecargarImagen();
    RefrescarImagen();
}

void frmMain::RefrescarImagen()
{
    picMain_->Refrescar();
    picMain_->move(app_.Imagen().Izquierda(), app_.Imagen().Arriba());
    picUndo_->Refrescar();
}

void frmMain::ActualizarBarrasDesplazamiento()
{
    const auto& img = app_.Imagen();
    // Una barra apagada se queda a la vista pero no se puede mover.
    HScroll1_->setEnabled(NecesitaBarra(img.Ancho(), picMarco_->width()));
    VScroll1_->setEnabled(NecesitaBarra(img.Alto(), picMarco_->height()));
}

void frmMain::DesplazarHorizontal()
{
    auto& img = app_.Imagen();
    img.PonerIzquierda(PosicionDesplazada(img.Ancho(), HScroll1_->value(), HScroll1_->maximum(),
                                          DesplazamientoHorizontal));
    picMain_->move(img.Izquierda(), img.Arriba());
}

void frmMain::DesplazarVertical()
{
    auto& img = app_.Imagen();
    img.PonerArriba(PosicionDesplazada(img.Alto(), VScroll1_->value(), VScroll1_->maximum(), DesplazamientoVertical));
    picMain_->move(img.Izquierda(), img.Arriba());
}

void frmMain::MostrarImagenCompleta()
{
    if (!app_.Imagen().TieneImagen())
        return;
    frmImagePreview ventana(app_.Imagen(), this);
    ventana.exec();
}

} // namespace zentipo
