#include "cli/SalidaEstandar.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace zentipo::cli {

namespace {

std::atomic<bool> cerrada{false};

} // namespace

bool EscribirEstandar(std::string_view bytes, bool vaciar)
{
    // Tras el cierre no se intenta más: cada intento fallaría igual.
    if (cerrada.load()) {
        errno = EPIPE;
        return false;
    }
    bool bien = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (bien && vaciar)
        bien = std::fflush(stdout) == 0;
    // errno se mira en el momento: el de un fallo del búfer de antes ya no dice nada.
    if (!bien && errno == EPIPE)
        cerrada.store(true);
    return bien && !std::ferror(stdout);
}

bool SalidaEstandarCerrada()
{
    return cerrada.load();
}

} // namespace zentipo::cli
