#pragma once
// Abre cada ventana del programa, como lo haría quien lo usa, para mirar sus
// textos: la ventana principal en cada modo (con su panel de opciones y el
// panel FIGlet), cada entrada de sus menús y cada botón suyo que abre algo
// (los diálogos modales se miran desde su propio bucle y se cierran), y las
// ventanas que no abre ningún menú, como el editor. Una ventana nueva que
// cuelgue de un menú o de un botón entra sola en el recorrido.

#include "Entorno.hpp"

#include <QString>

#include <functional>

class QWidget;

namespace zentipo::pruebas {

// nombre: la ventana y cómo se ha llegado a ella ("frmMain [WebArt -> Mosaico]",
// "frmAbout [mnuAbout]").
using VisitaVentana = std::function<void(const QString& nombre, QWidget* ventana)>;

void RecorrerVentanas(Entorno& e, const VisitaVentana& visitar);

// Deja que los controles a la vista se preparen y se pinten.
void Asentar();

} // namespace zentipo::pruebas
