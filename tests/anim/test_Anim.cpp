#include "anim/CorteGif.hpp"
#include "anim/PaginaAnimArt.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zentipo {

namespace {

std::vector<std::uint8_t> Leer(const char* nombre)
{
    std::ifstream f(std::string(ZENTIPO_DATOS_PRUEBA) + "/" + nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::string Texto(std::span<const std::uint8_t> b, std::size_t desde, std::size_t n)
{
    return std::string(reinterpret_cast<const char*>(b.data()) + desde, n);
}

} // namespace

TEST(CorteGif, DosFotogramas)
{
    const auto gif = Leer("dos_fotogramas.gif");
    const auto corte = CortarGif(gif);
    ASSERT_EQ(corte.Fotogramas(), 2u);
    const auto p1 = static_cast<std::size_t>(corte.Posiciones[0]);
    const auto p2 = static_cast<std::size_t>(corte.Posiciones[1]);
    EXPECT_EQ(corte.Posiciones[2], static_cast<std::int64_t>(gif.size()));
    const std::string prefijo = Texto(gif, 0, p1 - 1);
    const auto f1 = BytesFotograma(gif, corte, 1);
    const auto f2 = BytesFotograma(gif, corte, 2);
    EXPECT_EQ(f1, prefijo + Texto(gif, p1 - 1, p2 - p1));
    EXPECT_EQ(f2, prefijo + Texto(gif, p2 - 1, gif.size() - p2)); // sin el último byte
    EXPECT_NE(static_cast<unsigned char>(f2.back()), 0x3B);
    EXPECT_EQ(CargarNombresFotogramas(2), (std::vector<std::string>{"01", "02", ""}));
}

TEST(CorteGif, CortesDeBytesYNombres)
{
    // Una pareja 0x21 0xF9 dentro de la paleta también corta, y acorta el prefijo.
    std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0x21, 0xF9, 0};
    for (int i = 0; i < 60; ++i)
        gif.insert(gif.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0, 0x2C});
    gif.push_back(0x3B);
    const auto corte = CortarGif(gif);
    EXPECT_EQ(corte.Fotogramas(), 61u); // sin límite de 49
    EXPECT_EQ(corte.Posiciones[0], 14);
    EXPECT_EQ(BytesFotograma(gif, corte, 1).size(), 13u + 3u);
    EXPECT_TRUE(CortarGif(std::vector<std::uint8_t>{'G', 'I', 'F'}).Posiciones.empty());
    EXPECT_EQ(NombreFotograma(9), "Fotograma 09.bmp");
    EXPECT_EQ(NombreFotograma(10), "Fotograma 10.bmp");
    EXPECT_EQ(NumeroFotograma(100), "100");
    EXPECT_EQ(CargarNombresFotogramas(0), (std::vector<std::string>{""}));
}

TEST(CorteGif, TopeDeLoQueEscribe)
{
    // Un prefijo de 1000 bytes y 5 fotogramas de 3 bytes: cada archivo repite
    // el prefijo.
    std::vector<std::uint8_t> gif(1000, 0);
    for (int i = 0; i < 5; ++i)
        gif.insert(gif.end(), {0x21, 0xF9, 0x00});
    gif.push_back(0x3B);
    const CorteGif corte = CortarGif(gif);
    ASSERT_EQ(corte.Fotogramas(), 5u);
    std::uint64_t suma = 0;
    for (std::size_t i = 1; i <= corte.Fotogramas(); ++i)
        suma += BytesFotograma(gif, corte, i).size();
    EXPECT_EQ(BytesCorte(corte), suma);
    EXPECT_EQ(BytesCorte(CortarGif(std::vector<std::uint8_t>(10, 0))), 0u);

    EXPECT_EQ(LimiteBytesCorte(1000), std::uint64_t{1} << 30);
    EXPECT_EQ(LimiteBytesCorte(std::uint64_t{100} << 20), std::uint64_t{10000} << 20);
    EXPECT_TRUE(ComprobarTamanoCorte(corte, gif.size()).empty());
    // El mismo corte con un tope imaginario: 9.7 GB de un GIF de 972 KB.
    CorteGif inflado;
    inflado.Posiciones = {900'001, 972'000};
    for (int i = 0; i < 10'000; ++i)
        inflado.Posiciones.insert(inflado.Posiciones.end() - 1, 900'002 + i);
    const std::string error = ComprobarTamanoCorte(inflado, 972'000);
    EXPECT_NE(error.find("el GIF pide escribir"), std::string::npos) << error;
    EXPECT_NE(error.find("el tope es 1024 MB"), std::string::npos) << error;
}

TEST(PaginaAnimArt, CabeceraBloquesYCierre)
{
    const auto cabecera = CabeceraAnimArt(2);
    EXPECT_EQ(cabecera.substr(0, 72), "<html>\r\n<head>\r\n <title>Animacion</title>\r\n <script>\r\n  <!-- DHTML -->\r\n");
    EXPECT_NE(cabecera.find("\r\n  var max_pics=2;\r\n  var delay=80;\r\n"), std::string::npos);
    EXPECT_NE(cabecera.find("\r\n  for (i=0;i<=max_pics;i++) \r\n"), std::string::npos); // con su blanco
    EXPECT_TRUE(cabecera.ends_with("    </form>\r\n </div>\r\n"));
    std::size_t lineas = 0;
    for (auto p = cabecera.find("\r\n"); p != std::string::npos; p = cabecera.find("\r\n", p + 2))
        ++lineas;
    EXPECT_EQ(lineas, 5u + 1u + 77u);

    std::string arte = "<>&reg\r\nA\xF1";
    EXPECT_EQ(BloqueAnimArt(1, arte), " <div id=\"text1\">\r\n  <pre><font face=Arial; Size = 1 > \r\n"
                                      "&lt;&gt;&amp;reg\r\nA\xF1\r\n  </font></pre>\r\n </div>\r\n");
    // El escape es de la página: el arte que queda para el área de texto, el
    // portapapeles y "Guardar" sigue con sus caracteres.
    EXPECT_EQ(arte, "<>&reg\r\nA\xF1");
    // Un control que la página no admite no llega a ella; TAB sí.
    EXPECT_EQ(BloqueAnimArt(2, "a\x1B[2J\x07\tb"), " <div id=\"text2\">\r\n  <pre><font face=Arial; Size = 1 > \r\n"
                                                   "a[2J\tb\r\n  </font></pre>\r\n </div>\r\n");
    EXPECT_EQ(CierreAnimArt(), "</body>\r\n</html>\r\n");
}

} // namespace zentipo
