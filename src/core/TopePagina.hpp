#pragma once
// Tope de lo que escribe una página WebArt o AnimArt. Una imagen pequeña
// puede pedir una página enorme (un GIF de 28 KB con una pantalla de 4000 ×
// 4000 da 688 MB en copia exacta): antes de escribir se estima y, por encima
// del tope, no se escribe nada; mientras se escribe, lo que pase del tope
// también para, por si la estimación se quedó corta.

#include <cstdint>
#include <string>
#include <string_view>

namespace zentipo {

inline constexpr std::uint64_t LimiteBytesPagina = std::uint64_t{256} << 20;

// Megas redondeados, como los dice la pregunta de la ventana.
constexpr std::uint64_t MegasPagina(std::uint64_t bytes)
{
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    return (bytes + MiB / 2) / MiB;
}

// «la página WebArt ocuparía unos N MB; el tope es 256 MB», con "clase"
// WebArt o AnimArt.
inline std::string MensajeTamanoPagina(std::string_view clase, std::uint64_t estimados)
{
    return "la página " + std::string(clase) + " ocuparía unos " + std::to_string(MegasPagina(estimados)) +
           " MB; el tope es " + std::to_string(LimiteBytesPagina >> 20) + " MB";
}

// Lo que dice la que ha pasado del tope a medio escribir.
inline std::string MensajePaginaCortada(std::string_view clase)
{
    return "la página " + std::string(clase) + " pasa del tope de " + std::to_string(LimiteBytesPagina >> 20) + " MB";
}

} // namespace zentipo
