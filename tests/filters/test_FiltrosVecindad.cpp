/*
 * Runs the neighbourhood filters on small images built in code and checks the pixels they leave.
 * The tests share one path: a BancoFiltro is built from a size and a picture, Aplicar runs one
 * filter with its parameter, and the result is compared, mainly through Ahora, with Antes giving
 * the value from before. Coordinates start at 1 and lists of greys go row by row. Each run gets a
 * new bench, since a filter changes its buffers. Expected colours are written as constants, except
 * for FiltroDifuminar with a non-zero parameter: its moves are random, so the test works out which
 * pixels could explain each result.
 */
#include "filters/FiltrosVecindad.hpp"

#include "BancoFiltro.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

// Dentro de prueba, Gris es el color gris del banco y no el nivel de gris.
namespace zentipo::prueba {

namespace {

// Red is 0 and the other two are 120, so one difference gives different channels: -190 becomes 190
// and 70 as absolute values, while +190 becomes 190 and, after clamping 310, 255.
constexpr Color KRealzar = RGB(0, 120, 120);

struct FiltroMenu {
    const char* nombre;
    ProcedimientoFiltro filtro;
    std::int32_t parametro; // el valor del menú
    // Which pixels the filter writes; the others must keep their colour. ZonaPlana picks the same
    // margins by its own rule, so a change here has to be made there too.
    Margenes marco;
};

const FiltroMenu Filtros[] = {
    {"Nitidez", FiltroNitidez, 2, Marco1},
    {"Desenfocar", FiltroDesenfocar, 0, Marco1},
    {"Difuminar", FiltroDifuminar, 6, SinMarco},
    {"RealceBorde", FiltroRealceBorde, 1, Marco1},
    {"Contornos", FiltroContornos, Blanco, Marco1},
    {"Realzar", FiltroRealzar, KRealzar, SinUltimas},
    {"RealzarMas", FiltroRealzarMas, KRealzar, Marco1},
    {"Grabado", FiltroGrabado, KRealzar, SinUltimas},
    {"MasGrabado", FiltroMasGrabado, KRealzar, Marco1},
    {"Relieve", FiltroRelieve, 0, Marco1},
    {"Dilatar", FiltroDilatar, 0, Marco1},
    {"Erosion", FiltroErosion, 0, Marco1},
    {"ContornosUnidos", FiltroContornosUnidos, 0, Marco1},
};

} // namespace

TEST(FiltrosVecindad, MarcoIntactoImagenesPequenasYProgreso)
{
    // Apart from 6x7, each size has a side of 1 or 2, so a one-pixel frame covers the whole image
    // and the Marco1 filters have nothing to write.
    const std::pair<int, int> tamanos[] = {{6, 7}, {2, 5}, {5, 2}, {1, 1}, {2, 2}, {1, 4}, {4, 1}};
    for (const auto& f : Filtros)
        for (auto [w, h] : tamanos) {
            SCOPED_TRACE(testing::Message() << f.nombre << " " << w << "x" << h);
            BancoFiltro b(w, h, Dibujo);
            b.Aplicar(f.filtro, f.parametro);
            ComprobarMarcoYProgreso(b, f.marco);
        }
}

TEST(FiltrosVecindad, ZonaPlana)
{
    struct Caso {
        ProcedimientoFiltro filtro;
        std::int32_t parametro;
        int v;
        Color esperado;
    } casos[] = {
        {FiltroNitidez, 0, 77, Gris(77)},
        {FiltroNitidez, 2, 77, Gris(77)},
        {FiltroNitidez, 100, 77, Gris(77)},
        {FiltroRealceBorde, 1, 77, Gris(77)},
        {FiltroDesenfocar, 0, 77, Gris(77)},
        {FiltroDilatar, 0, 77, Gris(77)},
        {FiltroErosion, 0, 77, Gris(77)},
        {FiltroDifuminar, 6, 77, Gris(77)},
        {FiltroContornos, Blanco, 77, Blanco},
        {FiltroRealzar, KRealzar, 77, KRealzar},
        {FiltroGrabado, KRealzar, 77, KRealzar},
        {FiltroRealzarMas, KRealzar, 77, KRealzar},
        {FiltroMasGrabado, KRealzar, 77, KRealzar},
        {FiltroRelieve, 0, 100, Gris(100)},
        {FiltroRelieve, 0, 0, Gris(50)},
        {FiltroRelieve, 0, 255, Gris(177)},
        {FiltroContornosUnidos, 0, 77, Negro},
    };
    // c has to stay a reference into casos: the failure message gets the case number by
    // subtracting addresses, which a copy would break.
    for (const auto& c : casos) {
        BancoFiltro b(6, 5, [&](int, int) { return Gris(c.v); });
        b.Aplicar(c.filtro, c.parametro);
        // The margins come from the filter pointer, with Marco1 as the default, so a new case with
        // other margins needs its own branch. A mistake shows only where the expected colour
        // differs from Gris(v).
        const Margenes marco = c.filtro == FiltroRealzar || c.filtro == FiltroGrabado ? SinUltimas
                               : c.filtro == FiltroDifuminar                           ? SinMarco
                                                                                       : Marco1;
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 6; ++x)
                EXPECT_EQ(b.Ahora(x, y), Dentro(b.px, marco, x, y) ? c.esperado : Gris(c.v))
                    << "caso " << (&c - casos) << " en (" << x << ", " << y << ")";
    }
}

