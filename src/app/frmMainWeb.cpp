// WebArt y AnimArt desde la ventana principal: las órdenes van al controlador
// de las páginas, y la ventana enseña lo que este le avisa.

#include "app/frmMain.hpp"

#include "app/Aplicacion.hpp"
#include "app/ControlPaginas.hpp"
#include "app/frmOpcAlgoritmo.hpp"
#include "core/TextoQt.hpp"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace zentipo {

void frmMain::ConectarPaginas()
{
    // trabajos_ and opciones_ are dereferenced here, so both must exist already. CargarImagenNueva
    // uses paginas_ for GIF files, so this must run before any is loaded.
    paginas_ = new ControlPaginas(app_, *trabajos_, *opciones_, prgBar1_, this);
    connect(paginas_, &ControlPaginas::fotogramaMostrado, this, [this](const std::string& arte) {
        RefrescarImagen();
        // The area is about to show a frame's art, so the text kept by GenerarFormas no longer
        // matches it.
        arteFormas_.reset();
        txtAscii_->setPlainText(QDesdeArte(arte));
        // With AnimArt chosen the preview is not opened for each frame.
        if (chkAsciiPrev_->isChecked() && !opciones_->AnimArt())
            MostrarPrevisualizacion();
    });
    connect(paginas_, &ControlPaginas::imagenDevuelta, this, [this]() {
        RefrescarImagen();
        // The image given back may differ in size from the one shown until now, so the bars are
        // worked out again.
        ActualizarBarrasDesplazamiento();
    });
    connect(paginas_, &ControlPaginas::paginaEscrita, this, [this](const QString& ruta) {
        // Unchecked, the page is still written but not opened.
        if (chkAsciiPrev_->isChecked())
            app_.Escritorio().AbrirDocumento(ruta);
    });
}

void frmMain::AbrirAvanzadoGif()
{
    paginas_->AbrirAvanzadoGif();
}

void frmMain::GenerarWebArt(bool exacta)
{
    paginas_->GenerarWebArt(exacta);
}

void frmMain::AnimArtDeCarpeta()
{
    paginas_->AnimArtDeCarpeta();
}

void frmMain::GenerarAnimArt(const QString& carpeta, bool desdeGif)
{
    paginas_->GenerarAnimArt(carpeta, desdeGif);
}

void frmMain::CancelarTrabajo()
{
    trabajos_->Cancelar();
}

void frmMain::EsperarTrabajo()
{
    trabajos_->Esperar();
}

} // namespace zentipo
