// zentipo ascii: una imagen convertida en AsciiArt con el mismo conductor que
// la ventana, a la salida estándar o a un archivo como lo guarda la ventana.

#include "ascii/Conversion.hpp"
#include "core/Lienzo.hpp"
#include "ascii/RecursosAscii.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/FormatosSalida.hpp"
#include "cli/ImagenConversion.hpp"
#include "cli/OpcionesArte.hpp"
#include "cli/OpcionesTabla.hpp"
#include "cli/Ordenes.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <optional>

namespace zentipo::cli {

namespace {

constexpr Opcion OpcionesColor[] = {OpcionColor};

const DefinicionOrden Orden{
    "ascii", "IMAGEN [opciones] [-o ARCHIVO]",
    "Convierte IMAGEN (BMP, GIF, JPEG, PNG, ICO o WMF) en AsciiArt. Sin -o el\n"
    "arte sale por la salida estándar en UTF-8; con --color, en color. Con IMAGEN\n"
    "«-», la imagen llega por la entrada estándar.",
    Unir({OpcionesArte, OpcionesColor, OpcionesFormato, OpcionesTabla}), "IMAGEN"};

} // namespace

int EjecutarAscii(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    OpcionesConversion opciones;
    AjustesTabla ajustes;
    int ancho = 0;
    if (!LeerOpcionesArte(llamada, opciones, ancho) || !LeerAjustesTabla(llamada, ajustes))
        return *llamada.Salida();
    SalidaArte salida;
    if (const auto codigo = LeerSalidaArte(Orden, llamada, salida))
        return *codigo;

    const QString ruta = llamada.Argumento();
    // Con una foto grande, decodificarla y medir los glifos de la fuente son
    // las dos cosas que tardan, y ninguna necesita a la otra: la imagen se
    // lee en otro hilo mientras este hace la tabla (un JPEG se decodifica
    // después, solo en las filas que se convierten). Los fallos se dicen
    // después en el orden de siempre: imagen, paleta y fuente.
    ImagenConversion carga(ruta);
    const QString datos = CarpetaDatosPredeterminada();
    std::optional<Resultado<PaletaBloques>> paleta;
    if (opciones.Modo == static_cast<int>(ModoConversion::Antialias))
        paleta = CargarPaleta3x2(datos);
    auto tabla = ConstruirTabla(ajustes);

    const auto medidas = carga.Medidas();
    if (!medidas)
        return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2")
                                       .arg(NombreImagen(ruta), QDesdeUtf8(medidas.Error())));
    // Antes que cualquier otro fallo, el de la imagen.
    const auto fallaLaImagen = [&](const Resultado<Imagen>& imagen) {
        return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2")
                                       .arg(NombreImagen(ruta), QDesdeUtf8(imagen.Error())));
    };
    PaletaBloques bloques;
    if (paleta) {
        if (!*paleta) {
            if (const auto imagen = carga.Entera(); !imagen)
                return fallaLaImagen(imagen);
            return FalloPaleta3x2(Orden, datos, paleta->Error());
        }
        bloques = std::move(*paleta).Valor();
    }
    if (!tabla) {
        if (const auto imagen = carga.Entera(); !imagen)
            return fallaLaImagen(imagen);
        return FalloTrabajo(Orden, QDesdeUtf8(tabla.Error()));
    }
    opciones.AnchoCaracteres = ancho > 0 ? ancho : CalcularAnchoPantalla(ValorTamanoInicial, tabla.Valor().AnchoCelda);

    if (const std::string demasiado =
            ComprobarTamanoConversion(medidas.Valor().first, medidas.Valor().second, opciones, tabla.Valor());
        !demasiado.empty()) {
        if (const auto imagen = carga.Entera(); !imagen)
            return fallaLaImagen(imagen);
        return FalloTrabajo(Orden, NombreImagen(ruta) + QLatin1Char(' ') + QDesdeUtf8(demasiado));
    }
    const auto imagen = carga.ParaConvertir(opciones, tabla.Valor());
    if (!imagen)
        return fallaLaImagen(imagen);
    // Dentro de los topes, los tres modos siempre dan texto.
    Lienzo lienzo;
    const std::string arte =
        ConvertirAscii(*imagen.Valor(), opciones, tabla.Valor(), bloques, nullptr, salida.SoloTexto() ? nullptr : &lienzo)
            .value_or("");
    if (!salida.Archivo && !salida.ConColor())
        return EscribirSalida(Orden, QDesdeArte(arte).toUtf8() + '\n');
    if (!salida.SoloTexto() && lienzo.Vacio() && lienzo.Filas() == 0 && !arte.empty())
        return FalloTrabajo(Orden, QStringLiteral("el arte de %1 es demasiado grande para escribirlo en color o en "
                                                  "dibujo (más de %2 celdas)")
                                       .arg(NombreImagen(ruta))
                                       .arg(LimiteCeldasColor));
    return EscribirArteSalida(Orden, salida, arte, salida.SoloTexto() ? nullptr : &lienzo, ajustes.Fuente,
                              ajustes.Puntos);
}

} // namespace zentipo::cli
