// zentipo anim: la página AnimArt de los fotogramas de un GIF o de las
// imágenes de una carpeta, sin diálogos.

#include "anim/ArchivosGif.hpp"
#include "anim/CorteGif.hpp"
#include "anim/EscritorAnimArt.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/RecursosAscii.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/OpcionesArte.hpp"
#include "cli/OpcionesTabla.hpp"
#include "cli/Ordenes.hpp"
#include "core/Interrupcion.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/FormatoImagen.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace zentipo::cli {

namespace {

constexpr Opcion OpcionesAnim[] = {
    {"salida", 'o', "PAGINA", "la página que se escribe (hace falta; «-», la salida estándar)"},
    {"fotogramas", 0, "LISTA", "con un GIF, los fotogramas que entran: 1,3,5 (todos si no se dice)"},
};

const DefinicionOrden Orden{
    "anim", "ORIGEN -o PAGINA [opciones]",
    "Escribe una página AnimArt: el AsciiArt de cada fotograma de ORIGEN, un GIF\n"
    "animado o una carpeta de imágenes (*.bmp, *.gif, *.jpg, *.jpeg, en orden\n"
    "alfabético), con las opciones de ascii (en escala de grises si no se dice,\n"
    "como en la ventana).",
    Unir({OpcionesAnim, OpcionesArte, OpcionesTabla}), "ORIGEN"};

} // namespace

int EjecutarAnim(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    // Ctrl+C a medias: el corte y la página paran en su bucle, y al salir se
    // borran la carpeta privada de los fotogramas y el temporal de la página.
    const ZonaInterrumpible zona;
    OpcionesConversion opciones;
    AjustesTabla ajustes;
    int ancho = 0;
    if (!LeerOpcionesArte(llamada, opciones, ancho) || !LeerAjustesTabla(llamada, ajustes))
        return *llamada.Salida();
    if (!llamada.Tiene("salida"))
        return ErrorLlamada(Orden, QStringLiteral("falta -o PAGINA"));

    const QString origen = llamada.Argumento();
    QTemporaryDir privada;
    QStringList archivos;
    // En la ventana el GIF ya está en la imagen de trabajo cuando se corta: un
    // primer fotograma que no se lee da el arte del GIF entero.
    Imagen anterior;
    if (QFileInfo(origen).isDir()) {
        if (llamada.Tiene("fotogramas"))
            return ErrorLlamada(Orden, QStringLiteral("--fotogramas solo vale con un GIF"));
        for (const QString& a : ImagenesDeCarpeta(origen))
            archivos << UnirRuta(origen, a);
        // Como en la ventana: sin imágenes no hay página.
        if (archivos.isEmpty())
            return FalloTrabajo(Orden, QStringLiteral("la carpeta «%1» no tiene imágenes (*.bmp, *.gif, *.jpg, *.jpeg)")
                                           .arg(origen));
    } else {
        if (!EmpiezaComoGif(origen))
            return FalloTrabajo(Orden, QStringLiteral("«%1» no es un GIF ni una carpeta").arg(origen));
        if (auto gif = CargarImagen(origen))
            anterior = std::move(gif).Valor();
        // El GIF se corta en una carpeta propia, que se borra al acabar.
        const auto n = DividirGIF(origen, privada.path(), true);
        if (!n)
            return FalloTrabajo(Orden, QStringLiteral("no se puede cortar «%1»: %2").arg(origen, QDesdeUtf8(n.Error())));
        if (n.Valor() == 0)
            return FalloTrabajo(Orden, QStringLiteral("«%1» no tiene ningún fotograma").arg(origen));
        std::vector<int> elegidos;
        if (llamada.Tiene("fotogramas")) {
            for (const QString& f : llamada.Valor("fotogramas").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool numero = false;
                const int k = f.trimmed().toInt(&numero);
                if (!numero || k < 1 || k > n.Valor())
                    return ErrorLlamada(Orden, QStringLiteral("--fotogramas: «%1» no es un fotograma de 1 a %2")
                                                   .arg(f)
                                                   .arg(n.Valor()));
                elegidos.push_back(k);
            }
            if (elegidos.empty())
                return ErrorLlamada(Orden, QStringLiteral("--fotogramas no nombra ningún fotograma"));
            // La ventana elige un conjunto, que recorre de menor a mayor.
            std::sort(elegidos.begin(), elegidos.end());
            elegidos.erase(std::unique(elegidos.begin(), elegidos.end()), elegidos.end());
        } else {
            for (int k = 1; k <= n.Valor(); ++k)
                elegidos.push_back(k);
        }
        for (int k : elegidos)
            archivos << UnirRuta(privada.path(), QDesdeUtf8(NombreFotograma(static_cast<std::size_t>(k))));
    }

    PaletaBloques bloques;
    if (opciones.Modo == static_cast<int>(ModoConversion::Antialias)) {
        const QString datos = CarpetaDatosPredeterminada();
        auto paleta = CargarPaleta3x2(datos);
        if (!paleta)
            return FalloPaleta3x2(Orden, datos, paleta.Error());
        bloques = std::move(paleta).Valor();
    }
    auto tabla = ConstruirTabla(ajustes);
    if (!tabla)
        return FalloTrabajo(Orden, QDesdeUtf8(tabla.Error()));
    opciones.AnchoCaracteres = ancho > 0 ? ancho : CalcularAnchoPantalla(ValorTamanoInicial, tabla.Valor().AnchoCelda);
    const QString salida = llamada.Valor("salida");
    const QString error = EscribirArchivoOEstandar(salida, [&](const QString& destino) {
        return EscribirAnimArt(destino, archivos, opciones, tabla.Valor(), bloques, std::move(anterior), {},
                               MarcaInterrupcion());
    });
    if (!error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida), error));
    return 0;
}

} // namespace zentipo::cli
