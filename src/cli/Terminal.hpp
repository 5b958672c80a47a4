#pragma once
// La terminal donde «ver» enseña una imagen: su tamaño, si su idioma escribe
// UTF-8, y la sesión de una animación. Mientras dura la sesión la terminal
// no devuelve el eco ni espera a una línea entera (se lee «q» al momento) y
// el cursor no se ve; al acabar, por donde sea, vuelve como estaba. Las
// señales que acaban el trabajo (Ctrl+C, SIGTERM, SIGHUP) solo avisan al
// bucle por una tubería, y el bucle sale por su camino, que restaura; una
// segunda señal, o una que no espera (SIGQUIT), restaura desde el manejador
// mismo, con lo poco que se puede hacer allí, y acaba el proceso.

#include <chrono>

namespace zentipo::cli {

struct TamanoTerminal {
    int Columnas = 80;
    int Filas = 24;
};

// Si la salida estándar es una terminal que entiende las secuencias de
// control: TERM=dumb no las entiende.
bool SalidaEsTerminal();

// El tamaño de la terminal de la salida estándar; 80 × 24 si no se sabe.
TamanoTerminal MedirTerminal();

// Si el idioma del usuario escribe UTF-8 (el juego de caracteres de
// LC_CTYPE, o lo que dicen LC_ALL, LC_CTYPE o LANG cuando ese idioma no está
// instalado).
bool IdiomaUtf8();

class SesionTerminal {
public:
    using Reloj = std::chrono::steady_clock;

    SesionTerminal();
    ~SesionTerminal();
    SesionTerminal(const SesionTerminal&) = delete;
    SesionTerminal& operator=(const SesionTerminal&) = delete;

    // Espera hasta "hasta" atendiendo al teclado y a las señales. false: hay
    // que parar (una «q», Ctrl+C o una señal de acabar).
    bool Esperar(Reloj::time_point hasta);
    // La señal que paró la sesión, o 0.
    int Senal() const { return senal_; }
    // Si lo que había en la terminal ya no está donde se dejó (ha cambiado
    // de tamaño, o se ha vuelto tras Ctrl+Z) desde la última vez que se miró.
    bool CambioDeTamano();

    // Deja la terminal como estaba (también lo hace el destructor): el
    // cursor a la vista y el modo de su entrada.
    void Restaurar();

private:
    // Toma la terminal (sin eco, sin esperar líneas, sin cursor) y la suelta.
    void Entrar();
    void Salir();
    void Suspender();

    bool parar_ = false;
    int senal_ = 0;
    bool tamano_ = false;
    bool activa_ = false;
};

} // namespace zentipo::cli
