#pragma once
// zentipo figlet --disposicion …: el texto con la disposición estándar de
// FIGlet en vez del dibujo clásico a ancho completo de la ventana.

#include "cli/Opciones.hpp"

#include <QString>

#include <optional>

#include <vector>

namespace zentipo::cli {

// Las opciones que añade a la orden figlet.
const std::vector<Opcion>& OpcionesFigletEstandar();

// Si la llamada pide la disposición estándar.
bool PideFigletEstandar(const Llamada& llamada);

// Sin --disposicion, una opción que solo vale con ella es un error de la
// llamada: devuelve el código con que acabar (2), ya dicho.
std::optional<int> OpcionSinDisposicion(const DefinicionOrden& orden, const Llamada& llamada);

struct SalidaArte;

// Hace la orden con la disposición estándar: la lista de fuentes (con las
// .tlf), el comentario de una fuente o el texto en letras, este en "salida"
// si tiene archivo (-o o --formato), como el dibujo clásico.
int EjecutarFigletEstandar(const DefinicionOrden& orden, Llamada& llamada, const QString& carpeta,
    const QString& fuentePorOmision, const SalidaArte& salida);

} // namespace zentipo::cli
