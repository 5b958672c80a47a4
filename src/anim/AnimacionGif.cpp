#include "anim/AnimacionGif.hpp"

#include <algorithm>

namespace zentipo {

AnimacionGif::AnimacionGif(std::shared_ptr<const std::vector<std::uint8_t>> bytes)
    : bytes_(std::move(bytes)), e_(LeerEstructuraGif(Bytes())), corte_(CortarGif(Bytes())),
      lienzo_(TamanoLienzoGif(e_))
{
    if (!e_.Valida)
        return;
    // Una imagen cuyo archivo acaba antes de sus datos no dibuja nada: no es
    // un fotograma más. Solo la última puede estar así (la lectura se para).
    for (const ImagenGif& img : e_.Imagenes)
        if (img.Fin > img.Datos)
            ++fotogramas_;
}

int AnimacionGif::Retardo(std::size_t k) const
{
    return k >= 1 && k <= fotogramas_ ? e_.Imagenes[k - 1].Retardo : 0;
}

std::uint64_t AnimacionGif::PixelesComponer(std::span<const std::size_t> fotogramas) const
{
    const auto lienzo = static_cast<std::uint64_t>(lienzo_.first) * static_cast<std::uint64_t>(lienzo_.second);
    std::uint64_t total = 0;
    std::size_t hasta = 0; // imágenes del GIF que hay que dibujar
    for (const std::size_t k : fotogramas) {
        hasta = std::max(hasta, std::min(k, fotogramas_));
        total += lienzo;
    }
    for (std::size_t i = 0; i < hasta; ++i)
        total += PixelesDecodificados(e_.Imagenes[i], lienzo_.first, lienzo_.second);
    return total;
}

LectorFotogramasGif::LectorFotogramasGif(const AnimacionGif& animacion)
    : a_(animacion), compositor_(animacion.Bytes(), animacion.e_)
{
}

const CompositorGif* LectorFotogramasGif::Compuesto(std::size_t k)
{
    if (k < 1 || k > a_.Fotogramas() || !compositor_.Valido())
        return nullptr;
    compositor_.Avanzar(k - 1);
    return &compositor_;
}

Imagen LectorFotogramasGif::Fotograma(std::size_t k)
{
    const CompositorGif* c = Compuesto(k);
    return c ? std::make_shared<const ImagenBGRA>(c->Fotograma()) : Imagen{};
}

} // namespace zentipo
