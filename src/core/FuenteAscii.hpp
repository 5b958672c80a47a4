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

} // namespace zentipo
