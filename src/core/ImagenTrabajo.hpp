#pragma once
// La imagen de trabajo: la que el usuario carga, prepara con los filtros y
// convierte. Guarda la imagen base (lo último que se puso en la superficie),
// la imagen actual que se ve y sobre la que trabajan filtros y conversiones,
// la copia de deshacer y el desplazamiento dentro del visor.
//
// Las imágenes se comparten (base, deshacer y actual apuntan al mismo búfer
// mientras nadie lo cambia) y la actual se copia la primera vez que se escribe.

#include "core/ImagenBGRA.hpp"

#include <memory>

namespace zentipo {

using Imagen = std::shared_ptr<const ImagenBGRA>;

class ImagenTrabajo {
public:
    ImagenTrabajo();

    // Una imagen vacía (0 × 0) cuenta como ninguna.
    bool TieneImagen() const { return base_ != nullptr && !base_->Vacia(); }
    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }

    // Pone una imagen base y devuelve la actual a ella. Con el ajuste
    // automático la superficie toma el tamaño de la imagen; sin él conserva
    // su tamaño y la imagen se pinta en la esquina superior izquierda.
    void PonerImagenBase(Imagen imagen);
    const Imagen& ImagenBase() const { return base_; }

    const ImagenBGRA& Actual() const { return *actual_; }
    // Instantánea de lo que se ve ahora (comparte el búfer).
    Imagen CopiaActual() const { return actual_; }
    // Acceso de escritura a la imagen actual; la separa de las copias.
    ImagenBGRA& ActualEscribible();
    // Pone en la actual el resultado de un filtro, que tiene su tamaño; lo
    // que había queda en las copias que lo compartían.
    void SustituirActual(ImagenBGRA imagen);

    bool AjusteAutomatico() const { return ajuste_; }
    void PonerAjusteAutomatico(bool si) { ajuste_ = si; }

    int Izquierda() const { return izquierda_; }
    int Arriba() const { return arriba_; }
    void PonerIzquierda(int x) { izquierda_ = x; }
    void PonerArriba(int y) { arriba_ = y; }

    // Lo que hace la carga de un archivo tras leerlo: ajuste automático, la
    // imagen nueva como base y como copia de deshacer.
    void CargarNueva(Imagen imagen);

    // Un solo nivel de deshacer.
    void GuardarDeshacer();
    void DeshacerImagen();
    void RecargarImagen();
    const Imagen& CopiaDeshacer() const { return deshacer_; }
    int AnchoDeshacer() const { return anchoDeshacer_; }
    int AltoDeshacer() const { return altoDeshacer_; }

    // Color de la superficie donde no llega la imagen.
    static constexpr Color Fondo = Blanco;

private:
    Imagen base_;
    std::shared_ptr<ImagenBGRA> actual_;
    bool ajuste_ = true;
    int ancho_ = 0;
    int alto_ = 0;
    int izquierda_ = 0;
    int arriba_ = 0;
    Imagen deshacer_;
    int anchoDeshacer_ = 0;
    int altoDeshacer_ = 0;
};

} // namespace zentipo
