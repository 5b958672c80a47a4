#pragma once
// Los archivos de los fotogramas de un GIF y la carpeta de imágenes del
// AnimArt.

#include "core/Resultado.hpp"

#include <QString>
#include <QStringList>

namespace zentipo {

// Corta el GIF en archivos "Fotograma NN.bmp" dentro de la carpeta (que se
// crea si falta). En la carpeta temporal del programa, antes borra todo
// "*.bmp" y escribe en ella. En una carpeta del usuario, el cambio es de una
// vez: los fotogramas nuevos se escriben aparte y entran solo si todos se han
// podido escribir; los "Fotograma *.bmp" de antes que sobran se borran al
// final. Devuelve el número de fotogramas o el error.
Resultado<int> DividirGIF(const QString& ruta, const QString& carpeta, bool carpetaPropia);

// Las imágenes de una carpeta para el AnimArt: *.bmp, *.gif, *.jpg y *.jpeg
// sin distinguir mayúsculas, por orden alfabético sin distinguir mayúsculas.
QStringList ImagenesDeCarpeta(const QString& carpeta);

} // namespace zentipo
