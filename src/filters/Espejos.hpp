#pragma once
// Volteos y espejos de la imagen de trabajo. No pasan por el despachador de
// filtros: trabajan sobre la imagen directamente.

#include "core/ImagenBGRA.hpp"

#include <array>
#include <functional>
#include <string_view>

namespace zentipo {

// Izquierda y derecha, o arriba y abajo, intercambiadas.
void VoltearHorizontal(ImagenBGRA& img);
void VoltearVertical(ImagenBGRA& img);

// Se llama tras cada pasada del bucle exterior (una fila, o un par de filas en
// los espejos de arriba y abajo) para que la ventana muestre cómo crece el
// espejo; el refresco del final es cosa de quien llama.
using TrasPasada = std::function<void()>;

// Una mitad se vuelve la imagen reflejada de la otra; con un tamaño impar la
// columna o la fila del medio no cambia.
void EspejoDenI(ImagenBGRA& img, const TrasPasada& trasPasada = {});
void EspejoIenD(ImagenBGRA& img, const TrasPasada& trasPasada = {});
void EspejoBenA(ImagenBGRA& img, const TrasPasada& trasPasada = {});
void EspejoAenB(ImagenBGRA& img, const TrasPasada& trasPasada = {});

// Los seis en el orden del menú, con lo que el menú y la línea de órdenes
// necesitan saber de cada uno. Los volteos no avisan: cambian la imagen de una vez.
using ProcedimientoEspejo = void (*)(ImagenBGRA& img, const TrasPasada& trasPasada);
struct EspejoCatalogo {
    std::string_view Nombre; // "VoltearHorizontal"…
    std::string_view Menu;   // nombre de la entrada de menú
    std::string_view Titulo; // su texto
    ProcedimientoEspejo Ejecutar;
};
extern const std::array<EspejoCatalogo, 6> CatalogoEspejos;

} // namespace zentipo
