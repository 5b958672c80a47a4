#pragma once
// Los píxeles de una imagen que un trabajo va a leer: los que caen en una de
// estas filas y en una de estas columnas. Un lector que lo sabe decodifica
// solo esos.

#include <vector>

namespace zentipo {

struct MuestrasImagen {
    // De menor a mayor, sin repetir.
    std::vector<int> Filas;
    std::vector<int> Columnas;
};

} // namespace zentipo
