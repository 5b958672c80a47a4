#include "cli/Lotes.hpp"

#include "cli/EntradaSalida.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/HilosTrabajo.hpp"
#include "core/Interrupcion.hpp"
#include "core/TextoQt.hpp"
#include "core/Traducciones.hpp"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <optional>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <io.h>
#define ZENTIPO_ERRORES_A_TERMINAL() (_isatty(_fileno(stderr)) != 0)
#else
#include <sys/resource.h>
#include <unistd.h>
#define ZENTIPO_ERRORES_A_TERMINAL() (isatty(STDERR_FILENO) != 0)
#endif

#include <fstream>
#include <limits>
#include <string>

namespace zentipo::cli {

namespace {

using Reloj = std::chrono::steady_clock;

struct Hecho {
    int codigo = 0;
    QByteArray errores; // lo que la orden habría escrito en la salida de errores
};

QString NombreSinTerminacion(const QString& entrada)
{
    const QFileInfo info(QDir::cleanPath(entrada));
    const QString base = info.completeBaseName();
    return base.isEmpty() ? info.fileName() : base;
}

QString Clave(const QString& ruta)
{
#ifdef _WIN32
    return QDir::cleanPath(ruta).toLower();
#else
    return QDir::cleanPath(ruta);
#endif
}

QString Minutos(double segundos)
{
    const auto s = static_cast<long long>(segundos + 0.5);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// La línea del avance, que se reescribe en su sitio. Solo si la salida de
// errores es un terminal: a un archivo o una tubería no le sirve de nada.
class Avance {
public:
    explicit Avance(qsizetype total) : total_(total), activo_(ZENTIPO_ERRORES_A_TERMINAL()) {}

    void Mostrar(qsizetype hechos)
    {
        if (!activo_)
            return;
        const auto ahora = Reloj::now();
        if (mostrado_ && ahora - ultima_ < std::chrono::milliseconds(100) && hechos < total_)
            return;
        ultima_ = ahora;
        const double pasados = std::chrono::duration<double>(ahora - inicio_).count();
        const double ritmo = pasados > 0 ? static_cast<double>(hechos) / pasados : 0.0;
        const QString linea =
            hechos > 0 && ritmo > 0
                ? Traducir("%1 de %2 hechas · %3 por segundo · quedan %4")
                      .arg(hechos)
                      .arg(total_)
                      .arg(QLocale().toString(ritmo, 'f', 1), Minutos(static_cast<double>(total_ - hechos) / ritmo))
                : Traducir("%1 de %2 hechas").arg(hechos).arg(total_);
        fprintf(stderr, "\r\033[K%s", qPrintable(linea));
        fflush(stderr);
        mostrado_ = true;
    }

    // Antes de un mensaje, y al acabar: la línea se borra.
    void Borrar()
    {
        if (!activo_ || !mostrado_)
            return;
        fputs("\r\033[K", stderr);
        fflush(stderr);
        mostrado_ = false;
    }

private:
    const qsizetype total_;
    const bool activo_;
    bool mostrado_ = false;
    const Reloj::time_point inicio_ = Reloj::now();
    Reloj::time_point ultima_{};
};

// Lo que pide una entrada a la memoria del lote, por su cabecera: 0 si no
// la tiene (una carpeta, un WMF, lo que no se lee), que no espera a nadie.
std::uint64_t MemoriaEntrada(const QString& entrada)
{
    const auto medidas = MedidasImagen(entrada);
    if (!medidas)
        return 0;
    return static_cast<std::uint64_t>(std::max(medidas->first, 0)) *
           static_cast<std::uint64_t>(std::max(medidas->second, 0)) * 8;
}

#ifndef _WIN32
// La memoria virtual que el proceso ya ocupa (bibliotecas, pilas de los
// hilos), de /proc; 0 si no se sabe.
std::uint64_t MemoriaVirtualEnUso()
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind("VmSize:", 0) == 0)
            return std::stoull(linea.substr(7)) * 1024;
    return 0;
}
#endif

// Cuánta memoria piden a la vez las entradas que van: cada una espera a que
// quepa la suya, o a ir sola.
class MemoriaEnUso {
public:
    explicit MemoriaEnUso(std::uint64_t presupuesto) : presupuesto_(presupuesto) {}

    // false si llega una señal mientras espera.
    bool Tomar(std::uint64_t bytes)
    {
        std::unique_lock l(cerrojo_);
        while (enUso_ > 0 && enUso_ + bytes > presupuesto_) {
            if (Interrumpido())
                return false;
            hueco_.wait_for(l, std::chrono::milliseconds(100));
        }
        enUso_ += bytes;
        return true;
    }
    void Devolver(std::uint64_t bytes)
    {
        {
            const std::lock_guard l(cerrojo_);
            enUso_ -= bytes;
        }
        hueco_.notify_all();
    }

private:
    const std::uint64_t presupuesto_;
    std::uint64_t enUso_ = 0;
    std::mutex cerrojo_;
    std::condition_variable hueco_;
};

} // namespace

