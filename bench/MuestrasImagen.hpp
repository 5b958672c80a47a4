#pragma once
// Imágenes de muestra para los benchmarks, hechas en memoria para no guardar
// archivos grandes en el repositorio.

#include <QByteArray>
#include <QImage>

namespace zentipo::bench {

// La foto sintética de MuestraFoto.hpp como QImage.
QImage ImagenFotografica(int ancho, int alto);

// La imagen codificada en el formato de Qt dado ("jpeg", "bmp", "png"…);
// "calidad" solo la usan los formatos con pérdida.
QByteArray Codificar(const QImage& imagen, const char* formato, int calidad = -1);

} // namespace zentipo::bench
