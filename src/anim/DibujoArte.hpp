#pragma once
// El texto de un arte dibujado con Qt en la fuente ASCII: una celda por
// carácter, en el color del texto sobre el del fondo. El arte en colores dará
// el color de cada celda con "Celda"; sin él, todo va en el del texto.

#include "core/Color.hpp"
#include "core/ImagenBGRA.hpp"

#include <QFont>

#include <functional>
#include <string_view>
#include <utility>

namespace zentipo {

struct PinturaArte {
    Color Texto = Negro;
    Color Fondo = Blanco;
    std::function<Color(int fila, int columna)> Celda;
};

// Ancho y alto de una celda de esa fuente, en píxeles.
std::pair<int, int> CeldaDibujo(const QFont& fuente);

// El arte (Windows-1252, CR LF) en una imagen de "columnas" × "filas" celdas:
// lo que no llega se queda en el fondo, lo que pasa se corta.
ImagenBGRA DibujarArte(std::string_view arte, const QFont& fuente, int columnas, int filas,
                       const PinturaArte& pintura = {});

} // namespace zentipo
