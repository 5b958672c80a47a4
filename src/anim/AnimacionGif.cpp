#include "anim/AnimacionGif.hpp"

#include "core/FormatoImagen.hpp"

#include <algorithm>

namespace zentipo {

namespace {

// Dónde empieza el archivo k (desde 1) en el GIF y dónde acaba su trozo,
// desde 0: el último trozo se queda sin el byte final del archivo.
std::pair<std::size_t, std::size_t> Trozo(const CorteGif& c, std::size_t k)
{
    return {static_cast<std::size_t>(c.Posiciones[k - 1] - 1), static_cast<std::size_t>(c.Posiciones[k] - 1)};
}

} // namespace

AnimacionGif::AnimacionGif(std::shared_ptr<const std::vector<std::uint8_t>> bytes)
    : bytes_(std::move(bytes)), e_(LeerEstructuraGif(Bytes())), corte_(CortarGif(Bytes())),
      lienzo_(TamanoLienzoGif(e_))
{
    const std::size_t n = corte_.Fotogramas();
    origen_.resize(n);
    if (n == 0 || !e_.Valida)
        return;
    // El prefijo acaba donde empieza un bloque: trae entera la cabecera, la
    // paleta global y lo que haya antes del primer corte.
    const std::size_t finPrefijo = Trozo(corte_, 1).first;
    if (!EsControl(e_, finPrefijo))
        return;
    const auto& imagenes = e_.Imagenes;
    // Una imagen en el prefijo es la primera de todos los archivos.
    const bool imagenEnPrefijo = !imagenes.empty() && imagenes.front().Posicion < finPrefijo;
    for (std::size_t k = 1; k <= n; ++k) {
        const auto [inicio, fin] = Trozo(corte_, k);
        if (!EsControl(e_, inicio))
            continue;
        if (imagenEnPrefijo) {
            origen_[k - 1] = 0;
            continue;
        }
        const auto img = std::upper_bound(imagenes.begin(), imagenes.end(), inicio,
                                          [](std::size_t p, const ImagenGif& i) { return p < i.Posicion; });
        if (img != imagenes.end() && img->Posicion < fin && img->Completa && img->Fin <= fin)
            origen_[k - 1] = static_cast<std::size_t>(img - imagenes.begin());
    }
}

int AnimacionGif::Retardo(std::size_t k) const
{
    const std::size_t inicio = Trozo(corte_, k).first;
    const auto b = Bytes();
    if (!EsControl(e_, inicio) || inicio + 6 > b.size() || b[inicio + 2] < 4)
        return 0;
    return b[inicio + 4] | (b[inicio + 5] << 8);
}

std::uint64_t AnimacionGif::PixelesComponer(std::span<const std::size_t> fotogramas) const
{
    const auto lienzo = static_cast<std::uint64_t>(lienzo_.first) * static_cast<std::uint64_t>(lienzo_.second);
    std::uint64_t total = 0;
    std::size_t hasta = 0; // imágenes del GIF que hay que dibujar
    for (const std::size_t k : fotogramas) {
        if (const auto& o = origen_[k - 1]) {
            hasta = std::max(hasta, *o + 1);
            total += lienzo;
            continue;
        }
        const std::string archivo = BytesFotograma(Bytes(), corte_, k);
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(archivo.data()), archivo.size());
        const EstructuraGif e = LeerEstructuraGif(bytes);
        const auto [ancho, alto] = TamanoLienzoGif(e);
        if (e.Imagenes.empty())
            continue;
        total += static_cast<std::uint64_t>(ancho) * static_cast<std::uint64_t>(alto) +
                 PixelesDecodificados(e.Imagenes.front(), ancho, alto);
    }
    for (std::size_t i = 0; i < hasta; ++i)
        total += PixelesDecodificados(e_.Imagenes[i], lienzo_.first, lienzo_.second);
    return total;
}

std::pair<int, int> AnimacionGif::MedidasFotograma(std::size_t k) const
{
    if (k < 1 || k > origen_.size() || origen_[k - 1])
        return lienzo_;
    const std::string archivo = BytesFotograma(Bytes(), corte_, k);
    return TamanoLienzoGif(LeerEstructuraGif(std::span(reinterpret_cast<const std::uint8_t*>(archivo.data()), archivo.size())));
}

Imagen FotogramaSuelto(std::span<const std::uint8_t> archivo)
{
    if (!GifPrimerFotogramaCompleto(archivo))
        return {};
    const EstructuraGif e = LeerEstructuraGif(archivo);
    CompositorGif c(archivo, e);
    if (!c.Valido() || e.Imagenes.empty())
        return {};
    c.Avanzar(0);
    return std::make_shared<const ImagenBGRA>(c.Fotograma());
}

LectorFotogramasGif::LectorFotogramasGif(const AnimacionGif& animacion)
    : a_(animacion), compositor_(animacion.Bytes(), animacion.e_)
{
}

const CompositorGif* LectorFotogramasGif::Compuesto(std::size_t k)
{
    if (k < 1 || k > a_.Fotogramas() || !a_.origen_[k - 1] || !compositor_.Valido())
        return nullptr;
    compositor_.Avanzar(*a_.origen_[k - 1]);
    return &compositor_;
}

Imagen LectorFotogramasGif::Fotograma(std::size_t k)
{
    if (k < 1 || k > a_.Fotogramas())
        return {};
    if (a_.origen_[k - 1]) {
        const CompositorGif* c = Compuesto(k);
        return c ? std::make_shared<const ImagenBGRA>(c->Fotograma()) : Imagen{};
    }
    const std::string archivo = BytesFotograma(a_.Bytes(), a_.corte_, k);
    return FotogramaSuelto(std::span(reinterpret_cast<const std::uint8_t*>(archivo.data()), archivo.size()));
}

} // namespace zentipo
