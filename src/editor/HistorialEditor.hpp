#pragma once
// Deshacer y rehacer del editor. Un paso guarda solo las celdas que cambió
// (cada una una vez por paso, con lo que tenía), los cambios de tamaño y las
// capas que se pusieron o se quitaron; nunca la rejilla entera, salvo la de
// una capa quitada. Deshacer cambia cada celda apuntada por la del dibujo: lo
// que se saca queda apuntado para rehacer, que hace el mismo cambio al revés.

#include "editor/Rejilla.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zentipo {

// Una capa fuera del dibujo, mientras el historial la guarda.
struct CapaGuardada {
    std::unique_ptr<Rejilla> rejilla;
    std::string nombre;
    bool visible = true;
};

// Sobre lo que se deshace: las capas por su número.
class DestinoHistorial {
public:
    virtual ~DestinoHistorial() = default;
    virtual Rejilla& CapaHistorial(int capa) = 0;
    // Saca la capa del dibujo y la deja en "guardada"; y al revés.
    virtual void QuitarCapaHistorial(int capa, CapaGuardada& guardada) = 0;
    virtual void PonerCapaHistorial(int capa, CapaGuardada& guardada) = 0;
};

class HistorialEditor {
public:
    // Los pasos que se guardan como mucho; los más viejos se olvidan.
    static constexpr std::size_t PasosPorOmision = 1000;
    explicit HistorialEditor(std::size_t maximoPasos = PasosPorOmision);

    // Abre un paso con su nombre ("caja", "relleno"…); dentro de otro abierto
    // no abre uno nuevo. Un paso que se cierra sin cambios no se guarda. Con
    // grupo distinto de 0, se une al último paso hecho si tiene el mismo
    // grupo: así se deshace de una vez lo escrito seguido con el texto.
    void Empezar(const char* nombre, std::uint32_t grupo = 0);
    void Terminar();
    bool Abierto() const { return profundidad_ > 0; }

    // Lo que llaman la rejilla y las capas mientras hay un paso abierto.
    void AnotarCelda(int capa, int c, int r, const CeldaRejilla& vieja);
    void AnotarTamano(int capa, int columnaAntes, int filaAntes, int columnaDespues, int filaDespues);
    // La capa ya está puesta en el dibujo; "guardada" la recibirá al deshacer.
    void AnotarCapaPuesta(int capa, std::shared_ptr<CapaGuardada> guardada);
    // La capa ya se quitó y está en "guardada".
    void AnotarCapaQuitada(int capa, std::shared_ptr<CapaGuardada> guardada);
    // Una rejilla que apunta qué celdas lleva el paso abierto: al cerrarse
    // el paso se le dice que lo olvide.
    void ConMarcas(Rejilla* rejilla) { conMarcas_.push_back(rejilla); }

    bool PuedeDeshacer() const { return hechos_ > 0; }
    bool PuedeRehacer() const { return hechos_ < pasos_.size(); }
    // El nombre del paso que desharía o reharía, o nullptr.
    const char* NombreDeshacer() const { return PuedeDeshacer() ? pasos_[hechos_ - 1].nombre : nullptr; }
    const char* NombreRehacer() const { return PuedeRehacer() ? pasos_[hechos_].nombre : nullptr; }
    // Con un paso abierto no hacen nada: primero se cierra.
    bool Deshacer(DestinoHistorial& destino);
    bool Rehacer(DestinoHistorial& destino);
    // Un dibujo de una sola rejilla.
    bool Deshacer(Rejilla& rejilla);
    bool Rehacer(Rejilla& rejilla);

    // Un documento nuevo: sin pasos, y sin cambios que guardar.
    void Vaciar();
    void MarcarGuardado() { guardado_ = Estado(); }
    bool Modificado() const { return guardado_ != Estado(); }

    std::size_t Pasos() const { return pasos_.size(); }
    // Bytes que ocupan los pasos guardados.
    std::size_t Memoria() const;

    // Tras cada paso guardado, deshecho o rehecho.
    std::function<void()> AlCambiar;

private:
    // Columna y fila caben en 10 bits cada una (el lado no pasa de 1000) y
    // la capa en los 12 que quedan: un cambio ocupa 16 bytes.
    struct Cambio {
        std::uint32_t lugar;
        CeldaRejilla celda;
        int C() const { return static_cast<int>(lugar & 0x3FF); }
        int R() const { return static_cast<int>((lugar >> 10) & 0x3FF); }
        int Capa() const { return static_cast<int>(lugar >> 20); }
    };
    enum class Tipo { Tamano, CapaPuesta, CapaQuitada };
    // Lo que no es una celda, en su sitio entre los cambios de celda.
    struct Estructura {
        std::size_t despuesDe; // cuántos cambios de celda van antes
        Tipo tipo;
        int capa;
        int columnaAntes = 0, filaAntes = 0, columnaDespues = 0, filaDespues = 0;
        std::shared_ptr<CapaGuardada> guardada;
    };
    struct Paso {
        const char* nombre = "";
        std::uint32_t grupo = 0;
        std::uint64_t id = 0;
        std::vector<Cambio> cambios;
        std::vector<Estructura> estructura;
    };
    void Aplicar(DestinoHistorial& destino, const Estructura& e, bool adelante);

    // El id del último paso hecho, o el del último olvidado si no queda ninguno.
    std::uint64_t Estado() const { return hechos_ > 0 ? pasos_[hechos_ - 1].id : base_; }
    void Avisar()
    {
        if (AlCambiar)
            AlCambiar();
    }

    std::size_t maximo_;
    std::deque<Paso> pasos_;
    std::size_t hechos_ = 0;
    int profundidad_ = 0;
    Paso abierto_;
    std::uint64_t siguienteId_ = 1;
    std::uint64_t base_ = 0;
    std::uint64_t guardado_ = 0;
    std::vector<Rejilla*> conMarcas_;
};

// Un paso abierto mientras vive: cada trazo, caja, relleno o transformación.
class PasoEditor {
public:
    PasoEditor(Rejilla& rejilla, const char* nombre) : rejilla_(rejilla) { rejilla_.EmpezarPaso(nombre); }
    ~PasoEditor() { rejilla_.TerminarPaso(); }
    PasoEditor(const PasoEditor&) = delete;
    PasoEditor& operator=(const PasoEditor&) = delete;

private:
    Rejilla& rejilla_;
};

} // namespace zentipo
