#include "core/LectorJpeg.hpp"

#include "core/CargadorImagenes.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace zentipo {

namespace {

// Cómo se codifica cada JPEG de la tabla, con libjpeg directamente: así se
// eligen el submuestreo del color, las pasadas, los reinicios y el espacio de
// color, que el escritor de Qt no deja.
struct Codificacion {
    const char* Nombre;
    int Ancho, Alto;
    int Componentes = 3; // 1 gris, 3 color, 4 CMYK
    int H = 1, V = 1;    // submuestreo de la luminancia: 2 × 2 es 4:2:0
    bool Progresiva = false;
    int Reinicio = 0;    // filas de MCU entre reinicios
    bool Rgb = false;    // los tres componentes sin pasar a YCbCr
    int Calidad = 90;
    // El de cada componente del color, como en «cjpeg -sample 2x2,1x2,1x1».
    int HCb = 1, VCb = 1, HCr = 1, VCr = 1;
};

// Una foto sintética: ondas lentas, bordes y ruido, distinta en cada canal.
std::vector<std::uint8_t> Escena(int ancho, int alto, int componentes, std::uint32_t semilla)
{
    std::vector<std::uint8_t> v(static_cast<std::size_t>(ancho) * alto * componentes);
    std::mt19937 azar(semilla);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            for (int k = 0; k < componentes; ++k) {
                const int onda = (x * (3 + k) + y * (5 - k)) % 256;
                const int borde = ((x / 37 + y / 23 + k) % 2) * 90;
                const int ruido = static_cast<int>(azar() % 40);
                v[(static_cast<std::size_t>(y) * ancho + x) * componentes + k] =
                    static_cast<std::uint8_t>((onda + borde + ruido) % 256);
            }
    return v;
}

std::vector<std::uint8_t> Codificar(const Codificacion& c)
{
    jpeg_compress_struct j{};
    jpeg_error_mgr e{};
    j.err = jpeg_std_error(&e);
    jpeg_create_compress(&j);
    unsigned char* salida = nullptr;
    unsigned long tamano = 0;
    jpeg_mem_dest(&j, &salida, &tamano);
    j.image_width = static_cast<JDIMENSION>(c.Ancho);
    j.image_height = static_cast<JDIMENSION>(c.Alto);
    j.input_components = c.Componentes;
    j.in_color_space = c.Componentes == 1 ? JCS_GRAYSCALE : c.Componentes == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&j);
    if (c.Rgb)
        jpeg_set_colorspace(&j, JCS_RGB);
    jpeg_set_quality(&j, c.Calidad, TRUE);
    if (c.Componentes == 3 && !c.Rgb) {
        j.comp_info[0].h_samp_factor = c.H;
        j.comp_info[0].v_samp_factor = c.V;
        j.comp_info[1].h_samp_factor = c.HCb;
        j.comp_info[1].v_samp_factor = c.VCb;
        j.comp_info[2].h_samp_factor = c.HCr;
        j.comp_info[2].v_samp_factor = c.VCr;
    }
    if (c.Progresiva)
        jpeg_simple_progression(&j);
    j.restart_in_rows = c.Reinicio;
    jpeg_start_compress(&j, TRUE);
    const auto pixeles = Escena(c.Ancho, c.Alto, c.Componentes, static_cast<std::uint32_t>(c.Ancho * 31 + c.Alto));
    while (j.next_scanline < j.image_height) {
        JSAMPROW fila = const_cast<JSAMPROW>(pixeles.data() + static_cast<std::size_t>(j.next_scanline) * c.Ancho * c.Componentes);
        jpeg_write_scanlines(&j, &fila, 1);
    }
    jpeg_finish_compress(&j);
    jpeg_destroy_compress(&j);
    std::vector<std::uint8_t> r(salida, salida + tamano);
    std::free(salida);
    return r;
}

