// El corte de un GIF en fotogramas por bytes: cualquier archivo da trozos que
// caben en él, y cada fotograma es el prefijo más su trozo (el último, sin el
// byte final del archivo).

#include "Comun.hpp"

#include "anim/CorteGif.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    const std::span bytes(datos, tamano);
    const auto corte = zentipo::CortarGif(bytes);
    const auto& p = corte.Posiciones;
    for (std::size_t i = 1; i <= corte.Fotogramas(); ++i) {
        if (p[i] < p[i - 1] || p[i] > static_cast<std::int64_t>(tamano))
            std::abort();
        const auto f = zentipo::BytesFotograma(bytes, corte, i);
        // Tras el último, la "posición" es la longitud; su trozo acaba un byte
        // antes, así que todos miden lo que va de su posición a la siguiente.
        const auto esperado = static_cast<std::size_t>(p[0] - 1 + p[i] - p[i - 1]);
        if (f.size() != esperado)
            std::abort();
    }
    return 0;
}