// Una imagen de 3 × 3 en gris; solo se mira el píxel del centro.
TEST(FiltrosVecindad, CentroDeUnBloque)
{
    struct Caso {
        const char* que;
        ProcedimientoFiltro filtro;
        std::int32_t parametro;
        // Nine greys, with index 4 as the centre. The blur case shows that the centre is left out:
        // seven 90s and a 99 add up to 729, and the 100 does not count.
        std::vector<int> grises;
        // Relieve tells truncation from rounding down: -3 / 2 is -1, so 50 - 1 = 49, where
        // rounding down would give 48. The reversed MasGrabado case gives 3 × (10 - 50) = -120,
        // which clamps red to 0; an absolute value would leave 120.
        Color esperado;
    } casos[] = {
        {"nitidez P=0, oscuro entre claros", FiltroNitidez, 0, {255, 255, 255, 255, 0, 255, 255, 255, 255}, Gris(0)},
        {"nitidez P=0, claro entre oscuros", FiltroNitidez, 0, {0, 0, 0, 0, 255, 0, 0, 0, 0}, Gris(255)},
        {"nitidez P=2", FiltroNitidez, 2, {90, 90, 90, 90, 100, 90, 90, 90, 90}, Gris(116)},
        {"realce del borde", FiltroRealceBorde, 1, {90, 90, 90, 90, 100, 90, 90, 90, 90}, Gris(140)},
        {"desenfocar trunca 729 / 8", FiltroDesenfocar, 0, {90, 90, 90, 90, 100, 90, 90, 90, 99}, Gris(91)},
        {"contornos: cada canal su componente", FiltroContornos, RGB(5, 10, 20),
         {90, 90, 90, 90, 100, 90, 90, 90, 90}, RGB(85, 90, 100)},
        {"relieve: -3 \\ 2 es -1", FiltroRelieve, 0, {0, 0, 0, 0, 0, 3, 0, 0, 0}, Gris(49)},
        {"relieve: peso 2 arriba a la izquierda", FiltroRelieve, 0, {100, 0, 0, 0, 0, 0, 0, 0, 0}, Gris(150)},
        {"contornos unidos", FiltroContornosUnidos, 0, {40, 90, 90, 90, 100, 90, 90, 90, 90}, Gris(60)},
        {"realzar más: izquierda menos derecha", FiltroRealzarMas, KRealzar, {50, 0, 10, 50, 0, 10, 50, 0, 10},
         RGB(120, 240, 240)},
        {"más grabado: derecha menos izquierda", FiltroMasGrabado, KRealzar, {10, 0, 50, 10, 0, 50, 10, 0, 50},
         RGB(120, 240, 240)},
        {"más grabado, al revés", FiltroMasGrabado, KRealzar, {50, 0, 10, 50, 0, 10, 50, 0, 10}, Negro},
        {"realzar: valor absoluto", FiltroRealzar, KRealzar, {0, 0, 0, 0, 10, 0, 0, 0, 200}, RGB(190, 70, 70)},
        {"grabado: valor absoluto y límite", FiltroGrabado, KRealzar, {0, 0, 0, 0, 10, 0, 0, 0, 200},
         RGB(190, 255, 255)},
    };
    for (const auto& c : casos) {
        BancoFiltro b(3, 3, c.grises);
        b.Aplicar(c.filtro, c.parametro);
        // In a 3 × 3 image (2, 2) is the one pixel with all eight neighbours.
        EXPECT_EQ(b.Ahora(2, 2), c.esperado) << c.que;
    }
}

