/*
 * Checks how image data is recognised by its first bytes, how JPEG, GIF and PNG data is judged
 * complete or cut, and how transparency is flattened onto white. Leer loads sample files from the
 * test data folder, while Bytes and Jpeg put sequences together by hand. The completeness tests
 * start from good data and then shorten or alter it, so that a refusal can be set against an
 * accepted twin.
 */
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
    // A file that does not open gives an empty vector rather than an error.
    return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> v)
{
    // Two pointers to int cannot be elements of a byte vector, so the braces select the range
    // constructor, which narrows each value.
    return {v.begin(), v.end()};
}

} // namespace

TEST(FormatoImagen, SeReconocePorElContenido)
{
    struct Caso {
        std::vector<std::uint8_t> cabecera;
        FormatoImagen esperado;
    };
    // The headers without the placeable key are little-endian words: 1, 0, 9, 0, 0, 3 reads as
    // type 1, a 9-word header and version 0x0300. Versions 0x0300 and 0x0100 are taken as WMF,
    // 0x0200 is not.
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
    // Guards the subtractions below, which would wrap if the sample were missing.
    ASSERT_GT(jpeg.size(), 100u);
    EXPECT_TRUE(JpegCompleto(jpeg));
    auto conCola = jpeg;
    conCola.insert(conCola.end(), {'b', 'a', 's', 'u', 'r', 'a'});
    EXPECT_TRUE(JpegCompleto(conCola));
    // One or two bytes fewer spoil the closing FF D9, and 3 bytes are barely the start; size_t{3}
    // keeps the list of one type.
    for (std::size_t corte : {jpeg.size() - 1, jpeg.size() - 2, jpeg.size() / 2, std::size_t{3}})
        EXPECT_FALSE(JpegCompleto(std::span(jpeg).first(corte))) << corte;
}

// JPEG de pura estructura (la comprobación no decodifica): los segmentos
// de una progresiva, con dos barridos y tablas entre ellos, y unos datos con
// un FF de los datos (FF 00), un reinicio y FF de relleno.
std::vector<std::uint8_t> Jpeg(std::initializer_list<std::vector<std::uint8_t>> trozos)
{
    std::vector<std::uint8_t> r;
    for (const auto& t : trozos)
        r.insert(r.end(), t.begin(), t.end());
    return r;
}

