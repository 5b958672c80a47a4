// El recorrido del AnimArt sobre archivos: el arte de cada fotograma tal cual
// para quien lo enseña, escapado solo en la página, y la cancelación.

#include "anim/EscritorAnimArt.hpp"

#include "core/ArchivosTexto.hpp"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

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
    EXPECT_TRUE(EscribirAnimArt(ruta, archivos, o, TablaDeMarcas(), {}, {}, [&](const FotogramaAnimArt& fot) {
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
        EXPECT_TRUE(EscribirAnimArt(ruta, archivos, o, TablaDeMarcas(), {}, {},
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

} // namespace zentipo
