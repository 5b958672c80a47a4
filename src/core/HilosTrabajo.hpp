#pragma once
// Cuántos hilos puede abrir un trabajo por su cuenta (el segundo
// descompresor de una JPEG, las franjas de un PNG). Solo, todos los núcleos;
// dentro de un lote que ya ocupa cada núcleo con un trabajo, ninguno más: los
// hilos de sobra solo se quitarían tiempo unos a otros.

namespace zentipo {

// Los núcleos de la máquina (al menos 1), o 1 mientras haya en este hilo un
// TrabajoDeUnHilo.
int HilosPorTrabajo();

// Los núcleos de la máquina, al menos 1.
int NucleosDisponibles();

class TrabajoDeUnHilo {
public:
    TrabajoDeUnHilo();
    ~TrabajoDeUnHilo();
    TrabajoDeUnHilo(const TrabajoDeUnHilo&) = delete;
    TrabajoDeUnHilo& operator=(const TrabajoDeUnHilo&) = delete;

private:
    bool anterior_;
};

} // namespace zentipo
