#pragma once
// La fuente ASCII del área de texto y de la superficie de medida. Se pide por
// nombre y con la indicación de ancho fijo: si la familia no está instalada
// (en Linux casi nunca lo está "Lucida Console"), se mide y se dibuja con la de
// ancho fijo del sistema, y el arte sigue alineado.

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace zentipo {

// La familia con que se mide y se dibuja lo que se pide con ese nombre: la
// misma si está instalada y, si no, la de ancho fijo que prefiere el sistema.
QString FamiliaAscii(const QString& nombre);
QFont FuenteAscii(const QString& nombre, int puntos);
void AsignarFuente(QWidget* control, const QString& nombre, int puntos);
// Lo que dice la barra de estado: el nombre pedido y, si el sistema no la
// tiene y pinta con otra, la que se ve de verdad ("Lucida Console (DejaVu
// Sans Mono)"). El encabezado del arte guardado sigue diciendo solo el pedido.
QString TextoPanelFuente(const QString& nombre, const QFont& usada);

// Las familias instaladas en las que el arte sale alineado, por orden
// alfabético: las que dan el mismo avance a todos los caracteres que el arte
// puede usar (los imprimibles de Windows-1252), tal como los pinta el área de
// texto. Que la familia se declare de ancho fijo no basta: un carácter que le
// falta lo pone otra fuente, con su propio ancho. La que pinta en lugar de
// "Lucida Console", la fuente de arranque, es una de ellas.
QStringList ListarFuentesFijas();
// Si la familia es de esas (su nombre tal como lo da QFontDatabase).
bool EsFuenteFija(const QString& familia);

} // namespace zentipo
