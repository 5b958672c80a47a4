#include "web/PaginaWebArt.hpp"

#include <gtest/gtest.h>

#include <regex>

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
    // El binario: 200 ceros y unos; otro índice no lo toca.
    PrepararPaletaWeb(e, 0, "", azar);
    EXPECT_EQ(e.TextoWeb.size(), 200u);
    EXPECT_TRUE(std::regex_match(e.TextoWeb, std::regex("[01]+")));
    const auto antes = e.TextoWeb;
    PrepararPaletaWeb(e, 5, "zz", azar);
    EXPECT_EQ(e.TextoWeb, antes);
}

TEST(PaginaWebArt, ColorDeFondo)
{
    EXPECT_EQ(ColorHtml(RGB(10, 0, 255)), "#0A00FF");
    EXPECT_EQ(ColorHtml(Blanco), "#FFFFFF");
}

} // namespace zentipo
