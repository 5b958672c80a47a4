// El recorrido del AnimArt sobre archivos: el arte de cada fotograma tal cual
// para quien lo enseña, escapado solo en la página, y la cancelación. Sobre
// un GIF: los fotogramas compuestos, la misma página que antes si son enteros
// y opacos, y el GIF animado del arte.

#include "anim/EscritorAnimArt.hpp"
#include "ascii/Conversion.hpp"

#include "GifsDePrueba.hpp"
#include "anim/ArchivosGif.hpp"
#include "anim/Asciicast.hpp"
#include "anim/DibujoArte.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <utility>

#include <sys/stat.h>

namespace zentipo {

namespace {

// Una tabla hecha a mano: lo oscuro da "<", lo medio "&" y lo claro ">".
TablaDensidades TablaDeMarcas()
{
    TablaDensidades t;
    t.AnchoCelda = 4;
    t.AltoCelda = 4;
    for (std::size_t g = 0; g < 256; ++g)
        t.Mapa[g] = g < 85 ? '<' : g < 170 ? '&' : '>';
    return t;
}

QString EscribirGris(const QTemporaryDir& carpeta, const QString& nombre, int desde)
{
    QImage img(24, 12, QImage::Format_RGB32);
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 12; ++y) {
            const int g = (desde + x * 10) % 256;
            img.setPixel(x, y, qRgb(g, g, g));
        }
    const QString ruta = carpeta.filePath(nombre);
    img.save(ruta, "BMP");
    return ruta;
}

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Un gris distinto da otro carácter: se ve cualquier píxel que cambie.
TablaDensidades TablaFina()
{
    TablaDensidades t;
    t.AnchoCelda = 4;
    t.AltoCelda = 4;
    for (std::size_t g = 0; g < 256; ++g)
        t.Mapa[g] = static_cast<std::uint8_t>(32 + g * 95 / 256);
    return t;
}

// Una celda por píxel.
OpcionesConversion PixelAPixel()
{
    OpcionesConversion o;
    o.AnchoCaracteres = 1;
    o.Escalar = false;
    return o;
}

QString Guardar(const QTemporaryDir& carpeta, const QString& nombre, const std::string& bytes)
{
    const QString ruta = carpeta.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return ruta;
}

std::vector<std::size_t> Todos(std::size_t n)
{
    std::vector<std::size_t> v;
    for (std::size_t k = 1; k <= n; ++k)
        v.push_back(k);
    return v;
}

// La página de un GIF como se hacía, con sus archivos del corte leídos por Qt.
QByteArray PaginaDelCorte(const QTemporaryDir& carpeta, const QString& gif, const QString& nombre)
{
    const QString cortes = carpeta.filePath(nombre + QStringLiteral(".cortes"));
    const auto n = DividirGIF(gif, cortes, true);
    QStringList archivos;
    for (int k = 1; k <= n.Valor(); ++k)
        archivos << UnirRuta(cortes, QDesdeUtf8(NombreFotograma(static_cast<std::size_t>(k))));
    const QString ruta = carpeta.filePath(nombre + QStringLiteral(".viejo.html"));
    EXPECT_TRUE(EscribirAnimArt(ruta, archivos, ConversorAscii(PixelAPixel(), TablaFina(), {}), CargarImagen(gif).Valor()).isEmpty());
    return Leer(ruta);
}

QByteArray PaginaCompuesta(const QTemporaryDir& carpeta, const QString& gif, const QString& nombre)
{
    const auto animacion = CargarAnimacionGif(gif).Valor();
    const auto fuente = FuenteGif(animacion, Todos(animacion->Fotogramas()));
    const QString ruta = carpeta.filePath(nombre + QStringLiteral(".html"));
    EXPECT_TRUE(EscribirAnimArt(ruta, *fuente, ConversorAscii(PixelAPixel(), TablaFina(), {}), CargarImagen(gif).Valor()).isEmpty());
    return Leer(ruta);
}

} // namespace

