#pragma once
// Qué píxeles de la imagen lee una conversión: al estirarla al vecino más
// cercano, cada píxel de la imagen reducida toma uno solo, y de una foto de
// 6000 × 4000 a 200 columnas eso es una fila de cada 65 y una columna de cada
// 30. Con esto un lector puede decodificar solo esos.

#include "ascii/Conversion.hpp"
#include "core/MuestrasImagen.hpp"

#include <optional>

namespace zentipo {

// Las filas y columnas que Estirar lee de una imagen de ancho × alto para
// dejarla en anchoReducido × altoReducido.
MuestrasImagen MuestrasEstirar(int ancho, int alto, int anchoReducido, int altoReducido);

// Lo que lee ConvertirAscii (también para la imagen reducida que devuelve)
// de una imagen de ancho × alto con estas opciones y esta tabla: sin valor si
// la lee entera (sin escalar); ninguna muestra si no lee nada (un tamaño
// fuera de los topes).
std::optional<MuestrasImagen> MuestrasConversion(int ancho, int alto, const OpcionesConversion& opciones,
                                                 const TablaDensidades& tabla);

// Lo que daría Estirar de la imagen de ancho × alto a anchoReducido ×
// altoReducido, hecho con sus muestras juntas (véase ImagenMuestreada), que
// han de ser las de MuestrasEstirar: los mismos píxeles sin tener nunca la
// imagen entera.
ImagenBGRA EstirarMuestras(const ImagenBGRA& juntas, const MuestrasImagen& muestras, int ancho, int alto,
                           int anchoReducido, int altoReducido);

} // namespace zentipo
