/*
 * Turns an image into text art, checking beforehand that the result stays within the limits.
 * MedirReducida gives the reduced size in 64 bits, and the size check, the byte count and the
 * conversion all start from it, so they agree. ConvertirAscii checks, resizes with Estirar if
 * asked to, runs the converter of the chosen mode and can also hand back the coloured grid and the
 * reduced image. The remaining arithmetic relates pixels to character cells, whose height and
 * width differ.
 */
#include "ascii/Conversion.hpp"

#include "ascii/AsciiBordes.hpp"
#include "ascii/AsciiGrises.hpp"
#include "core/Lienzo.hpp"
#include "core/Redondeo.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace zentipo {

namespace {

// La cuenta de AltoReducido antes de redondear.
double AltoSinRedondear(int anchoImagen, int altoImagen, double anchoReducido, int anchoCelda, int altoCelda)
{
    // An 800 × 600 image reduced to 80 columns with 8 × 16 cells: 600 / (800 / 80) = 60, and 60 /
    // (16 / 8) = 30 rows.
    return altoImagen / (static_cast<double>(anchoImagen) / anchoReducido) /
           (static_cast<double>(altoCelda) / anchoCelda);
}

// Redondeada al par, sin desbordarse: lo que no cabe en 64 bits queda en el
// mayor, que ningún tope deja pasar.
std::int64_t Entero64(double x)
{
    // Written as a negation so that a NaN, which fails every comparison, also takes this branch
    // instead of reaching the rounding.
    if (!(x < 4.0e18))
        return std::numeric_limits<std::int64_t>::max();
    return std::max<std::int64_t>(0, RedondearPar(x));
}

bool EsAntialias(const OpcionesConversion& o)
{
    return o.Modo == static_cast<int>(ModoConversion::Antialias);
}

} // namespace

int AltoReducido(int anchoImagen, int altoImagen, int anchoReducido, int anchoCelda, int altoCelda)
{
    // The image width, the reduced width and both cell sides end up in divisors, so a zero in them
    // gives height 0.
    if (anchoImagen <= 0 || anchoReducido <= 0 || anchoCelda <= 0 || altoCelda <= 0)
        return 0;
    const auto h = RedondearPar(AltoSinRedondear(anchoImagen, altoImagen, anchoReducido, anchoCelda, altoCelda));
    return h < 0 ? 0 : static_cast<int>(h);
}

std::int64_t ColumnasPorAlto(int anchoImagen, int altoImagen, int filas, int anchoCelda, int altoCelda)
{
    if (anchoImagen <= 0 || altoImagen <= 0 || filas <= 0 || anchoCelda <= 0 || altoCelda <= 0)
        return 0;
    // The inverse of the height calculation: 30 rows of 8 × 16 cells for an 800 × 600 image give
    // 30 × 2 × 1.333 = 80 columns.
    const double columnas = filas * (static_cast<double>(altoCelda) / anchoCelda) *
                            (static_cast<double>(anchoImagen) / altoImagen);
    // Muy por encima de todo tope, y aún lejos de desbordarse al triplicarla.
    constexpr std::int64_t Techo = std::int64_t{1} << 40;
    // A very tall, narrow image still gets one column.
    return std::clamp<std::int64_t>(Entero64(columnas), 1, Techo);
}

MedidasReducidas MedirReducida(int anchoImagen, int altoImagen, const OpcionesConversion& o,
                               const TablaDensidades& tabla)
{
    if (!o.Escalar)
        return {anchoImagen, altoImagen};
    // Anti-aliasing reads 3 × 3 reduced pixels per character, so 80 × 30 characters need 240 × 90
    // pixels.
    const std::int64_t porCelda = EsAntialias(o) ? 3 : 1;
    // A requested height is kept exactly. The width is then the requested one, even if it distorts
    // the image, or follows from the proportion when none is given.
    if (o.AltoCaracteres > 0) {
        const std::int64_t columnas =
            o.AnchoCaracteres > 0
                ? o.AnchoCaracteres
                : ColumnasPorAlto(anchoImagen, altoImagen, o.AltoCaracteres, tabla.AnchoCelda, tabla.AltoCelda);
        return {porCelda * columnas, porCelda * o.AltoCaracteres};
    }
    const std::int64_t ancho = AnchoReducido(o.Modo, o.AnchoCaracteres);
    if (anchoImagen <= 0 || ancho <= 0 || tabla.AnchoCelda <= 0 || tabla.AltoCelda <= 0)
        return {ancho, 0};
    return {ancho, Entero64(AltoSinRedondear(anchoImagen, altoImagen, static_cast<double>(ancho), tabla.AnchoCelda,
                                             tabla.AltoCelda))};
}

