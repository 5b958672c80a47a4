#pragma once
// Los archivos de los fotogramas de un GIF y la carpeta de imágenes del
// AnimArt.

#include "anim/AnimacionGif.hpp"
#include "core/Resultado.hpp"

#include <QString>
#include <QStringList>

#include <memory>

namespace zentipo {

// Corta el GIF en archivos "Fotograma NN.bmp" dentro de la carpeta (que se
// crea si falta). En la carpeta temporal del programa, antes borra todo
// "*.bmp" y escribe en ella. En una carpeta del usuario, el cambio es de una
// vez: los fotogramas nuevos se escriben aparte y entran solo si todos se han
// podido escribir; los "Fotograma *.bmp" de antes que sobran se borran al
// final. Devuelve el número de fotogramas o el error.
Resultado<int> DividirGIF(const QString& ruta, const QString& carpeta, bool carpetaPropia);

// Lo mismo en una carpeta del usuario, pero cada fotograma compuesto como lo
// enseña un navegador, en un BMP de 24 bits de verdad con el nombre de su
// archivo del corte. Un fotograma que no se lee repite la imagen anterior; el
// primero, la del GIF cargado. Lo que escribiría y lo que pide decodificar se
// miran antes de tocar la carpeta.
Resultado<int> DividirGIFCompuesto(const QString& ruta, const QString& carpeta);

// El GIF leído entero, con su estructura y su corte, para componer sus
// fotogramas cuando hagan falta.
Resultado<std::shared_ptr<const AnimacionGif>> CargarAnimacionGif(const QString& ruta);

// Las imágenes de una carpeta para el AnimArt: *.bmp, *.gif, *.jpg y *.jpeg
// sin distinguir mayúsculas, por orden alfabético sin distinguir mayúsculas.
// Solo archivos normales (o enlaces a uno): una tubería o un dispositivo con
// ese nombre no es una imagen, y va a "otras" si se da.
QStringList ImagenesDeCarpeta(const QString& carpeta, QStringList* otras = nullptr);

} // namespace zentipo