TEST(FormatoImagen, JpegSeRecorreComoLoRecorreLibjpeg)
{
    const auto soi = Bytes({0xFF, 0xD8});
    // Segment lengths include their own two bytes: 00 06 is 2 plus the four letters. The comment
    // segment further down is skipped by that length, which is why the FF D9 pairs inside it do
    // not count as the end.
    const auto app0 = Bytes({0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'});
    const auto dqt = Bytes({0xFF, 0xDB, 0x00, 0x04, 0x00, 0x01});
    const auto sof = Bytes({0xFF, 0xC2, 0x00, 0x05, 0x08, 0x00, 0x01});
    const auto dht = Bytes({0xFF, 0xC4, 0x00, 0x03, 0x00});
    const auto sos = Bytes({0xFF, 0xDA, 0x00, 0x03, 0x01});
    const auto datos = Bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56, 0xFF, 0xFF, 0x00, 0x78});
    // Un comentario entre los barridos en el que va FF D9: no es el final.
    const auto com = Bytes({0xFF, 0xFE, 0x00, 0x06, 0xFF, 0xD9, 0xFF, 0xD9});
    const auto eoi = Bytes({0xFF, 0xD9});
    const auto sueltos = Bytes({0x00, 0x00, 0x00});
    struct Caso {
        const char* nombre;
        std::vector<std::uint8_t> jpeg;
        bool completo;
    };
    // The oversized segment declares 0x4000 = 16384 bytes, far more than follow it.
    const Caso casos[] = {
        {"progresiva", Jpeg({soi, app0, dqt, sof, dht, sos, datos, dht, com, sos, datos, eoi}), true},
        {"bytes sueltos tras la tabla de cuantización", Jpeg({soi, app0, dqt, sueltos, sof, dht, sos, datos, eoi}), true},
        {"bytes sueltos y FF 00 antes del barrido",
         Jpeg({soi, dqt, sof, dht, Bytes({0x41, 0xFF, 0x00, 0x42}), sos, datos, eoi}), true},
        {"relleno de FF antes de un marcador", Jpeg({soi, Bytes({0xFF, 0xFF}), dqt, sof, dht, sos, datos, eoi}), true},
        {"bytes de más tras los datos de los barridos",
         Jpeg({soi, dqt, sof, dht, sos, datos, sueltos, dht, sos, datos, Bytes({0x07}), eoi}), true},
        {"con cola tras el final", Jpeg({soi, dqt, sof, dht, sos, datos, eoi, Bytes({'x', 0xFF, 0xC4, 0xFF})}), true},
        {"el final antes del barrido", Jpeg({soi, dqt, sof, dht, eoi}), false},
        {"un segmento que se sale del archivo", Jpeg({soi, dqt, Bytes({0xFF, 0xE1, 0x40, 0x00}), sos, datos, eoi}), false},
        {"sin el final", Jpeg({soi, dqt, sof, dht, sos, datos, dht, sos, datos}), false},
        // Un marcador que libjpeg no acepta: la rechaza dañada, diga lo que
        // diga lo que sigue.
        {"un marcador que libjpeg no acepta", Jpeg({soi, dqt, sof, dht, sos, Bytes({0x12, 0xFF, 0x13, 0x77})}), true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(JpegCompleto(c.jpeg), c.completo) << c.nombre;
        // Cortada por cualquier sitio antes del final, no lo está nunca.
        if (c.completo && c.jpeg.back() == 0xD9) {
            // The cuts run from 0 bytes to one short of the whole. The last-byte condition leaves
            // out the entry with a tail, which stays complete when only the tail is cut, and the
            // one without an end marker.
            for (std::size_t corte = 0; corte < c.jpeg.size(); ++corte)
                EXPECT_FALSE(JpegCompleto(std::span(c.jpeg).first(corte))) << c.nombre << ", " << corte << " bytes";
        }
    }
}

TEST(FormatoImagen, GifSinTerminadorValePeroCortadoNo)
{
    const auto gif = Leer("dos_fotogramas.gif");
    // 0x3B is the GIF terminator, so dropping the last byte below removes nothing else.
    ASSERT_EQ(gif.back(), 0x3B);
    EXPECT_TRUE(GifPrimerFotogramaCompleto(gif));
    // Un fotograma recortado pierde el último byte: sigue siendo legible.
    EXPECT_TRUE(GifPrimerFotogramaCompleto(std::span(gif).first(gif.size() - 1)));
    // Cortado dentro de los datos del primer fotograma, no.
    EXPECT_FALSE(GifPrimerFotogramaCompleto(std::span(gif).first(0x3A)));
    // 13 bytes are the 6 of the signature and the 7 of the screen descriptor, before any frame.
    EXPECT_FALSE(GifPrimerFotogramaCompleto(std::span(gif).first(13)));
}

TEST(FormatoImagen, PngCortadoOConOtroCodigoDeControl)
{
    const auto png = Leer("muestra.png");
    EXPECT_TRUE(PngCompleto(png));
    EXPECT_FALSE(PngCompleto(std::span(png).first(png.size() - 1)));
    // The signature (8) and the IHDR chunk (25) end at 33, so 40 cuts into the header of the next
    // chunk.
    EXPECT_FALSE(PngCompleto(std::span(png).first(40)));
    auto cambiado = png;
    // The closing IEND chunk takes 12 bytes and the checksum before it 4, so this offset lies 4
    // bytes ahead of that checksum.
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
    // Black at alpha 128 leaves 255 - 128 = 127 of the white in each channel.
    EXPECT_EQ(img.Pixel(2, 0), RGB(127, 127, 127));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(img.Datos()[x * 4 + 3], 255);
}

} // namespace zentipo
