// Bytes de fuera al lector propio de JPEG, con unas muestras que eligen los
// dos primeros bytes: o no la da por buena, o da una imagen que el lector de
// Qt también decodifica, con los mismos píxeles en cada muestra.

#include "Comun.hpp"

#include "core/CargadorImagenes.hpp"
#include "core/LectorJpeg.hpp"

#include <QGuiApplication>
#include <QImage>

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // El lector de JPEG de Qt vive en un complemento que solo carga una
    // aplicación; con su propia línea de órdenes, y sin destruirla nunca.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "fuzz_jpeg";
    static char* argv[] = {nombre, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    using namespace zentipo;
    if (tamano < 2 || tamano > fuzz::LimiteEntrada)
        return -1;
    // Cuántas filas y columnas: de 1 a 16, o todas (0).
    const int filas = datos[0] % 17;
    const int columnas = datos[1] % 17;
    const auto bytes = std::span(datos + 2, tamano - 2);
    const auto elegir = [&](int ancho, int alto) {
        MuestrasImagen m;
        for (int i = 0, n = filas ? filas : alto; i < n && i < alto; ++i)
            if (const int y = static_cast<int>((2LL * i + 1) * alto / (2LL * n)); m.Filas.empty() || y != m.Filas.back())
                m.Filas.push_back(y);
        for (int i = 0, n = columnas ? columnas : ancho; i < n && i < ancho; ++i)
            if (const int x = static_cast<int>((2LL * i + 1) * ancho / (2LL * n)); m.Columnas.empty() || x != m.Columnas.back())
                m.Columnas.push_back(x);
        return std::optional<MuestrasImagen>(m);
    };
    const auto propia = DecodificarJpegMuestras(bytes, elegir);
    if (!propia)
        return 0;
    // El de Qt directamente: DecodificarImagen ya pasa por el lector propio.
    QImage qt;
    if (!qt.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "jpeg") || qt.width() != propia.Imagen.Ancho ||
        qt.height() != propia.Imagen.Alto || !propia.Imagen.Muestras)
        std::abort();
    qt.convertTo(QImage::Format_RGB32);
    // Las muestras van juntas: la (j, i) es la (Columnas[j], Filas[i]).
    const MuestrasImagen& m = *propia.Imagen.Muestras;
    const ImagenBGRA& juntas = *propia.Imagen.Pixeles;
    for (std::size_t i = 0; i < m.Filas.size(); ++i)
        for (std::size_t j = 0; j < m.Columnas.size(); ++j)
            if (std::memcmp(juntas.Fila(static_cast<int>(i)) + 4 * j, qt.constScanLine(m.Filas[i]) + 4 * m.Columnas[j],
                            4) != 0)
                std::abort();
    return 0;
}
