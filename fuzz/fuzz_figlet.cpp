// Una fuente FIGlet de fuera por los dos caminos del lector (CR/CR LF y LF) y
// luego dibujada: nada de lo que traiga puede tumbar el programa ni agotar su
// memoria.

#include "Comun.hpp"

#include "figlet/FuenteFiglet.hpp"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    const std::string_view contenido(reinterpret_cast<const char*>(datos), tamano);
    for (bool unix : {false, true}) {
        zentipo::FuenteFiglet f;
        if (unix)
            zentipo::CargarFuenteUnix(f, contenido);
        else
            zentipo::CargarFuenteFiglet(f, contenido);
        if (f.AltoNumerico() > zentipo::AltoMaximoFiglet)
            std::abort();
        zentipo::RenderizarFiglet(f, u"Zentipo \u00C4\u20AC\r\n$");
    }
    return 0;
}
