// El camino entero de "zentipo ascii" con bytes de fuera: decodificar,
// mirar los topes, estirar y convertir, con un ancho, a veces un alto, y un
// modo que eligen los tres primeros bytes. Lo que interesa es que ninguna imagen que el lector
// acepte haga reservar o recorrer más de lo que dicen los topes.

#include "Comun.hpp"
#include "QtSinPantalla.hpp"
#include "ProcesoWmf.hpp"

#include "ascii/Conversion.hpp"
#include "core/CargadorImagenes.hpp"

#include <algorithm>
#include <utility>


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
    // Con datos[0] de 3 en adelante, también las filas: solas o con las columnas.
    switch (datos[0] / 3 % 3) {
    case 1: o.AltoCaracteres = std::exchange(o.AnchoCaracteres, 0); break;
    case 2: o.AltoCaracteres = 1 + datos[2]; break;
    default: break;
    }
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
    // Con filas pedidas, el texto tiene esas, ni una más ni una menos.
    if (texto && o.AltoCaracteres > 0 &&
        static_cast<int>(std::ranges::count(*texto, '\n')) + 1 != o.AltoCaracteres)
        std::abort();
    return 0;
}
