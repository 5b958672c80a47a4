#pragma once
// Los píxeles de una imagen que un trabajo va a leer: los que caen en una de
// estas filas y en una de estas columnas. Un lector que lo sabe decodifica
// solo esos.

#include "core/ImagenBGRA.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace zentipo {

struct MuestrasImagen {
    // De menor a mayor, sin repetir.
    std::vector<int> Filas;
    std::vector<int> Columnas;
};

// Una imagen leída para unas muestras: entera, o solo los píxeles de las
// muestras, juntos (de una foto de 6000 × 6000 a 80 columnas son unos pocos
// miles): el píxel (j, i) de Pixeles es el (Columnas[j], Filas[i]) de la
// imagen del archivo.
struct ImagenMuestreada {
    std::shared_ptr<const ImagenBGRA> Pixeles;
    int Ancho = 0; // los de la imagen del archivo
    int Alto = 0;
    std::optional<MuestrasImagen> Muestras; // sin valor: Pixeles es la imagen entera
};

} // namespace zentipo
