#include "core/HilosTrabajo.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace zentipo {

namespace {

// Los hilos que han hecho una llamada con "hilos" copias, que esperan a
// estar todas empezadas: si no corrieran a la vez, no volvería.
std::set<std::thread::id> HilosDeUnaLlamada(int hilos)
{
    std::mutex m;
    std::condition_variable todas;
    std::set<std::thread::id> vistos;
    int empezadas = 0;
    EnVariosHilos(hilos, [&] {
        std::unique_lock l(m);
        vistos.insert(std::this_thread::get_id());
        if (++empezadas == hilos)
            todas.notify_all();
        todas.wait(l, [&] { return empezadas == hilos; });
    });
    return vistos;
}

} // namespace

TEST(HilosTrabajo, CadaCopiaEnSuHiloYLosMismosHilosLaVezSiguiente)
{
    for (const int hilos : {1, 2, 5}) {
        const auto primera = HilosDeUnaLlamada(hilos);
        EXPECT_EQ(static_cast<int>(primera.size()), hilos);
        EXPECT_TRUE(primera.count(std::this_thread::get_id()));
        // Los de antes esperan el trabajo siguiente: no se abren otros.
        EXPECT_EQ(HilosDeUnaLlamada(hilos), primera) << hilos;
    }
}

TEST(HilosTrabajo, LaExcepcionSaleCuandoHanAcabadoTodas)
{
    std::atomic<int> acabadas{0};
    std::atomic<bool> primera{true};
    EXPECT_THROW(EnVariosHilos(4,
                               [&] {
                                   const bool lanza = primera.exchange(false);
                                   ++acabadas;
                                   if (lanza)
                                       throw std::runtime_error("fallo");
                               }),
                 std::runtime_error);
    EXPECT_EQ(acabadas.load(), 4);
}

} // namespace zentipo
