/*
 * Exercises five effect filters on a bench whose coordinates start at 1 and whose random generator
 * starts from a known seed. One test runs them over very small images to check the untouched frame
 * and the progress notices. The rest pin down what each filter computes: how watercolour breaks
 * ties, the range and draw order of noise, the in-place reading of smoke, the tint of the old
 * photo and the block means of pixelation.
 */
#include "filters/FiltrosEfectos.hpp"

#include "BancoFiltro.hpp"
#include "core/Redondeo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

// Dentro de prueba, Gris es el color gris del banco y no el nivel de gris.
namespace zentipo::prueba {

TEST(FiltrosEfectos, MarcoIntactoImagenesPequenasYProgreso)
{
    struct Caso {
        const char* nombre;
        ProcedimientoFiltro filtro;
        std::int32_t parametro;
        Margenes marco;
    } casos[] = {
        {"Acuarela", FiltroAcuarela, 0, Marco2},     {"Ruido", FiltroRuido, 50, SinMarco},
        {"Humo", FiltroHumo, 0, Marco1},             {"FotoAntigua", FiltroFotoAntigua, 0, SinMarco},
        {"Pixelizar", FiltroPixelizar, 3, SinMarco},
    };
    // The small sizes matter as much as the large: with a frame of 2, a width or height of 4
    // leaves no interior at all, and 5 × 5 leaves one pixel.
    const std::pair<int, int> tamanos[] = {{7, 8}, {4, 9}, {9, 4}, {5, 5}, {2, 2}, {1, 1}};
    for (const auto& c : casos)
        for (auto [w, h] : tamanos) {
            SCOPED_TRACE(testing::Message() << c.nombre << " " << w << "x" << h);
            BancoFiltro b(w, h, Dibujo);
            b.Aplicar(c.filtro, c.parametro);
            ComprobarMarcoYProgreso(b, c.marco);
        }
}

namespace {

// Imágenes de 5 × 5 en gris; la acuarela solo procesa el centro.
// El cuadrante de arriba a la izquierda es plano (40), los otros no.
const std::vector<int> Q1Plano = {
    40, 40, 40, 10,  200, //
    40, 40, 40, 200, 10,  //
    40, 40, 40, 90,  30,  //
    10, 200, 60, 0,  255, //
    200, 10, 120, 255, 0,
};
// Los cuadrantes 2 (media 467 \ 9 = 51) y 3 (440 \ 9 = 48) empatan con
// dispersión 24; el 1 y el 4 están muy revueltos.
const std::vector<int> EmpateQ2Q3 = {
    0,   200, 50, 50,  67, //
    200, 0,   50, 50,  50, //
    50,  50,  50, 50,  50, //
    50,  50,  50, 0,   200, //
    40,  50,  50, 200, 0,
};
// Los cuadrantes 3 (media 48) y 4 (media 51) empatan; el 1 y el 2 revueltos.
const std::vector<int> EmpateQ3Q4 = {
    0,   200, 50, 200, 0,   //
    200, 0,   50, 0,   200, //
    50,  50,  50, 50,  50,  //
    50,  50,  50, 50,  50,  //
    40,  50,  50, 50,  67,
};

} // namespace

// The quadrants are 3 × 3 blocks that share the centre pixel, numbered from top left, top right,
// bottom left to bottom right. Their spread is the sum of absolute differences from the truncated
// mean: one 67 and eight 50s give 16 + 8 × 1 = 24, one 40 and eight 50s give 8 + 8 × 2 = 24.
// Squared differences would break these ties, and on a tie the lower number must win.
TEST(FiltrosEfectos, AcuarelaEligeElCuadranteMenosDisperso)
{
    struct Caso {
        const char* que;
        const std::vector<int>& grises;
        int esperado;
    } casos[] = {
        {"cuadrante plano", Q1Plano, 40},
        {"empate: gana el 2 antes que el 3", EmpateQ2Q3, 51},
        {"empate: gana el 3 antes que el 4", EmpateQ3Q4, 48},
    };
    for (const auto& c : casos) {
        BancoFiltro b(5, 5, c.grises);
        b.Aplicar(FiltroAcuarela, 0);
        EXPECT_EQ(b.Ahora(3, 3), Gris(c.esperado)) << c.que;
    }
}

TEST(FiltrosEfectos, AcuarelaCadaCanalEligeElSuyo)
{
    // The grids are 5 wide and stored by rows, so (3, 3) reads index 2 * 5 + 2 = 12.
    const auto en = [](const std::vector<int>& g, int x, int y) { return g[static_cast<std::size_t>((y - 1) * 5 + x - 1)]; };
    // Each channel gets a grid with a different winner, so a choice shared by the three channels
    // could not give (48, 51, 40).
    BancoFiltro b(5, 5, [&](int x, int y) { return RGB(en(EmpateQ3Q4, x, y), en(EmpateQ2Q3, x, y), en(Q1Plano, x, y)); });
    b.Aplicar(FiltroAcuarela, 0);
    EXPECT_EQ(b.Ahora(3, 3), RGB(48, 51, 40));
}

TEST(FiltrosEfectos, RuidoSeQuedaEnElIntervalo)
{
    // The noise adds 201 * u - 100, with u from 0 up to but not including 1. So 128 goes from 28
    // to just under 229, which rounds to 229; for 0 and 255 the byte limits cut one side.
    struct Caso {
        int v, minimo, maximo;
    } casos[] = {{0, 0, 101}, {255, 155, 255}, {128, 28, 229}};
    for (const auto& c : casos) {
        // The ends are compared exactly, so the draws must reach them. An end value comes up about
        // once in 400 draws and there are 4800; a different seed or generator could change the
        // outcome.
        BancoFiltro b(40, 40, [&](int, int) { return Gris(c.v); });
        b.Aplicar(FiltroRuido, 100);
        int menor = 255, mayor = 0;
        for (int y = 1; y <= 40; ++y)
            for (int x = 1; x <= 40; ++x)
                for (int canal = 1; canal <= 3; ++canal) {
                    menor = std::min<int>(menor, b.px.D(canal, x, y));
                    mayor = std::max<int>(mayor, b.px.D(canal, x, y));
                }
        EXPECT_EQ(menor, c.minimo) << "gris " << c.v;
        EXPECT_EQ(mayor, c.maximo) << "gris " << c.v;
    }
}

// Tres sorteos por píxel, en el orden azul, verde, rojo.
TEST(FiltrosEfectos, RuidoSorteaAzulVerdeRojo)
{
    BancoFiltro b(1, 1, [](int, int) { return Gris(100); });
    // This twin starts from the bench's seed and replays the same draws outside the filter.
    GeneradorUniforme gemelo;
    gemelo.Sembrar(Semilla);
    b.Aplicar(FiltroRuido, 50);
    int esperado[3];
    // With parameter 50 the width is 2 × 50 + 1 = 101, and results lie between 50 and 151, so no
    // clamping is needed.
    for (int& e : esperado)
        e = static_cast<int>(RedondearPar(100 + 101 * gemelo.Siguiente() - 50));
    EXPECT_EQ(b.Ahora(1, 1), RGB(esperado[2], esperado[1], esperado[0]));
    // Equal next values show that the filter used exactly three draws for the pixel.
    EXPECT_EQ(b.azar.Siguiente(), gemelo.Siguiente());
}

TEST(FiltrosEfectos, Humo)
{
    BancoFiltro plano(5, 4, [](int, int) { return Gris(77); });
    plano.Aplicar(FiltroHumo, 0);
    EXPECT_EQ(plano.px.Destino, plano.px.Origen);
    // En su sitio: (3, 2) ve el 20 nuevo de (2, 2), no el 0 de antes.
    BancoFiltro b(4, 3, std::vector<int>{0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0});
    b.Aplicar(FiltroHumo, 0);
    // A fifth of the 100 on the left gives 20, and a fifth of that new 20 gives 4 in the next
    // pixel. Reading from an untouched copy would leave (3, 2) at 0.
    EXPECT_EQ(b.Ahora(2, 2), Gris(20));
    EXPECT_EQ(b.Ahora(3, 2), Gris(4));
}

TEST(FiltrosEfectos, FotoAntigua)
{
    // The result is the grey level L plus 64, 24 and 8 for red, green and blue, capped at 255. L
    // adds three terms rounded separately.
    struct Caso {
        Color antes, despues;
    } casos[] = {
        {Negro, RGB(64, 24, 8)},
        {Blanco, Blanco},
        {Gris(128), RGB(192, 152, 136)}, // L = 15 + 75 + 38
        {RGB(255, 0, 0), RGB(140, 100, 84)}, // L = 76
        {RGB(0, 255, 0), RGB(214, 174, 158)}, // 149,685 → 150
        {RGB(0, 0, 255), RGB(93, 53, 37)}, // L = 29
    };
    for (const auto& c : casos) {
        BancoFiltro b(2, 1, [&](int, int) { return c.antes; });
        b.Aplicar(FiltroFotoAntigua, 0);
        EXPECT_EQ(b.Ahora(1, 1), c.despues) << std::hex << c.antes;
        EXPECT_EQ(b.Ahora(2, 1), c.despues) << std::hex << c.antes;
    }
}

TEST(FiltrosEfectos, Pixelizar)
{
    struct Caso {
        const char* que;
        int w, h, n;
        std::vector<int> antes, despues;
    } casos[] = {
        {"n = 1 no cambia nada", 3, 2, 1, {10, 20, 30, 40, 50, 61}, {10, 20, 30, 40, 50, 61}},
        {"n mayor que la imagen: su media", 3, 2, 20, {10, 20, 30, 40, 50, 61}, {35, 35, 35, 35, 35, 35}},
        // Bloques de 3 × 2 (123 \ 6) y de 2 × 2 (183 \ 4): los bordes los cortan.
        {"ancho 5 con n = 3", 5, 2, 3, {10, 20, 30, 40, 50, 11, 21, 31, 41, 52}, {20, 20, 20, 45, 45, 20, 20, 20, 45, 45}},
        {"bloques de 2 × 2", 4, 2, 2, {0, 4, 8, 9, 2, 6, 9, 9}, {3, 3, 8, 8, 3, 3, 8, 8}},
    };
    for (const auto& c : casos) {
        BancoFiltro b(c.w, c.h, c.antes);
        b.Aplicar(FiltroPixelizar, c.n);
        std::vector<Color> esperado;
        for (int v : c.despues)
            esperado.push_back(Gris(v));
        EXPECT_EQ(b.Imagen(), esperado) << c.que;
    }
}

} // namespace zentipo::prueba