TEST(EscritorAnimArt, ElArteTalCualYEscapadoSoloEnLaPagina)
{
    QTemporaryDir carpeta;
    const QString roto = carpeta.filePath(QStringLiteral("roto.bmp"));
    QFile f(roto);
    f.open(QIODevice::WriteOnly);
    f.write("no es una imagen");
    f.close();
    const QStringList archivos{EscribirGris(carpeta, QStringLiteral("a.bmp"), 0), roto};
    OpcionesConversion o;
    o.AnchoCaracteres = 12;
    std::vector<std::string> artes;
    const QString ruta = carpeta.filePath(QStringLiteral("anim.html"));
    EXPECT_TRUE(EscribirAnimArt(ruta, archivos, ConversorAscii(o, TablaDeMarcas(), {}), {}, [&](const FotogramaAnimArt& fot) {
                    artes.push_back(fot.Arte);
                }).isEmpty());
    ASSERT_EQ(artes.size(), 2u);
    EXPECT_NE(artes[0].find_first_of("<&>"), std::string::npos);
    EXPECT_EQ(artes[0].find("&lt;"), std::string::npos);
    // El que no se lee repite el arte del anterior, y su bloque también (sin
    // escapar dos veces).
    EXPECT_EQ(artes[1], artes[0]);
    std::string escapado;
    for (char c : artes[0])
        escapado += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    const QByteArray pagina = Leer(ruta);
    const QByteArray bloque = TextoSistema("  <pre><font face=Arial; Size = 1 > \r\n" + escapado + "\r\n  </font></pre>");
    EXPECT_EQ(pagina.count(bloque), 2);
}

// Las imágenes de una carpeta son sus archivos normales: una tubería (que
// colgaría al leerla) y un enlace a /dev/zero con nombre de imagen quedan
// fuera y se dicen aparte; un enlace roto o una carpeta, fuera sin más. La
// imagen que no se lee se le dice a quien pregunta, con su motivo.
TEST(EscritorAnimArt, LaCarpetaSoloDaArchivosNormales)
{
    QTemporaryDir carpeta;
    const QString buena = EscribirGris(carpeta, QStringLiteral("a.bmp"), 0);
    const QString danada = Guardar(carpeta, QStringLiteral("b.jpg"), "\xFF\xD8\xFF\xE0 no sigue");
    ASSERT_EQ(::mkfifo(QFile::encodeName(carpeta.filePath(QStringLiteral("c.jpg"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), carpeta.filePath(QStringLiteral("D.gif"))));
    ASSERT_TRUE(QFile::link(carpeta.filePath(QStringLiteral("nada")), carpeta.filePath(QStringLiteral("e.bmp"))));
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("f.jpg")));
    ASSERT_TRUE(QFile::link(buena, carpeta.filePath(QStringLiteral("g.bmp"))));

    QStringList otras;
    const QStringList imagenes = ImagenesDeCarpeta(carpeta.path(), &otras);
    EXPECT_EQ(imagenes, (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.jpg"), QStringLiteral("g.bmp")}));
    EXPECT_EQ(otras, (QStringList{QStringLiteral("c.jpg"), QStringLiteral("D.gif")}));
    EXPECT_EQ(ImagenesDeCarpeta(carpeta.path()), imagenes);

    QStringList archivos;
    for (const QString& i : imagenes)
        archivos << carpeta.filePath(i);
    std::vector<std::pair<QString, std::string>> avisos;
    const auto fuente = FuenteArchivos(archivos, [&](const QString& archivo, const std::string& motivo) {
        avisos.emplace_back(archivo, motivo);
    });
    OpcionesConversion o;
    o.AnchoCaracteres = 12;
    const QString ruta = carpeta.filePath(QStringLiteral("anim.html"));
    EXPECT_TRUE(EscribirAnimArt(ruta, *fuente, ConversorAscii(o, TablaDeMarcas(), {})).isEmpty());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].first, danada);
    EXPECT_EQ(avisos[0].second, CargarImagen(danada).Error());
}

