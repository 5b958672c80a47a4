// El camino entero de "zentipo ascii" con bytes de fuera: decodificar,
// mirar los topes, estirar y convertir, con un ancho y un modo que eligen los
// dos primeros bytes. Lo que interesa es que ninguna imagen que el lector
// acepte haga reservar o recorrer más de lo que dicen los topes.

#include "Comun.hpp"
#include "QtSinPantalla.hpp"
#include "ProcesoWmf.hpp"

#include "ascii/Conversion.hpp"
#include "core/CargadorImagenes.hpp"


namespace {

// Una tabla sin fuente: celdas de 5 × 11 y un carácter por nivel, como la
// daría el escaneo, sin dibujar glifos.
zentipo::TablaDensidades TablaFija()
{
    zentipo::TablaDensidades t;
    t.AnchoCelda = 5;
    t.AltoCelda = 11;
    for (int n = 0; n < 256; ++n)
        t.Mapa[static_cast<std::size_t>(n)] = 32 + n * 95 / 256;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zentipo::fuzz::IniciarQtSinPantalla("fuzz_conversion");
    zentipo::fuzz::PrepararProcesoWmf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano < 3 || tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    static const zentipo::TablaDensidades tabla = TablaFija();
    static const zentipo::PaletaBloques bloques;
    zentipo::OpcionesConversion o;
    o.Modo = datos[0] % 3;
    // Anchos pequeños casi siempre; a veces el de la línea de órdenes.
    o.AnchoCaracteres = datos[1] == 255 ? 4000 : 1 + datos[1];
    o.Luminosidad = static_cast<int>(datos[2] % 201) - 100;
    o.Relleno = datos[2] & 1;
    const auto imagen = zentipo::DecodificarImagen(std::span(datos + 3, tamano - 3));
    zentipo::fuzz::Revisar(imagen);
    if (!imagen)
        return 0;
    const auto& img = *imagen.Valor();
    const bool cabe = zentipo::ComprobarTamanoConversion(img.Ancho(), img.Alto(), o, tabla).empty();
    const auto texto = zentipo::ConvertirAscii(img, o, tabla, bloques);
    // Dentro de los topes da texto, y el texto no pasa del suyo; fuera, nada.
    if (cabe != texto.has_value())
        std::abort();
    if (texto && static_cast<std::int64_t>(texto->size()) > zentipo::LimiteTextoArte)
        std::abort();
    return 0;
}
