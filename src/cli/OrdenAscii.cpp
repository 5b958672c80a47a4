// zentipo ascii: una imagen convertida en AsciiArt con el mismo conductor que
// la ventana, a la salida estándar o a un archivo como lo guarda la ventana.

#include "ascii/Conversion.hpp"
#include "ascii/RecursosAscii.hpp"
#include "cli/CargaParaConvertir.hpp"
#include "cli/EntradaSalida.hpp"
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

constexpr Opcion OpcionesAscii[] = {
    {"salida", 'o', "ARCHIVO",
     "escribe el arte como lo guarda la ventana (con «-», ese archivo por la salida estándar)"},
};

const DefinicionOrden Orden{
    "ascii", "IMAGEN [opciones] [-o ARCHIVO]",
    "Convierte IMAGEN (BMP, GIF, JPEG, PNG, ICO o WMF) en AsciiArt. Sin -o el\n"
    "arte sale por la salida estándar en UTF-8. Con IMAGEN «-», la imagen llega\n"
    "por la entrada estándar.",
    Unir({OpcionesArte, OpcionesAscii, OpcionesTabla}), "IMAGEN"};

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

    const QString ruta = llamada.Argumento();
    // Con una foto grande, decodificarla y medir los glifos de la fuente son
    // las dos cosas que tardan: la imagen se empieza a cargar en otro hilo
    // mientras este hace la tabla, que dice qué píxeles lee la conversión, y
    // de una JPEG solo se decodifican esos. Los fallos se dicen después en el
    // orden de siempre: imagen, paleta y fuente.
    CargaParaConvertir carga(ruta);
    const QString datos = CarpetaDatosPredeterminada();
    std::optional<Resultado<PaletaBloques>> paleta;
    if (opciones.Modo == static_cast<int>(ModoConversion::Antialias))
        paleta = CargarPaleta3x2(datos);
    auto tabla = ConstruirTabla(ajustes);

    const auto imagen = carga.Terminar(ancho, opciones, tabla);
    if (!imagen)
        return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2")
                                       .arg(NombreImagen(ruta), QDesdeUtf8(imagen.Error())));
    PaletaBloques bloques;
    if (paleta) {
        if (!*paleta)
            return FalloPaleta3x2(Orden, datos, paleta->Error());
        bloques = std::move(*paleta).Valor();
    }
    if (!tabla)
        return FalloTrabajo(Orden, QDesdeUtf8(tabla.Error()));
    opciones.AnchoCaracteres = ancho > 0 ? ancho : CalcularAnchoPantalla(ValorTamanoInicial, tabla.Valor().AnchoCelda);

    if (const std::string demasiado =
            ComprobarTamanoConversion(imagen.Valor()->Ancho(), imagen.Valor()->Alto(), opciones, tabla.Valor());
        !demasiado.empty())
        return FalloTrabajo(Orden, NombreImagen(ruta) + QLatin1Char(' ') + QDesdeUtf8(demasiado));
    // Dentro de los topes, los tres modos siempre dan texto.
    const std::string arte = ConvertirAscii(*imagen.Valor(), opciones, tabla.Valor(), bloques).value_or("");
    if (!llamada.Tiene("salida"))
        return EscribirSalida(Orden, QDesdeArte(arte).toUtf8() + '\n');
    // Los textos de la barra de estado de la ventana con esta fuente.
    const std::string contenido =
        ContenidoGuardadoAscii(Win1252DesdeQ(QStringLiteral("Fuente: ") + ajustes.Fuente),
                               Win1252DesdeQ(QStringLiteral("Tamaño: ") + QString::number(ajustes.Puntos)), arte);
    const QString salida = llamada.Valor("salida");
    const QByteArray archivo = TextoSistema(contenido);
    const QString error = EsEstandar(salida) ? EscribirBytesEstandar(archivo) : EscribirArchivo(salida, archivo);
    if (!error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida), error));
    return 0;
}

} // namespace zentipo::cli
