#pragma once
// Cuántos hilos puede abrir un trabajo por su cuenta (el segundo
// descompresor de una JPEG, las franjas de un PNG). Solo, todos los núcleos;
// dentro de un lote que ya ocupa cada núcleo con un trabajo, ninguno más: los
// hilos de sobra solo se quitarían tiempo unos a otros.

#include <functional>

namespace zentipo {

// Los núcleos de la máquina (al menos 1), o 1 mientras haya en este hilo un
// TrabajoDeUnHilo.
int HilosPorTrabajo();

// Los núcleos de la máquina, al menos 1.
int NucleosDisponibles();

// Ejecuta "trabajo" a la vez en "hilos" hilos (este, y los demás de un
// grupo que vive lo que el proceso) y vuelve cuando han acabado todos. Un
// hilo que termina tiene que soltar su pila, y el núcleo avisa de ello a cada
// procesador que ejecuta el proceso: abrir y cerrar hilos en cada
// conversión corta costaba más que la conversión. Una excepción del trabajo
// en cualquiera de ellos sale de aquí, cuando han acabado los demás.
void EnVariosHilos(int hilos, const std::function<void()>& trabajo);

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
