// zentipo ascii: una imagen convertida en AsciiArt con el mismo conductor que
// la ventana, a la salida estándar o a un archivo como lo guarda la ventana;
// o muchas, cada una a su archivo en una carpeta.

#include "ascii/Conversion.hpp"
#include "ascii/RecursosAscii.hpp"
#include "cli/ArteFormas.hpp"
#include "cli/CargaParaConvertir.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/FormatosSalida.hpp"
#include "cli/Lotes.hpp"
#include "cli/OpcionesArte.hpp"
#include "cli/OpcionesFormas.hpp"
#include "cli/OpcionesTabla.hpp"
#include "cli/Ordenes.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/Lienzo.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <new>
#include <optional>

namespace zentipo::cli {

namespace {

constexpr Opcion OpcionesLote[] = {OpcionColor, OpcionHilos};

const DefinicionOrden Orden{
    "ascii", "IMAGEN [opciones] [-o ARCHIVO] | IMAGEN... -o CARPETA/",
    "Convierte IMAGEN (BMP, GIF, JPEG, PNG, ICO o WMF) en AsciiArt. Sin -o el\n"
    "arte sale por la salida estándar en UTF-8; con --color, en color. Con IMAGEN\n"
    "«-», la imagen llega por la entrada estándar. Con varias imágenes, o con -o\n"
    "una carpeta acabada en /, cada una va a CARPETA/NOMBRE.txt (o con la\n"
    "terminación de --formato), varias a la vez.",
    Unir({OpcionesArte, OpcionesFormasArte, OpcionesLote, OpcionesFormato, OpcionesTabla}), "IMAGEN", false, nullptr, nullptr, true};

// Lo que comparten todas las imágenes de una llamada.
struct Conversion {
    OpcionesConversion opciones;
    int ancho = 0; // 0: el del deslizador en la pantalla
    AjustesTabla ajustes;
    QString datos;
    std::optional<Resultado<PaletaBloques>> paleta;
    std::optional<Resultado<TablaDensidades>> tabla;
    // En el modo formas, sus opciones y las máscaras en lugar de la tabla.
    AjustesFormas formas;
    std::optional<Resultado<GlifosFormas>> glifos;

    bool Formas() const { return opciones.Modo == static_cast<int>(ModoConversion::Formas); }
    // El ancho de la celda de la fuente, para el ancho que da la pantalla.
    int AnchoCelda() const
    {
        return glifos ? glifos->Valor().AnchoFuente : tabla->Valor().AnchoCelda;
    }
    const std::string* Fallo() const
    {
        if (glifos && !*glifos)
            return &glifos->Error();
        if (tabla && !*tabla)
            return &tabla->Error();
        return nullptr;
    }
};

int ConvertirFormas(const Conversion& c, const QString& ruta, CargaParaConvertir& carga, const SalidaArte& salida)
{
    const auto imagen = carga.Entera();
    if (!imagen)
        return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2")
                                       .arg(NombreImagen(ruta), QDesdeUtf8(imagen.Error())));
    if (const std::string* fallo = c.Fallo())
        return FalloTrabajo(Orden, QDesdeUtf8(*fallo));
    return EscribirArteFormas(Orden, *imagen.Valor().Pixeles, ruta,
                              ColumnasDeLaOrden(c.ancho, c.opciones, c.AnchoCelda()), c.opciones.AltoCaracteres,
                              c.glifos->Valor(), c.formas, salida, c.ajustes.Fuente, c.ajustes.Puntos);
}

// Convierte la imagen que "carga" lee de "ruta" y la escribe en "salida".
// Los fallos se dicen en el orden de siempre: imagen, paleta y fuente.
int Convertir(const Conversion& c, const QString& ruta, CargaParaConvertir& carga, const SalidaArte& salida)
{
    if (c.Formas())
        return ConvertirFormas(c, ruta, carga, salida);
    const Resultado<TablaDensidades>& tabla = *c.tabla;
    const auto imagen = carga.Terminar(c.ancho, c.opciones, tabla);
    if (!imagen)
        return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2")
                                       .arg(NombreImagen(ruta), QDesdeUtf8(imagen.Error())));
    static const PaletaBloques sinPaleta;
    const PaletaBloques* bloques = &sinPaleta;
    if (c.paleta) {
        if (!*c.paleta)
            return FalloPaleta3x2(Orden, c.datos, c.paleta->Error());
        bloques = &c.paleta->Valor();
    }
    if (!tabla)
        return FalloTrabajo(Orden, QDesdeUtf8(tabla.Error()));
    OpcionesConversion opciones = c.opciones;
    opciones.AnchoCaracteres = ColumnasDeLaOrden(c.ancho, opciones, tabla.Valor().AnchoCelda);