TEST(EscritorAnimArt, CanceladoNoDejaArchivo)
{
    QTemporaryDir carpeta;
    QStringList archivos;
    for (int i = 0; i < 5; ++i)
        archivos << EscribirGris(carpeta, QStringLiteral("f%1.bmp").arg(i), i * 40);
    OpcionesConversion o;
    o.AnchoCaracteres = 12;
    const QString ruta = carpeta.filePath(QStringLiteral("anim.html"));
    QDir dir(carpeta.path());
    const QStringList antes = dir.entryList(QDir::Files | QDir::Hidden);
    struct Caso {
        int cancelarTras; // fotogramas
        bool habia;       // ya había una página con ese nombre
    };
    for (const auto& c : {Caso{1, false}, Caso{5, false}, Caso{2, true}}) {
        SCOPED_TRACE(c.cancelarTras);
        QFile::remove(ruta);
        if (c.habia) {
            QFile vieja(ruta);
            vieja.open(QIODevice::WriteOnly);
            vieja.write("vieja");
        }
        std::atomic<bool> cancelar{false};
        int vistos = 0;
        EXPECT_TRUE(EscribirAnimArt(ruta, archivos, ConversorAscii(o, TablaDeMarcas(), {}), {},
                                    [&](const FotogramaAnimArt&) {
                                        if (++vistos == c.cancelarTras)
                                            cancelar = true;
                                    },
                                    &cancelar)
                        .isEmpty());
        EXPECT_EQ(vistos, c.cancelarTras);
        // Ni la página ni su temporal; la que había, intacta.
        if (c.habia) {
            EXPECT_EQ(Leer(ruta), "vieja");
            dir.refresh();
            QStringList esperados = QStringList(antes) << QStringLiteral("anim.html");
            esperados.sort();
            EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), esperados);
        } else {
            EXPECT_FALSE(QFile::exists(ruta));
            dir.refresh();
            EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), antes);
        }
    }
}

// Con fotogramas enteros y opacos la página es la de siempre, byte a byte,
// con paletas locales y entrelazado. Cuando el corte parte una paleta (el GIF
// de la paleta con 0x21 0xF9, uno con ese color en una paleta local), la
// página tiene un bloque por imagen, no uno por trozo.
TEST(EscritorAnimArt, UnGifDeFotogramasEnterosDaLaPaginaDeSiempre)
{
    using namespace pruebas;
    QTemporaryDir carpeta;
    std::vector<std::uint8_t> rayas;
    for (int i = 0; i < 6 * 5; ++i)
        rayas.push_back(static_cast<std::uint8_t>(i / 6 % 2));
    const std::vector<std::uint32_t> cuatro = {CRojo, CVerde, CAzul, CBlanco};
    const QStringList gifs = {
        QStringLiteral(ZENTIPO_DATOS_PRUEBA "/dos_fotogramas.gif"),
        QStringLiteral(ZENTIPO_DATOS_PRUEBA "/cinco_fotogramas.gif"),
        QStringLiteral(ZENTIPO_DATOS_PRUEBA "/paleta_con_21f9.gif"),
        Guardar(carpeta, QStringLiteral("locales.gif"),
                GifDePrueba(6, 5, cuatro,
                            {{.Ancho = 6, .Alto = 5, .Indices = rayas},
                             {.Ancho = 6, .Alto = 5, .Indices = rayas, .Entrelazada = true, .Local = {CAmarillo, CNegro}},
                             {.Ancho = 6, .Alto = 5, .Lleno = 2}},
                            0)),
        Guardar(carpeta, QStringLiteral("partido.gif"),
                GifDePrueba(4, 4, cuatro,
                            {{.Ancho = 4, .Alto = 4},
                             {.Ancho = 4, .Alto = 4, .Lleno = 1, .Local = {0x21F900, CVerde}},
                             {.Ancho = 4, .Alto = 4, .Lleno = 2}})),
    };
    struct Caso {
        int imagenes;
        bool corteEntero; // el corte da una imagen por trozo
    };
    const Caso casos[] = {{2, true}, {5, true}, {2, false}, {3, true}, {3, false}};
    for (int i = 0; i < gifs.size(); ++i) {
        SCOPED_TRACE(gifs[i].toStdString());
        const QString nombre = QStringLiteral("g%1").arg(i);
        const QByteArray compuesta = PaginaCompuesta(carpeta, gifs[i], nombre);
        EXPECT_EQ(compuesta.count("<div id=\"text"), casos[i].imagenes);
        const QByteArray viejo = PaginaDelCorte(carpeta, gifs[i], nombre);
        ASSERT_FALSE(viejo.isEmpty());
        if (casos[i].corteEntero)
            EXPECT_EQ(compuesta, viejo);
        else
            EXPECT_GT(viejo.count("<div id=\"text"), casos[i].imagenes);
    }
}

