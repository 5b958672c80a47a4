#include "web/PaginaWebArt.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <regex>
#include <set>

namespace zentipo {

namespace {

int Contar(const std::string& s, const std::string& que)
{
    int n = 0;
    for (auto p = s.find(que); p != std::string::npos; p = s.find(que, p + 1))
        ++n;
    return n;
}

// Las filas de celdas: lo que va entre la cabecera y "</div>".
std::vector<std::string> Filas(const std::string& pagina)
{
    std::vector<std::string> filas;
    std::size_t p = pagina.find("\r\n", pagina.find("<div align"));
    while ((p = pagina.find("<br>\r\n", p)) != std::string::npos) {
        const auto inicio = pagina.rfind("\r\n", p);
        filas.push_back(pagina.substr(inicio + 2, p - inicio - 2));
        p += 6;
    }
    return filas;
}

ImagenBGRA Lisa(int w, int h, Color c) { return ImagenBGRA(w, h, c); }

// Una fila sin sus etiquetas de color: solo los caracteres.
std::string SinEtiquetas(const std::string& fila)
{
    return std::regex_replace(fila, std::regex("(</font>)?<font style=\"color:rgb\\([-0-9,]+\\)\">"), "");
}

// Ruido de colores: cada celda abre etiqueta, con cifras de todos los largos.
ImagenBGRA Ruido(int w, int h, std::uint32_t semilla, int niveles = 256)
{
    ImagenBGRA img(w, h);
    std::mt19937 azar(semilla);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.PonerPixel(x, y, static_cast<Color>(azar() % static_cast<unsigned>(niveles)) * 0x010101);
    return img;
}

ImagenBGRA Franjas(int w, int h, int periodo)
{
    ImagenBGRA img = Ruido(w, h, 9);
    for (int y = 0; y < h; ++y)
        if (y % periodo != 0)
            for (int x = 0; x < w; ++x)
                img.PonerPixel(x, y, Negro);
    return img;
}

// Como una foto: un degradado suave con zonas lisas y una banda de ruido.
ImagenBGRA Foto(int w, int h)
{
    ImagenBGRA img(w, h);
    std::mt19937 azar(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int r = x * 255 / std::max(1, w - 1);
            const int g = y < h / 3 ? 40 : (y * 200 / std::max(1, h - 1));
            const int b = y > 2 * h / 3 ? static_cast<int>(azar() % 256) : 90;
            img.PonerPixel(x, y, RGB(r / 8 * 8, g, b));
        }
    return img;
}

} // namespace

TEST(PaginaWebArt, CabecerasYCierre)
{
    EstadoWebArt e;
    OpcionesWebArt exacta;
    exacta.Exacta = true;
    const auto pagina = GenerarPaginaWebArt(Lisa(1, 1, Negro), exacta, e);
    EXPECT_EQ(pagina,
              "<html>\r\n\r\n<head><body bgcolor=\"#000000\">\r\n<style type=\"text/css\">\r\nbody {\r\n"
              "  font-size: 1pt;\r\n  line-height: 1px;\r\n}\r\n</style>\r\n\r\n<title>Zentipo</title>\r\n"
              "</head>\r\n\r\n<body>\r\n<br><br><br><br><br><br>\r\n<br><br><br><br><br><br>\r\n"
              "<br><br><br><br><br><br>\r\n<div align=\"center\">\r\n<font style=\"color:rgb(0,0,0)\">0<br>\r\n"
              "</div>\r\n</body>\r\n\r\n</html>\r\n");
    OpcionesWebArt mosaico;
    mosaico.ColorFondo = "#0A00FF";
    e.TextoWeb = "x";
    EXPECT_EQ(GenerarPaginaWebArt(Lisa(1, 2, Negro), mosaico, e),
              "<html>\r\n\r\n<head><body bgcolor=\"#0A00FF\">\r\n<br>\r\n"
              "<div align=\"center\"><font face=\"Courier New \" size=\"1\">\r\n<font style=\"color:rgb(0,0,0)\">x<br>\r\n"
              "</div>\r\n</body>\r\n\r\n</html>\r\n");
}

TEST(PaginaWebArt, UnaEtiquetaPorCambioDeColor)
{
    EstadoWebArt e;
    OpcionesWebArt o;
    o.Exacta = true;
    EXPECT_EQ(Contar(GenerarPaginaWebArt(Lisa(9, 7, RGB(1, 2, 3)), o, e), "<font style"), 1);
    // El color sigue de una fila a la siguiente sin etiqueta nueva.
    ImagenBGRA dos(2, 2, Blanco);
    dos.PonerPixel(1, 0, Negro);
    dos.PonerPixel(0, 1, Negro);
    const auto filas = Filas(GenerarPaginaWebArt(dos, o, e));
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], "<font style=\"color:rgb(255,255,255)\">0</font><font style=\"color:rgb(0,0,0)\">0");
    EXPECT_EQ(filas[1], "0</font><font style=\"color:rgb(255,255,255)\">0");
}

