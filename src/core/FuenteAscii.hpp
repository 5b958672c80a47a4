#pragma once
// La fuente ASCII del área de texto y de la superficie de medida. Se pide por
// nombre y con la indicación de ancho fijo: si la familia no está instalada
// (en Linux casi nunca lo está "Lucida Console"), fontconfig sustituye una de
// ancho fijo y el arte sigue alineado.

#include <QFont>
#include <QString>

class QWidget;

namespace zentipo {

QFont FuenteAscii(const QString& nombre, int puntos);
void AsignarFuente(QWidget* control, const QString& nombre, int puntos);
// Lo que dice la barra de estado: el nombre pedido y, si el sistema no la
// tiene y pinta con otra, la que se ve de verdad ("Lucida Console (DejaVu
// Sans Mono)"). El encabezado del arte guardado sigue diciendo solo el pedido.
QString TextoPanelFuente(const QString& nombre, const QFont& usada);

} // namespace zentipo
