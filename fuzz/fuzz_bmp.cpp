// Bytes de fuera a los lectores propios de BMP: el de los sencillos y el de
// todas las variantes. O no los dan por buenos, o dan una imagen de ancho ×
// alto × 4 bytes (escritos enteros: lo comprueba ASan) con el cuarto byte a
// 255; y donde los dos la dan, es la misma.

#include "Comun.hpp"

#include "core/CargadorImagenes.hpp"
#include "core/DecodificadorBmp.hpp"

#include <cstdlib>

namespace {

void Revisar(const zentipo::MapaBGRA& m)
{
    if (m.Ancho <= 0 || m.Alto <= 0 ||
        m.Pixeles.size() != static_cast<std::size_t>(m.Ancho) * static_cast<std::size_t>(m.Alto) * 4)
        std::abort();
    for (std::size_t i = 3; i < m.Pixeles.size(); i += 4)
        if (m.Pixeles[i] != 255)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    // Un RLE de pocos bytes puede pedir cientos de megas, y eso ya lo acota
    // LimitePixeles: aquí solo alargaría cada pasada.
    if (tamano >= 26) {
        auto le = [&](std::size_t i) {
            return static_cast<std::int32_t>(datos[i] | datos[i + 1] << 8 | datos[i + 2] << 16 |
                                             static_cast<std::uint32_t>(datos[i + 3]) << 24);
        };
        const std::int64_t ancho = le(18), alto = le(22);
        if (std::abs(ancho * alto) > (std::int64_t{1} << 22) && std::abs(ancho) < (1 << 16))
            return 0;
    }
    const std::span bytes(datos, tamano);
    const auto sencillo = zentipo::DecodificarBmpSencillo(bytes);
    if (sencillo) {
        const std::int64_t pixeles = std::int64_t{sencillo->Ancho} * sencillo->Alto;
        // Al menos tres bytes del archivo por píxel, tras la cabecera.
        if (pixeles * 3 + 54 > static_cast<std::int64_t>(tamano))
            std::abort();
        Revisar(*sencillo);
    }
    const auto todo = zentipo::DecodificarBmp(bytes);
    if (todo) {
        Revisar(todo.Valor());
        if (sencillo && todo.Valor().Pixeles != sencillo->Pixeles)
            std::abort();
    }
    return 0;
}
