#include "core/Modos.hpp"

namespace zentipo {

int IndiceModo(std::string_view nombre)
{
    for (int i = 0; i < static_cast<int>(NombresModos.size()); ++i)
        if (NombresModos[i] == nombre)
            return i;
    return 0;
}

} // namespace zentipo