TEST(PaginaWebArt, BordesSoloEnLaCopiaExacta)
{
    EstadoWebArt e;
    OpcionesWebArt o;
    o.Exacta = true;
    for (bool& b : o.Bordes)
        b = true;
    const auto filas = Filas(GenerarPaginaWebArt(Lisa(3, 2, Negro), o, e));
    ASSERT_EQ(filas.size(), 4u);
    EXPECT_EQ(filas[0], "<font style=\"color:rgb(-1,0,0)\">00000");
    EXPECT_EQ(filas[1], "0</font><font style=\"color:rgb(0,0,0)\">000</font><font style=\"color:rgb(-1,0,0)\">0");
    o.Exacta = false;
    e.TextoWeb = "ab";
    EXPECT_EQ(Filas(GenerarPaginaWebArt(Lisa(3, 2, Negro), o, e)).size(), 1u);
}

TEST(PaginaWebArt, TamanoYMuestreo)
{
    EstadoWebArt e;
    OpcionesWebArt o;
    o.Exacta = true;
    o.Tamano = 1; // cada quinto píxel
    auto filas = Filas(GenerarPaginaWebArt(Lisa(11, 11, Negro), o, e));
    EXPECT_EQ(filas.size(), 3u); // 0, 5, 10
    EXPECT_EQ(Contar(filas[1], "0"), 3);
    o.Exacta = false; // el mosaico, cada décima fila
    e.TextoWeb = "ab";
    EXPECT_EQ(Filas(GenerarPaginaWebArt(Lisa(11, 11, Negro), o, e)).size(), 2u);
    o.Tamano = 5; // cada píxel, cada segunda fila
    EXPECT_EQ(Filas(GenerarPaginaWebArt(Lisa(4, 5, Negro), o, e)).size(), 3u);
}

TEST(PaginaWebArt, TextoDelUsuario)
{
    EstadoWebArt e;
    std::mt19937 azar(1);
    OpcionesWebArt o;
    // Vacío: las filas solo llevan la etiqueta de color.
    PrepararPaletaWeb(e, 1, "", azar);
    EXPECT_EQ(Filas(GenerarPaginaWebArt(Lisa(3, 2, Negro), o, e))[0], "<font style=\"color:rgb(0,0,0)\">");
    // El ciclo sigue de una página a la siguiente: 7 caracteres de "abcde"
    // dejan la segunda en la "c".
    PrepararPaletaWeb(e, 1, "abcde", azar);
    e.PosicionWeb = 0;
    GenerarPaginaWebArt(Lisa(7, 1, Negro), o, e);
    EXPECT_EQ(Filas(GenerarPaginaWebArt(Lisa(2, 1, Negro), o, e))[0], "<font style=\"color:rgb(0,0,0)\">cd");
    // Las marcas se escriben como texto.
    PrepararPaletaWeb(e, 1, "<b>&", azar);
    e.PosicionWeb = 0;
    EXPECT_EQ(Filas(GenerarPaginaWebArt(Lisa(4, 1, Negro), o, e))[0],
              "<font style=\"color:rgb(0,0,0)\">&lt;b&gt;&amp;");
    // Los controles que la página no admite se quedan fuera, y el ciclo
    // recorre lo que queda: ESC, BEL y NUL no; TAB y los códigos altos sí.
    PrepararPaletaWeb(e, 1, std::string("a\x1B]0;\x07\tb\0\x9D", 10), azar);
    EXPECT_EQ(e.TextoWeb, "a]0;\tb\x9D");
    e.PosicionWeb = 0;
    EXPECT_EQ(Filas(GenerarPaginaWebArt(Lisa(7, 1, Negro), o, e))[0],
              "<font style=\"color:rgb(0,0,0)\">a]0;\tb\x9D");
    // El binario: 200 ceros y unos; otro índice no lo toca.
    PrepararPaletaWeb(e, 0, "", azar);
    EXPECT_EQ(e.TextoWeb.size(), 200u);
    EXPECT_TRUE(std::regex_match(e.TextoWeb, std::regex("[01]+")));
    const auto antes = e.TextoWeb;
    PrepararPaletaWeb(e, 5, "zz", azar);
    EXPECT_EQ(e.TextoWeb, antes);
}