// Un fotograma parcial sobre uno entero: fuera de su rectángulo se ve el de
// antes, no el fondo de su archivo del corte (el color 0, rojo).
TEST(EscritorAnimArt, UnFotogramaParcialSeVeSobreElAnterior)
{
    using namespace pruebas;
    QTemporaryDir carpeta;
    const QString gif = Guardar(carpeta, QStringLiteral("parcial.gif"),
                                GifDePrueba(4, 2, {CRojo, CVerde, CAzul, CBlanco},
                                            {{.Ancho = 4, .Alto = 2, .Lleno = 3}, {.X = 2, .Ancho = 2, .Alto = 2, .Lleno = 2}}));
    const auto animacion = CargarAnimacionGif(gif).Valor();
    const auto fuente = FuenteGif(animacion, {1, 2});
    std::vector<std::string> artes;
    EXPECT_TRUE(EscribirAnimArt(carpeta.filePath(QStringLiteral("p.html")), *fuente, ConversorAscii(PixelAPixel(), TablaFina(), {}), {},
                                [&](const FotogramaAnimArt& f) { artes.push_back(f.Arte); })
                    .isEmpty());
    ASSERT_EQ(artes.size(), 2u);
    // La mitad izquierda sigue blanca; la derecha es el azul nuevo.
    EXPECT_EQ(artes[1].substr(0, 2), artes[0].substr(0, 2));
    EXPECT_NE(artes[1].substr(2, 2), artes[0].substr(2, 2));
}

// El GIF animado del arte, leído por Qt: tantos fotogramas como el GIF, sus
// retardos (0 cuenta como 100 ms), sus vueltas y el dibujo de cada arte.
TEST(EscritorAnimArt, GifAnimadoDelArte)
{
    using namespace pruebas;
    QTemporaryDir carpeta;
    const QString gif = Guardar(
        carpeta, QStringLiteral("origen.gif"),
        GifDePrueba(8, 4, {CRojo, CVerde, CAzul, CBlanco},
                    {{.Ancho = 8, .Alto = 4, .Retardo = 0}, {.X = 4, .Ancho = 4, .Alto = 4, .Lleno = 3, .Retardo = 25},
                     {.Ancho = 2, .Alto = 2, .Lleno = 2, .Retardo = 250}},
                    3));
    const auto animacion = CargarAnimacionGif(gif).Valor();
    const auto fuente = FuenteGif(animacion, Todos(3));
    const QFont letra(QStringLiteral("DejaVu Sans Mono"), 8);
    OpcionesConversion o;
    o.AnchoCaracteres = 8;
    std::vector<std::string> artes;
    const QString ruta = carpeta.filePath(QStringLiteral("arte.gif"));
    EXPECT_TRUE(EscribirAnimArt(carpeta.filePath(QStringLiteral("a.html")), *fuente, ConversorAscii(o, TablaFina(), {}), {},
                                [&](const FotogramaAnimArt& f) { artes.push_back(f.Arte); })
                    .isEmpty());
    ASSERT_TRUE(ExportarGifAnimado(ruta, *fuente, ConversorAscii(o, TablaFina(), {}), letra).isEmpty());

    QImageReader lector(ruta);
    QImageReader original(gif);
    EXPECT_EQ(lector.imageCount(), 3);
    EXPECT_EQ(lector.loopCount(), original.loopCount());
    const int retardos[] = {100, 250, 2500};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        QImage q;
        ASSERT_TRUE(lector.read(&q));
        EXPECT_EQ(lector.nextImageDelay(), retardos[j]);
        const auto [columnas, filas] = MedidasArte(artes[0]);
        const ImagenBGRA dibujo = DibujarArte(artes[static_cast<std::size_t>(j)], letra, columnas, filas);
        ASSERT_EQ(q.size(), QSize(dibujo.Ancho(), dibujo.Alto()));
        q = q.convertToFormat(QImage::Format_RGB32);
        int distintos = 0;
        for (int y = 0; y < q.height(); ++y)
            for (int x = 0; x < q.width(); ++x) {
                const Color c = dibujo.Pixel(x, y);
                distintos += q.pixel(x, y) != qRgb(Rojo(c), Verde(c), Azul(c));
            }
        EXPECT_EQ(distintos, 0);
    }
}

} // namespace zentipo
