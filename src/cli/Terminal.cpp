#include "cli/Terminal.hpp"

#include "cli/SalidaEstandar.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace zentipo::cli {

#ifdef _WIN32

bool SalidaEsTerminal() { return false; }
TamanoTerminal MedirTerminal() { return {}; }
bool IdiomaUtf8() { return true; }
SesionTerminal::SesionTerminal() = default;
SesionTerminal::~SesionTerminal() = default;
bool SesionTerminal::Esperar(Reloj::time_point) { return true; }
bool SesionTerminal::CambioDeTamano() { return false; }
void SesionTerminal::Restaurar() {}

#else

namespace {

bool NombraUtf8(const char* juego)
{
    if (!juego)
        return false;
    std::string_view s(juego);
    const auto igual = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if ((a[i] | 0x20) != (b[i] | 0x20))
                return false;
        return true;
    };
    // «es_ES.UTF-8», «C.utf8», «UTF-8@euro»: lo que va tras el punto, sin el modificador.
    if (const auto punto = s.find('.'); punto != std::string_view::npos)
        s.remove_prefix(punto + 1);
    s = s.substr(0, s.find('@'));
    return igual(s, "UTF-8") || igual(s, "utf8");
}

} // namespace


namespace {

// Lo que el manejador de señales necesita: nada más que datos simples,
// escritos antes de instalarlo.
int tuberia[2] = {-1, -1};
struct termios modoGuardado;
volatile std::sig_atomic_t hayModo = 0;
volatile std::sig_atomic_t pendiente = 0; // la señal de acabar que espera al bucle

constexpr int SenalesSesion[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGTSTP};
struct sigaction anteriores[std::size(SenalesSesion)];

// CAN corta una secuencia a medio escribir; luego los colores, el cursor y
// una línea nueva para el intérprete.
constexpr char Reponer[] = "\x18\x1b[0m\x1b[?25h\r\n";
constexpr char MostrarCursor[] = "\x1b[?25h";
constexpr char OcultarCursor[] = "\x1b[?25l";

// Solo funciones seguras en un manejador: write, tcsetattr, sigaction, raise.
void RestaurarUrgente()
{
    [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, Reponer, sizeof Reponer - 1);
    if (hayModo)
        tcsetattr(STDIN_FILENO, TCSANOW, &modoGuardado);
}

extern "C" void SenalEnSesion(int s)
{
    const int guardado = errno;
    const bool acabar = s != SIGWINCH && s != SIGTSTP;
    if (acabar && (pendiente != 0 || s == SIGQUIT)) {
        // El bucle no ha llegado a tiempo, o la señal no espera: se restaura
        // aquí y se acaba como sin manejador.
        RestaurarUrgente();
        struct sigaction porDefecto {};
        porDefecto.sa_handler = SIG_DFL;
        sigemptyset(&porDefecto.sa_mask);
        sigaction(s, &porDefecto, nullptr);
        raise(s);
        return;
    }
    if (acabar)
        pendiente = s;
    const unsigned char b = static_cast<unsigned char>(s);
    [[maybe_unused]] const ssize_t n = write(tuberia[1], &b, 1);
    errno = guardado;
}

} // namespace

bool SalidaEsTerminal()
{
    if (isatty(STDOUT_FILENO) == 0)
        return false;
    const char* term = std::getenv("TERM");
    return !(term && std::strcmp(term, "dumb") == 0);
}

TamanoTerminal MedirTerminal()
{
    struct winsize w {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_col > 0 && w.ws_row > 0)
        return {w.ws_col, w.ws_row};
    return {};
}

bool IdiomaUtf8()
{
    // La aplicación ya ha tomado el idioma del entorno (setlocale con "").
    if (NombraUtf8(nl_langinfo(CODESET)))
        return true;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* v = std::getenv(variable); v && *v)
            return NombraUtf8(v);
    return false;
}

SesionTerminal::SesionTerminal()
{
    if (pipe(tuberia) != 0)
        tuberia[0] = tuberia[1] = -1;
    for (const int f : tuberia)
        if (f >= 0) {
            fcntl(f, F_SETFL, fcntl(f, F_GETFL) | O_NONBLOCK);
            fcntl(f, F_SETFD, FD_CLOEXEC);
        }
    pendiente = 0;
    struct sigaction accion {};
    accion.sa_handler = SenalEnSesion;
    sigemptyset(&accion.sa_mask);
    for (const int s : SenalesSesion)
        sigaddset(&accion.sa_mask, s);
    accion.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(SenalesSesion); ++i)
        sigaction(SenalesSesion[i], &accion, &anteriores[i]);
    activa_ = true;
    Entrar();
}

