// Los fotogramas de un GIF compuestos como los enseña un navegador: cada regla
// en un GIF pequeño, comparado con la composición de ImageMagick (convert
// -coalesce); los retardos y las vueltas; los fotogramas del corte que se
// componen y los que se leen aparte, como antes; y el codificador, que ha de
// dar lo que se decodifica.

#include "GifsDePrueba.hpp"

#include "anim/AnimacionGif.hpp"
#include "anim/CodificadorGif.hpp"
#include "anim/DecodificadorGif.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <unistd.h>

namespace zentipo {

namespace {

using namespace pruebas;
namespace fs = std::filesystem;

std::span<const std::uint8_t> Bytes(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::shared_ptr<const std::vector<std::uint8_t>> Compartidos(const std::string& s)
{
    return std::make_shared<const std::vector<std::uint8_t>>(s.begin(), s.end());
}

bool HayConvert()
{
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

// Los fotogramas de "convert -coalesce", en RGBA seguidos.
std::vector<std::uint8_t> Coalesce(const std::string& gif, const std::string& nombre)
{
    const fs::path dir = fs::temp_directory_path() / ("zentipo-coalesce-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path entrada = dir / (nombre + ".gif");
    const fs::path salida = dir / (nombre + ".rgba");
    std::ofstream(entrada, std::ios::binary) << gif;
    const std::string orden = "convert '" + entrada.string() + "' -coalesce -depth 8 'rgba:" + salida.string() + "'";
    std::vector<std::uint8_t> r;
    if (std::system(orden.c_str()) == 0) {
        std::ifstream f(salida, std::ios::binary);
        r.assign(std::istreambuf_iterator<char>(f), {});
    }
    fs::remove_all(dir);
    return r;
}

const std::vector<std::uint32_t> Cuatro = {CRojo, CVerde, CAzul, CBlanco};

struct Caso {
    const char* nombre;
    int ancho, alto;
    std::vector<Cuadro> cuadros;
};

std::vector<Caso> Casos()
{
    std::vector<std::uint8_t> mitad;
    for (int i = 0; i < 12; ++i)
        mitad.push_back(i % 2 ? 3 : 1);
    std::vector<std::uint8_t> alternos;
    for (int i = 0; i < 8; ++i)
        alternos.push_back(static_cast<std::uint8_t>(i % 2));
    std::vector<std::uint8_t> porFilas;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 3; ++x)
            porFilas.push_back(static_cast<std::uint8_t>(y % 4));
    const Cuadro fondo{.Ancho = 8, .Alto = 6};
    const auto Conservar = DisposicionGif::Conservar;
    return {
        {"parcial sin disposición sobre uno entero",
         8, 6,
         {fondo, {.X = 2, .Y = 1, .Ancho = 3, .Alto = 2, .Lleno = 1, .Disposicion = Conservar},
          {.X = 4, .Y = 3, .Ancho = 2, .Alto = 2, .Lleno = 2}}},
        {"vuelta al fondo",
         8, 6,
         {fondo, {.X = 2, .Y = 1, .Ancho = 3, .Alto = 2, .Lleno = 1, .Disposicion = DisposicionGif::Fondo},
          {.X = 4, .Y = 3, .Ancho = 2, .Alto = 2, .Lleno = 2}}},
        {"vuelta a lo anterior",
         8, 6,
         {fondo, {.X = 1, .Y = 1, .Ancho = 3, .Alto = 2, .Lleno = 1, .Disposicion = Conservar},
          {.X = 2, .Y = 2, .Ancho = 3, .Alto = 3, .Lleno = 2, .Disposicion = DisposicionGif::Anterior},
          {.X = 6, .Ancho = 2, .Alto = 2, .Lleno = 3}}},
        {"índice transparente en un parcial",
         8, 6,
         {fondo, {.X = 1, .Y = 1, .Ancho = 4, .Alto = 3, .Indices = mitad, .Transparente = 3}}},
        {"paleta local",
         8, 6,
         {fondo, {.X = 2, .Y = 2, .Ancho = 4, .Alto = 2, .Indices = alternos, .Local = {CAmarillo, CNegro}}}},
        {"entrelazada",
         8, 10,
         {{.Ancho = 8, .Alto = 10}, {.X = 1, .Ancho = 3, .Alto = 10, .Indices = porFilas, .Entrelazada = true}}},
        {"pasa de la pantalla", 8, 6, {fondo, {.X = 5, .Y = 4, .Ancho = 6, .Alto = 4, .Lleno = 1}}},
    };
}

} // namespace

TEST(DecodificadorGif, ComoLaComposicionDeImageMagick)
{
    if (!HayConvert())
        GTEST_SKIP() << "falta convert (ImageMagick): no hay composición de referencia con que comparar";
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        const std::string gif = GifDePrueba(c.ancho, c.alto, Cuatro, c.cuadros);
        const auto referencia = Coalesce(gif, "caso");
        const std::size_t lado = static_cast<std::size_t>(c.ancho * c.alto) * 4;
        ASSERT_EQ(referencia.size(), lado * c.cuadros.size());
        const EstructuraGif e = LeerEstructuraGif(Bytes(gif));
        ASSERT_EQ(e.Imagenes.size(), c.cuadros.size());
        CompositorGif comp(Bytes(gif), e);
        ASSERT_TRUE(comp.Valido());
        ASSERT_EQ(comp.Ancho(), c.ancho);
        for (std::size_t i = 0; i < c.cuadros.size(); ++i) {
            comp.Avanzar(i);
            int distintos = 0;
            for (std::size_t p = 0; p < comp.Lienzo().size(); ++p) {
                const std::uint8_t* r = &referencia[i * lado + p * 4];
                const std::uint32_t v = comp.Lienzo()[p];
                const bool transparente = (v >> 24) == 0;
                const bool igual = transparente ? r[3] == 0
                                                : r[3] == 255 && r[0] == ((v >> 16) & 0xFF) &&
                                                      r[1] == ((v >> 8) & 0xFF) && r[2] == (v & 0xFF);
                distintos += !igual;
            }
            EXPECT_EQ(distintos, 0) << "fotograma " << i + 1;
        }
    }
}

// Alrededor de un primer fotograma parcial no hay nada: un navegador deja ver
// la página (ImageMagick pone ahí el color de fondo), y el arte lo ve blanco.
TEST(DecodificadorGif, AlrededorDelPrimeroParcialNoHayNada)
{
    const std::string gif = GifDePrueba(8, 6, Cuatro, {{.X = 2, .Y = 2, .Ancho = 3, .Alto = 2, .Lleno = 2}});
    const EstructuraGif e = LeerEstructuraGif(Bytes(gif));
    CompositorGif comp(Bytes(gif), e);
    comp.Avanzar(0);
    EXPECT_EQ(comp.Lienzo()[0] >> 24, 0u);
    const ImagenBGRA f = comp.Fotograma();
    EXPECT_EQ(f.Pixel(0, 0), 0xFFFFFF);
    EXPECT_EQ(f.Pixel(3, 2), RGB(0, 0, 255));
}

TEST(AnimacionGif, RetardosYVueltas)
{
    for (const int vueltas : {-1, 0, 1, 3}) {
        SCOPED_TRACE(vueltas);
        const Cuadro a{.Ancho = 4, .Alto = 4, .Retardo = 0};
        const Cuadro b{.Ancho = 4, .Alto = 4, .Lleno = 1, .Retardo = 10};
        const Cuadro c{.Ancho = 4, .Alto = 4, .Lleno = 2, .Retardo = 250};
        const AnimacionGif gif(Compartidos(GifDePrueba(4, 4, Cuatro, {a, b, c}, vueltas)));
        ASSERT_EQ(gif.Fotogramas(), 3u);
        EXPECT_EQ(gif.Vueltas(), vueltas);
        EXPECT_EQ(gif.Retardo(1), 0);
        EXPECT_EQ(gif.RetardoMs(1), 100); // 0 cuenta como 100 ms
        EXPECT_EQ(gif.RetardoMs(2), 100);
        EXPECT_EQ(gif.RetardoMs(3), 2500);
    }
}

// Un fotograma por imagen del GIF, por sus bloques: un 0x21 0xF9 en una
// paleta no parte nada, una imagen sin extensión de control gráfico cuenta
// con sus valores por omisión, y una que el archivo corta antes de sus datos
// no es un fotograma.
TEST(AnimacionGif, UnFotogramaPorImagen)
{
    std::vector<std::uint8_t> rayas;
    for (int i = 0; i < 6 * 5; ++i)
        rayas.push_back(static_cast<std::uint8_t>(i / 6 % 2));
    const std::string enteros =
        GifDePrueba(6, 5, Cuatro,
                    {{.Ancho = 6, .Alto = 5, .Indices = rayas},
                     {.Ancho = 6, .Alto = 5, .Indices = rayas, .Entrelazada = true, .Local = {CAmarillo, CNegro}},
                     {.Ancho = 6, .Alto = 5, .Lleno = 2}});
    const AnimacionGif a(Compartidos(enteros));
    LectorFotogramasGif lector(a);
    ASSERT_EQ(a.Fotogramas(), 3u);
    EXPECT_EQ(lector.Fotograma(2)->Pixel(0, 1), RGB(0, 0, 0)); // la fila 1, entrelazada
    EXPECT_EQ(lector.Fotograma(2)->Pixel(0, 0), RGB(255, 255, 0));
    EXPECT_EQ(lector.Fotograma(3)->Pixel(5, 4), RGB(0, 0, 255));
    // Hacia atrás vuelve a empezar y da lo mismo.
    const Imagen primera = lector.Fotograma(1);
    EXPECT_TRUE(*primera == *LectorFotogramasGif(a).Fotograma(1));

    // Un color 0x21F900 en la paleta local del segundo parte el corte en
    // cuatro trozos, no las imágenes.
    const std::string partido = GifDePrueba(4, 4, Cuatro,
                                            {{.Ancho = 4, .Alto = 4},
                                             {.Ancho = 4, .Alto = 4, .Lleno = 1, .Local = {0x21F900, CVerde}},
                                             {.Ancho = 4, .Alto = 4, .Lleno = 2}});
    const AnimacionGif b(Compartidos(partido));
    ASSERT_EQ(b.Corte().Fotogramas(), 4u);
    ASSERT_EQ(b.Fotogramas(), 3u);
    LectorFotogramasGif otro(b);
    EXPECT_EQ(otro.Fotograma(2)->Pixel(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(otro.Fotograma(3)->Pixel(0, 0), RGB(0, 0, 255));
    EXPECT_FALSE(otro.Fotograma(4));

    // Sin extensiones de control gráfico: sin retardo, sin transparencia.
    std::string sinControl;
    const EstructuraGif e = LeerEstructuraGif(Bytes(partido));
    std::size_t desde = 0;
    for (const std::size_t c : e.Controles) {
        sinControl += partido.substr(desde, c - desde);
        desde = c + 8; // 21 F9 04, cuatro bytes y el terminador
    }
    sinControl += partido.substr(desde);
    const AnimacionGif c(Compartidos(sinControl));
    ASSERT_EQ(c.Corte().Fotogramas(), 1u); // el de la paleta
    ASSERT_EQ(c.Fotogramas(), 3u);
    EXPECT_EQ(c.Retardo(2), 0);
    EXPECT_EQ(LectorFotogramasGif(c).Fotograma(3)->Pixel(3, 3), RGB(0, 0, 255));

    // Cortado tras el descriptor de la última imagen: dos fotogramas.
    const std::size_t ultima = LeerEstructuraGif(Bytes(sinControl)).Imagenes.back().Posicion;
    EXPECT_EQ(AnimacionGif(Compartidos(sinControl.substr(0, ultima + 10))).Fotogramas(), 2u);
    EXPECT_EQ(AnimacionGif(Compartidos(sinControl.substr(0, ultima + 11))).Fotogramas(), 2u);
    EXPECT_EQ(AnimacionGif(Compartidos(sinControl.substr(0, ultima + 13))).Fotogramas(), 3u);
}

// Lo que pide componer: el lienzo de cada fotograma y el LZW hasta la
// última fila que se ve; lo que cae por debajo de la pantalla no cuenta.
TEST(AnimacionGif, PixelesQuePideComponer)
{
    const std::string gif =
        GifDePrueba(10, 4, Cuatro, {{.Ancho = 10, .Alto = 4}, {.Y = 2, .Ancho = 10, .Alto = 100, .Lleno = 1}});
    const AnimacionGif a(Compartidos(gif));
    const std::size_t todos[] = {1, 2};
    EXPECT_EQ(a.PixelesComponer(todos), 2u * 40 + 40 + 20);
    ImagenGif entrelazada;
    entrelazada.Ancho = 1;
    entrelazada.Alto = 16;
    entrelazada.Entrelazada = true;
    // Filas 0 y 1 visibles: la 1 es la primera de la última pasada, tras 2 + 2 + 4.
    EXPECT_EQ(PixelesDecodificados(entrelazada, 1, 2), 9u);
    EXPECT_EQ(PixelesDecodificados(entrelazada, 1, 1), 1u);
}

TEST(CodificadorGif, DaLoQueSeDecodifica)
{
    struct CasoCodigo {
        int ancho, alto, colores;
        bool entrelazada;
        int patron; // 0 ruido, 1 tramos, 2 liso
    };
    const CasoCodigo casos[] = {{1, 1, 1, false, 2},  {300, 200, 256, false, 0}, {97, 61, 7, true, 0},
                                {640, 40, 2, false, 1}, {13, 400, 256, true, 1},  {512, 512, 3, false, 2}};
    std::mt19937 azar(5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ancho * 1000 + c.alto);
        ImagenParaGif img;
        img.Ancho = c.ancho;
        img.Alto = c.alto;
        img.Entrelazada = c.entrelazada;
        for (int i = 0; i < c.colores; ++i)
            img.Paleta.push_back(azar() & 0xFFFFFF);
        for (int i = 0; i < c.ancho * c.alto; ++i)
            img.Indices.push_back(static_cast<std::uint8_t>(
                c.patron == 0 ? azar() % c.colores : c.patron == 1 ? (i / 37) % c.colores : 0));
        const std::string gif = CabeceraGif(c.ancho, c.alto, {}, -1) + BloqueImagenGif(img) + FinGif;
        const EstructuraGif e = LeerEstructuraGif(Bytes(gif));
        CompositorGif comp(Bytes(gif), e);
        comp.Avanzar(0);
        ASSERT_TRUE(comp.UltimaEntera());
        int distintos = 0;
        for (std::size_t i = 0; i < img.Indices.size(); ++i)
            distintos += comp.Lienzo()[i] != (0xFF000000u | img.Paleta[img.Indices[i]]);
        EXPECT_EQ(distintos, 0);
    }
}

TEST(CodificadorGif, PaletaDeLosColoresDeLaImagen)
{
    ImagenBGRA pocos(16, 16);
    for (int i = 0; i < 16; ++i)
        pocos.PonerPixel(i, i, RGB(i * 16, 0, 255 - i));
    const ImagenIndexada a = IndexarImagen(pocos);
    EXPECT_EQ(a.Paleta.size(), 17u); // el blanco y los 16 de la diagonal, sin perder ninguno
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(a.Paleta[a.Indices[static_cast<std::size_t>(i * 16 + i)]],
                  static_cast<std::uint32_t>((i * 16) << 16 | (255 - i)));
    ImagenBGRA muchos(32, 32);
    for (int i = 0; i < 32 * 32; ++i)
        muchos.PonerPixel(i % 32, i / 32, RGB(i % 256, i / 4, 0));
    const ImagenIndexada b = IndexarImagen(muchos);
    EXPECT_EQ(b.Paleta.size(), 256u);
    EXPECT_EQ(b.Paleta[b.Indices[0]], 0u); // el negro está en la paleta fija
}

} // namespace zentipo
