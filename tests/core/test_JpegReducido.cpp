#include "ascii/Conversion.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/JpegReducido.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

#include <jpeglib.h>

namespace zentipo {

namespace {

enum class Clase { S420, S422, S440, S444, Gris, Progresivo, Reinicios };

// Un JPEG de ruido con manchas, de w × h, con el submuestreo pedido.
std::vector<std::uint8_t> Jpeg(int w, int h, Clase clase, int semilla)
{
    std::mt19937 azar(static_cast<unsigned>(semilla));
    const int componentes = clase == Clase::Gris ? 1 : 3;
    std::vector<std::uint8_t> pixeles(static_cast<std::size_t>(w) * h * componentes);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < componentes; ++c)
                pixeles[(static_cast<std::size_t>(y) * w + x) * componentes + c] =
                    static_cast<std::uint8_t>((x * 7 + y * 3 * (c + 1)) % 256 / 2 + azar() % 128);
    jpeg_compress_struct info{};
    jpeg_error_mgr errores{};
    info.err = jpeg_std_error(&errores);
    jpeg_create_compress(&info);
    unsigned char* salida = nullptr;
    unsigned long tamano = 0;
    jpeg_mem_dest(&info, &salida, &tamano);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = componentes;
    info.in_color_space = componentes == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    if (componentes == 3) {
        const int hv[][2] = {{2, 2}, {2, 1}, {1, 2}, {1, 1}, {1, 1}, {2, 2}, {2, 2}};
        info.comp_info[0].h_samp_factor = hv[static_cast<int>(clase)][0];
        info.comp_info[0].v_samp_factor = hv[static_cast<int>(clase)][1];
    }
    if (clase == Clase::Progresivo)
        jpeg_simple_progression(&info);
    if (clase == Clase::Reinicios)
        info.restart_interval = 3;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW fila = pixeles.data() + static_cast<std::size_t>(info.next_scanline) * w * componentes;
        jpeg_write_scanlines(&info, &fila, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(salida, salida + tamano);
    jpeg_destroy_compress(&info);
    std::free(salida);
    return bytes;
}

} // namespace

// Las filas y columnas que lee la reducción, decodificadas sin el resto, son
// las de la imagen entera que da el lector de Qt.
TEST(JpegReducido, LosMismosPixelesQueLaImagenEnteraReducida)
{
    const std::pair<int, int> reducciones[] = {{13, 7}, {40, 61}, {97, 61}, {200, 150}, {1, 1}, {3, 300}};
    int semilla = 1;
    for (Clase clase :
         {Clase::S420, Clase::S422, Clase::S440, Clase::S444, Clase::Gris, Clase::Progresivo, Clase::Reinicios}) {
        const auto bytes = Jpeg(97, 733, clase, semilla++);
        const auto entera = DecodificarImagen(bytes);
        ASSERT_TRUE(entera) << entera.Error();
        const auto medidas = MedidasJpeg(bytes);
        ASSERT_TRUE(medidas);
        EXPECT_EQ(*medidas, std::make_pair(97, 733));
        for (const auto& [w, h] : reducciones) {
            const auto r = MuestrearJpeg(
                bytes, w, h, [w = w](int x) { return OrigenEstirado(x, w, 97); },
                [h = h](int y) { return OrigenEstirado(y, h, 733); });
            ASSERT_TRUE(r) << static_cast<int>(clase) << ' ' << w << 'x' << h;
            EXPECT_TRUE(*r == Estirar(*entera.Valor(), w, h)) << static_cast<int>(clase) << ' ' << w << 'x' << h;
        }
    }
}

TEST(JpegReducido, LoQueNoSeReduceAsiVaPorElCaminoDeSiempre)
{
    auto bytes = Jpeg(40, 40, Clase::S420, 9);
    const auto columna = [](int x) { return x; };
    EXPECT_TRUE(MuestrearJpeg(bytes, 40, 40, columna, columna));
    // Cortado: no es un JPEG completo.
    auto cortado = bytes;
    cortado.resize(cortado.size() / 2);
    EXPECT_FALSE(MedidasJpeg(cortado));
    EXPECT_FALSE(MuestrearJpeg(cortado, 4, 4, columna, columna));
    // Datos dañados en medio de la imagen: el decodificador avisa y no se usa.
    auto danado = bytes;
    for (std::size_t i = danado.size() / 2; i < danado.size() / 2 + 40; ++i)
        danado[i] = 0xFF;
    EXPECT_FALSE(MuestrearJpeg(danado, 40, 40, columna, columna));
    // Un segundo barrido detrás de los datos de la imagen: el lector de Qt lo
    // rechaza al acabar de leerla, y aquí también, aunque se lean menos filas.
    auto dosBarridos = bytes;
    for (std::size_t i = 2; i + 3 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) {
            const std::size_t largo = static_cast<std::size_t>(bytes[i + 2]) << 8 | bytes[i + 3];
            dosBarridos.insert(dosBarridos.end() - 2, bytes.begin() + static_cast<std::ptrdiff_t>(i),
                               bytes.begin() + static_cast<std::ptrdiff_t>(i + 2 + largo + 40));
            break;
        }
    ASSERT_GT(dosBarridos.size(), bytes.size());
    EXPECT_FALSE(DecodificarImagen(dosBarridos));
    EXPECT_FALSE(MuestrearJpeg(dosBarridos, 4, 4, columna, columna));
    // Una fila que vuelve atrás o una columna de fuera, tampoco.
    EXPECT_FALSE(MuestrearJpeg(bytes, 2, 2, columna, [](int y) { return 1 - y; }));
    EXPECT_FALSE(MuestrearJpeg(bytes, 2, 2, [](int) { return 40; }, columna));
    // Unos factores de muestreo raros (válidos, pero de nadie): saltar sus
    // filas no siempre da lo mismo que leerlas, y van por el camino de siempre.
    auto muestreado = bytes;
    for (std::size_t i = 2; i + 10 < muestreado.size(); ++i)
        if (muestreado[i] == 0xFF && muestreado[i + 1] == 0xC0) {
            muestreado[i + 11] = 0x13; // el primer componente a 1 × 3
            break;
        }
    EXPECT_FALSE(MedidasJpeg(muestreado));
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    EXPECT_FALSE(MedidasJpeg(png));
}

} // namespace zentipo
