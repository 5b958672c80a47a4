#include "ascii/Conversion.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zentipo {

TEST(Conversion, AnchoEnCaracteres)
{
    struct Caso {
        int valor, pantalla;
        double ppp;
        int celda, esperado;
    };
    const Caso casos[] = {
        {51, 1024, 96, 5, 104}, // (15360 ÷ 5) ÷ 15 = 204; 51 × 204 / 100 = 104,04
        {100, 1024, 96, 5, 204},
        {1, 1024, 96, 5, 2},    // 2,04
        {50, 1366, 96, 5, 136}, // 273 columnas: 136,5 empata al par
        {51, 1024, 120, 6, 87}, // 12 twips por píxel: 12288 ÷ 6 ÷ 12 = 170 → 86,7
        {51, 800, 96, 0, 0},    // sin fuente no hay columnas
    };
    for (const auto& c : casos)
        EXPECT_EQ(CalcularAncho(c.valor, c.pantalla, c.ppp, c.celda), c.esperado)
            << c.valor << " " << c.pantalla << " " << c.ppp << " " << c.celda;
}

TEST(Conversion, AltoReducido)
{
    // 600 × 400 a 100 columnas con celdas de 5 × 10: 400 ÷ 6 ÷ 2 = 33,3.
    EXPECT_EQ(AltoReducido(600, 400, 100, 5, 10), 33);
    EXPECT_EQ(AltoReducido(600, 400, 300, 5, 10), 100);
    EXPECT_EQ(AltoReducido(10, 5, 10, 2, 2), 5);
    EXPECT_EQ(AltoReducido(0, 5, 10, 2, 2), 0);
    EXPECT_EQ(AnchoReducido(2, 40), 120);
    EXPECT_EQ(AnchoReducido(3, 40), 40);
}

TEST(Conversion, ColumnasPorAlto)
{
    // 600 × 400 en 33 filas de celdas 5 × 10: 33 × 2 × 1,5 = 99, la vuelta de AltoReducido.
    EXPECT_EQ(ColumnasPorAlto(600, 400, 33, 5, 10), 99);
    EXPECT_EQ(ColumnasPorAlto(1, 1, 5, 4, 10), 12);    // 12,5 empata al par
    EXPECT_EQ(ColumnasPorAlto(1, 1000, 1, 5, 10), 1);  // al menos una
    EXPECT_EQ(ColumnasPorAlto(600, 400, 10, 0, 10), 0); // sin fuente no hay columnas
}

// Líneas del texto (entre CR LF) y los largos distintos que tienen.
std::pair<std::size_t, std::set<std::size_t>> Forma(const std::string& texto)
{
    std::size_t lineas = 0;
    std::set<std::size_t> largos;
    for (std::size_t i = 0;; ++lineas) {
        const std::size_t fin = texto.find("\r\n", i);
        largos.insert((fin == std::string::npos ? texto.size() : fin) - i);
        if (fin == std::string::npos)
            return {lineas + 1, largos};
        i = fin + 2;
    }
}

TEST(Conversion, RejillaPorAncho)
{
    TablaDensidades tabla;
    tabla.AnchoCelda = 5;
    tabla.AltoCelda = 10;
    for (auto& c : tabla.Mapa)
        c = '#';
    // 600 × 400 con celdas el doble de altas que anchas: 10 filas piden 30 columnas.
    const ImagenBGRA imagen(600, 400, Negro);
    struct Caso {
        int modo, columnas, filas;
        std::size_t lineas, largo;
    };
    const Caso casos[] = {
        {0, 0, 10, 10, 30}, {1, 0, 10, 10, 30}, {2, 0, 10, 10, 30},
        {0, 7, 13, 13, 7},  {1, 7, 13, 13, 7},  {2, 7, 13, 13, 7},
        {2, 0, 1, 1, 3},    {0, 4000, 1, 1, 4000},
        {0, 30, 0, 10, 30}, // sin filas, las de la proporción, como siempre
    };
    for (const auto& c : casos) {
        OpcionesConversion o;
        o.Modo = c.modo;
        o.AnchoCaracteres = c.columnas;
        o.AltoCaracteres = c.filas;
        const auto texto = ConvertirAscii(imagen, o, tabla, PaletaBloques{});
        ASSERT_TRUE(texto) << c.modo;
        EXPECT_EQ(Forma(*texto), std::make_pair(c.lineas, std::set<std::size_t>{c.largo}))
            << "modo " << c.modo << ", " << c.columnas << " × " << c.filas;
        EXPECT_EQ(BytesArteConversion(600, 400, o, tabla), texto->size() + 2) << c.modo;
    }
}

