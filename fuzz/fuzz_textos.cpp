// Los otros archivos de texto que el programa lee: el árbol de categorías de
// las fuentes FIGlet y la paleta de bloques del anti-aliasing (que luego se
// usa para convertir una imagen pequeña).

#include "Comun.hpp"

#include "ascii/AsciiAntialias.hpp"
#include "figlet/CatalogoFiglet.hpp"

#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    const std::string_view contenido(reinterpret_cast<const char*>(datos), tamano);

    // Las claves no se repiten y cada padre va antes que sus hijos.
    std::set<std::string> vistas;
    for (const auto& n : zentipo::CargarCategorias(contenido)) {
        if ((!n.Padre.empty() && !vistas.count(n.Padre)) || !vistas.insert(n.Clave).second)
            std::abort();
    }

    if (const auto paleta = zentipo::LeerPaleta3x2(contenido)) {
        zentipo::ImagenBGRA img(7, 8, zentipo::Blanco);
        for (int i = 0; i < 56; i += 3)
            img.PonerPixel(i % 7, i / 7, zentipo::Negro);
        zentipo::AsciiAntialias(img, paleta.Valor());
    } else if (paleta.Error().empty()) {
        std::abort();
    }
    return 0;
}
