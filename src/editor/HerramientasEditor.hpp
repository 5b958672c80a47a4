#pragma once
// Las herramientas del editor y lo que hace cada una con el ratón y el
// teclado: la tabla de pulsar, mover y soltar de las cinco de dibujo, la
// banda elástica de las cajas, el texto de la barra de estado, la escritura
// con el cursor de texto y la selección rectangular. Cada trazo, caja o
// relleno es un paso del historial. El lienzo solo traduce sus eventos a
// estas llamadas.

#include "editor/Rejilla.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zentipo {

inline constexpr const char* HerramientaLibre = "Libre";
inline constexpr const char* HerramientaBorrar = "Borrar";
inline constexpr const char* HerramientaCaja = "Caja";
inline constexpr const char* HerramientaCajaRellena = "CajaR";
inline constexpr const char* HerramientaRellenar = "Rellenar";
inline constexpr const char* HerramientaTexto = "Texto";
inline constexpr const char* HerramientaSeleccion = "Seleccion";

// El lienzo dibuja la banda invirtiendo los píxeles de su contorno: dibujarla
// dos veces la quita.
class ObservadorBanda {
public:
    virtual ~ObservadorBanda() = default;
    virtual void InvertirBanda(PuntoLienzo a, PuntoLienzo b) = 0;
    // El cursor de texto o la selección cambiaron: hay que volver a pintarlos.
    virtual void MarcasCambiadas() {}
};

// El contorno discontinuo del rectángulo de esquinas a y b (incluidas), cada
// píxel una sola vez para que invertirlo dos veces deje el lienzo como estaba.
std::vector<PuntoLienzo> PixelesBanda(PuntoLienzo a, PuntoLienzo b);

// La posición redondeada a la línea de la cuadrícula más cercana.
PuntoLienzo AjustarALineas(PuntoLienzo p);

// Las celdas de la recta de a a b, las dos incluidas, cada una vecina de la
// anterior (de lado o en diagonal): lo que pinta un trazo entre dos
// posiciones seguidas del ratón, por rápido que se mueva.
std::vector<Celda> CeldasDeLinea(Celda a, Celda b);

struct Banda {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool mostrada = false;
};

class HerramientasEditor {
public:
    explicit HerramientasEditor(Rejilla& rejilla) : rejilla_(&rejilla) {}
    // La rejilla donde pintan: la de la capa activa.
    void PonerRejilla(Rejilla& rejilla);

    void PonerObservadorBanda(ObservadorBanda* observador) { observadorBanda_ = observador; }

    // La clave del último botón de herramienta pulsado; vacía al principio.
    std::string Herramienta;
    // El último carácter elegido en la lista; vacío al principio.
    std::string CaracterActual;
    // El que cambia el relleno: el de la celda donde se soltó el botón.
    std::string CaracterObjetivo;

    // Tinta y fondo con que pintan las herramientas.
    ColoresCelda Colores;

    // La herramienta pinta el carácter elegido y aún no hay ninguno: no hace
    // nada (ni borra lo que hay) hasta que se elija.
    bool FaltaCaracter() const;

    const Banda& BandaActual() const { return banda_; }

    // Posiciones en píxeles del lienzo, tal como llegan del ratón. "izquierdo":
    // el botón del evento es el izquierdo y no hay otro pulsado.
    void Pulsar(bool izquierdo, double x, double y);
    // Devuelve el texto nuevo del primer panel de la barra de estado, si cambia.
    // "soloIzquierdo": el izquierdo, y ningún otro, está pulsado.
    std::optional<std::string> Mover(bool soloIzquierdo, double x, double y);
    void Soltar(bool izquierdo, double x, double y);
    // Cierra el paso del trazo en curso, si lo hay (antes de deshacer, al
    // cambiar de herramienta o si el botón se soltó fuera de la ventana).
    void CerrarTrazo();

    // La herramienta de texto: la celda donde se escribe y la columna a la
    // que vuelve Intro. Sin cursor no se escribe nada.
    const std::optional<Celda>& Cursor() const { return cursor_; }
    // Lo tecleado va al cursor de texto: la herramienta de texto y su cursor puesto.
    bool Escribiendo() const { return Herramienta == HerramientaTexto && cursor_.has_value(); }
    void PonerCursor(Celda celda);
    void QuitarCursor();
    // Escribe un código Windows-1252 en el cursor y avanza una columna; lo
    // escrito seguido es un solo paso del historial.
    void EscribirCaracter(char caracter);
    void Intro();
    // Borra la celda de la izquierda del cursor y se pone en ella.
    void Retroceso();
    void MoverCursor(int dc, int dr);

    // La selección: vacía si no hay. Mientras se arrastra desde dentro de
    // ella, Desplazamiento dice cuántas celdas se llevaría al soltar.
    const ZonaCeldas& Seleccion() const { return seleccion_; }
    void Seleccionar(ZonaCeldas zona);
    void QuitarSeleccion();
    bool Arrastrando() const { return arrastre_ == Arrastre::Moviendo; }
    Celda Desplazamiento() const { return desplazamiento_; }
    // Mueve lo seleccionado (un paso del historial) y la selección con ello.
    void MoverSeleccion(int dc, int dr);
    // Tras cambiar el tamaño de la rejilla: el cursor y la selección, dentro.
    void AjustarAlTamano();

private:
    enum class AccionBanda { Bajar, Mover, Subir };
    void BandaCaja(AccionBanda accion, PuntoLienzo p);
    void QuitarBanda();

    enum class Arrastre { Nada, Marcando, Moviendo };
    void EmpezarTrazo();
    // Pinta (o borra, con la goma) las celdas desde la última del trazo hasta esta.
    void SeguirTrazo(Celda celda);
    void AvisarMarcas();
    ZonaCeldas AjustarAVisible(ZonaCeldas zona) const;
    void PulsarSeleccion(Celda celda);
    void MoverSeleccionConRaton(Celda celda);

    Rejilla* rejilla_;
    ObservadorBanda* observadorBanda_ = nullptr;
    Banda banda_;
    bool trazoAbierto_ = false;
    // La última celda pintada del trazo en curso.
    std::optional<Celda> ultimaDelTrazo_;
    std::optional<Celda> cursor_;
    int columnaInicio_ = 1;
    std::uint32_t grupoTexto_ = 0;
    ZonaCeldas seleccion_;
    Arrastre arrastre_ = Arrastre::Nada;
    Celda ancla_;
    Celda desplazamiento_;
};

} // namespace zentipo