// Resizes by picking one source pixel for each destination pixel, without blending. If either
// image is empty, the result is returned as created, filled with white.
ImagenBGRA Estirar(const ImagenBGRA& origen, int ancho, int alto)
{
    ImagenBGRA destino(ancho, alto, Blanco);
    if (destino.Vacia() || origen.Vacia())
        return destino;
    const int wi = origen.Ancho();
    const int hi = origen.Alto();
    // Columnas de origen de cada columna de destino, calculadas una vez.
    std::vector<int> columnas(static_cast<std::size_t>(ancho));
    for (int x = 0; x < ancho; ++x)
        columnas[static_cast<std::size_t>(x)] = OrigenEstirado(x, ancho, wi);
    // No source row has this index, so the first row is always read from the source and never from
    // the row before it.
    int syAnterior = -1;
    for (int y = 0; y < alto; ++y) {
        const int sy = OrigenEstirado(y, alto, hi);
        std::uint8_t* filaDestino = destino.Fila(y);
        // Al ampliar, varias filas seguidas salen de la misma: se copia la anterior entera.
        if (sy == syAnterior) {
            std::memcpy(filaDestino, destino.Fila(y - 1), static_cast<std::size_t>(ancho) * 4);
            continue;
        }
        syAnterior = sy;
        const std::uint8_t* filaOrigen = origen.Fila(sy);
        for (int x = 0; x < ancho; ++x)
            std::memcpy(filaDestino + 4 * x, filaOrigen + 4 * columnas[static_cast<std::size_t>(x)], 4);
    }
    return destino;
}

// Gives the columns that fill the stated percentage of the screen width. At 96 dots per inch a
// pixel is 15 twips, so 1920 pixels are 28800; with cells 8 wide, 28800 / 8 / 15 = 240 columns,
// and a value of 50 gives 120.
int CalcularAncho(int valorTamano, int anchoPantallaPixeles, double puntosPorPulgada, int anchoCelda)
{
    // La división entera de Basic redondea antes sus dos operandos.
    const double twipsPorPixel = 1440.0 / puntosPorPulgada;
    const auto anchoTwips = RedondearPar(anchoPantallaPixeles * twipsPorPixel);
    const auto celda = RedondearPar(anchoCelda);
    const auto paso = RedondearPar(twipsPorPixel);
    if (celda == 0 || paso == 0)
        return 0;
    // Both divisions are integer and truncate one after the other, so merging or reordering them
    // with floating point can change the result.
    const auto columnas = (anchoTwips / celda) / paso;
    return static_cast<int>(RedondearPar(valorTamano * static_cast<double>(columnas) / 100.0));
}

std::string ComprobarTamanoConversion(int anchoImagen, int altoImagen, const OpcionesConversion& opciones,
                                      const TablaDensidades& tabla)
{
    // An unknown mode is not a size problem: it passes here, and ConvertirAscii gives no text for
    // it.
    if (opciones.Modo < 0 || opciones.Modo > 2)
        return {};
    const auto [ancho, alto] = MedirReducida(anchoImagen, altoImagen, opciones, tabla);
    // Una fila de texto por fila reducida, como mucho, con su CR LF.
    const std::int64_t columnas = EsAntialias(opciones) ? (ancho + 2) / 3 : ancho;
    // Dividing the limit avoids the product, which could overflow 64 bits. With a limit of 100 and
    // a height of 30, 100 / 30 is 3, so a width of 4 is rejected, just as 4 × 30 > 100 would be.
    // The height is tested first because it is the divisor.
    const bool pixelesDeMas = alto > 0 && ancho > LimitePixeles / alto;
    const bool textoDeMas = alto > 0 && columnas + 2 > LimiteTextoArte / alto;
    if (!pixelesDeMas && !textoDeMas)
        return {};
    const std::string imagen = "(" + std::to_string(anchoImagen) + " × " + std::to_string(altoImagen) + " píxeles)";
    if (opciones.Escalar && opciones.AltoCaracteres > 0)
        return "es demasiado grande " + imagen + " para convertirla a " + std::to_string(columnas) + " × " +
               std::to_string(opciones.AltoCaracteres) + " caracteres";
    return "es demasiado alta " + imagen + " para convertirla a " + std::to_string(columnas) + " columnas: saldrían " +
           std::to_string(alto) + " filas";
}

