#include "MuestrasImagen.hpp"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <random>

namespace zentipo::bench {

QImage ImagenFotografica(int ancho, int alto)
{
    QImage img(ancho, alto, QImage::Format_RGB32);
    std::mt19937 azar(20240611);
    std::normal_distribution<float> ruido(0.0f, 10.0f);
    std::uniform_real_distribution<float> fase(0.0f, 6.2831853f);
    // Unas pocas ondas lentas por canal hacen de cielo y de sombras; el
    // escalón de la diagonal hace de bordes, que es donde JPEG gasta bits.
    float fases[3][3];
    for (auto& canal : fases)
        for (float& f : canal)
            f = fase(azar);
    const float escala = 6.2831853f / static_cast<float>(std::max(ancho, alto));
    for (int y = 0; y < alto; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < ancho; ++x) {
            int c[3];
            for (int k = 0; k < 3; ++k) {
                float v = 128.0f + 50.0f * std::sin(1.3f * x * escala + fases[k][0]) +
                          35.0f * std::sin(2.9f * y * escala + fases[k][1]) +
                          20.0f * std::sin(7.0f * (x + y) * escala + fases[k][2]);
                if ((x / 97 + y / 61) % 5 == 0)
                    v = v * 0.6f + 40.0f;
                c[k] = std::clamp(static_cast<int>(v + ruido(azar)), 0, 255);
            }
            fila[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    return img;
}

QByteArray Codificar(const QImage& imagen, const char* formato, int calidad)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato);
    if (calidad >= 0)
        escritor.setQuality(calidad);
    escritor.write(imagen);
    return bytes;
}

} // namespace zentipo::bench
