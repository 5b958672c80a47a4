#pragma once
// Solo para los objetivos que llegan a libwmf.

#include "core/LectorWmf.hpp"

#include <cstdlib>

namespace zentipo::fuzz {

// Con ZENTIPO_PROCESO_WMF apuntando a un zentipo, los metarchivos se dibujan
// en un proceso aparte, como en el programa: así se prueba lo que el usuario
// tiene, y libwmf, que no es nuestra, puede caerse sin parar el fuzzing.
inline void PrepararProcesoWmf()
{
    if (const char* ayudante = std::getenv("ZENTIPO_PROCESO_WMF"))
        UsarProcesoWmf(QString::fromLocal8Bit(ayudante));
}

} // namespace zentipo::fuzz
