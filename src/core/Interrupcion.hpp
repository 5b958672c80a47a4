#pragma once
// Ctrl+C, SIGTERM y SIGHUP en la línea de órdenes. Un trabajo que deja
// archivos de paso (el .tmp de un BMP, los fotogramas de un AnimArt en la
// carpeta privada) se declara con ZonaInterrumpible mientras dura y mira
// Interrumpido() en su bucle: la señal solo levanta la marca, y el trabajo
// sale por su camino normal, que borra lo suyo. Fuera de esas zonas, o con
// una segunda señal, el proceso acaba al momento, como sin manejador.
//
// La marca es del proceso por fuerza: un manejador de señal no puede llegar
// a ningún objeto.

#include <atomic>

namespace zentipo {

// Instala los manejadores; la ventana no lo hace (Qt cierra por su cuenta).
void InstalarManejadoresInterrupcion();

// Verdadero tras una señal recibida dentro de una zona.
bool Interrumpido();
// La misma marca, para los trabajos que miran una de cancelar (páginas).
const std::atomic<bool>* MarcaInterrupcion();
// El número de la señal recibida, o 0.
int SenalRecibida();

class ZonaInterrumpible {
public:
    ZonaInterrumpible();
    ~ZonaInterrumpible();
    ZonaInterrumpible(const ZonaInterrumpible&) = delete;
    ZonaInterrumpible& operator=(const ZonaInterrumpible&) = delete;
};

} // namespace zentipo
