/*
 * Keeps two results between conversions, glyph masks for the current font and a reduced picture,
 * and recomputes each only when the input it was made from changes.
 */
#include "app/PreparacionFormas.hpp"

#include "ascii/GlifosFuente.hpp"
#include "ascii/ReduccionFormas.hpp"

namespace zentipo {

// The reference points into glifos_, so a later call with another font, which clears the map,
// leaves it dangling.
const GlifosFormas& PreparacionFormas::Glifos(const QFont& fuente, SimbolosFormas simbolos)
{
    if (fuente.key() != fuente_) {
        fuente_ = fuente.key();
        glifos_.clear();
    }
    auto hechos = glifos_.find(simbolos);
    if (hechos == glifos_.end())
        hechos = glifos_.emplace(simbolos, GlifosDeFuente(fuente, simbolos)).first;
    return hechos->second;
}

ImagenBGRA PreparacionFormas::Reducida(const Imagen& actual, int ancho, int alto)
{
    if (!actual)
        return ImagenBGRA(ancho, alto, Blanco);
    if (actual != imagen_) {
        imagen_ = actual;
        const TamanoImagen t = TamanoIntermedio(actual->Ancho(), actual->Alto(), LadoIntermedio);
        // When the intermediate size equals the picture's own, intermedia_ stays empty and the
        // grid is reduced straight from the full picture.
        intermedia_ = t.Ancho == actual->Ancho() && t.Alto == actual->Alto() ? ImagenBGRA()
                                                                              : ReducirMedia(*actual, t.Ancho, t.Alto);
    }
    // Una rejilla más fina que la intermedia sale de la imagen entera.
    if (intermedia_.Vacia() || ancho > intermedia_.Ancho() || alto > intermedia_.Alto())
        return ReducirMedia(*actual, ancho, alto);
    return ReducirMedia(intermedia_, ancho, alto);
}

} // namespace zentipo
