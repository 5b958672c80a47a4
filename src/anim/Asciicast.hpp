#pragma once
// Una grabación de terminal (asciicast v2, la de asciinema y los
// reproductores de terminal): una línea JSON de cabecera con el ancho y el
// alto, y un suceso por fotograma que borra la pantalla y escribe el arte, en
// el momento en que empieza a verse. Todo en UTF-8 con LF.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zentipo {

// Columnas (la línea más larga) y filas de un arte con CR LF.
std::pair<int, int> MedidasArte(std::string_view arte);

std::string CabeceraAsciicast(int columnas, int filas);
// El arte (Windows-1252, CR LF) a los "ms" milisegundos del principio.
std::string SucesoAsciicast(std::int64_t ms, std::string_view arte);

} // namespace zentipo
