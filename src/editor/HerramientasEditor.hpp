#pragma once
// Las cinco herramientas del editor y lo que hace cada una con el ratón: la
// tabla de pulsar, mover y soltar, la banda elástica de las cajas y el texto
// de la barra de estado. El lienzo solo traduce sus eventos a estas llamadas.

#include "editor/Rejilla.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zentipo {

inline constexpr const char* HerramientaLibre = "Libre";
inline constexpr const char* HerramientaBorrar = "Borrar";
inline constexpr const char* HerramientaCaja = "Caja";
inline constexpr const char* HerramientaCajaRellena = "CajaR";
inline constexpr const char* HerramientaRellenar = "Rellenar";

// El lienzo dibuja la banda invirtiendo los píxeles de su contorno: dibujarla
// dos veces la quita.
class ObservadorBanda {
public:
    virtual ~ObservadorBanda() = default;
    virtual void InvertirBanda(PuntoLienzo a, PuntoLienzo b) = 0;
};

// El contorno discontinuo del rectángulo de esquinas a y b (incluidas), cada
// píxel una sola vez para que invertirlo dos veces deje el lienzo como estaba.
std::vector<PuntoLienzo> PixelesBanda(PuntoLienzo a, PuntoLienzo b);

// La posición redondeada a la línea de la cuadrícula más cercana.
PuntoLienzo AjustarALineas(PuntoLienzo p);

struct Banda {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool mostrada = false;
};

class HerramientasEditor {
public:
    explicit HerramientasEditor(Rejilla& rejilla) : rejilla_(rejilla) {}

    void PonerObservadorBanda(ObservadorBanda* observador) { observadorBanda_ = observador; }

    // La clave del último botón de herramienta pulsado; vacía al principio.
    std::string Herramienta;
    // El último carácter elegido en la lista; vacío al principio.
    std::string CaracterActual;
    // El que cambia el relleno: el de la celda donde se soltó el botón.
    std::string CaracterObjetivo;

    const Banda& BandaActual() const { return banda_; }

    // Posiciones en píxeles del lienzo, tal como llegan del ratón. "izquierdo":
    // el botón del evento es el izquierdo y no hay otro pulsado.
    void Pulsar(bool izquierdo, double x, double y);
    // Devuelve el texto nuevo del primer panel de la barra de estado, si cambia.
    // "soloIzquierdo": el izquierdo, y ningún otro, está pulsado.
    std::optional<std::string> Mover(bool soloIzquierdo, double x, double y);
    void Soltar(bool izquierdo, double x, double y);

private:
    enum class AccionBanda { Bajar, Mover, Subir };
    void BandaCaja(AccionBanda accion, PuntoLienzo p);
    void QuitarBanda();

    Rejilla& rejilla_;
    ObservadorBanda* observadorBanda_ = nullptr;
    Banda banda_;
};

} // namespace zentipo
