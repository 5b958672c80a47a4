#pragma once
// Un lienzo de prueba que apunta lo que la rejilla y la banda le piden.

#include "editor/HerramientasEditor.hpp"

#include <map>
#include <string>
#include <vector>

namespace zentipo::prueba {

struct Impresion {
    PuntoLienzo p;
    std::string texto;
    Color color;
    bool operator==(const Impresion&) const = default;
};

struct LienzoAnotado : ObservadorRejilla, ObservadorBanda {
    std::vector<Impresion> impresiones;
    int limpiezas = 0;
    // Cuántas veces se invirtió cada píxel: par, el lienzo está como estaba.
    std::map<std::pair<int, int>, int> invertidos;

    void Imprimir(PuntoLienzo p, const std::string& texto, Color color) override
    {
        impresiones.push_back({p, texto, color});
    }
    void Limpiar() override { ++limpiezas; }
    void InvertirBanda(PuntoLienzo a, PuntoLienzo b) override
    {
        for (const PuntoLienzo& q : PixelesBanda(a, b))
            ++invertidos[{q.x, q.y}];
    }
    bool BandaQuitada() const
    {
        for (const auto& [p, n] : invertidos)
            if (n % 2)
                return false;
        return true;
    }
};

// Las filas r1..r2 de la rejilla entre las columnas c1 y c2, una cadena por fila.
inline std::vector<std::string> Trozo(const Rejilla& g, int c1, int c2, int r1, int r2)
{
    std::vector<std::string> filas;
    for (int r = r1; r <= r2; ++r) {
        std::string f;
        for (int c = c1; c <= c2; ++c)
            f += g.Contenido(c, r).empty() ? std::string("\xB7") : g.Contenido(c, r);
        filas.push_back(f);
    }
    return filas;
}

} // namespace zentipo::prueba
