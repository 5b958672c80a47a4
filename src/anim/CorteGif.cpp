/*
 * Splits a GIF by byte positions. CortarGif finds the cuts, and its result feeds both the size
 * check and BytesFotograma, so the check can run before any frame is built. Frame numbers start at
 * 1 throughout, and names are derived from the number alone.
 */
#include "anim/CorteGif.hpp"

#include <algorithm>

namespace zentipo {

CorteGif CortarGif(std::span<const std::uint8_t> b)
{
    CorteGif c;
    // Written as p + 1 < size because size - 1 would wrap around on an empty input.
    for (std::size_t p = 0; p + 1 < b.size(); ++p)
        if (b[p] == 0x21 && b[p + 1] == 0xF9)
            c.Posiciones.push_back(static_cast<std::int64_t>(p) + 1);
    if (!c.Posiciones.empty())
        c.Posiciones.push_back(static_cast<std::int64_t>(b.size()));
    return c;
}

std::uint64_t BytesCorte(const CorteGif& corte)
{
    const auto& p = corte.Posiciones;
    if (p.size() < 2)
        return 0;
    // Cuts at offsets 20 and 60 of a 100-byte file give positions 21, 61 and 100: a prefix of 20
    // written twice plus 79 bytes, 119 in all.
    const auto prefijo = static_cast<std::uint64_t>(p.front() - 1);
    // Los trozos cubren del primer corte al final, menos el último byte.
    const auto trozos = static_cast<std::uint64_t>(p.back() - p.front());
    return prefijo * corte.Fotogramas() + trozos;
}

std::uint64_t LimiteBytesCorte(std::uint64_t tamanoGif)
{
    constexpr std::uint64_t UnGiB = std::uint64_t{1} << 30;
    // Clamping the size before multiplying avoids overflow and holds the limit between 1 and 100
    // GiB.
    return std::max(UnGiB, tamanoGif > UnGiB ? UnGiB * 100 : tamanoGif * 100);
}

std::string ComprobarTamanoCorte(const CorteGif& corte, std::uint64_t tamanoGif)
{
    const std::uint64_t total = BytesCorte(corte);
    const std::uint64_t tope = LimiteBytesCorte(tamanoGif);
    if (total <= tope)
        return {};
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    // The total rounds up and the limit down, so a rejected cut never shows two equal figures.
    return "el GIF pide escribir " + std::to_string((total + MiB - 1) / MiB) + " MB en " +
           std::to_string(corte.Fotogramas()) + " fotogramas; el tope es " + std::to_string(tope / MiB) + " MB";
}

std::string BytesFotograma(std::span<const std::uint8_t> b, const CorteGif& corte, std::size_t i)
{
    const auto& p = corte.Posiciones;
    // Needs a cut with frames and i from 1 to Fotogramas().
    const auto prefijo = static_cast<std::size_t>(p.front() - 1);
    const auto inicio = static_cast<std::size_t>(p[i - 1] - 1);
    // Tras el último trozo, la "posición" es la longitud: el trozo acaba un byte
    // antes y se queda sin el byte final del archivo.
    const auto fin = static_cast<std::size_t>(p[i] - 1);
    std::string s(reinterpret_cast<const char*>(b.data()), prefijo);
    s.append(reinterpret_cast<const char*>(b.data()) + inicio, fin - inicio);
    return s;
}

std::string NumeroFotograma(std::size_t i)
{
    const std::string n = std::to_string(i);
    return n.size() < 2 ? "0" + n : n;
}

std::string NombreFotograma(std::size_t i)
{
    return "Fotograma " + NumeroFotograma(i) + ".bmp";
}

std::vector<std::string> CargarNombresFotogramas(std::size_t n)
{
    std::vector<std::string> nombres;
    nombres.reserve(n + 1);
    for (std::size_t j = 1; j <= n; ++j)
        nombres.push_back(NumeroFotograma(j));
    nombres.emplace_back();
    return nombres;
}

} // namespace zentipo