// Imagen de 4 × 3: el segundo píxel interior, (3, 2), ve el valor nuevo de
// (2, 2) en los filtros que trabajan en su sitio y el de antes en los demás.
TEST(FiltrosVecindad, EnSuSitioOSobreLaCopia)
{
    // Index 4 in rows of four is (1, 2), so the hole sits in the left frame column. It touches (2,
    // 2) but not (3, 2), which can notice it only through the new value of (2, 2).
    const std::vector<int> claroConHueco = {100, 100, 100, 100, 0, 100, 100, 100, 100, 100, 100, 100};
    const std::vector<int> oscuroConLuz = {0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0};
    struct Caso {
        const char* que;
        ProcedimientoFiltro filtro;
        std::int32_t parametro;
        // A reference, so the two vectors above must outlive the table.
        const std::vector<int>& grises;
        // Blur: (2, 2) gets 80 / 8 = 10, then (3, 2) sees that 10 and gets 10 / 8 = 1; from a copy
        // it would be 0. FiltroDilatar is the opposite: working in place, its 80 would spread to
        // (3, 2).
        int primero, segundo;
    } casos[] = {
        {"desenfocar", FiltroDesenfocar, 0, oscuroConLuz, 10, 1},
        {"nitidez", FiltroNitidez, 0, claroConHueco, 125, 93},
        {"realce del borde", FiltroRealceBorde, 1, claroConHueco, 150, 75},
        {"dilatar lee la copia", FiltroDilatar, 0, oscuroConLuz, 80, 0},
    };
    for (const auto& c : casos) {
        BancoFiltro b(4, 3, c.grises);
        b.Aplicar(c.filtro, c.parametro);
        EXPECT_EQ(b.Ahora(2, 2), Gris(c.primero)) << c.que;
        EXPECT_EQ(b.Ahora(3, 2), Gris(c.segundo)) << c.que;
    }
}

TEST(FiltrosVecindad, DilatarYErosionDeUnPuntoBlanco)
{
    // Dilating must turn the point into a 3 × 3 square, and eroding must remove it because it has
    // black neighbours.
    for (auto filtro : {FiltroDilatar, FiltroErosion}) {
        BancoFiltro b(7, 7, [](int x, int y) { return x == 4 && y == 4 ? Blanco : Negro; });
        b.Aplicar(filtro, 0);
        for (int y = 1; y <= 7; ++y)
            for (int x = 1; x <= 7; ++x) {
                // The square covers 3 to 5 on both axes, which leaves a black ring inside the
                // frame where any further spreading would show.
                const bool enCuadrado = std::abs(x - 4) <= 1 && std::abs(y - 4) <= 1;
                EXPECT_EQ(b.Ahora(x, y), filtro == FiltroDilatar && enCuadrado ? Blanco : Negro)
                    << "(" << x << ", " << y << ")";
            }
    }
}