const Codificacion Tabla[] = {
    {"base 4:4:4", 97, 61},
    {"base 4:2:0", 101, 67, 3, 2, 2},
    {"base 4:2:2", 83, 45, 3, 2, 1},
    {"base 4:4:0", 64, 77, 3, 1, 2},
    {"progresiva 4:2:0", 95, 71, 3, 2, 2, true},
    {"progresiva 4:4:4", 58, 39, 3, 1, 1, true},
    {"reinicios cada fila 4:2:0", 77, 53, 3, 2, 2, false, 1},
    {"reinicios cada 3 filas", 66, 66, 3, 1, 1, false, 3},
    {"gris", 73, 41, 1},
    {"gris progresiva", 50, 31, 1, 1, 1, true},
    {"RGB sin YCbCr", 45, 38, 3, 1, 1, false, 0, true},
    {"1 × 1", 1, 1},
    {"una fila 4:2:0", 123, 1, 3, 2, 2},
    {"una columna 4:2:0", 1, 57, 3, 2, 2},
    {"calidad 20", 90, 60, 3, 2, 2, false, 0, false, 20},
    // Pasa de 1 Mpx: entera, la mitad de abajo va al otro descompresor.
    {"mediana 4:2:0", 1291, 819, 3, 2, 2},
    // Pasa de 4 Mpx: también las muestras se reparten entre los dos.
    {"grande 4:2:0", 2051, 2049, 3, 2, 2},
    {"grande 4:4:4 con reinicios", 2100, 2001, 3, 1, 1, false, 5},
};

std::span<const std::uint8_t> Vista(const std::vector<std::uint8_t>& b)
{
    return {b.data(), b.size()};
}

// La imagen entera con el lector de Qt, directamente: DecodificarImagen ya
// pasa por el lector propio.
ImagenBGRA ConQt(const std::vector<std::uint8_t>& jpeg)
{
    QImage q;
    EXPECT_TRUE(q.loadFromData(jpeg.data(), static_cast<int>(jpeg.size()), "jpeg"));
    q.convertTo(QImage::Format_RGB32);
    ImagenBGRA img(q.width(), q.height());
    for (int y = 0; y < q.height(); ++y)
        std::memcpy(img.Fila(y), q.constScanLine(y), static_cast<std::size_t>(q.width()) * 4);
    return img;
}

// Las filas y columnas del estirado de una imagen de ancho × alto a w × h.
MuestrasImagen Estirado(int ancho, int alto, int w, int h)
{
    MuestrasImagen m;
    for (int i = 0; i < h; ++i)
        if (const int y = static_cast<int>((2LL * i + 1) * alto / (2LL * h)); m.Filas.empty() || m.Filas.back() != y)
            m.Filas.push_back(y);
    for (int i = 0; i < w; ++i)
        if (const int x = static_cast<int>((2LL * i + 1) * ancho / (2LL * w)); m.Columnas.empty() || m.Columnas.back() != x)
            m.Columnas.push_back(x);
    return m;
}

// Filas al azar, más o menos juntas, y columnas salteadas.
MuestrasImagen AlAzar(std::mt19937& azar, int ancho, int alto)
{
    MuestrasImagen m;
    const unsigned densidad = 1 + azar() % 12;
    for (int y = 0; y < alto; ++y)
        if (azar() % densidad == 0)
            m.Filas.push_back(y);
    for (int x = 0; x < ancho; x += 1 + static_cast<int>(azar() % 7))
        m.Columnas.push_back(x);
    return m;
}

// Las filas y columnas de un estirado a w × h, y otros repartos: unas pocas
// al azar, la primera y la última, ninguna.
std::vector<MuestrasImagen> Repartos(int ancho, int alto)
{
    std::vector<MuestrasImagen> r;
    const auto estirado = [&](int w, int h) { return Estirado(ancho, alto, w, h); };
    r.push_back(estirado(std::max(1, ancho / 30), std::max(1, alto / 65)));
    r.push_back(estirado(std::max(1, ancho / 3), std::max(1, alto / 5)));
    r.push_back(estirado(ancho * 2, alto * 3)); // cada fila y columna
    r.push_back({{0, alto - 1}, {ancho - 1}});
    r.push_back({{alto / 2}, {0, ancho / 2}});
    // Columnas de un trozo en medio: el recorte se nota.
    if (ancho > 64 && alto > 3)
        r.push_back({{1, alto / 3, alto - 2}, {ancho / 2 - 3, ancho / 2, ancho / 2 + 5}});
    r.push_back({{}, {}});
    for (auto& m : r) {
        // Sin repetir y en orden, como las da una conversión.
        std::sort(m.Filas.begin(), m.Filas.end());
        m.Filas.erase(std::unique(m.Filas.begin(), m.Filas.end()), m.Filas.end());
        std::sort(m.Columnas.begin(), m.Columnas.end());
        m.Columnas.erase(std::unique(m.Columnas.begin(), m.Columnas.end()), m.Columnas.end());
    }
    return r;
}