MemoriaLote MemoriaParaLote(int hilos)
{
    constexpr std::uint64_t CosteHilo = std::uint64_t{72} << 20;
    MemoriaLote m{std::max(hilos, 1), std::numeric_limits<std::uint64_t>::max()};
#ifndef _WIN32
    std::uint64_t hay = m.Presupuesto;
    const long paginas = sysconf(_SC_PHYS_PAGES);
    const long pagina = sysconf(_SC_PAGESIZE);
    if (paginas > 0 && pagina > 0)
        hay = static_cast<std::uint64_t>(paginas) * static_cast<std::uint64_t>(pagina);
    rlimit tope{};
    if (getrlimit(RLIMIT_AS, &tope) == 0 && tope.rlim_cur != RLIM_INFINITY) {
        const auto limite = static_cast<std::uint64_t>(tope.rlim_cur);
        const std::uint64_t libre = limite - std::min(MemoriaVirtualEnUso(), limite);
        m.Hilos = static_cast<int>(std::clamp<std::uint64_t>(libre / 2 / CosteHilo, 1, static_cast<std::uint64_t>(m.Hilos)));
        hay = std::min(hay, libre - std::min(libre, static_cast<std::uint64_t>(m.Hilos) * CosteHilo));
    }
    if (hay != std::numeric_limits<std::uint64_t>::max())
        m.Presupuesto = hay / 2;
#endif
    return m;
}

bool NombraCarpeta(const QString& salida)
{
    if (salida.endsWith(QLatin1Char('/')))
        return true;
#ifdef _WIN32
    if (salida.endsWith(QLatin1Char('\\')))
        return true;
#endif
    return false;
}

bool LeerHilos(Llamada& llamada, int& hilos)
{
    hilos = NucleosDisponibles();
    return llamada.Entero("hilos", 1, 1024, hilos);
}

