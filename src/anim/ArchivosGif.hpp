#pragma once
// Los archivos de los fotogramas de un GIF y la carpeta de imágenes del
// AnimArt.

#include "core/Resultado.hpp"

#include <QString>
#include <QStringList>

namespace zentipo {

// Corta el GIF en archivos "Fotograma NN.bmp" dentro de la carpeta (que se
// crea si falta). Antes borra los fotogramas que hubiera: en la carpeta
// temporal del programa, todo "*.bmp"; en una carpeta del usuario, solo
// "Fotograma *.bmp". Devuelve el número de fotogramas o el error; los
// archivos escritos antes de un error se quedan.
Resultado<int> DividirGIF(const QString& ruta, const QString& carpeta, bool carpetaPropia);

// Las imágenes de una carpeta para el AnimArt: *.bmp, *.gif, *.jpg y *.jpeg
// sin distinguir mayúsculas, por orden alfabético sin distinguir mayúsculas.
QStringList ImagenesDeCarpeta(const QString& carpeta);

} // namespace zentipo