// Returns 0 both for an unknown mode and for a size that the check rejects, so 0 does not mean
// that an empty text will come out.
std::uint64_t BytesArteConversion(int anchoImagen, int altoImagen, const OpcionesConversion& opciones,
                                  const TablaDensidades& tabla)
{
    if (opciones.Modo < 0 || opciones.Modo > 2 ||
        !ComprobarTamanoConversion(anchoImagen, altoImagen, opciones, tabla).empty())
        return 0;
    auto [ancho, alto] = MedirReducida(anchoImagen, altoImagen, opciones, tabla);
    // El anti-aliasing da un carácter por cada 3 × 3 píxeles reducidos.
    if (EsAntialias(opciones)) {
        // Two leftover pixels make one more character and a single one is dropped: 239 gives 80,
        // 238 gives 79. ConvertirAscii counts its cells in the same way.
        ancho = (ancho + 1) / 3;
        alto = (alto + 1) / 3;
    }
    // Each row counts two extra bytes for its CR LF: 80 × 30 characters take 30 × 82 = 2460.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(alto, 0)) *
           static_cast<std::uint64_t>(std::max<std::int64_t>(ancho, 0) + 2);
}

std::optional<std::string> ConvertirAscii(const ImagenBGRA& imagen, const OpcionesConversion& opciones,
                                          const TablaDensidades& tabla, const PaletaBloques& bloques,
                                          ImagenBGRA* reducida, Lienzo* lienzo)
{
    // On this exit neither the reduced image nor the grid of the caller has been touched.
    if (!ComprobarTamanoConversion(imagen.Ancho(), imagen.Alto(), opciones, tabla).empty())
        return std::nullopt;
    ImagenBGRA pequena;
    if (opciones.Escalar) {
        // Dentro de los topes, las dos caben en un int.
        const auto m = MedirReducida(imagen.Ancho(), imagen.Alto(), opciones, tabla);
        pequena = Estirar(imagen, static_cast<int>(m.Ancho), static_cast<int>(m.Alto));
    }
    // This may refer to the local reduced image, so that image has to stay in place until the
    // converter has finished.
    const ImagenBGRA& fuente = opciones.Escalar ? pequena : imagen;
    std::optional<std::string> texto;
    std::vector<Color> colores;
    const std::int64_t celdas = opciones.Modo == 2
                                    ? std::int64_t{(fuente.Ancho() + 1) / 3} * ((fuente.Alto() + 1) / 3)
                                    : std::int64_t{fuente.Ancho()} * fuente.Alto();
    // Colours are collected only if a grid was requested and the cells are within the limit.
    // Beyond it the text is still produced, just without colours.
    const bool conColor = lienzo && celdas <= LimiteCeldasColor;
    std::vector<Color>* pedidos = conColor ? &colores : nullptr;
    switch (opciones.Modo) {
    case 0: texto = AsciiGrises(fuente, tabla, opciones.Luminosidad, pedidos); break;
    case 1: texto = AsciiBordes(fuente, opciones.Relleno, pedidos); break;
    case 2: texto = AsciiAntialias(fuente, bloques, pedidos); break;
    default: break;
    }
    // The grid is always overwritten, with an empty one if there is no text or no colours, so the
    // caller does not keep that of an earlier conversion.
    if (lienzo)
        *lienzo = conColor && texto ? LienzoDesdeArte(*texto, &colores) : Lienzo();
    // Moving empties the local image that the converters read from, so this comes after the text
    // and the grid. Without scaling, the caller gets a copy of the original.
    if (reducida)
        *reducida = opciones.Escalar ? std::move(pequena) : imagen;
    return texto;
}

std::string ContenidoGuardadoAscii(std::string_view panelFuente, std::string_view panelTamano, std::string_view texto)
{
    // One heading line with the two panel texts, then the art, each closed by CR LF like the rows
    // of the art itself.
    std::string s = "Ascii Art generado por Zentipo. ";
    s.append(panelFuente).append(" ").append(panelTamano).append("\r\n");
    s.append(texto).append("\r\n");
    return s;
}

} // namespace zentipo