// Si las muestras juntas de "propia" (solo ellas, del tamaño de las listas)
// son los píxeles de la imagen entera; dice el primero que no.
::testing::AssertionResult MismasMuestras(const LecturaJpeg& propia, const ImagenBGRA& entera, const MuestrasImagen& m)
{
    if (!propia || !propia.Imagen.Muestras)
        return ::testing::AssertionFailure() << "sin muestras";
    const ImagenBGRA& juntas = *propia.Imagen.Pixeles;
    // Sin filas o sin columnas, la imagen de las muestras es vacía (0 × 0).
    const bool vacia = m.Filas.empty() || m.Columnas.empty();
    if (juntas.Ancho() != (vacia ? 0 : static_cast<int>(m.Columnas.size())) ||
        juntas.Alto() != (vacia ? 0 : static_cast<int>(m.Filas.size())))
        return ::testing::AssertionFailure() << "mide " << juntas.Ancho() << " × " << juntas.Alto();
    for (std::size_t i = 0; i < m.Filas.size(); ++i)
        for (std::size_t j = 0; j < m.Columnas.size(); ++j)
            if (std::memcmp(juntas.Fila(static_cast<int>(i)) + 4 * j, entera.Fila(m.Filas[i]) + 4 * m.Columnas[j], 4) != 0)
                return ::testing::AssertionFailure() << "el píxel (" << m.Columnas[j] << ", " << m.Filas[i] << ") es otro";
    return ::testing::AssertionSuccess();
}

} // namespace

// En cada JPEG de la tabla, los píxeles de las muestras son los de la
// decodificación entera de Qt, con cualquier reparto de filas y columnas; y
// sin muestras, la imagen entera es la de Qt byte a byte.
TEST(LectorJpeg, LasMuestrasSonLosPixelesDeQt)
{
    for (const auto& c : Tabla) {
        SCOPED_TRACE(c.Nombre);
        const auto jpeg = Codificar(c);
        const ImagenBGRA qt = ConQt(jpeg);
        ASSERT_EQ(qt.Ancho(), c.Ancho);
        ASSERT_EQ(qt.Alto(), c.Alto);

        const auto entera = DecodificarJpegMuestras(Vista(jpeg), [](int, int) { return std::nullopt; });
        ASSERT_TRUE(entera);
        EXPECT_FALSE(entera.Imagen.Muestras);
        EXPECT_TRUE(*entera.Imagen.Pixeles == qt);
        const auto sola = DecodificarJpeg(Vista(jpeg));
        ASSERT_TRUE(sola);
        EXPECT_TRUE(*sola.Imagen.Pixeles == qt);
        const auto repartida = DecodificarJpegRepartida(Vista(jpeg));
        ASSERT_TRUE(repartida);
        EXPECT_TRUE(*repartida.Imagen.Pixeles == qt);
        const QByteArray bytes(reinterpret_cast<const char*>(jpeg.data()), static_cast<qsizetype>(jpeg.size()));
        const auto cargada = CargaMuestreada(Resultado<QByteArray>::Ok(bytes), true).Terminar({});
        ASSERT_TRUE(cargada);
        EXPECT_FALSE(cargada.Valor().Muestras);
        EXPECT_TRUE(*cargada.Valor().Pixeles == qt);

        for (const auto& m : Repartos(c.Ancho, c.Alto)) {
            int pedidas = 0;
            const auto propia = DecodificarJpegMuestras(Vista(jpeg), [&](int w, int h) {
                EXPECT_EQ(w, c.Ancho);
                EXPECT_EQ(h, c.Alto);
                ++pedidas;
                return std::optional<MuestrasImagen>(m);
            });
            ASSERT_TRUE(propia) << m.Filas.size() << " filas";
            EXPECT_EQ(pedidas, 1);
            ASSERT_EQ(propia.Imagen.Ancho, c.Ancho);
            ASSERT_EQ(propia.Imagen.Alto, c.Alto);
            ASSERT_TRUE(MismasMuestras(propia, qt, m)) << m.Filas.size() << " × " << m.Columnas.size();
        }
    }
}

