// Bytes de fuera al lector propio de BMP sencillos: o no los da por buenos, o
// da una imagen que cabe en el archivo, de ancho × alto × 4 bytes leídos
// enteros (lo comprueba ASan), con el cuarto byte a 255.

#include "Comun.hpp"

#include "core/CargadorImagenes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    const auto m = zentipo::DecodificarBmpSencillo(std::span(datos, tamano));
    if (!m)
        return 0;
    const std::int64_t pixeles = std::int64_t{m->Ancho} * m->Alto;
    // Al menos tres bytes del archivo por píxel, tras la cabecera.
    if (m->Ancho <= 0 || m->Alto <= 0 || pixeles * 3 + 54 > static_cast<std::int64_t>(tamano) ||
        m->Pixeles.size() != static_cast<std::size_t>(pixeles) * 4)
        std::abort();
    for (std::size_t i = 3; i < m->Pixeles.size(); i += 4)
        if (m->Pixeles[i] != 255)
            std::abort();
    return 0;
}
