#pragma once
// Dónde están los datos del programa ("la carpeta del programa"): data/ junto
// al ejecutable en el árbol de construcción, <prefijo>/share/zentipo una vez
// instalado.

#include <QString>

namespace zentipo {

QString CarpetaDatosPredeterminada();

// Une una carpeta y un nombre con el separador del sistema.
QString UnirRuta(const QString& carpeta, const QString& nombre);

} // namespace zentipo