// Saltar hasta una fila de dentro de una fila de bloques, tras haber leído
// otra de la misma: en las JPEG 4:2:0 de cuatro columnas o menos (el color
// no se interpola) libjpeg-turbo salta mal si no se empieza en un grupo de
// filas. Con muchas secuencias de filas al azar, estrechas y anchas, cada
// muestra es el píxel de Qt.
TEST(LectorJpeg, SaltarDentroDeUnaFilaDeBloques)
{
    const Codificacion casos[] = {
        {"4:2:0 de 3 columnas", 3, 70, 3, 2, 2},
        {"4:2:0 de 63", 63, 70, 3, 2, 2},
        {"4:2:0 de 64", 64, 70, 3, 2, 2},
        {"4:2:0 de 97", 97, 61, 3, 2, 2},
        {"4:2:2 de 130", 130, 50, 3, 2, 1},
        {"4:4:0 de 88", 88, 67, 3, 1, 2},
        {"4:4:4 de 70", 70, 45},
        {"4:2:0 progresiva de 150", 150, 66, 3, 2, 2, true},
        {"4:2:0 de 1920 con reinicios", 1920, 48, 3, 2, 2, false, 1},
    };
    std::mt19937 azar(20261218);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nombre);
        const auto jpeg = Codificar(c);
        const ImagenBGRA qt = ConQt(jpeg);
        for (int vuelta = 0; vuelta < 150; ++vuelta) {
            const MuestrasImagen m = AlAzar(azar, c.Ancho, c.Alto);
            const auto propia =
                DecodificarJpegMuestras(Vista(jpeg), [&](int, int) { return std::optional<MuestrasImagen>(m); });
            ASSERT_TRUE(MismasMuestras(propia, qt, m)) << "vuelta " << vuelta << ", " << m.Filas.size() << " filas";
        }
    }
}

