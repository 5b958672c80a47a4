#pragma once
// Las cuentas de la ventana de estadísticas sobre un texto en códigos
// Windows-1252: caracteres, líneas, columnas de la primera línea y cuántas
// veces sale cada código.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

struct FilaEstadistica {
    std::string Clave;
    std::string Texto;             // en Windows-1252
    std::optional<long long> Numero; // una fila sin valor deja la columna vacía
};

std::vector<FilaEstadistica> CalcularEstadisticas(std::string_view texto);

// El texto de una fila en UTF-8 para mostrarlo en una línea: los caracteres
// de control (CR, LF, tabulador…) se escriben con la notación del acento
// circunflejo (^M, ^J, ^I; ^? el 127) en vez de partir la línea, y los cinco
// códigos que Windows-1252 deja como controles C1 (81, 8D, 8F, 90, 9D), como
// los escribe cat -v (M-^A, M-^M, M-^O, M-^P, M-^]). Las fuentes habituales
// no traen los símbolos de control de Unicode.
std::string TextoVisibleUtf8(std::string_view win1252);

} // namespace zentipo
