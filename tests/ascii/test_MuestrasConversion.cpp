#include "ascii/MuestrasConversion.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

namespace zentipo {

namespace {

ImagenBGRA AlAzar(int ancho, int alto, std::uint32_t semilla)
{
    ImagenBGRA img(ancho, alto);
    std::mt19937 azar(semilla);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            img.PonerPixel(x, y, static_cast<Color>(azar() & 0xFFFFFF));
    return img;
}

// Lo que ve un lector que solo decodifica las muestras: fuera de ellas, otra
// cosa (aquí, otro azar) en vez de los píxeles de verdad.
ImagenBGRA SoloMuestras(const ImagenBGRA& img, const MuestrasImagen& m)
{
    ImagenBGRA otra = AlAzar(img.Ancho(), img.Alto(), 99);
    for (const int y : m.Filas)
        for (const int x : m.Columnas)
            otra.PonerPixel(x, y, img.Pixel(x, y));
    return otra;
}

TablaDensidades Tabla(int ancho, int alto)
{
    TablaDensidades t;
    t.AnchoCelda = ancho;
    t.AltoCelda = alto;
    for (int i = 0; i < 256; ++i)
        t.Mapa[static_cast<std::size_t>(i)] = 33 + (i * 7) % 90;
    return t;
}

PaletaBloques Bloques()
{
    std::ifstream f(std::string(ZENTIPO_DATOS_PROGRAMA) + "/Paleta 3x2.txt", std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    auto r = LeerPaleta3x2(s.str());
    return r ? std::move(r).Valor() : PaletaBloques{};
}

} // namespace

// Con los píxeles de las muestras y cualquier otra cosa en los demás, cada
// conversión da el mismo texto y la misma imagen reducida que con la imagen
// entera: las muestras son todo lo que lee. Al reducir y al ampliar, con
// celdas cuadradas y altas, en los tres modos.
TEST(MuestrasConversion, LaConversionSoloLeeLasMuestras)
{
    struct Caso {
        int ancho, alto, modo, columnas, celdaAncho, celdaAlto, luminosidad;
        bool relleno;
        int filas = 0;
    };
    const Caso casos[] = {
        {600, 400, 0, 80, 5, 11, 0, false}, {600, 400, 1, 80, 5, 11, 0, true},
        {600, 400, 2, 80, 5, 11, 0, false}, {601, 397, 0, 200, 5, 11, 30, false},
        {97, 61, 2, 40, 6, 8, -20, false},  {10, 7, 0, 80, 5, 11, 0, false},
        {10, 7, 2, 80, 5, 11, 0, false},    {1, 1, 0, 3, 5, 11, 0, false},
        {3, 200, 1, 2, 4, 4, 0, true},      {500, 2, 0, 499, 5, 11, 0, false},
        {640, 480, 9, 50, 5, 11, 0, false}, // un modo que no es de imagen también estira
        // Con filas: solas, el ancho sale de la proporción; con columnas, la rejilla justa.
        {600, 400, 0, 0, 5, 11, 0, false, 30}, {601, 397, 2, 0, 5, 11, 0, false, 31},
        {97, 61, 1, 40, 6, 8, 0, true, 70},    {640, 480, 2, 50, 5, 11, 0, false, 9},
    };
    const PaletaBloques bloques = Bloques();
    ASSERT_FALSE(bloques.empty());
    std::uint32_t semilla = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "×" + std::to_string(c.alto) + " modo " + std::to_string(c.modo) +
                     " a " + std::to_string(c.columnas) + " × " + std::to_string(c.filas));
        const ImagenBGRA img = AlAzar(c.ancho, c.alto, ++semilla);
        const TablaDensidades tabla = Tabla(c.celdaAncho, c.celdaAlto);
        OpcionesConversion o;
        o.Modo = c.modo;
        o.AnchoCaracteres = c.columnas;
        o.AltoCaracteres = c.filas;
        o.Luminosidad = c.luminosidad;
        o.Relleno = c.relleno;
        const auto m = MuestrasConversion(c.ancho, c.alto, o, tabla);
        ASSERT_TRUE(m);
        ImagenBGRA reducida, reducidaMuestras;
        const auto texto = ConvertirAscii(img, o, tabla, bloques, &reducida);
        const auto textoMuestras = ConvertirAscii(SoloMuestras(img, *m), o, tabla, bloques, &reducidaMuestras);
        EXPECT_EQ(texto, textoMuestras);
        EXPECT_TRUE(reducida == reducidaMuestras);
        EXPECT_FALSE(reducida.Vacia());

        // Solo las muestras, juntas, como las da el lector de JPEG: la misma
        // imagen reducida y, convertida sin escalar, el mismo texto.
        ImagenBGRA juntas(static_cast<int>(m->Columnas.size()), static_cast<int>(m->Filas.size()));
        for (std::size_t i = 0; i < m->Filas.size(); ++i)
            for (std::size_t j = 0; j < m->Columnas.size(); ++j)
                juntas.PonerPixel(static_cast<int>(j), static_cast<int>(i), img.Pixel(m->Columnas[j], m->Filas[i]));
        const ImagenBGRA estirada =
            EstirarMuestras(juntas, *m, c.ancho, c.alto, reducida.Ancho(), reducida.Alto());
        EXPECT_TRUE(estirada == reducida);
        OpcionesConversion sinEscalar = o;
        sinEscalar.Escalar = false;
        EXPECT_EQ(ConvertirAscii(estirada, sinEscalar, tabla, bloques), texto);

        // El tamaño del texto sin convertir: cada fila con su CR LF, menos
        // el de la última.
        const std::uint64_t bytes = BytesArteConversion(c.ancho, c.alto, o, tabla);
        EXPECT_EQ(bytes, texto ? texto->size() + 2 : 0);
    }
}

// Sin escalar se lee la imagen entera; fuera de los topes, nada.
TEST(MuestrasConversion, EnteraONada)
{
    const TablaDensidades tabla = Tabla(5, 10);
    OpcionesConversion o;
    o.AnchoCaracteres = 80;
    o.Escalar = false;
    EXPECT_FALSE(MuestrasConversion(640, 480, o, tabla));
    o.Escalar = true;
    const auto nada = MuestrasConversion(1, 30'000'000, o, tabla);
    ASSERT_TRUE(nada);
    EXPECT_TRUE(nada->Filas.empty() && nada->Columnas.empty());
    // Una muestra por píxel reducido, sin repetir, de menor a mayor y dentro.
    const MuestrasImagen m = MuestrasEstirar(6000, 4000, 200, 61);
    EXPECT_EQ(m.Columnas.size(), 200u);
    EXPECT_EQ(m.Filas.size(), 61u);
    EXPECT_EQ(m.Columnas.front(), 15);
    EXPECT_EQ(m.Filas.back(), 3967);
    EXPECT_TRUE(std::is_sorted(m.Filas.begin(), m.Filas.end()));
    const MuestrasImagen amplia = MuestrasEstirar(3, 2, 10, 10);
    EXPECT_EQ(amplia.Columnas, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(amplia.Filas, (std::vector<int>{0, 1}));
    EXPECT_TRUE(MuestrasEstirar(3, 2, 0, 10).Filas.empty());
}

} // namespace zentipo
