#pragma once
// Los iconos de los dos botones de vista del panel FIGlet (una lista de
// renglones para la lista simple y unas ramas para el árbol de categorías) y
// los de sus tres alineaciones.
// Se dibujan aquí, del color del texto del estilo, porque el estilo no trae
// un icono de árbol y los de sus vistas de archivos (iconos grandes y
// detalles) se confunden con estas dos.

#include <QIcon>

class QWidget;

namespace zentipo {

QIcon IconoListaSimple(const QWidget* w);
QIcon IconoArbolCategorias(const QWidget* w);

// Renglones alineados, para los botones de alineación cuando el tema de
// iconos del escritorio no trae los suyos.
enum class Lado { Izquierda, Centro, Derecha };
QIcon IconoAlineacion(const QWidget* w, Lado lado);

} // namespace zentipo
