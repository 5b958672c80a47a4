/*
 * Copies the synthetic photo's pixels into a QImage, and separately runs a QImage through Qt's
 * writer into a byte array, with no disk involved.
 */
#include "MuestrasImagen.hpp"

#include "MuestraFoto.hpp"

#include <QBuffer>
#include <QImageWriter>

#include <cstring>

namespace zentipo::bench {

QImage ImagenFotografica(int ancho, int alto)
{
    const ImagenBGRA foto = FotoSintetica(ancho, alto);
    // Format_RGB32 guarda cada píxel con los mismos bytes que la imagen BGRA.
    QImage img(ancho, alto, QImage::Format_RGB32);
    // Row by row, since each image supplies its own row address and their strides need not match.
    for (int y = 0; y < alto; ++y)
        std::memcpy(img.scanLine(y), foto.Fila(y), static_cast<std::size_t>(ancho) * 4);
    return img;
}

QByteArray Codificar(const QImage& imagen, const char* formato, int calidad)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore must outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato);
    // A negative quality, the default, leaves the writer's own setting untouched.
    if (calidad >= 0)
        escritor.setQuality(calidad);
    escritor.write(imagen);
    return bytes;
}

} // namespace zentipo::bench
