#pragma once
// La disposición estándar de FIGlet: el texto en letras de una FuenteEstandar
// puestas como las pone figlet 2.2.5, byte a byte. Las letras se acercan según
// el modo (a ancho completo, ajustadas hasta tocarse, fusionadas por las
// reglas de la fuente, con fusión universal forzada o solapadas), las líneas
// se cortan por palabras al ancho dado y se alinean, de izquierda a derecha o
// al revés. El hard blank sale como un espacio.
//
// Las rarezas de figlet se copian a propósito, porque lo que se busca es su
// misma salida: la primera letra de cada línea pierde los blancos que la
// separan del borde; una letra de menos de dos columnas no se fusiona; al
// final del texto, una línea de letras de ancho cero no sale. De derecha a
// izquierda vale el figlet de su autor, que no mete una letra en la línea más
// de lo que esta mide (el de Debian lee ahí tras el final de sus filas).

#include "figlet/ControlFiglet.hpp"
#include "figlet/FuenteEstandar.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zentipo {

enum class ModoDisposicion {
    Completa,  // figlet -W
    Ajustada,  // -k
    Fusionada, // -s: la disposición de la propia fuente
    Forzada,   // -S: fusión aunque la fuente diga otra cosa
    Solapada,  // -o: fusión universal
};

enum class AlineacionFiglet { SegunDireccion, Izquierda, Centro, Derecha };
enum class DireccionFiglet { SegunFuente, IzquierdaADerecha, DerechaAIzquierda };

// Sin tope (0) las líneas no se cortan ni se alinean.
inline constexpr int AnchoSinTope = 0;
inline constexpr int AnchoMaximoFiglet = 1'000'000;

struct OpcionesDisposicion {
    ModoDisposicion Modo = ModoDisposicion::Fusionada;
    int Ancho = 80; // columnas de la salida; caben Ancho - 1, como en figlet
    AlineacionFiglet Alineacion = AlineacionFiglet::SegunDireccion;
    DireccionFiglet Direccion = DireccionFiglet::SegunFuente;
    bool Parrafo = false; // figlet -p: un salto dentro de un párrafo es un espacio
};

// Los bits de disposición con los que se juntan las letras.
int BitsDisposicion(const FuenteEstandar& f, ModoDisposicion modo);

// El texto (ya en códigos, véase LeerEntradaFiglet) en letras: UTF-8, cada
// fila acabada en "\n".
std::string DisponerFiglet(
    const FuenteEstandar& f, std::span<const std::int32_t> codigos, const OpcionesDisposicion& opciones);

// Lo mismo con los códigos leídos a la vez que se disponen y entregado a
// trozos de unos "tope" bytes (nunca se parte una fila): la memoria no sigue
// al largo del texto. Para en cuanto "escribir" devuelve false.
void DisponerFigletATrozos(const FuenteEstandar& f, EntradaFiglet& entrada, const OpcionesDisposicion& opciones,
    std::size_t tope, const std::function<bool(std::string_view)>& escribir);

} // namespace zentipo
