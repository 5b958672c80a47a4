// Una fuente FIGlet de fuera por los dos caminos del lector (CR/CR LF y LF) y
// luego dibujada: nada de lo que traiga puede tumbar el programa ni agotar su
// memoria. La entrada va también tras una cabecera y los glifos de orden fijo
// ya puestos, para que llegue enseguida a las etiquetas de los demás.

#include "Comun.hpp"

#include "figlet/FuenteFiglet.hpp"

#include <string>
#include <string_view>

namespace {

std::string GlifosFijos(const char* fin)
{
    std::string s = std::string("flf2a$ 2 1 6 -1 0") + fin;
    for (int i = 0; i < zentipo::GlifosFijos; ++i)
        s.append("a$@").append(fin).append("bc@@").append(fin);
    return s;
}

void Probar(std::string_view contenido, bool unix)
{
    zentipo::FuenteFiglet f;
    if (unix)
        zentipo::CargarFuenteUnix(f, contenido);
    else
        zentipo::CargarFuenteFiglet(f, contenido);
    if (f.AltoNumerico() > zentipo::AltoMaximoFiglet)
        std::abort();
    // Los códigos de control no reciben nunca un glifo.
    for (std::size_t c = 0; c < 32; ++c)
        for (const auto& fila : f.Glifos[c])
            if (!fila.empty())
                std::abort();
    zentipo::RenderizarFiglet(f, u"Zentipo \u00C4\u20AC\r\n$\u00BFni\u00F1o?\u00FF\t\u007F");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    static const std::string crlf = GlifosFijos("\r\n"), lf = GlifosFijos("\n");
    const std::string_view contenido(reinterpret_cast<const char*>(datos), tamano);
    for (bool unix : {false, true})
        Probar(contenido, unix);
    Probar(crlf + std::string(contenido), false);
    Probar(lf + std::string(contenido), true);
    return 0;
}
