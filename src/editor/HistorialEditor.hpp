#pragma once
// Deshacer y rehacer del editor. Un paso guarda solo las celdas que cambió
// (cada una una vez, con lo que tenía) y los cambios de tamaño, nunca la
// rejilla entera. Deshacer cambia cada celda apuntada por la de la rejilla:
// lo que se saca queda apuntado para rehacer, que hace el mismo cambio al revés.

#include "editor/Rejilla.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace zentipo {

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

    // Lo que llama la rejilla mientras hay un paso abierto.
    void AnotarCelda(int c, int r, const CeldaRejilla& vieja);
    void AnotarTamano(int columnaAntes, int filaAntes, int columnaDespues, int filaDespues);

    bool PuedeDeshacer() const { return hechos_ > 0; }
    bool PuedeRehacer() const { return hechos_ < pasos_.size(); }
    // El nombre del paso que desharía o reharía, o nullptr.
    const char* NombreDeshacer() const { return PuedeDeshacer() ? pasos_[hechos_ - 1].nombre : nullptr; }
    const char* NombreRehacer() const { return PuedeRehacer() ? pasos_[hechos_].nombre : nullptr; }
    // Con un paso abierto no hacen nada: primero se cierra.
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
    // Columna y fila caben en 16 bits cada una (el lado no pasa de 1000).
    struct Cambio {
        std::uint16_t c, r;
        CeldaRejilla celda;
    };
    struct Tamano {
        std::size_t despuesDe; // cuántos cambios de celda van antes
        int columnaAntes, filaAntes, columnaDespues, filaDespues;
    };
    struct Paso {
        const char* nombre = "";
        std::uint32_t grupo = 0;
        std::uint64_t id = 0;
        std::vector<Cambio> cambios;
        std::vector<Tamano> tamanos;
    };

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
