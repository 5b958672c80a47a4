#pragma once
// Reserva para los búferes de imagen que se llenan de golpe (cientos de megas):
// la memoria nueva cuesta un fallo de página cada 4 KiB, y en Linux las
// páginas enormes lo dejan en uno cada 2 MiB. Se reserva sin escribir nada,
// para que la petición llegue antes del primer fallo.

#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace zentipo {

inline void ReservarGrande(std::vector<std::uint8_t>& v, std::size_t bytes)
{
    v.reserve(bytes);
#ifdef __linux__
    constexpr std::uintptr_t Pagina = 4096;
    constexpr std::size_t Minimo = std::size_t{2} << 20;
    if (v.capacity() < Minimo)
        return;
    // madvise quiere un comienzo alineado a página; lo que queda fuera son
    // unos pocos bytes de cada punta.
    const auto inicio = (reinterpret_cast<std::uintptr_t>(v.data()) + Pagina - 1) & ~(Pagina - 1);
    const auto fin = (reinterpret_cast<std::uintptr_t>(v.data()) + v.capacity()) & ~(Pagina - 1);
    if (fin > inicio)
        madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_HUGEPAGE);
#endif
}

} // namespace zentipo
