#pragma once
// La tabla de densidades de las órdenes ascii y densidades: la fuente ASCII
// y la paleta salen de sus opciones y la tabla se construye como la deja la
// ventana, con los mismos pasos que sus opciones.

#include "ascii/AsciiFormas.hpp"
#include "ascii/TablaDensidades.hpp"
#include "cli/Opciones.hpp"
#include "core/Resultado.hpp"

#include <QString>

#include <array>

namespace zentipo::cli {

// Más allá de estos tamaños la celda se vuelve de uno o dos píxeles, o el
// arte deja de caber en la pantalla.
inline constexpr int PuntosMinimos = 4;
inline constexpr int PuntosMaximos = 36;

inline constexpr std::array<Opcion, 4> OpcionesTabla = {{
    {"paleta", 0, "P", "0 extendida, 1 clásica, 2 letras, 3 cifras (0 si no)"},
    {"negativo", 0, nullptr, "AsciiArt Negativado: mide la tinta, no el fondo"},
    {"fuente", 0, "NOMBRE", "fuente ASCII (Lucida Console si no se dice)"},
    {"tamano-fuente", 0, "PUNTOS", "su tamaño, de 4 a 36 (6 si no se dice)"},
}};

struct AjustesTabla {
    int Paleta = 0;
    bool Negativo = false;
    QString Fuente; // el nombre pedido, aunque el sistema dibuje con otra
    int Puntos = 0;
};

// false: la llamada está mal (ya escrito).
bool LeerAjustesTabla(Llamada& llamada, AjustesTabla& ajustes);

// Falla si la fuente no da celda (0 × 0): sin ella no hay densidades.
Resultado<TablaDensidades> ConstruirTabla(const AjustesTabla& ajustes);

// Las máscaras del juego de símbolos en la fuente ASCII de los ajustes, para
// el AsciiArt por formas. Falla como ConstruirTabla si la fuente no da celda.
Resultado<GlifosFormas> ConstruirGlifos(const AjustesTabla& ajustes, SimbolosFormas simbolos);

} // namespace zentipo::cli
