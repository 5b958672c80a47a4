#include "filters/CatalogoFiltros.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace zentipo {

// Lo que ha de cumplir toda fila, no las filas repetidas una a una.
TEST(CatalogoFiltros, Invariantes)
{
    std::set<std::string_view> menus;
    int conDialogo = 0;
    for (int n = 1; n <= NumeroFiltro::Ultimo; ++n) {
        const FiltroCatalogo& f = CatalogoFiltros[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(f.Numero, n) << "la fila " << n << " está fuera de su sitio";
        if (n == 28) {
            EXPECT_EQ(BuscarFiltro(n), nullptr);
            continue;
        }
        ASSERT_EQ(BuscarFiltro(n), &f);
        EXPECT_NE(f.Ejecutar, nullptr) << n;
        EXPECT_TRUE(f.Procedimiento.starts_with("Filtro")) << n;
        EXPECT_FALSE(f.Titulo.empty()) << n;
        EXPECT_TRUE(menus.insert(f.Menu).second) << "menú repetido: " << f.Menu;
        // Todos tienen su entrada en un submenú, salvo el intercambio, que
        // tiene las cinco de «Intercambiar RGB».
        EXPECT_EQ(f.Lugar == LugarMenu::Ninguno, n == NumeroIntercambioRGB) << n;
        if (f.TieneParametro) {
            ++conDialogo;
            EXPECT_LT(f.Minimo, f.Maximo) << n;
            // El valor que pasa el menú con el diálogo abierto es uno que el
            // deslizador puede mostrar.
            const auto menu = ValorMenuEfectivo(f);
            ASSERT_TRUE(menu.has_value()) << n;
            bool alcanzable = false;
            for (int v = f.Minimo; v <= f.Maximo; ++v)
                alcanzable = alcanzable || ParametroDeslizador(n, v) == *menu;
            EXPECT_TRUE(alcanzable) << n;
        } else {
            EXPECT_EQ(f.Minimo, 0) << n;
            EXPECT_EQ(f.Maximo, 0) << n;
        }
        // Los valores que el menú y el diálogo pueden pasar tienen resultado.
        if (f.ValorMenu) {
            EXPECT_TRUE(ParametroSinResultado(n, *f.ValorMenu).empty()) << n;
        }
        for (int v = f.Minimo; f.TieneParametro && v <= f.Maximo; ++v)
            EXPECT_TRUE(ParametroSinResultado(n, ParametroDeslizador(n, v)).empty()) << n << " " << v;
    }
    EXPECT_EQ(conDialogo, 9);
    EXPECT_EQ(BuscarFiltro(0), nullptr);
    EXPECT_EQ(BuscarFiltro(NumeroFiltro::Ultimo + 1), nullptr);
    // Los números con nombre son los de su fila.
    EXPECT_EQ(BuscarFiltro(NumeroFiltro::Gamma)->Procedimiento, "FiltroGamma");
    EXPECT_EQ(BuscarFiltro(NumeroFiltro::Metodo1)->Procedimiento, "FiltroBN1");
    EXPECT_EQ(BuscarFiltro(NumeroFiltro::IntercambioRGB)->Procedimiento, "FiltroIntercambioRGB");
}

// Las entradas de cada submenú de «Imagen», en el orden en que se ven.
TEST(CatalogoFiltros, CadaSubmenuEnSuOrden)
{
    using namespace NumeroFiltro;
    const std::pair<LugarMenu, std::vector<int>> submenus[] = {
        {LugarMenu::Colores, {Grises, Negativo}},
        {LugarMenu::BlancoYNegro, {Metodo1, Metodo2, Metodo3, Metodo4, Metodo5, Metodo6}},
        {LugarMenu::ColoresAlFinal, {Gamma}},
        {LugarMenu::Intensidad, {Brillo, Contraste, Saturacion}},
        {LugarMenu::Bordes, {Realzar, RealzarMas, Grabado, MasGrabado, Relieve, RealceBorde, Contornos, ContornosUnidos}},
        {LugarMenu::Efectos,
         {Acuarela, Ruido, Humo, Desenfocar, Erosion, FotoAntigua, Nitidez, Difuminar, Dilatar, Pixelizar}},
        {LugarMenu::Ninguno, {}},
    };
    for (const auto& [lugar, esperados] : submenus) {
        std::vector<int> numeros;
        for (const FiltroCatalogo* f : FiltrosDelMenu(lugar))
            numeros.push_back(f->Numero);
        EXPECT_EQ(numeros, esperados) << static_cast<int>(lugar);
    }
}

} // namespace zentipo