int EjecutarLote(const DefinicionOrden& orden, const QStringList& entradas, const QString& carpeta, int hilos,
                 const std::function<QString(const QString& entrada)>& terminacion, const TrabajoLote& trabajo)
{
    // Con varias entradas, «-» no puede ser ninguna: todas darían el mismo nombre.
    for (const QString& e : entradas)
        if (EsEstandar(e))
            return ErrorLlamada(orden, QStringLiteral("«-» no vale con varias entradas ni con una carpeta de salida"));
    // Ni de salida: varios archivos no caben en la salida estándar.
    if (EsEstandar(carpeta))
        return ErrorLlamada(orden, QStringLiteral("con varias entradas la salida es una carpeta, no «-»"));
    if (!QDir().mkpath(carpeta))
        return FalloTrabajo(orden, QStringLiteral("no se puede crear la carpeta «%1»").arg(ParaMensaje(carpeta)));

    const qsizetype n = entradas.size();
    QStringList salidas;
    std::vector<std::optional<Hecho>> hechos(static_cast<std::size_t>(n));
    // Dos entradas que darían el mismo archivo: escribe la primera, y la
    // otra falla antes de empezar, haya los hilos que haya.
    QHash<QString, qsizetype> primera;
    for (qsizetype i = 0; i < n; ++i) {
        salidas << QDir(carpeta).filePath(NombreSinTerminacion(entradas[i]) + QLatin1Char('.') + terminacion(entradas[i]));
        const QString clave = Clave(salidas[i]);
        if (const auto it = primera.constFind(clave); it == primera.cend()) {
            primera.insert(clave, i);
        } else {
            CapturaErrores captura;
            const int codigo = FalloTrabajo(orden, QStringLiteral("no se escribe «%1» de «%2»: ya lo escribe «%3»")
                                                       .arg(ParaMensaje(salidas[i]), ParaMensaje(entradas[i]),
                                                            ParaMensaje(entradas[it.value()])));
            hechos[static_cast<std::size_t>(i)] = Hecho{codigo, captura.Texto()};
        }
    }

    // Ctrl+C: no se empieza ninguna más, las que van acaban por su camino
    // (que borra lo suyo) y se dice cuántas quedaron sin hacer.
    const ZonaInterrumpible zona;
    std::mutex cerrojo;
    std::condition_variable avisar;
    std::atomic<qsizetype> siguiente{0};
    auto terminados = static_cast<qsizetype>(
        std::count_if(hechos.begin(), hechos.end(), [](const auto& h) { return h.has_value(); }));
    int vivos = 0;
    const MemoriaLote limites = MemoriaParaLote(static_cast<int>(std::min<qsizetype>(hilos, std::max<qsizetype>(n, 1))));
    MemoriaEnUso memoria(limites.Presupuesto);
    const auto trabajar = [&] {
        const TrabajoDeUnHilo unHilo;
        // Cada archivo toma su nombre sin esperar al disco (se espera una
        // vez, al final, por todos), y los enlaces que hubiera en la carpeta
        // se sustituyen sin seguirlos.
        const EscrituraDeLote enLote;
        for (;;) {
            const qsizetype i = siguiente.fetch_add(1);
            if (i >= n || Interrumpido())
                return;
            if (hechos[static_cast<std::size_t>(i)])
                continue; // ya fallida (el nombre repetido); no la toca nadie más
            const std::uint64_t pide = MemoriaEntrada(entradas[i]);
            if (!memoria.Tomar(pide))
                return; // la señal: queda sin hacer
            struct AlAcabar {
                MemoriaEnUso& m;
                std::uint64_t bytes;
                ~AlAcabar() { m.Devolver(bytes); }
            } devolver{memoria, pide};
            Hecho h;
            {
                CapturaErrores captura;
                try {
                    h.codigo = trabajo(entradas[i], salidas[i]);
                } catch (const std::bad_alloc&) {
                    h.codigo = FalloTrabajo(orden, QStringLiteral("no se ha podido terminar «%1»: no hay memoria suficiente")
                                                       .arg(ParaMensaje(entradas[i])));
                } catch (const std::exception& e) {
                    h.codigo = FalloTrabajo(
                        orden, QStringLiteral("no se ha podido terminar «%1»: %2").arg(ParaMensaje(entradas[i]), QDesdeUtf8(e.what())));
                }
                h.errores = captura.Texto();
            }
            {
                const std::lock_guard l(cerrojo);
                hechos[static_cast<std::size_t>(i)] = std::move(h);
                ++terminados;
            }
            avisar.notify_one();
        }
    };
    const auto hacer = [&] {
        trabajar();
        {
            const std::lock_guard l(cerrojo);
            --vivos;
        }
        avisar.notify_one();
    };
    std::vector<std::thread> trabajadores;
    const int cuantos = limites.Hilos;
    vivos = cuantos;
    for (int k = 0; k < cuantos; ++k) {
        try {
            trabajadores.emplace_back(hacer);
        } catch (const std::system_error&) {
            // Sin más hilos, los que haya; sin ninguno, este.
            const std::lock_guard l(cerrojo);
            vivos -= cuantos - k;
            break;
        }
    }
    if (trabajadores.empty()) {
        vivos = 1;
        hacer();
    }

    // Este hilo dice los fallos en el orden de las entradas, cada uno en
    // cuanto están dichos los de antes, y lleva el avance.
    Avance avance(n);
    qsizetype dichos = 0;
    bool fallo = false;
    const auto decir = [&](const Hecho& h) {
        fallo = fallo || h.codigo != 0;
        if (h.errores.isEmpty())
            return;
        avance.Borrar();
        fwrite(h.errores.constData(), 1, static_cast<std::size_t>(h.errores.size()), stderr);
        fflush(stderr);
    };
    {
        std::unique_lock l(cerrojo);
        for (;;) {
            while (dichos < n && hechos[static_cast<std::size_t>(dichos)]) {
                const Hecho h = *hechos[static_cast<std::size_t>(dichos)];
                ++dichos;
                l.unlock();
                decir(h);
                l.lock();
            }
            if (dichos == n || vivos == 0)
                break;
            const qsizetype van = terminados;
            l.unlock();
            avance.Mostrar(van);
            l.lock();
            avisar.wait_for(l, std::chrono::milliseconds(100));
        }
    }
    for (auto& t : trabajadores)
        t.join();
    // Tras una señal, los que quedaban por decir (ya sin nadie que los haga).
    for (; dichos < n; ++dichos)
        if (const auto& h = hechos[static_cast<std::size_t>(dichos)])
            decir(*h);
    avance.Borrar();
    if (const QString error = SincronizarCarpeta(carpeta); !error.isEmpty())
        return FalloTrabajo(orden, QStringLiteral("no se puede escribir «%1» en el disco: %2").arg(ParaMensaje(carpeta), error));
    const auto sinHacer = std::count_if(hechos.begin(), hechos.end(), [](const auto& h) { return !h; });
    if (sinHacer > 0)
        return FalloTrabajo(orden, QStringLiteral("interrumpido: %1 de %2 entradas sin hacer").arg(sinHacer).arg(n));
    return fallo ? 1 : 0;
}

} // namespace zentipo::cli