TEST(FiltrosVecindad, DifuminarConCeroNoMueveNadaPeroSortea)
{
    BancoFiltro b(5, 4, Dibujo);
    b.Aplicar(FiltroDifuminar, 0);
    EXPECT_EQ(b.px.Destino, b.px.Origen);
    // Dos sorteos por píxel: el generador sigue donde lo dejaría una copia
    // que hubiera sacado 2 × 20 números.
    GeneradorUniforme gemelo;
    // The twin needs the same seed as the bench, or the comparison of the next numbers means
    // nothing.
    gemelo.Sembrar(Semilla);
    for (int i = 0; i < 2 * 20; ++i)
        gemelo.Siguiente();
    EXPECT_EQ(b.azar.Siguiente(), gemelo.Siguiente());
}

// Cada píxel tiene que haber tomado uno de los que tiene a su alcance tal como
// estaba en ese momento: los anteriores en el barrido ya con su valor nuevo,
// él mismo y los posteriores con el de antes. Un desplazamiento que se sale de
// la imagen en un eje se anula en ese eje solo (en la primera fila, un dy
// negativo se queda en 0 y el píxel aún puede moverse en x).
TEST(FiltrosVecindad, DifuminarAlcance)
{
    struct Caso {
        std::int32_t p;
        // The reach is not symmetric for P=1: a pixel may take its own value or one from the right
        // or below, but none from the left or above.
        int minimo, maximo;
    } casos[] = {{1, 0, 1}, {2, -1, 1}, {6, -3, 3}};
    // The colours run from 1 to 900, for example 33 at (3, 2), so an old value points to a single
    // source. Repeats appear only as the sweep copies values.
    constexpr int w = 30, h = 30;
    // Un color distinto en cada píxel.
    const auto unico = [](int x, int y) { return Color{(y - 1) * w + x}; };
    for (const auto& c : casos) {
        BancoFiltro b(w, h, unico);
        b.Aplicar(FiltroDifuminar, c.p);
        // Displacements known for certain, one set per axis.
        std::set<int> forzadosX, forzadosY;
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x) {
                // Holds the displacement after cancelling, so draws with the same effect count
                // once: at x = 1, a dx of -1 and a dx of 0 both become 0.
                std::set<std::pair<int, int>> explicaciones;
                for (int dy = c.minimo; dy <= c.maximo; ++dy)
                    for (int dx = c.minimo; dx <= c.maximo; ++dx) {
                        const int ex = x + dx >= 1 && x + dx <= w ? dx : 0;
                        const int ey = y + dy >= 1 && y + dy <= h ? dy : 0;
                        const int sx = x + ex, sy = y + ey;
                        // The sweep goes row by row: for (5, 5), the sources (7, 4) and (4, 5)
                        // already hold new values, while (5, 5) itself and (6, 5) still count with
                        // their old ones.
                        const bool yaNuevo = sy < y || (sy == y && sx < x);
                        if ((yaNuevo ? b.Ahora(sx, sy) : b.Antes(sx, sy)) == b.Ahora(x, y))
                            explicaciones.insert({ex, ey});
                    }
                ASSERT_FALSE(explicaciones.empty()) << "P=" << c.p << " en (" << x << ", " << y << ")";
                // With several possible sources the real move is unknown, and counting them all
                // could credit the filter with an extreme it did not reach.
                if (explicaciones.size() == 1) {
                    forzadosX.insert(explicaciones.begin()->first);
                    forzadosY.insert(explicaciones.begin()->second);
                }
            }
        // Los extremos del alcance se dan de verdad.
        for (const auto& forzados : {forzadosX, forzadosY}) {
            // The sets are ordered, so the first and last entries are the smallest and largest
            // certain moves. Without this check, a filter that moved nothing would pass.
            EXPECT_EQ(*forzados.begin(), c.minimo) << "P=" << c.p;
            EXPECT_EQ(*forzados.rbegin(), c.maximo) << "P=" << c.p;
        }
    }
}

} // namespace zentipo::prueba
