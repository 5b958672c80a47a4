// El camino de "zentipo anim" con un GIF de fuera, sin archivos: cortar,
// mirar lo que escribiría el corte, decodificar cada fotograma, mirar los
// topes de la conversión, convertir y escribir su bloque de la página.

#include "Comun.hpp"
#include "QtSinPantalla.hpp"

#include "anim/CorteGif.hpp"
#include "anim/PaginaAnimArt.hpp"
#include "ascii/Conversion.hpp"
#include "core/CargadorImagenes.hpp"


extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zentipo::fuzz::IniciarQtSinPantalla("fuzz_animart");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano < 1 || tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    static const zentipo::TablaDensidades tabla = [] {
        zentipo::TablaDensidades t;
        t.AnchoCelda = 5;
        t.AltoCelda = 11;
        for (int n = 0; n < 256; ++n)
            t.Mapa[static_cast<std::size_t>(n)] = 32 + n * 95 / 256;
        return t;
    }();
    zentipo::OpcionesConversion o;
    o.AnchoCaracteres = 1 + datos[0] % 120;
    const std::span bytes(datos + 1, tamano - 1);
    const zentipo::CorteGif corte = zentipo::CortarGif(bytes);
    if (!zentipo::ComprobarTamanoCorte(corte, bytes.size()).empty())
        return 0;
    // Unos pocos fotogramas bastan para los caminos; más solo alargan.
    const std::size_t n = std::min<std::size_t>(corte.Fotogramas(), 8);
    std::string pagina = zentipo::CabeceraAnimArt(static_cast<int>(n));
    for (std::size_t i = 1; i <= n; ++i) {
        const std::string archivo = zentipo::BytesFotograma(bytes, corte, i);
        const auto imagen = zentipo::DecodificarImagen(
            std::span(reinterpret_cast<const std::uint8_t*>(archivo.data()), archivo.size()));
        zentipo::fuzz::Revisar(imagen);
        if (!imagen)
            continue;
        const auto& img = *imagen.Valor();
        if (!zentipo::ComprobarTamanoConversion(img.Ancho(), img.Alto(), o, tabla).empty())
            continue;
        const auto texto = zentipo::ConvertirAscii(img, o, tabla, {});
        if (!texto)
            std::abort();
        const std::string bloque = zentipo::BloqueAnimArt(static_cast<int>(i), *texto);
        // El bloque escapa todo lo que abriría una etiqueta.
        if (bloque.find('<', bloque.find("Size = 1 >") + 10) < bloque.rfind("</font>"))
            std::abort();
        pagina += bloque;
    }
    pagina += zentipo::CierreAnimArt();
    return 0;
}
