#include "ascii/Estadisticas.hpp"

#include "core/Lineas.hpp"

#include "core/Win1252.hpp"

#include <array>

namespace zentipo {

std::vector<FilaEstadistica> CalcularEstadisticas(std::string_view texto)
{
    std::vector<FilaEstadistica> filas;
    filas.push_back({"Caracteres", "Caracteres", static_cast<long long>(texto.size())});

    // Partir por CR LF: la última línea cuenta aunque esté vacía, y un texto
    // vacío no tiene ninguna.
    std::vector<std::string_view> lineas;
    LectorLineas lector(texto, FinDeLinea::CrLf);
    for (std::string_view l; lector.Siguiente(l);)
        lineas.push_back(l);
    filas.push_back({"Lineas", "Lineas", static_cast<long long>(lineas.size())});
    FilaEstadistica columnas{"Columnas", "Columnas", std::nullopt};
    if (!lineas.empty())
        columnas.Numero = static_cast<long long>(lineas.front().size());
    filas.push_back(columnas);

    std::array<long long, 256> cuentas{};
    for (char c : texto)
        ++cuentas[static_cast<unsigned char>(c)];
    for (int n = 1; n < 256; ++n) {
        if (cuentas[static_cast<std::size_t>(n)] == 0)
            continue;
        const std::string codigo = std::to_string(n);
        filas.push_back({"asc" + codigo, std::string(1, static_cast<char>(n)) + " (Cod. " + codigo + ")",
                         cuentas[static_cast<std::size_t>(n)]});
    }
    return filas;
}

std::string TextoVisibleUtf8(std::string_view win1252)
{
    std::string s;
    for (char c : win1252) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) {
            s += '^';
            s += u == 127 ? '?' : static_cast<char>(u + 64);
        } else if (const char32_t c1 = CaracterWin1252(u); c1 >= 0x80 && c1 < 0xA0) {
            // Los cinco códigos sin asignar son controles C1 (el 9D, el OSC de
            // una terminal): «M-» y el control de su código menos 128, como
            // los escribe cat -v.
            s += "M-^";
            s += static_cast<char>(c1 - 0x80 + 64);
        } else {
            s += Win1252AUtf8(std::string_view(&c, 1));
        }
    }
    return s;
}

} // namespace zentipo
