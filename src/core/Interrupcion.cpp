#include "core/Interrupcion.hpp"

#include <atomic>
#include <csignal>

namespace zentipo {

namespace {

std::atomic<int> senal{0};
std::atomic<bool> marca{false};
std::atomic<int> zonas{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "el manejador no puede esperar un cerrojo");

extern "C" void AlRecibirSenal(int s)
{
    // Solo lo que se puede hacer en un manejador: mirar, marcar, o volver a la
    // acción de siempre y reenviarse la señal.
    if (senal.load() != 0 || zonas.load() == 0) {
        std::signal(s, SIG_DFL);
        std::raise(s);
        return;
    }
    senal.store(s);
    marca.store(true);
}

} // namespace

void InstalarManejadoresInterrupcion()
{
    for (int s : {SIGINT, SIGTERM
#ifdef SIGHUP
                  ,
                  SIGHUP
#endif
         })
        std::signal(s, AlRecibirSenal);
}

bool Interrumpido()
{
    return marca.load(std::memory_order_relaxed);
}

const std::atomic<bool>* MarcaInterrupcion()
{
    return &marca;
}

int SenalRecibida()
{
    return senal.load();
}

ZonaInterrumpible::ZonaInterrumpible()
{
    zonas.fetch_add(1, std::memory_order_relaxed);
}

ZonaInterrumpible::~ZonaInterrumpible()
{
    zonas.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace zentipo
