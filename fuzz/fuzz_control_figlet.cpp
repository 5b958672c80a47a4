// Un archivo de control de fuera (también como zip) y, con él, sus propios
// bytes como texto: el lector de órdenes y los modos de entrada (HZ,
// Shift-JIS, ISO 2022, UTF-8) no pueden tumbar el programa ni colgarlo.
// Los mismos bytes van también como texto tras cada modo.

#include "Comun.hpp"

#include "figlet/ControlFiglet.hpp"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    using namespace zentipo;
    if (tamano > fuzz::LimiteEntrada)
        return -1;
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    ControlFiglet control;
    UsarUtf8(control);
    std::string error;
    if (!LeerControlFiglet(bytes, control, error) && error.empty())
        std::abort();
    (void)LeerEntradaFiglet(bytes, control);
    for (const char* modo : {"h\n", "j\n", "b\n", "u\n", "g L 1\ng 1 94x94 B\n", "t a-z A-Z\nf\nt A \\-1\n"}) {
        ControlFiglet otro;
        if (!LeerControlFiglet(modo, otro, error))
            std::abort();
        (void)LeerEntradaFiglet(bytes, otro);
    }
    return 0;
}
