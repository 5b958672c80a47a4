#include "core/CargadorImagenes.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace zentipo {

namespace {

const QString Datos = QStringLiteral(ZENTIPO_DATOS_PRUEBA);

QByteArray LeerDatos(const QString& nombre)
{
    QFile f(Datos + QLatin1Char('/') + nombre);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Un metarchivo colocable de 40 × 30 píxeles (96 unidades por pulgada): un
// rectángulo blanco que lo ocupa todo y otro rojo de (10, 5) a (30, 25).
QByteArray MetarchivoDePrueba()
{
    QByteArray b;
    auto w16 = [&](int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto w32 = [&](quint32 v) { w16(int(v & 0xFFFF)); w16(int(v >> 16)); };
    // Cabecera de Aldus: clave, manejador, caja, unidades por pulgada, reservado, suma.
    w32(0x9AC6CDD7);
    w16(0);
    w16(0); w16(0); w16(40); w16(30);
    w16(96);
    w32(0);
    quint16 suma = 0;
    for (int i = 0; i < 20; i += 2)
        suma ^= quint16(quint8(b[i]) | (quint8(b[i + 1]) << 8));
    w16(suma);
    // Registros tras la cabecera estándar: tamaño en palabras, función, parámetros.
    QByteArray r;
    auto registro = [&](int funcion, std::initializer_list<int> params) {
        const auto antes = b;
        b.clear();
        w32(quint32(3 + params.size()));
        w16(funcion);
        for (int p : params)
            w16(p);
        r.append(b);
        b = antes;
    };
    registro(0x020B, {0, 0});          // SetWindowOrg (y, x)
    registro(0x020C, {30, 40});        // SetWindowExt (alto, ancho)
    registro(0x02FC, {0, 0xFFFF, 0xFF, 0}); // CreateBrushIndirect: sólido, 0x00FFFFFF (blanco)
    registro(0x012D, {0});                  // SelectObject 0
    registro(0x041B, {30, 40, 0, 0});       // Rectangle (abajo, derecha, arriba, izquierda)
    registro(0x02FC, {0, 0xFF, 0, 0});      // CreateBrushIndirect: sólido, 0x000000FF (rojo)
    registro(0x012D, {1});
    registro(0x041B, {25, 30, 5, 10});
    registro(0x0000, {});              // EOF
    const int palabras = 9 + int(r.size() / 2);
    w16(1); w16(9); w16(0x0300); w32(quint32(palabras)); w16(2); w32(7); w16(0);
    b.append(r);
    return b;
}

Resultado<Imagen> Decodificar(const QByteArray& b)
{
    return DecodificarImagen(std::span(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size())));
}

} // namespace

TEST(CargadorImagenes, CadaFormatoSeLee)
{
    QTemporaryDir tmp;
    QImage fuente(5, 3, QImage::Format_RGB32);
    fuente.fill(qRgb(10, 200, 30));
    fuente.setPixel(4, 2, qRgb(250, 5, 60));
    struct Caso {
        const char* formato;
        bool exacto;
    };
    for (const auto& c : {Caso{"BMP", true}, Caso{"PNG", true}, Caso{"JPG", false}}) {
        const QString ruta = tmp.filePath(QStringLiteral("img.") + QString::fromLatin1(c.formato).toLower());
        ASSERT_TRUE(fuente.save(ruta, c.formato, 100));
        const auto r = CargarImagen(ruta);
        ASSERT_TRUE(r) << c.formato << " " << r.Error();
        const auto& img = *r.Valor();
        EXPECT_EQ(img.Ancho(), 5);
        EXPECT_EQ(img.Alto(), 3);
        if (c.exacto) {
            EXPECT_EQ(img.Pixel(0, 0), RGB(10, 200, 30)) << c.formato;
            EXPECT_EQ(img.Pixel(4, 2), RGB(250, 5, 60)) << c.formato;
        }
    }
}

TEST(CargadorImagenes, GifDaElPrimerFotogramaEIcoSuImagen)
{
    const auto gif = CargarImagen(Datos + QStringLiteral("/dos_fotogramas.gif"));
    ASSERT_TRUE(gif) << gif.Error();
    EXPECT_EQ(gif.Valor()->Ancho(), 6);
    EXPECT_EQ(gif.Valor()->Pixel(0, 0), RGB(255, 0, 0));

    const auto ico = CargarImagen(Datos + QStringLiteral("/icono.ico"));
    ASSERT_TRUE(ico) << ico.Error();
    EXPECT_EQ(ico.Valor()->Ancho(), 16);
    EXPECT_EQ(ico.Valor()->Pixel(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(ico.Valor()->Pixel(12, 12), RGB(0, 255, 0));
}

TEST(CargadorImagenes, FotogramaSinTerminadorConNombreBmp)
{
    // Como lo deja el corte de un GIF: el prefijo y el segundo fotograma, sin
    // el byte final, guardado como ".bmp".
    const QByteArray gif = LeerDatos(QStringLiteral("dos_fotogramas.gif"));
    const auto primero = gif.indexOf(QByteArray("\x21\xF9", 2));
    const auto segundo = gif.indexOf(QByteArray("\x21\xF9", 2), primero + 1);
    ASSERT_GT(segundo, primero);
    const QByteArray fotograma = gif.left(primero) + gif.mid(segundo, gif.size() - 1 - segundo);
    QTemporaryDir tmp;
    QFile f(tmp.filePath(QStringLiteral("Fotograma 02.bmp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fotograma);
    f.close();
    const auto r = CargarImagen(f.fileName());
    ASSERT_TRUE(r) << r.Error();
    EXPECT_EQ(r.Valor()->Pixel(3, 3), RGB(0, 0, 255));
}

TEST(CargadorImagenes, MetarchivoEscritoPorLaPrueba)
{
    const auto r = Decodificar(MetarchivoDePrueba());
    ASSERT_TRUE(r) << r.Error();
    const auto& img = *r.Valor();
    EXPECT_EQ(img.Ancho(), 40);
    EXPECT_EQ(img.Alto(), 30);
    EXPECT_EQ(img.Pixel(20, 15), RGB(255, 0, 0));
    EXPECT_EQ(img.Pixel(5, 3), RGB(255, 255, 255));
    EXPECT_EQ(img.Pixel(34, 27), RGB(255, 255, 255));
}

TEST(CargadorImagenes, TransparenteSobreBlanco)
{
    QImage q(2, 1, QImage::Format_ARGB32);
    q.setPixel(0, 0, qRgba(0, 0, 0, 0));
    q.setPixel(1, 0, qRgba(0, 0, 255, 255));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    q.save(&b, "PNG");
    const auto r = Decodificar(png);
    ASSERT_TRUE(r) << r.Error();
    EXPECT_EQ(r.Valor()->Pixel(0, 0), Blanco);
    EXPECT_EQ(r.Valor()->Pixel(1, 0), RGB(0, 0, 255));
}

TEST(CargadorImagenes, NingunArchivoMaloSeCarga)
{
    const QDir malos(Datos + QStringLiteral("/malos"));
    const auto archivos = malos.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(archivos.isEmpty());
    for (const QString& nombre : archivos) {
        const auto r = CargarImagen(malos.filePath(nombre));
        EXPECT_FALSE(r) << nombre.toStdString();
        if (!r) {
            EXPECT_FALSE(r.Error().empty()) << nombre.toStdString();
        }
    }
}

TEST(CargadorImagenes, CarpetaYArchivoInexistente)
{
    QTemporaryDir tmp;
    const auto carpeta = CargarImagen(tmp.path());
    EXPECT_FALSE(carpeta);
    EXPECT_EQ(carpeta.Error(), "es una carpeta");
    EXPECT_FALSE(CargarImagen(tmp.filePath(QStringLiteral("no-existe.bmp"))));
}

TEST(CargadorImagenes, LaVistaQtNoCopia)
{
    ImagenBGRA img(3, 2, RGB(1, 2, 3));
    const QImage q = VistaQImage(img);
    EXPECT_EQ(q.constBits(), img.Datos());
    EXPECT_EQ(q.pixel(1, 1), qRgb(1, 2, 3));
}

} // namespace zentipo
