#include "core/HilosTrabajo.hpp"

#include <algorithm>
#include <thread>

namespace zentipo {

namespace {
thread_local bool unSoloHilo = false;
} // namespace

int NucleosDisponibles()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int HilosPorTrabajo()
{
    return unSoloHilo ? 1 : NucleosDisponibles();
}

TrabajoDeUnHilo::TrabajoDeUnHilo() : anterior_(unSoloHilo)
{
    unSoloHilo = true;
}

TrabajoDeUnHilo::~TrabajoDeUnHilo()
{
    unSoloHilo = anterior_;
}

} // namespace zentipo