void SesionTerminal::Entrar()
{
    hayModo = 0;
    // Solo el trabajo de delante cambia el modo de la terminal y la lee: uno
    // de fondo se pararía con SIGTTOU o SIGTTIN.
    if (isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp() && tcgetattr(STDIN_FILENO, &modoGuardado) == 0) {
        // Sin eco y sin esperar al Intro; Ctrl+C sigue siendo SIGINT.
        struct termios crudo = modoGuardado;
        crudo.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        crudo.c_cc[VMIN] = 0;
        crudo.c_cc[VTIME] = 0;
        hayModo = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &crudo);
    }
    // Un fallo aquí lo verá la primera escritura del arte.
    [[maybe_unused]] const bool bien = EscribirEstandar(OcultarCursor);
}

void SesionTerminal::Salir()
{
    [[maybe_unused]] const bool bien = EscribirEstandar(MostrarCursor);
    if (hayModo)
        tcsetattr(STDIN_FILENO, TCSANOW, &modoGuardado);
    hayModo = 0;
}

void SesionTerminal::Suspender()
{
    // Ctrl+Z: la terminal vuelve al intérprete como estaba, el proceso se
    // para, y al seguir se vuelve a tomar y se dibuja todo de nuevo.
    Salir();
    struct sigaction nuestra {};
    struct sigaction porDefecto {};
    porDefecto.sa_handler = SIG_DFL;
    sigemptyset(&porDefecto.sa_mask);
    sigaction(SIGTSTP, &porDefecto, &nuestra);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &nuestra, nullptr);
    Entrar();
    tamano_ = true;
}

SesionTerminal::~SesionTerminal()
{
    Restaurar();
}

void SesionTerminal::Restaurar()
{
    if (!activa_)
        return;
    activa_ = false;
    Salir();
    // Las señales vuelven a sus manejadores de antes; una que llegue ya no
    // encuentra nada que restaurar.
    for (std::size_t i = 0; i < std::size(SenalesSesion); ++i)
        sigaction(SenalesSesion[i], &anteriores[i], nullptr);
    for (int& f : tuberia)
        if (f >= 0) {
            close(f);
            f = -1;
        }
}

bool SesionTerminal::Esperar(Reloj::time_point hasta)
{
    while (!parar_) {
        const auto falta = std::chrono::ceil<std::chrono::milliseconds>(hasta - Reloj::now()).count();
        pollfd mirar[2] = {{tuberia[0], POLLIN, 0}, {hayModo ? STDIN_FILENO : -1, POLLIN, 0}};
        const int listos = poll(mirar, 2, falta > 0 ? static_cast<int>(std::min<long long>(falta, 1 << 30)) : 0);
        if (listos < 0 && errno != EINTR)
            return true;
        if (mirar[0].revents & POLLIN) {
            unsigned char b[16];
            bool suspender = false;
            for (ssize_t n; (n = read(tuberia[0], b, sizeof b)) > 0;)
                for (ssize_t i = 0; i < n; ++i) {
                    if (b[i] == SIGWINCH) {
                        tamano_ = true;
                    } else if (b[i] == SIGTSTP) {
                        suspender = true;
                    } else {
                        senal_ = b[i];
                        parar_ = true;
                    }
                }
            if (suspender && !parar_)
                Suspender();
        }
        if (mirar[1].revents & POLLIN) {
            unsigned char b[64];
            const ssize_t n = read(STDIN_FILENO, b, sizeof b);
            for (ssize_t i = 0; i < n; ++i)
                if (b[i] == 'q' || b[i] == 'Q' || b[i] == 0x03)
                    parar_ = true;
        } else if (mirar[1].revents & (POLLHUP | POLLERR)) {
            // La terminal se ha ido: nadie mira ya.
            parar_ = true;
        }
        if (tamano_ || Reloj::now() >= hasta)
            break;
    }
    return !parar_;
}

bool SesionTerminal::CambioDeTamano()
{
    const bool c = tamano_;
    tamano_ = false;
    return c;
}

#endif

} // namespace zentipo::cli
