/*
 * Converts an image into a grid of character cells and sends it out by one of three routes: plain
 * text on standard output, the shared grid writer for colour and other formats, or a text file
 * with a short heading. The grid's size is settled and checked against the cell limit before
 * converting, so an excessive request ends in a message and not in a huge allocation. The routes
 * share the same grid and each yields the exit code.
 */
#include "cli/ArteFormas.hpp"

#include "ascii/Conversion.hpp"
#include "cli/EntradaSalida.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/EscritoresLienzo.hpp"
#include "core/TextoQt.hpp"

#include <new>

namespace zentipo::cli {

int EscribirArteFormas(const DefinicionOrden& orden, const ImagenBGRA& imagen, const QString& ruta, int columnas,
                       int filasPedidas,
                       const GlifosFormas& glifos, const AjustesFormas& ajustes, const SalidaArte& salida,
                       const QString& fuente, int puntos)
{
    // With only the rows given, the columns are worked out here, because the limit check and its
    // message need a real number.
    if (columnas <= 0 && filasPedidas > 0)
        columnas = ColumnasFormas(imagen.Ancho(), imagen.Alto(), filasPedidas, glifos);
    OpcionesFormas o;
    o.Columnas = columnas;
    o.Filas = filasPedidas;
    o.Simbolos = ajustes.Simbolos;
    o.Tramado = ajustes.Tramado;
    o.SoloTinta = ajustes.SoloTinta;
    o.Profundidad = salida.Profundidad;
    o.ColorTexto = salida.Texto;
    o.ColorFondo = salida.Fondo;
    // Kept in 64 bits so that the product below cannot wrap: 100,000 rows by 50,000 columns is
    // 5,000,000,000, too much for a 32-bit int.
    const std::int64_t filas = FilasFormas(imagen.Ancho(), imagen.Alto(), o, glifos);
    if (filas * columnas > LimiteCeldasColor)
        return FalloTrabajo(orden, QStringLiteral("%1 es demasiado alta (%2 × %3 píxeles) para convertirla a %4 "
                                                  "columnas: saldrían %5 filas")
                                       .arg(NombreImagen(ruta))
                                       .arg(imagen.Ancho())
                                       .arg(imagen.Alto())
                                       .arg(columnas)
                                       .arg(filas));
    try {
        const Lienzo lienzo = ConvertirFormas(imagen, glifos, o);
        if (!salida.Archivo && !salida.ConColor())
            return EscribirSalida(orden, QByteArray::fromStdString(EscribirAnsi(lienzo, ProfundidadColor::No)));
        // Past this point only the text-file case remains.
        if (!salida.SoloTexto())
            return EscribirLienzoSalida(orden, salida, lienzo, fuente, puntos);
        // El archivo de texto, como el de las otras conversiones pero en
        // UTF-8: los bloques, los sextantes y el braille no son de Windows-1252.
        std::string arte;
        for (int f = 0; f < lienzo.Filas(); ++f) {
            // The break goes before each row except the first, so three rows carry two breaks and
            // the art has no trailing one.
            if (f > 0)
                arte += "\r\n";
            for (const CeldaLienzo& c : lienzo.Fila(f))
                AnadirUtf8(arte, CaracterVisible(c.Caracter));
        }
        const std::string texto =
            ContenidoGuardadoAscii(Utf8DesdeQ(QStringLiteral("Fuente: ") + fuente),
                                   Utf8DesdeQ(QStringLiteral("Tamaño: ") + QString::number(puntos)), arte);
        const QByteArray bytes = QByteArray::fromStdString(texto);
        const QString error =
            EsEstandar(salida.Ruta) ? EscribirBytesEstandar(bytes) : EscribirArchivo(salida.Ruta, bytes);
        if (!error.isEmpty())
            return FalloTrabajo(orden,
                                QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida.Ruta), error));
        return 0;
    } catch (const std::bad_alloc&) {
        // Covers the conversion as well as the strings built from it.
        return FalloTrabajo(orden, QStringLiteral("no hay memoria suficiente para convertir %1").arg(NombreImagen(ruta)));
    }
}

} // namespace zentipo::cli