TEST(Conversion, EstirarAlVecinoMasCercano)
{
    ImagenBGRA img(4, 2);
    for (int x = 0; x < 4; ++x) {
        img.PonerPixel(x, 0, RGB(x, 0, 0));
        img.PonerPixel(x, 1, RGB(x, 1, 0));
    }
    const auto mitad = Estirar(img, 2, 1);
    EXPECT_EQ(mitad.Pixel(0, 0), RGB(1, 1, 0)); // centro de la celda: columna 1, fila 1
    EXPECT_EQ(mitad.Pixel(1, 0), RGB(3, 1, 0));
    const auto doble = Estirar(img, 8, 4);
    EXPECT_EQ(doble.Pixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(doble.Pixel(7, 3), RGB(3, 1, 0));
    EXPECT_EQ(doble.Pixel(3, 2), RGB(1, 1, 0));
    EXPECT_TRUE(Estirar(img, 0, 5).Vacia());
}

TEST(Conversion, TopesAntesDeReservar)
{
    TablaDensidades tabla;
    tabla.AnchoCelda = 5;
    tabla.AltoCelda = 10;
    struct Caso {
        int ancho, alto, modo, columnas;
        bool cabe;
    };
    const Caso casos[] = {
        {1, 30'000'000, 0, 80, false},    // 80 × 1 200 000 000 píxeles reducidos
        {1, 30'000'000, 2, 4000, false},  // desbordaría un entero de 32 bits
        {500, 100'000, 0, 80, true},      // una tira de 50 Mpx: 8000 filas
        {500, 100'000, 1, 4000, false}, // 4000 × 400 000 píxeles reducidos
        {1, 3'000'000, 0, 4000, false},
        {6000, 4000, 2, 4000, true},
    };
    for (const auto& c : casos) {
        OpcionesConversion o;
        o.Modo = c.modo;
        o.AnchoCaracteres = c.columnas;
        const std::string error = ComprobarTamanoConversion(c.ancho, c.alto, o, tabla);
        EXPECT_EQ(error.empty(), c.cabe) << c.ancho << "x" << c.alto << " a " << c.columnas << ": " << error;
        if (!c.cabe) {
            EXPECT_NE(error.find("para convertirla a " + std::to_string(c.columnas) + " columnas"),
                      std::string::npos);
        }
    }
    // Con filas, la rejilla entera: la pedida, o la que da una imagen muy ancha.
    struct ConFilas {
        int ancho, alto, modo, columnas, filas;
        bool cabe;
        const char* rejilla;
    };
    const ConFilas conFilas[] = {
        {3'000'000, 1, 0, 0, 4000, false, "24000000000 × 4000"},
        {6000, 4000, 2, 4000, 4000, false, "4000 × 4000"}, // 12 000 × 12 000 píxeles reducidos
        {6000, 4000, 0, 4000, 4000, true, ""},
        {1, 3'000'000, 0, 0, 4000, true, ""}, // una columna
    };
    for (const auto& c : conFilas) {
        OpcionesConversion o;
        o.Modo = c.modo;
        o.AnchoCaracteres = c.columnas;
        o.AltoCaracteres = c.filas;
        const std::string error = ComprobarTamanoConversion(c.ancho, c.alto, o, tabla);
        EXPECT_EQ(error.empty(), c.cabe) << c.ancho << "x" << c.alto << ": " << error;
        if (!c.cabe) {
            EXPECT_NE(error.find(std::string("para convertirla a ") + c.rejilla + " caracteres"), std::string::npos)
                << error;
        }
    }
    // La conversión misma tampoco reserva ni lanza: no da texto.
    OpcionesConversion o;
    o.AnchoCaracteres = 4000;
    const ImagenBGRA alta(1, 3'000'000, Blanco);
    EXPECT_FALSE(ConvertirAscii(alta, o, tabla, PaletaBloques{}).has_value());
}

} // namespace zentipo
