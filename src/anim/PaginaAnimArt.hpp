#pragma once
// La página AnimArt: el arte de cada fotograma en un bloque oculto y un
// guion que los enseña uno tras otro. Se escribe por partes (cabecera, un
// bloque por fotograma, cierre) para no tener todos los fotogramas en memoria.
// Todo en Windows-1252 con CR LF.

#include <string>
#include <vector>

namespace zentipo {

// Los tiempos de un GIF para la página: cuánto se ve cada bloque y cuántas
// veces se repite la animación.
struct TiemposAnimArt {
    std::vector<int> RetardosMs; // uno por bloque, en su orden
    int Vueltas = -1;            // las del GIF: -1 una pasada, 0 sin fin, n repeticiones
};

// Las cinco líneas de arriba, "max_pics" y el guion.
std::string CabeceraAnimArt(int fotogramas);
// La misma cabecera con un guion que espera en cada bloque su retardo y para
// tras las pasadas del GIF en el último. La velocidad que se escribe en la
// página manda sobre los retardos; los botones hacen lo de siempre.
std::string CabeceraAnimArt(int fotogramas, const TiemposAnimArt& tiempos);

// El bloque "text<numero>" (desde 1) con el arte escapado ("&", "<" y ">"
// como entidades, para que el navegador enseñe los caracteres tal cual). El
// escape es cosa de la página: el arte de quien llama no cambia, porque es el
// que ven el área de texto, el portapapeles y "Guardar".
std::string BloqueAnimArt(int numero, const std::string& arte);

std::string CierreAnimArt();

// El nombre de letra que lleva cada bloque: el de la superficie de la imagen,
// que nunca cambia.
inline constexpr auto FuenteBloqueAnimArt = "Arial";

} // namespace zentipo
