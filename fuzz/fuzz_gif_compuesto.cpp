// Los fotogramas de un GIF de fuera compuestos como los enseña un navegador:
// la estructura, el corte, el tope de lo que pide componer y cada fotograma
// (compuesto o leído aparte). Cada fotograma ha de llegar entero y opaco, y
// vuelto a codificar ha de decodificarse igual.

#include "Comun.hpp"

#include "anim/AnimacionGif.hpp"
#include "anim/CodificadorGif.hpp"
#include "anim/DecodificadorGif.hpp"

#include <memory>

namespace {

// Mucho menos que el tope del programa: las entradas han de ir deprisa.
constexpr std::uint64_t TopeFuzz = 4'000'000;

void Revisar(const zentipo::ImagenBGRA& img)
{
    if (img.Vacia() || std::int64_t{img.Ancho()} * img.Alto() > zentipo::LimitePixeles)
        std::abort();
    const std::uint8_t* p = img.Datos();
    for (std::size_t i = 3, n = img.Bytes(); i < n; i += 4)
        if (p[i] != 255)
            std::abort();
    // Otra vez a GIF: con sus colores (si caben en 256) sale la misma imagen.
    // Un lienzo que toma su ancho de la primera imagen (pantalla de ancho 0)
    // llega a 2 × 65535, y eso no cabe en la pantalla de un GIF.
    if (img.Ancho() > 0xFFFF || img.Alto() > 0xFFFF)
        return;
    const zentipo::ImagenIndexada indexada = zentipo::IndexarImagen(img);
    if (indexada.Paleta.empty() || indexada.Paleta.size() > 256)
        std::abort();
    zentipo::ImagenParaGif otra;
    otra.Ancho = img.Ancho();
    otra.Alto = img.Alto();
    otra.Indices = indexada.Indices;
    otra.Paleta = indexada.Paleta;
    const std::string gif = zentipo::CabeceraGif(img.Ancho(), img.Alto(), {}, -1) + zentipo::BloqueImagenGif(otra) +
                            zentipo::FinGif;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(gif.data()), gif.size());
    const zentipo::EstructuraGif e = zentipo::LeerEstructuraGif(bytes);
    zentipo::CompositorGif c(bytes, e);
    c.Avanzar(0);
    if (!c.UltimaEntera())
        std::abort();
    for (std::size_t i = 0; i < otra.Indices.size(); ++i)
        if ((c.Lienzo()[i] & 0xFFFFFF) != otra.Paleta[otra.Indices[i]])
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(datos, datos + tamano);
    const zentipo::AnimacionGif gif(bytes);
    if (!zentipo::ComprobarTamanoCorte(gif.Corte(), tamano).empty())
        return 0;
    // Unos pocos fotogramas bastan para los caminos; más solo alargan.
    std::vector<std::size_t> elegidos;
    for (std::size_t k = 1; k <= std::min<std::size_t>(gif.Fotogramas(), 12); ++k)
        elegidos.push_back(k);
    if (gif.PixelesComponer(elegidos) > TopeFuzz)
        return 0;
    zentipo::LectorFotogramasGif lector(gif);
    for (const std::size_t k : elegidos) {
        if (gif.RetardoMs(k) < 10)
            std::abort();
        if (const zentipo::Imagen f = lector.Fotograma(k)) {
            if (f->Ancho() != gif.AnchoLienzo() || f->Alto() != gif.AltoLienzo())
                std::abort();
            Revisar(*f);
        }
    }
    // Hacia atrás se vuelve a empezar y ha de dar lo mismo.
    if (elegidos.size() >= 2) {
        const zentipo::Imagen otra = lector.Fotograma(1);
        zentipo::LectorFotogramasGif nuevo(gif);
        const zentipo::Imagen primera = nuevo.Fotograma(1);
        if (!otra != !primera || (otra && !(*otra == *primera)))
            std::abort();
    }
    return 0;
}
