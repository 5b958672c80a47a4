// Bytes de fuera al JPEG reducido de la orden ascii. Lo que da por bueno ha
// de ser, píxel a píxel, la imagen entera del lector de Qt reducida: si no,
// el arte de la orden ya no sería el de la ventana.

#include "Comun.hpp"

#include "ascii/Conversion.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/JpegReducido.hpp"

#include <QGuiApplication>

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "fuzz_jpeg_reducido";
    static char* argv[] = {nombre, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    using namespace zentipo;
    const std::span<const std::uint8_t> bytes(datos, tamano);
    const auto medidas = MedidasJpeg(bytes);
    if (!medidas)
        return 0;
    const int wi = medidas->first;
    const int hi = medidas->second;
    // El alto reducido sale de los primeros bytes, para que se salten filas de todas las maneras.
    const int w = std::clamp(wi / 3, 1, 64);
    const int h = std::clamp(hi / (1 + datos[tamano - 1] % 7), 1, 64);
    const auto reducida = MuestrearJpeg(
        bytes, w, h, [&](int x) { return OrigenEstirado(x, w, wi); }, [&](int y) { return OrigenEstirado(y, h, hi); });
    if (!reducida)
        return 0;
    const auto entera = DecodificarImagen(bytes);
    if (!entera || !(*reducida == Estirar(*entera.Valor(), w, h)))
        std::abort();
    return 0;
}
