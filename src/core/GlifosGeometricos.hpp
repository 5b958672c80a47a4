#pragma once
// Los caracteres que son pura geometría de la celda: los bloques, los
// cuadrantes, los sextantes y el braille. Las terminales los pintan ellas
// mismas en vez de tomarlos de la fuente, y aquí se hace igual en todo lo
// que dibuja el arte: las fuentes corrientes no traen los sextantes, y el
// braille de otra fuente tiene otro avance y descuadra las columnas.

#include <cstdint>
#include <vector>

namespace zentipo {

// Un rectángulo de la celda, en píxeles (con decimales) desde su esquina.
struct CajaCelda {
    double x0, y0, x1, y1;
};

// U+2580 a U+259F salvo las tres sombras (que no son una forma sino un tono),
// U+1FB00 a U+1FB3B y U+2800 a U+28FF. El espacio no lo es: no tiene nada.
bool EsGeometrico(char32_t c);

// Lo que pinta el carácter en una celda de w × h píxeles, sin solaparse:
// los bordes de los bloques y sextantes caen donde caen sus fracciones,
// también a medio píxel; los puntos del braille, cuadrados y en píxeles
// enteros, para que no se emborronen en una celda pequeña. Vacío si no es
// geométrico.
std::vector<CajaCelda> CajasGeometricas(char32_t c, int w, int h);

// La cobertura 0-255 de las cajas en una celda de w × h ("cobertura", fila a
// fila, se escribe entera): la parte de cada píxel que cubren. false si el
// carácter no es geométrico (y entonces no se toca).
bool DibujarGeometria(char32_t c, int w, int h, std::uint8_t* cobertura);

} // namespace zentipo