// Cada submuestreo que libjpeg acepta: la luminancia de 1 a 4 por 1 a 4 (lo
// que quepa en un bloque de 10) con el color a 1 × 1, y el color con el suyo
// propio (de 2 en vertical bajo una luminancia de 4 libjpeg-turbo no sabe
// saltar filas), de una pasada, progresiva y con reinicios, en tamaños
// impares. Las muestras de un arte de 40, 64, 100 y 120 columnas y otras al
// azar son los píxeles de Qt, y la imagen entera también.
TEST(LectorJpeg, CadaSubmuestreoDaLosPixelesDeQt)
{
    struct Muestreo {
        int H, V, HCb = 1, VCb = 1, HCr = 1, VCr = 1;
    };
    std::vector<Muestreo> muestreos;
    for (int h = 1; h <= 4; ++h)
        for (int v = 1; v <= 4; ++v)
            if (h * v + 2 <= 10)
                muestreos.push_back({h, v});
    for (const Muestreo& m : {Muestreo{2, 2, 1, 2}, Muestreo{2, 2, 2, 1}, Muestreo{2, 2, 1, 2, 2, 1},
                              Muestreo{1, 4, 1, 2}, Muestreo{1, 4, 1, 4, 1, 2}, Muestreo{4, 1, 2, 1},
                              Muestreo{1, 3, 1, 3}})
        muestreos.push_back(m);
    struct Tamano {
        int Ancho, Alto;
    };
    std::mt19937 azar(20261219);
    for (const Muestreo& m : muestreos)
        for (const Tamano t : {Tamano{97, 61}, Tamano{333, 17}, Tamano{17, 333}})
            for (int clase = 0; clase < 3; ++clase) {
                Codificacion c{"", t.Ancho, t.Alto, 3, m.H, m.V, clase == 1, clase == 2 ? 1 : 0};
                c.HCb = m.HCb;
                c.VCb = m.VCb;
                c.HCr = m.HCr;
                c.VCr = m.VCr;
                SCOPED_TRACE(std::to_string(m.H) + "x" + std::to_string(m.V) + "," + std::to_string(m.HCb) + "x" +
                             std::to_string(m.VCb) + "," + std::to_string(m.HCr) + "x" + std::to_string(m.VCr) +
                             (clase == 1 ? " progresiva" : clase == 2 ? " con reinicios" : "") + " de " +
                             std::to_string(t.Ancho) + " × " + std::to_string(t.Alto));
                const auto jpeg = Codificar(c);
                const ImagenBGRA qt = ConQt(jpeg);
                const auto entera = DecodificarJpeg(Vista(jpeg));
                ASSERT_TRUE(entera);
                EXPECT_TRUE(*entera.Imagen.Pixeles == qt);
                std::vector<MuestrasImagen> repartos;
                for (const int columnas : {40, 64, 100, 120})
                    repartos.push_back(Estirado(t.Ancho, t.Alto, columnas, std::max(1, columnas * t.Alto / t.Ancho / 2)));
                for (int vuelta = 0; vuelta < 12; ++vuelta)
                    repartos.push_back(AlAzar(azar, t.Ancho, t.Alto));
                for (const MuestrasImagen& r : repartos) {
                    const auto propia =
                        DecodificarJpegMuestras(Vista(jpeg), [&](int, int) { return std::optional<MuestrasImagen>(r); });
                    ASSERT_TRUE(MismasMuestras(propia, qt, r)) << r.Filas.size() << " filas, " << r.Columnas.size() << " columnas";
                }
            }
}

// Dónde acaba el primer segmento con ese marcador de una JPEG bien hecha.
std::size_t TrasElSegmento(const std::vector<std::uint8_t>& jpeg, std::uint8_t marcador)
{
    std::size_t i = 2;
    while (i + 4 <= jpeg.size()) {
        const std::size_t fin = i + 2 + ((jpeg[i + 2] << 8) | jpeg[i + 3]);
        if (jpeg[i + 1] == marcador)
            return fin;
        i = fin;
    }
    ADD_FAILURE() << "sin el marcador " << int{marcador};
    return 0;
}

// Bytes sueltos entre dos segmentos, que libjpeg salta (con un aviso): la
// JPEG está completa y su imagen es la de sin ellos. Los de la cabecera los
// salta también el lector propio, que da sus muestras; los que siguen a los
// datos de un barrido pueden ser datos dañados, y si libjpeg avisa, los deja
// al de Qt.
TEST(LectorJpeg, BytesSueltosEntreSegmentos)
{
    const Codificacion casos[] = {
        {"base 4:2:0", 97, 61, 3, 2, 2},
        {"progresiva", 95, 71, 3, 2, 2, true},
        {"gris", 73, 41, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nombre);
        const auto jpeg = Codificar(c);
        const ImagenBGRA qt = ConQt(jpeg);
        struct Suelto {
            const char* donde;
            std::size_t en;
            std::vector<std::uint8_t> bytes;
            bool propio; // el lector propio la da, seguro
        };
        const Suelto sueltos[] = {
            {"tras la tabla de cuantización", TrasElSegmento(jpeg, 0xDB), {0x00, 0x00, 0x00}, true},
            {"tras una tabla de Huffman", TrasElSegmento(jpeg, 0xC4), {0x41, 0xFF, 0x00, 0x42}, true},
            {"relleno antes del marco", TrasElSegmento(jpeg, 0xDB), {0xFF, 0xFF, 0xFF}, true},
            {"tras los datos", jpeg.size() - 2, {0x00, 0x13, 0x77}, false},
        };
        for (const auto& s : sueltos) {
            SCOPED_TRACE(s.donde);
            auto con = jpeg;
            con.insert(con.begin() + static_cast<std::ptrdiff_t>(s.en), s.bytes.begin(), s.bytes.end());
            const auto entera = DecodificarImagen(Vista(con));
            ASSERT_TRUE(entera) << entera.Error();
            EXPECT_TRUE(*entera.Valor() == qt);
            const MuestrasImagen m = Estirado(c.Ancho, c.Alto, 40, 10);
            const auto elegir = [&](int, int) { return std::optional<MuestrasImagen>(m); };
            const auto propia = DecodificarJpegMuestras(Vista(con), elegir);
            if (s.propio) {
                EXPECT_TRUE(propia);
            }
            if (propia) {
                EXPECT_TRUE(MismasMuestras(propia, qt, m));
            }
            const auto muestras = DecodificarImagenMuestras(Vista(con), elegir);
            ASSERT_TRUE(muestras) << muestras.Error();
            if (muestras.Valor().Muestras)
                EXPECT_TRUE(MismasMuestras(LecturaJpeg{muestras.Valor()}, qt, m));
            else
                EXPECT_TRUE(*muestras.Valor().Pixeles == qt);
        }
    }
}

