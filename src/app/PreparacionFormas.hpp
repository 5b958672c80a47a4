#pragma once
// Lo que el AsciiArt por formas guarda en la ventana de una conversión a la
// siguiente, para que mover el deslizador de tamaño solo cueste la rejilla
// nueva: las máscaras de cada juego de símbolos en la fuente de ahora (sin
// volver a medirla) y la imagen de trabajo reducida una vez a un tamaño
// intermedio, del que sale la de cada rejilla sin leer la foto entera.

#include "ascii/AsciiFormas.hpp"
#include "core/ImagenTrabajo.hpp"

#include <QFont>
#include <QString>

#include <map>

namespace zentipo {

class PreparacionFormas {
public:
    // El lado mayor de la imagen intermedia: más que el ancho en píxeles de
    // cualquier rejilla que quepa en una pantalla.
    static constexpr int LadoIntermedio = 2048;

    // Las máscaras del juego en la fuente; otra fuente olvida las de la anterior.
    const GlifosFormas& Glifos(const QFont& fuente, SimbolosFormas simbolos);

    // La imagen de trabajo a ancho × alto píxeles (ReducirMedia). Mientras
    // es la misma que la vez anterior, sale de la intermedia.
    ImagenBGRA Reducida(const Imagen& actual, int ancho, int alto);

private:
    QString fuente_;
    std::map<SimbolosFormas, GlifosFormas> glifos_;
    // Guardar la imagen reducida la comparte: quien luego la cambie (un
    // filtro) la copia antes, y la de trabajo ya no es esta.
    Imagen imagen_;
    ImagenBGRA intermedia_;
};

} // namespace zentipo
