#pragma once
// Dónde están los datos del programa ("la carpeta del programa"): data/ junto
// al ejecutable en el árbol de construcción, <prefijo>/share/zentipo una vez
// instalado.

#include <QString>
#include <QStringList>

namespace zentipo {

QString CarpetaDatosPredeterminada();
// La carpeta del ejecutable; vale también antes de crear la aplicación (la
// lengua se elige antes, para la ayuda y los mensajes de la línea de órdenes).
QString CarpetaPrograma();

// Orden alfabético sin distinguir mayúsculas, como las listas de archivos de
// Windows (a igualdad, el orden exacto).
void OrdenarSinMayusculas(QStringList& nombres);

// Une una carpeta y un nombre con el separador del sistema.
QString UnirRuta(const QString& carpeta, const QString& nombre);

} // namespace zentipo
