/*
 * Checks the colour filters channel by channel on a test bench that holds a source and a
 * destination buffer. Most expected values are exact results of rounding, clamping or truncation,
 * so a small change in the arithmetic shows up here. Other tests repeat a filter until the image
 * returns, check progress notices and buffers, and run contrast on an image big enough to overflow
 * a 32-bit sum.
 */
#include "filters/FiltrosColor.hpp"

#include "PasadaEntera.hpp"

#include <gtest/gtest.h>

namespace zentipo {

using prueba::BancoFiltro;

TEST(FiltrosColor, Casos)
{
    struct Caso {
        const char* nombre;
        ProcedimientoFiltro filtro;
        std::int32_t parametro;
        // Una fila de píxeles: la media del contraste es la de la fila.
        std::vector<Color> entrada, esperado;
    };
    const Caso casos[] = {
        {"negativo", FiltroNegativo, 0, {RGB(0, 100, 255)}, {RGB(255, 155, 0)}},
        {"grises: media truncada", FiltroGrises, 0, {RGB(10, 20, 31)}, {RGB(20, 20, 20)}},
        {"brillo +50: empates al par y límite", FiltroBrillo, 50, {RGB(1, 3, 5), RGB(200, 0, 255)},
         {RGB(2, 4, 8), RGB(255, 0, 255)}},
        // 1,1 en simple queda algo por encima: 16,5 ya no es un empate.
        {"brillo +10", FiltroBrillo, 10, {RGB(5, 15, 25)}, {RGB(6, 17, 28)}},
        {"brillo -100", FiltroBrillo, -100, {RGB(255, 128, 1)}, {RGB(0, 0, 0)}},
        // Media 100: la tabla da (400, 100, -100); al azul le faltan 100, que
        // quitan 50 al rojo y al verde; luego al rojo le sobran 95 y da 47.
        {"contraste +100 reparte", FiltroContraste, 100, {RGB(250, 100, 0), RGB(84, 84, 84)},
         {RGB(255, 97, 47), RGB(68, 68, 68)}},
        {"contraste +100, falta repartida en dos vueltas", FiltroContraste, 100, {RGB(0, 0, 10)},
         {RGB(0, 0, 13)}},
        {"contraste +100, todo fuera de un lado", FiltroContraste, 100, {RGB(255, 255, 250), RGB(0, 0, 0)},
         {RGB(255, 255, 255), RGB(0, 0, 0)}},
        {"contraste 0", FiltroContraste, 0, {RGB(250, 100, 0), RGB(3, 200, 77)}, {RGB(250, 100, 0), RGB(3, 200, 77)}},
        {"contraste -100: la media", FiltroContraste, -100, {RGB(250, 100, 0), RGB(84, 84, 84)},
         {RGB(100, 100, 100), RGB(100, 100, 100)}},
        {"saturación +50", FiltroSaturacion, 50, {RGB(200, 100, 0)}, {RGB(250, 100, 0)}},
        {"saturación -100: gris", FiltroSaturacion, -100, {RGB(200, 100, 0)}, {RGB(100, 100, 100)}},
        {"gamma 2", FiltroGamma, 2, {RGB(0, 64, 128), RGB(255, 255, 255)}, {RGB(0, 128, 181), RGB(255, 255, 255)}},
        {"gamma 1", FiltroGamma, 1, {RGB(0, 77, 254)}, {RGB(0, 77, 254)}},
        {"gamma 0: solo 255 sigue", FiltroGamma, 0, {RGB(254, 0, 255), RGB(1, 128, 255)},
         {RGB(0, 0, 255), RGB(0, 0, 255)}},
        {"RGB -> BRG", FiltroIntercambioRGB, 1, {RGB(1, 2, 3)}, {RGB(3, 1, 2)}},
        {"RGB -> GBR", FiltroIntercambioRGB, 2, {RGB(1, 2, 3)}, {RGB(2, 3, 1)}},
        {"RGB -> RBG", FiltroIntercambioRGB, 3, {RGB(1, 2, 3)}, {RGB(1, 3, 2)}},
        {"RGB -> BGR", FiltroIntercambioRGB, 4, {RGB(1, 2, 3)}, {RGB(3, 2, 1)}},
        {"RGB -> GRB", FiltroIntercambioRGB, 5, {RGB(1, 2, 3)}, {RGB(2, 1, 3)}},
        {"intercambio 0", FiltroIntercambioRGB, 0, {RGB(1, 2, 3)}, {RGB(1, 2, 3)}},
        {"intercambio 6", FiltroIntercambioRGB, 6, {RGB(1, 2, 3)}, {RGB(1, 2, 3)}},
    };
    for (const auto& c : casos) {
        // The bench counts x from 1, hence the x - 1 into the list.
        BancoFiltro b(static_cast<int>(c.entrada.size()), 1,
                      [&](int x, int) { return c.entrada[static_cast<std::size_t>(x - 1)]; });
        b.Aplicar(c.filtro, c.parametro);
        EXPECT_EQ(b.Imagen(), c.esperado) << c.nombre;
    }
}

TEST(FiltrosColor, RepetidosDevuelvenLaImagen)
{
    struct Caso {
        const char* nombre;
        ProcedimientoFiltro filtro;
        std::int32_t parametro;
        int veces;
    };
    // A swap of two channels undoes itself in two passes, a rotation of three needs three: (1, 2,
    // 3) goes to (3, 1, 2), (2, 3, 1) and back to (1, 2, 3).
    const Caso casos[] = {
        {"negativo", FiltroNegativo, 0, 2},
        {"RGB -> BGR", FiltroIntercambioRGB, 4, 2},
        {"RGB -> BRG", FiltroIntercambioRGB, 1, 3},
        {"RGB -> GBR", FiltroIntercambioRGB, 2, 3},
    };
    for (const auto& c : casos) {
        BancoFiltro b(4, 3, prueba::Dibujo);
        const auto imagen = b.Imagen();
        for (int i = 1; i <= c.veces; ++i) {
            // Cada pasada empieza, como en el despachador, con la misma copia en los dos búferes.
            b.px.Origen = b.px.Destino;
            b.Aplicar(c.filtro, c.parametro);
            // The image must match on the last pass and differ on the earlier ones, so a filter
            // that does nothing fails too.
            EXPECT_EQ(b.Imagen() == imagen, i == c.veces) << c.nombre << ", vez " << i;
        }
    }
}

// Un caso sin avisos espera los de siempre.
TEST(FiltrosColor, ProgresoYBuferes)
{
    const prueba::CasoPasada casos[] = {
        {"negativo", FiltroNegativo, 0, {}},
        {"grises", FiltroGrises, 0, {}},
        {"brillo", FiltroBrillo, 10, {}},
        {"intercambio", FiltroIntercambioRGB, 1, {}},
        {"saturación", FiltroSaturacion, 15, {}},
        {"gamma", FiltroGamma, 3, {}},
        {"contraste: 5 tras la tabla", FiltroContraste, 100, {5, 36, 68, 100, 100}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoFiltro b(2, 3, prueba::Dibujo);
        // Copied before the filter runs, so that the check receives the source as it was.
        const auto origen = b.px.Origen;
        b.Aplicar(c.filtro, c.parametro);
        prueba::ComprobarPasadaEntera(b, origen, c.avisos);
    }
}

// Pasados 8 421 504 píxeles blancos la suma de grises ya no cabe en 32 bits.
TEST(FiltrosColor, MediaDelContrasteEnImagenGrande)
{
    // 4096 × 2100 is 8,601,600 pixels; times 255 that is 2,193,408,000, above the signed 32-bit
    // limit of 2,147,483,647. At -100 every pixel becomes the mean, so a wrong sum would spoil the
    // whole image.
    BancoFiltro b(4096, 2100, [](int, int) { return Blanco; });
    b.Aplicar(FiltroContraste, -100);
    const auto& d = b.px.Destino;
    // Counting first gives one check at the end instead of millions; the fourth byte of each pixel
    // is left out of the count.
    std::size_t blancos = 0;
    for (std::size_t i = 0; i < d.size(); i += 4)
        blancos += d[i] == 255 && d[i + 1] == 255 && d[i + 2] == 255;
    EXPECT_EQ(blancos, d.size() / 4);
}

} // namespace zentipo
