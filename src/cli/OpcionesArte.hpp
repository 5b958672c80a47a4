#pragma once
// Las opciones de una conversión a AsciiArt, que comparten ascii y anim (cada
// fotograma de un AnimArt se convierte con ellas), y la paleta 3x2 que el
// anti-aliasing necesita.

#include "ascii/Conversion.hpp"
#include "cli/Opciones.hpp"
#include "cli/Ordenes.hpp"

#include <QString>

#include <array>
#include <string>

namespace zentipo::cli {

inline constexpr int AnchoMaximo = 4000;
inline constexpr int AltoMaximo = 4000;

inline constexpr std::array<Opcion, 6> OpcionesArte = {{
    {"modo", 0, "MODO", "grises, bordes, antialias o formas (grises si no se dice)"},
    {"ancho", 0, "N", "ancho en caracteres, 1 a 4000 (si no, según la pantalla)"},
    {"alto", 0, "N", "alto en filas, 1 a 4000; con --ancho, la imagen se estira a esa rejilla"},
    {"luminosidad", 0, "L", "de -100 a 100 (0 si no se dice); solo en grises"},
    {"relleno", 0, nullptr, "dos puntos dentro de las formas; solo en bordes"},
    {"sin-escalar", 0, nullptr, "la imagen ya está reducida: un píxel por celda"},
}};

// false: la llamada está mal (ya escrito). "ancho" queda en 0 si no se dice;
// --alto va a opciones.AltoCaracteres.
bool LeerOpcionesArte(Llamada& llamada, OpcionesConversion& opciones, int& ancho);

// Las columnas con que convierte la orden: las de --ancho; sin él, 0 si hay
// --alto (las da la proporción de cada imagen) y si no, las del deslizador
// de tamaño en la pantalla, como la ventana.
int ColumnasDeLaOrden(int ancho, const OpcionesConversion& opciones, int anchoCelda);

// Lo que dice la orden cuando la paleta 3x2 de la carpeta de datos no se
// puede leer; devuelve su código de salida.
int FalloPaleta3x2(const DefinicionOrden& orden, const QString& datos, const std::string& error);

} // namespace zentipo::cli
