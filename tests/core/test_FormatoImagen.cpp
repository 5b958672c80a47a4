#include "core/FormatoImagen.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace zentipo {

namespace {

std::vector<std::uint8_t> Leer(const char* nombre)
{
    std::ifstream f(std::string(ZENTIPO_DATOS_PRUEBA) + "/" + nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> v)
{
    return {v.begin(), v.end()};
}

} // namespace

TEST(FormatoImagen, SeReconocePorElContenido)
{
    struct Caso {
        std::vector<std::uint8_t> cabecera;
        FormatoImagen esperado;
    };
    const Caso casos[] = {
        {Bytes({'B', 'M', 0, 0}), FormatoImagen::Bmp},
        {Bytes({'G', 'I', 'F', '8', '9', 'a'}), FormatoImagen::Gif},
        {Bytes({'G', 'I', 'F', '8', '7', 'a'}), FormatoImagen::Gif},
        {Bytes({0xFF, 0xD8, 0xFF, 0xE0}), FormatoImagen::Jpeg},
        {Bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), FormatoImagen::Png},
        {Bytes({0, 0, 1, 0, 1, 0}), FormatoImagen::Ico},
        {Bytes({0, 0, 1, 0, 0, 0}), FormatoImagen::Desconocido}, // icono sin imágenes
        {Bytes({0xD7, 0xCD, 0xC6, 0x9A, 0, 0}), FormatoImagen::Wmf},
        {Bytes({1, 0, 9, 0, 0, 3}), FormatoImagen::Wmf},
        {Bytes({2, 0, 9, 0, 0, 1}), FormatoImagen::Wmf},
        {Bytes({1, 0, 9, 0, 0, 2}), FormatoImagen::Desconocido},
        {Bytes({'B'}), FormatoImagen::Desconocido},
        {Bytes({}), FormatoImagen::Desconocido},
        {Bytes({'<', 'h', 't', 'm', 'l', '>'}), FormatoImagen::Desconocido},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DetectarFormato(c.cabecera), c.esperado) << NombreFormato(c.esperado);
}

TEST(FormatoImagen, JpegCortadoNoEstaCompleto)
{
    const auto jpeg = Leer("muestra.jpg");
    ASSERT_GT(jpeg.size(), 100u);
    EXPECT_TRUE(JpegCompleto(jpeg));
    auto conCola = jpeg;
    conCola.insert(conCola.end(), {'b', 'a', 's', 'u', 'r', 'a'});
    EXPECT_TRUE(JpegCompleto(conCola));
    for (std::size_t corte : {jpeg.size() - 1, jpeg.size() - 2, jpeg.size() / 2, std::size_t{3}})
        EXPECT_FALSE(JpegCompleto(std::span(jpeg).first(corte))) << corte;
}

TEST(FormatoImagen, GifSinTerminadorValePeroCortadoNo)
{
    const auto gif = Leer("dos_fotogramas.gif");
    ASSERT_EQ(gif.back(), 0x3B);
    EXPECT_TRUE(GifPrimerFotogramaCompleto(gif));
    // Un fotograma recortado pierde el último byte: sigue siendo legible.
    EXPECT_TRUE(GifPrimerFotogramaCompleto(std::span(gif).first(gif.size() - 1)));
    // Cortado dentro de los datos del primer fotograma, no.
    EXPECT_FALSE(GifPrimerFotogramaCompleto(std::span(gif).first(0x3A)));
    EXPECT_FALSE(GifPrimerFotogramaCompleto(std::span(gif).first(13)));
}

TEST(FormatoImagen, PngCortadoOConOtroCodigoDeControl)
{
    const auto png = Leer("muestra.png");
    EXPECT_TRUE(PngCompleto(png));
    EXPECT_FALSE(PngCompleto(std::span(png).first(png.size() - 1)));
    EXPECT_FALSE(PngCompleto(std::span(png).first(40)));
    auto cambiado = png;
    cambiado[cambiado.size() - 20] ^= 1; // un byte de los datos: el código ya no cuadra
    EXPECT_FALSE(PngCompleto(cambiado));
}

TEST(FormatoImagen, GifCuyosDatosNoLlenanElFotograma)
{
    const auto gif = Leer("malos/gif_primer_fotograma_sin_pixeles.gif");
    EXPECT_FALSE(GifPrimerFotogramaCompleto(gif));
    EXPECT_TRUE(GifPrimerFotogramaCompleto(Leer("cinco_fotogramas.gif")));
}

TEST(FormatoImagen, AplanarSobreBlanco)
{
    ImagenBGRA img(3, 1, Negro);
    img.Datos()[3] = 0;       // transparente: blanco
    img.Datos()[4 + 3] = 255; // opaco: se queda negro
    img.Datos()[8 + 3] = 128; // a medias: gris
    AplanarSobreBlanco(img);
    EXPECT_EQ(img.Pixel(0, 0), Blanco);
    EXPECT_EQ(img.Pixel(1, 0), Negro);
    EXPECT_EQ(img.Pixel(2, 0), RGB(127, 127, 127));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(img.Datos()[x * 4 + 3], 255);
}

} // namespace zentipo
