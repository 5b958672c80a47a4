#pragma once
// Fuentes FIGlet hechas en la prueba: solo los glifos que se dan, los demás
// caracteres obligatorios vacíos, y etiquetados detrás si hacen falta.

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zentipo::prueba {

struct Etiquetado {
    std::string etiqueta; // "0x100", "-2"…
    std::vector<std::string> filas;
};

inline std::string Fuente(const std::string& cabecera, const std::map<int, std::vector<std::string>>& glifos,
    int alto = 1, const std::vector<Etiquetado>& etiquetados = {})
{
    std::string s = cabecera + "\nfuente de prueba\n";
    const auto filas = [&](const std::vector<std::string>& g) {
        for (int r = 0; r < alto; ++r) {
            s += r < static_cast<int>(g.size()) ? g[static_cast<std::size_t>(r)] : std::string();
            s += r == alto - 1 ? "@@\n" : "@\n";
        }
    };
    std::vector<int> codigos;
    for (int c = 32; c <= 126; ++c)
        codigos.push_back(c);
    for (int c : {196, 214, 220, 228, 246, 252, 223})
        codigos.push_back(c);
    for (int c : codigos) {
        const auto g = glifos.find(c);
        filas(g == glifos.end() ? std::vector<std::string>() : g->second);
    }
    for (const auto& e : etiquetados) {
        s += e.etiqueta + "  etiquetado\n";
        filas(e.filas);
    }
    return s;
}

// La cabecera de una fuente de un alto y una disposición completa dadas.
inline std::string Cabecera(int completa, int alto = 1, int direccion = 0, const char* firma = "flf2a")
{
    const int antigua = (completa & 128) ? (completa & 63) : (completa & 64) ? 0 : -1;
    return std::string(firma) + "$ " + std::to_string(alto) + " " + std::to_string(alto) + " 10 " +
        std::to_string(antigua) + " 1 " + std::to_string(direccion) + " " + std::to_string(completa);
}

} // namespace zentipo::prueba
