/*
 * Moves a picture between base, current and undo slots by sharing buffers rather than copying
 * them. PonerImagenBase is the common path for loading, undoing and reloading, and it resets the
 * current image each time. Edits in place must go through ActualEscribible, which first detaches a
 * shared buffer, so the base and undo pictures stay intact.
 */
#include "core/ImagenTrabajo.hpp"

#include <algorithm>
#include <cstring>

namespace zentipo {

ImagenTrabajo::ImagenTrabajo() : actual_(std::make_shared<ImagenBGRA>()) {}

void ImagenTrabajo::PonerImagenBase(Imagen imagen)
{
    base_ = std::move(imagen);
    if (base_ && ajuste_) {
        ancho_ = base_->Ancho();
        alto_ = base_->Alto();
    }
    if (base_ && base_->Ancho() == ancho_ && base_->Alto() == alto_) {
        // Mismo tamaño: la actual es la base misma hasta que alguien escriba.
        actual_ = std::const_pointer_cast<ImagenBGRA>(base_);
        return;
    }
    auto lienzo = std::make_shared<ImagenBGRA>(ancho_, alto_, Fondo);
    if (base_) {
        // Only the overlap is copied: a 100 × 50 base on an 80 × 60 surface gives 80 pixels in
        // each of 50 rows, and the rest stays Fondo.
        const int w = std::min(ancho_, base_->Ancho());
        const int h = std::min(alto_, base_->Alto());
        for (int y = 0; y < h; ++y)
            std::memcpy(lienzo->Fila(y), base_->Fila(y), static_cast<std::size_t>(w) * 4);
    }
    actual_ = std::move(lienzo);
}

ImagenBGRA& ImagenTrabajo::ActualEscribible()
{
    // Separa la actual de la base y de la copia de deshacer que la comparten.
    if (actual_.use_count() > 1)
        actual_ = std::make_shared<ImagenBGRA>(*actual_);
    return *actual_;
}

void ImagenTrabajo::SustituirActual(ImagenBGRA imagen)
{
    if (imagen.Ancho() != ancho_ || imagen.Alto() != alto_)
        return;
    actual_ = std::make_shared<ImagenBGRA>(std::move(imagen));
}

void ImagenTrabajo::CargarNueva(Imagen imagen)
{
    ajuste_ = true;
    PonerImagenBase(std::move(imagen));
    altoDeshacer_ = alto_;
    anchoDeshacer_ = ancho_;
    deshacer_ = base_;
}

void ImagenTrabajo::GuardarDeshacer()
{
    altoDeshacer_ = alto_;
    anchoDeshacer_ = ancho_;
    // Cheap, since the buffer is shared; the next ActualEscribible makes the real copy.
    deshacer_ = actual_;
}

void ImagenTrabajo::DeshacerImagen()
{
    PonerImagenBase(deshacer_);
}

void ImagenTrabajo::RecargarImagen()
{
    PonerImagenBase(base_);
}

} // namespace zentipo