    const ImagenParaConvertir& leida = imagen.Valor();
    if (const std::string demasiado = ComprobarTamanoConversion(leida.Ancho, leida.Alto, opciones, tabla.Valor());
        !demasiado.empty())
        return FalloTrabajo(Orden, NombreImagen(ruta) + QLatin1Char(' ') + QDesdeUtf8(demasiado));
    // Ya reducida, se convierte tal cual: Estirar daría la misma.
    if (leida.Reducida)
        opciones.Escalar = false;
    try {
        // Dentro de los topes, los tres modos siempre dan texto.
        Lienzo lienzo;
        const std::string arte = ConvertirAscii(*leida.Pixeles, opciones, tabla.Valor(), *bloques, nullptr,
                                                salida.SoloTexto() ? nullptr : &lienzo)
                                     .value_or("");
        if (!salida.Archivo && !salida.ConColor())
            return EscribirSalida(Orden, QDesdeArte(arte).toUtf8() + '\n');
        if (!salida.SoloTexto() && lienzo.Vacio() && lienzo.Filas() == 0 && !arte.empty())
            return FalloTrabajo(Orden, QStringLiteral("el arte de %1 es demasiado grande para escribirlo en color o en "
                                                      "dibujo (más de %2 celdas)")
                                           .arg(NombreImagen(ruta))
                                           .arg(LimiteCeldasColor));
        return EscribirArteSalida(Orden, salida, arte, salida.SoloTexto() ? nullptr : &lienzo, c.ajustes.Fuente,
                                  c.ajustes.Puntos);
    } catch (const std::bad_alloc&) {
        return FalloTrabajo(Orden, QStringLiteral("no hay memoria suficiente para convertir %1").arg(NombreImagen(ruta)));
    }
}

void PrepararRecursos(Conversion& c)
{
    c.datos = CarpetaDatosPredeterminada();
    if (c.Formas()) {
        c.glifos = ConstruirGlifos(c.ajustes, c.formas.Simbolos);
        return;
    }
    if (c.opciones.Modo == static_cast<int>(ModoConversion::Antialias))
        c.paleta = CargarPaleta3x2(c.datos);
    c.tabla = ConstruirTabla(c.ajustes);
}

} // namespace

int EjecutarAscii(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    Conversion c;
    int hilos = 1;
    if (!LeerOpcionesArte(llamada, c.opciones, c.ancho) || !LeerAjustesTabla(llamada, c.ajustes) ||
        !LeerHilos(llamada, hilos))
        return *llamada.Salida();
    if (const auto codigo = LeerOpcionesFormas(Orden, llamada, c.Formas(), c.formas))
        return *codigo;
    const QStringList entradas = llamada.Argumentos();
    const bool lote = entradas.size() > 1 || (llamada.Tiene("salida") && NombraCarpeta(llamada.Valor("salida")));
    if (lote && !llamada.Tiene("salida"))
        return ErrorLlamada(Orden, QStringLiteral("sobra el argumento «%1» (con varias imágenes hace falta -o CARPETA/)")
                                       .arg(ParaMensaje(entradas[1])));
    SalidaArte salida;
    if (const auto codigo = LeerSalidaArte(Orden, llamada, salida, lote))
        return *codigo;

    if (!lote) {
        const QString ruta = llamada.Argumento();
        // Con una foto grande, decodificarla y medir los glifos de la fuente
        // son las dos cosas que tardan: la imagen se empieza a cargar en otro
        // hilo mientras este hace la tabla, que dice qué píxeles lee la
        // conversión, y de una JPEG solo se decodifican esos. Las formas
        // miran todos: esa se decodifica entera desde ya.
        CargaParaConvertir carga(ruta, c.Formas());
        PrepararRecursos(c);
        return Convertir(c, ruta, carga, salida);
    }

    // La tabla y la paleta, una vez para todas; sin ellas no se convierte ninguna.
    PrepararRecursos(c);
    if (c.paleta && !*c.paleta)
        return FalloPaleta3x2(Orden, c.datos, c.paleta->Error());
    if (const std::string* fallo = c.Fallo())
        return FalloTrabajo(Orden, QDesdeUtf8(*fallo));
    // La pantalla se mira aquí, en el hilo de la aplicación, y no en cada trabajo.
    c.ancho = ColumnasDeLaOrden(c.ancho, c.opciones, c.AnchoCelda());
    const QString terminacion = QString::fromLatin1(TerminacionDeFormato(salida.Formato));
    return EjecutarLote(
        Orden, entradas, salida.Ruta, hilos, [&](const QString&) { return terminacion; },
        [&](const QString& entrada, const QString& destino) {
            SalidaArte una = salida;
            una.Ruta = destino;
            CargaParaConvertir carga(entrada, c.Formas());
            return Convertir(c, entrada, carga, una);
        });
}

} // namespace zentipo::cli
