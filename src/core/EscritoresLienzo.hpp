#pragma once
// Los escritores de la rejilla de celdas: texto ANSI para una terminal, una
// página HTML, un dibujo SVG y la imagen de un PNG (que la capa de plataforma
// codifica). Cada uno es una función de la rejilla y de unas pocas opciones;
// la profundidad de color ya va aplicada a la rejilla (ReducirColores), salvo
// en el texto ANSI, que además la necesita para escribir sus secuencias.

#include "core/ColoresTerminal.hpp"
#include "core/Lienzo.hpp"
#include "core/ImagenBGRA.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zentipo {

// Lo que los formatos de dibujo necesitan saber de la fuente ASCII y de los
// colores del panel de opciones.
struct OpcionesDibujoLienzo {
    std::string Familia = "Lucida Console"; // UTF-8, la pedida
    std::string FamiliaUsada;               // la que la sustituye al dibujar, si no está
    int Puntos = 6;
    double PixelesFuente = 8;               // el tamaño de la fuente, en píxeles
    int AnchoCelda = 5;
    int AltoCelda = 8;
    int Ascenso = 6; // de lo alto de la celda a la línea base
    Color ColorTexto = Negro;
    Color ColorFondo = Blanco;
};

// UTF-8, una línea por fila acabada en LF. Con color, cada carácter lleva
// delante la secuencia SGR de su color solo donde cambia a lo largo de la
// línea, y cada línea que no está vacía acaba en ESC[0m antes del LF; una
// fila vacía es un LF sin secuencias. Sin color (la profundidad No o una
// rejilla monocroma), el texto tal cual.
std::string EscribirAnsi(const Lienzo& lienzo, ProfundidadColor profundidad);

// Una página HTML completa en UTF-8 (con la marca de orden de bytes, como
// todas las del programa): el arte en un <pre> en la familia y el tamaño de
// la fuente ASCII, con el alto de línea de la celda; cada tramo de un color,
// un <span> (o nada, con el color del <pre>), y los colores que más se
// repiten, en clases.
std::string EscribirHtml(const Lienzo& lienzo, const OpcionesDibujoLienzo& opciones);

// Un SVG de columnas × ancho de celda por filas × alto de celda: un <text>
// por fila, en su línea base, estirado con textLength a lo ancho exacto de
// sus celdas, y un <tspan fill> por tramo de un color. Los caracteres
// geométricos (EsGeometrico) quedan en el texto sin pintar (fill-opacity 0)
// y, encima, un <path> de sus cajas por tramo de una tinta: así se ven sin
// que la fuente de quien lo mira los tenga.
std::string EscribirSvg(const Lienzo& lienzo, const OpcionesDibujoLienzo& opciones);

// Los glifos de la fuente ASCII como máscaras de cobertura de una celda
// (AnchoCelda × AltoCelda bytes, fila a fila, 0 vacío y 255 tinta llena).
class GlifosLienzo {
public:
    virtual ~GlifosLienzo() = default;
    virtual const std::vector<std::uint8_t>& Mascara(char32_t caracter) = 0;
};

// Vacío si la imagen del arte cabe en LimitePixeles; si no, el motivo.
std::string ComprobarTamanoDibujo(const Lienzo& lienzo, const OpcionesDibujoLienzo& opciones);

// La imagen del arte: cada celda en su sitio exacto de la rejilla, con la
// tinta de la celda (o el color del texto) mezclada sobre su fondo (o el de
// las opciones) según la cobertura del glifo. Los caracteres geométricos
// (EsGeometrico) no se piden a "glifos": son su geometría a la celda.
ImagenBGRA ComponerLienzo(const Lienzo& lienzo, const OpcionesDibujoLienzo& opciones, GlifosLienzo& glifos);

} // namespace zentipo
