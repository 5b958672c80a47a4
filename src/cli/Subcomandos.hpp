#pragma once
// Las órdenes de la línea de órdenes: un nombre, una descripción y lo que
// hacen. Todas trabajan sin ventana y sin pantalla.

#include <QStringList>

#include <optional>
#include <span>

namespace zentipo::cli {

struct Subcomando {
    const char* nombre;
    const char* descripcion;
    // Recibe los argumentos que siguen al nombre; devuelve el código de salida.
    // Vacío en la orden que abre una ventana.
    int (*ejecutar)(const QStringList& argumentos);
};

std::span<const Subcomando> Subcomandos();
// Por su nombre español o por el inglés.
const Subcomando* BuscarSubcomando(const QString& nombre);

// Si el primer argumento es una orden, la ejecuta sin pantalla y devuelve su
// código de salida; si no, no hace nada.
std::optional<int> EjecutarSubcomando(int argc, char** argv);

} // namespace zentipo::cli