// Con la paleta binaria cada celda saca un dígito nuevo: con 800 celdas por
// fila (múltiplo de los 200 dígitos del texto) las filas ya no se repiten.
TEST(PaginaWebArt, LaPaletaBinariaNoRepiteFilas)
{
    OpcionesWebArt o; // mosaico, tamaño 5: cada píxel, cada segunda fila
    const ImagenBGRA img = Lisa(800, 40, RGB(5, 6, 7));
    EstadoWebArt e;
    std::mt19937 azar(7);
    PrepararPaletaWeb(e, 0, "", azar);
    const auto pagina = GenerarPaginaWebArt(img, o, e);
    const auto filas = Filas(pagina);
    ASSERT_EQ(filas.size(), 20u);
    std::set<std::string> distintas;
    std::size_t unos = 0;
    for (const auto& f : filas) {
        const std::string digitos = SinEtiquetas(f);
        ASSERT_EQ(digitos.size(), 800u);
        ASSERT_TRUE(std::regex_match(digitos, std::regex("[01]+")));
        unos += static_cast<std::size_t>(std::count(digitos.begin(), digitos.end(), '1'));
        distintas.insert(digitos);
    }
    EXPECT_EQ(distintas.size(), filas.size());
    EXPECT_NEAR(static_cast<double>(unos) / (800.0 * 20.0), 0.5, 0.03);
    // La posición sigue contando celdas, como si se recorrieran los 200 dígitos.
    EXPECT_EQ(e.PosicionWeb, 200); // 16000 celdas: 80 vueltas enteras
    // Con la misma semilla, la misma página; el texto del usuario sigue en ciclo.
    EstadoWebArt otra;
    std::mt19937 igual(7);
    PrepararPaletaWeb(otra, 0, "", igual);
    EXPECT_EQ(GenerarPaginaWebArt(img, o, otra), pagina);
    PrepararPaletaWeb(otra, 1, "ab", igual);
    otra.PosicionWeb = 0;
    EXPECT_EQ(SinEtiquetas(Filas(GenerarPaginaWebArt(Lisa(5, 1, Negro), o, otra))[0]), "ababa");
}

TEST(PaginaWebArt, CanceladaParaTrasLaFilaEnCurso)
{
    OpcionesWebArt o;
    o.Exacta = true;
    std::atomic<bool> cancelar{false};
    EstadoWebArt e;
    std::string escrito;
    int avisos = 0;
    const bool entera = GenerarPaginaWebArt(
        Ruido(30, 50, 1), o, e, [&](std::string_view t) { escrito.append(t); },
        [&](int) {
            if (++avisos == 3)
                cancelar = true;
        },
        &cancelar);
    EXPECT_FALSE(entera);
    EXPECT_EQ(avisos, 3);
    EXPECT_EQ(Filas(escrito).size(), 3u);
    EXPECT_EQ(escrito.find("</html>"), std::string::npos);
    // Sin pedirlo, la bandera no cambia nada.
    cancelar = false;
    escrito.clear();
    EXPECT_TRUE(GenerarPaginaWebArt(Ruido(30, 50, 1), o, e, [&](std::string_view t) { escrito.append(t); }, {}, &cancelar));
    EXPECT_EQ(escrito, GenerarPaginaWebArt(Ruido(30, 50, 1), o, e));
}

// La cuenta previa frente a la página de verdad. Con pocas filas es exacta;
// con muchas se cuentan unas cuantas y se extiende.
TEST(PaginaWebArt, ElTamanoEstimado)
{
    struct Caso {
        const char* nombre;
        ImagenBGRA imagen;
        bool exacta;
        int tamano;
        bool bordes;
        int paleta; // 0 binaria, 1 texto del usuario
        const char* texto;
        int posicion;
        double margen; // fracción del tamaño real; 0 es exacto
    };
    const Caso casos[] = {
        {"lisa exacta", Lisa(90, 70, RGB(1, 2, 3)), true, 5, false, 0, "", 0, 0},
        {"ruido exacta con bordes", Ruido(120, 80, 2), true, 5, true, 0, "", 0, 0},
        {"ruido a tamaño 2", Ruido(121, 83, 3), true, 2, true, 0, "", 0, 0},
        {"foto en mosaico binario", Foto(200, 150), false, 5, false, 0, "", 0, 0},
        {"mosaico con escapes a medio ciclo", Foto(97, 61), false, 4, false, 1, "<a&b>\xF1", 4, 0},
        {"mosaico con texto vacío", Ruido(40, 30, 4), false, 5, false, 1, "", 0, 0},
        {"pocos colores", Ruido(150, 100, 5, 2), true, 5, false, 0, "", 0, 0},
        // Más filas de las que se cuentan: se extiende desde una muestra.
        {"ruido alto", Ruido(60, 3000, 6), true, 5, false, 0, "", 0, 0.01},
        {"foto alta", Foto(300, 2400), true, 5, false, 0, "", 0, 0.02},
        // Una fila de ruido cada tres, lisas las otras: una muestra a paso
        // fijo podría caer siempre en la misma clase de fila.
        {"franjas", Franjas(80, 1536, 3), true, 5, false, 0, "", 0, 0.03},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        OpcionesWebArt o;
        o.Exacta = c.exacta;
        o.Tamano = c.tamano;
        for (bool& b : o.Bordes)
            b = c.bordes;
        EstadoWebArt e;
        std::mt19937 azar(1);
        PrepararPaletaWeb(e, c.paleta, c.texto, azar);
        e.PosicionWeb = c.posicion;
        const std::uint64_t estimado = EstimarTamanoWebArt(c.imagen, o, e);
        const auto real = static_cast<double>(GenerarPaginaWebArt(c.imagen, o, e).size());
        EXPECT_NEAR(static_cast<double>(estimado), real, c.margen * real);
    }
}

TEST(PaginaWebArt, ColorDeFondo)
{
    EXPECT_EQ(ColorHtml(RGB(10, 0, 255)), "#0A00FF");
    EXPECT_EQ(ColorHtml(Blanco), "#FFFFFF");
}

} // namespace zentipo