// Lo que no es de este camino se deja al lector de Qt, y
// DecodificarImagenMuestras da entonces lo que él da: CMYK, datos dañados
// (aunque sea después de la última muestra), un marcador que no vale tras los
// datos, muestras fuera de la imagen o desordenadas, lo que no es JPEG.
TEST(LectorJpeg, LoQueNoEsSuyoLoDejaAQt)
{
    const auto todas = [](int, int) { return std::optional<MuestrasImagen>(MuestrasImagen{{0}, {0}}); };
    const auto cmyk = Codificar({"CMYK", 40, 30, 4});
    EXPECT_FALSE(DecodificarJpegMuestras(Vista(cmyk), todas));
    const auto conMuestras = DecodificarImagenMuestras(Vista(cmyk), todas);
    ASSERT_TRUE(conMuestras);
    EXPECT_FALSE(conMuestras.Valor().Muestras);
    EXPECT_TRUE(*conMuestras.Valor().Pixeles == ConQt(cmyk));

    // Bytes cambiados en los datos de la última fila de bloques: la primera
    // fila se lee bien, pero libjpeg avisa al pasar por el final.
    auto danada = Codificar({"dañada", 64, 64, 3, 1, 1});
    for (std::size_t i = danada.size() - 40; i < danada.size() - 4; i += 3)
        danada[i] = 0xFF;
    EXPECT_FALSE(DecodificarJpegMuestras(Vista(danada), [](int, int) {
        return std::optional<MuestrasImagen>(MuestrasImagen{{0}, {0, 5}});
    }));

    // Un segundo comienzo de imagen entre los datos y el final: Qt falla al
    // llegar ahí, y aquí también, aunque las muestras estén todas arriba.
    auto marcador = Codificar({"marcador", 32, 32});
    const std::uint8_t otroSof[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x20, 0x00, 0x20, 0x01, 0x01, 0x11, 0x00};
    marcador.insert(marcador.end() - 2, std::begin(otroSof), std::end(otroSof));
    const auto qt = DecodificarImagen(Vista(marcador));
    ASSERT_FALSE(qt);
    EXPECT_FALSE(DecodificarJpegMuestras(Vista(marcador), todas));
    const auto propia = DecodificarImagenMuestras(Vista(marcador), todas);
    ASSERT_FALSE(propia);
    EXPECT_EQ(propia.Error(), qt.Error());

    const auto buena = Codificar({"buena", 20, 10});
    for (const MuestrasImagen& m : {MuestrasImagen{{10}, {0}}, MuestrasImagen{{0}, {20}}, MuestrasImagen{{3, 2}, {0}},
                                    MuestrasImagen{{1}, {4, 4}}, MuestrasImagen{{-1}, {0}}})
        EXPECT_FALSE(DecodificarJpegMuestras(Vista(buena), [&](int, int) { return std::optional<MuestrasImagen>(m); }));

    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0};
    EXPECT_FALSE(DecodificarJpegMuestras(Vista(png), todas));
    EXPECT_FALSE(DecodificarJpegMuestras({}, todas));
    // Cortada: la comprobación de siempre la rechaza antes.
    EXPECT_FALSE(DecodificarJpegMuestras(Vista(buena).first(buena.size() / 2), todas));
}

