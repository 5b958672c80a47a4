/*
 * Runs one function on several threads at once, reusing detached threads that wait in a single
 * process-wide pool. The caller queues a batch kept on its own stack, runs one copy itself and
 * blocks until the pool's copies are done. Separately, a per-thread flag makes HilosPorTrabajo
 * answer 1 while a TrabajoDeUnHilo is alive on that thread.
 */
#include "core/HilosTrabajo.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace zentipo {

namespace {
thread_local bool unSoloHilo = false;

// Una llamada a EnVariosHilos: cuántas copias del trabajo quedan por empezar
// y por acabar.
struct Tanda {
    const std::function<void()>* Trabajo = nullptr;
    int PorEmpezar = 0;
    int PorAcabar = 0;
    std::exception_ptr Error;
};

// Los hilos que esperan trabajo. No se destruye nunca: sus hilos siguen
// esperando mientras el proceso sale.
class Grupo {
public:
    void Ejecutar(int otros, const std::function<void()>& trabajo)
    {
        Tanda t;
        t.Trabajo = &trabajo;
        t.PorEmpezar = otros;
        t.PorAcabar = otros;
        {
            std::lock_guard bloqueo(m_);
            tandas_.push_back(&t);
            // Los que faltan se abren ahora y se quedan para las siguientes.
            for (int n = otros - libres_; n > 0; --n) {
                std::thread(&Grupo::Esperar, this).detach();
                ++libres_;
            }
            // Reserves the threads before any of them wakes, so a concurrent call cannot count on
            // them. With 1 free and 3 wanted, two are opened, the count reaches 3 and drops to 0.
            libres_ -= otros;
        }
        hay_.notify_all();
        std::exception_ptr propio;
        try {
            trabajo();
        } catch (...) {
            // Held back because leaving now would destroy the batch while other threads still use
            // it.
            propio = std::current_exception();
        }
        std::unique_lock bloqueo(m_);
        acabada_.wait(bloqueo, [&] { return t.PorAcabar == 0; });
        if (propio)
            std::rethrow_exception(propio);
        if (t.Error)
            std::rethrow_exception(t.Error);
    }

private:
    void Esperar()
    {
        std::unique_lock bloqueo(m_);
        for (;;) {
            hay_.wait(bloqueo, [&] { return !tandas_.empty(); });
            Tanda& t = *tandas_.front();
            // Once its last copy is claimed the batch leaves the queue, but it stays alive because
            // its caller waits for PorAcabar.
            if (--t.PorEmpezar == 0)
                tandas_.pop_front();
            bloqueo.unlock();
            try {
                (*t.Trabajo)();
            } catch (...) {
                bloqueo.lock();
                if (!t.Error)
                    t.Error = std::current_exception();
                bloqueo.unlock();
            }
            bloqueo.lock();
            ++libres_;
            // The caller may destroy the batch once this thread releases the mutex, so t must not
            // be touched after this.
            if (--t.PorAcabar == 0)
                acabada_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable hay_;
    std::condition_variable acabada_;
    std::deque<Tanda*> tandas_;
    int libres_ = 0; // abiertos y sin copia que hacer
};

} // namespace

void EnVariosHilos(int hilos, const std::function<void()>& trabajo)
{
    if (hilos <= 1) {
        trabajo();
        return;
    }
    static Grupo* const grupo = new Grupo;
    grupo->Ejecutar(hilos - 1, trabajo);
}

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
    // Restoring the saved value, not false, keeps an outer instance in force when they nest.
    unSoloHilo = anterior_;
}

} // namespace zentipo