// Una JPEG cortada a la que se pega el marcador de fin pasa la comprobación
// de estructura, y Qt pintaría de gris lo que falta: se rechaza como la
// misma sin el marcador, por cualquier camino (entera, con muestras arriba o
// abajo, en una o en dos mitades). Lo que va tras el fin de una entera no
// cuenta.
TEST(LectorJpeg, CortadaConMarcadorDeFin)
{
    const Codificacion casos[] = {
        {"base 4:2:0", 101, 67, 3, 2, 2},
        {"progresiva", 95, 71, 3, 2, 2, true},
        {"gris", 73, 41, 1},
        {"grande, en dos mitades", 2051, 2049, 3, 2, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nombre);
        const auto jpeg = Codificar(c);
        for (const double parte : {0.3, 0.8}) {
            std::vector<std::uint8_t> cortada(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() * parte));
            const auto sinMarcador = DecodificarImagen(Vista(cortada));
            ASSERT_FALSE(sinMarcador);
            cortada.push_back(0xFF);
            cortada.push_back(0xD9);
            EXPECT_EQ(DecodificarJpeg(Vista(cortada)).Fallo, FalloJpeg::Incompleta);
            const auto entera = DecodificarImagen(Vista(cortada));
            ASSERT_FALSE(entera) << parte;
            EXPECT_EQ(entera.Error(), sinMarcador.Error());
            for (const MuestrasImagen& m : {MuestrasImagen{{0, 1}, {0, c.Ancho - 1}},
                                            MuestrasImagen{{c.Alto - 1}, {c.Ancho / 2}}}) {
                const auto muestras = DecodificarImagenMuestras(
                    Vista(cortada), [&](int, int) { return std::optional<MuestrasImagen>(m); });
                ASSERT_FALSE(muestras) << parte;
                EXPECT_EQ(muestras.Error(), sinMarcador.Error());
            }
        }
        auto conCola = jpeg;
        const std::string cola = "datos de otro programa tras el final";
        conCola.insert(conCola.end(), cola.begin(), cola.end());
        const auto buena = DecodificarImagen(Vista(conCola));
        ASSERT_TRUE(buena) << buena.Error();
        EXPECT_TRUE(*buena.Valor() == ConQt(jpeg));
    }
}

// En dos tiempos: el hilo que se adelanta no cambia nada, y si al final no
// hacen falta muestras (o no se llega a terminar) se deja limpiamente.
TEST(LectorJpeg, EnDosTiempos)
{
    const Codificacion grande{"grande", 2300, 1900, 3, 2, 2};
    const auto jpeg = Codificar(grande);
    const ImagenBGRA qt = ConQt(jpeg);
    {
        JpegMuestreada sinTerminar(Vista(jpeg));
    }
    JpegMuestreada entera(Vista(jpeg));
    const auto todo = entera.Terminar([](int, int) { return std::nullopt; });
    ASSERT_TRUE(todo);
    EXPECT_TRUE(*todo.Imagen.Pixeles == qt);
    // Muestras solo arriba o solo abajo de la mitad.
    for (const MuestrasImagen& m : {MuestrasImagen{{0, 5, 900}, {0, 1000, 2299}},
                                    MuestrasImagen{{1000, 1899}, {7, 2298}}}) {
        JpegMuestreada carga(Vista(jpeg));
        const auto propia = carga.Terminar([&](int, int) { return std::optional<MuestrasImagen>(m); });
        EXPECT_TRUE(MismasMuestras(propia, qt, m));
    }
}

} // namespace zentipo
