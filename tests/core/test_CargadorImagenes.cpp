#include "core/CargadorImagenes.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include <sys/stat.h>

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

// Un GIF cuya paleta lleva el cuarto byte a 0 en un color: Qt lo deja así en
// una imagen sin canal alfa, y el resto del programa cuenta con 255.
TEST(CargadorImagenes, GifSinTransparenciaSaleOpaco)
{
    const auto r = CargarImagen(Datos + QStringLiteral("/cuarto_byte_a_cero.gif"));
    ASSERT_TRUE(r) << r.Error();
    const auto& img = *r.Valor();
    EXPECT_EQ(img.Pixel(1, 0), RGB(255, 255, 255));
    for (std::size_t i = 3; i < img.Bytes(); i += 4)
        ASSERT_EQ(img.Datos()[i], 255) << i;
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
        const auto m = CargarMapaBGRA(malos.filePath(nombre));
        EXPECT_FALSE(m) << nombre.toStdString();
        if (!m) {
            EXPECT_EQ(m.Error(), r.Error()) << nombre.toStdString();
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

// Los caminos por los que se carga una imagen (el de la ventana, el del mapa
// de un filtro, el de la conversión por muestras) rechazan una tubería y un
// enlace a /dev/zero sin leerlos: antes la tubería colgaba la prueba y
// /dev/zero se leía hasta 1 GiB.
TEST(CargadorImagenes, TuberiaYDispositivoSeRechazanSinLeer)
{
    QTemporaryDir tmp;
    const QString tuberia = tmp.filePath(QStringLiteral("f.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    const QString cero = tmp.filePath(QStringLiteral("z.jpg"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), cero));
    struct Camino {
        const char* nombre;
        std::function<std::string(const QString&)> cargar; // el error, vacío si carga
    };
    const Camino caminos[] = {
        {"CargarImagen", [](const QString& r) { return CargarImagen(r).Error(); }},
        {"CargarMapaBGRA", [](const QString& r) { return CargarMapaBGRA(r).Error(); }},
        {"CargaMuestreada", [](const QString& r) { return CargaMuestreada(r).Terminar({}).Error(); }},
    };
    for (const Camino& c : caminos)
        for (const QString& ruta : {tuberia, cero})
            EXPECT_EQ(c.cargar(ruta), "no es un archivo normal") << c.nombre << " " << ruta.toStdString();
}

TEST(CargadorImagenes, LaVistaQtNoCopia)
{
    ImagenBGRA img(3, 2, RGB(1, 2, 3));
    const QImage q = VistaQImage(img);
    EXPECT_EQ(q.constBits(), img.Datos());
    EXPECT_EQ(q.pixel(1, 1), qRgb(1, 2, 3));
}

namespace {

struct FormaBmp {
    int Ancho;
    int Alto; // negativo: de arriba abajo
    int Bits;
    std::uint32_t Cabecera;
    std::uint32_t Hueco; // bytes entre la cabecera y los píxeles
};

void Poner(QByteArray& b, std::size_t i, std::uint32_t v, int n)
{
    for (int k = 0; k < n; ++k)
        b[static_cast<qsizetype>(i) + k] = static_cast<char>(v >> (8 * k));
}

// Un BMP sin comprimir escrito a mano, con píxeles al azar (también el cuarto
// byte de los de 32 bits) y el relleno de cada fila con basura.
QByteArray BmpAMano(const FormaBmp& f, std::uint32_t semilla)
{
    const int filas = f.Alto < 0 ? -f.Alto : f.Alto;
    const std::size_t fila = (static_cast<std::size_t>(f.Ancho) * f.Bits + 31) / 32 * 4;
    const std::size_t datos = 14 + f.Cabecera + f.Hueco;
    QByteArray b(static_cast<qsizetype>(datos + fila * filas), '\0');
    b[0] = 'B';
    b[1] = 'M';
    Poner(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    Poner(b, 10, static_cast<std::uint32_t>(datos), 4);
    Poner(b, 14, f.Cabecera, 4);
    Poner(b, 18, static_cast<std::uint32_t>(f.Ancho), 4);
    Poner(b, 22, static_cast<std::uint32_t>(f.Alto), 4);
    Poner(b, 26, 1, 2);
    Poner(b, 28, static_cast<std::uint32_t>(f.Bits), 2);
    Poner(b, 34, static_cast<std::uint32_t>(fila * filas), 4);
    std::mt19937 azar(semilla);
    for (std::size_t i = datos; i < static_cast<std::size_t>(b.size()); ++i)
        b[static_cast<qsizetype>(i)] = static_cast<char>(azar());
    return b;
}

std::span<const std::uint8_t> Bytes(const QByteArray& b)
{
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

} // namespace

TEST(CargadorImagenes, ElBmpSencilloDaLosPixelesDeQt)
{
    const FormaBmp formas[] = {
        {1, 1, 24, 40, 0},    {2, 3, 24, 40, 0},   {3, 2, 24, 40, 0},   {5, 4, 24, 40, 0},  {7, -3, 24, 40, 0},
        {6, 5, 24, 108, 0},   {5, -2, 24, 124, 0}, {3, 3, 24, 40, 20},  {1, 1, 32, 40, 0},  {3, 2, 32, 40, 0},
        {4, -5, 32, 40, 0},   {5, 3, 32, 40, 12},  {64, 37, 24, 40, 0}, {257, 3, 32, 40, 0},
    };
    std::uint32_t semilla = 0;
    for (const FormaBmp& f : formas) {
        SCOPED_TRACE(std::to_string(f.Ancho) + "×" + std::to_string(f.Alto) + ", " + std::to_string(f.Bits) +
                     " bits, cabecera " + std::to_string(f.Cabecera) + ", hueco " + std::to_string(f.Hueco));
        const QByteArray bmp = BmpAMano(f, ++semilla);
        const auto qt = Decodificar(bmp);
        ASSERT_TRUE(qt) << qt.Error();
        const auto propio = DecodificarBmpSencillo(Bytes(bmp));
        ASSERT_TRUE(propio.has_value());
        const ImagenBGRA& q = *qt.Valor();
        ASSERT_EQ(propio->Ancho, q.Ancho());
        ASSERT_EQ(propio->Alto, q.Alto());
        ASSERT_EQ(propio->Pixeles.size(), q.Bytes());
        EXPECT_TRUE(std::equal(propio->Pixeles.begin(), propio->Pixeles.end(), q.Datos()));

        QTemporaryDir tmp;
        const QString ruta = tmp.filePath(QStringLiteral("a.bmp"));
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(bmp);
        archivo.close();
        const auto cargado = CargarMapaBGRA(ruta);
        ASSERT_TRUE(cargado) << cargado.Error();
        EXPECT_EQ(cargado.Valor().Pixeles, propio->Pixeles);
    }
}

// Lo que el lector propio no da por bueno: la cabecera de otra clase o los
// números que no cuadran con el archivo. Nunca lee fuera.
TEST(CargadorImagenes, ElBmpSencilloRechazaLoQueNoCuadra)
{
    const QByteArray bueno = BmpAMano({5, 3, 24, 40, 0}, 7);
    ASSERT_TRUE(DecodificarBmpSencillo(Bytes(bueno)).has_value());
    struct Cambio {
        const char* Que;
        std::size_t Donde;
        std::uint32_t Valor;
        int Bytes;
    };
    const Cambio cambios[] = {
        {"datos tras el final", 10, 0xFFFFFFF0u, 4},
        {"datos dentro de la cabecera", 10, 40, 4},
        {"datos un byte tarde", 10, 55, 4},
        {"cabecera de OS/2", 14, 12, 4},
        {"cabecera rara", 14, 41, 4},
        {"ancho negativo", 18, 0xFFFFFFFBu, 4},
        {"ancho enorme", 18, 0x7FFFFFFFu, 4},
        {"alto cero", 22, 0, 4},
        {"alto mínimo", 22, 0x80000000u, 4},
        {"alto enorme", 22, 0x7FFFFFFFu, 4},
        {"dos planos", 26, 2, 2},
        {"16 bits", 28, 16, 2},
        {"8 bits", 28, 8, 2},
        {"RLE", 30, 1, 4},
        {"máscaras", 30, 3, 4},
    };
    for (const Cambio& c : cambios) {
        QByteArray b = bueno;
        Poner(b, c.Donde, c.Valor, c.Bytes);
        EXPECT_FALSE(DecodificarBmpSencillo(Bytes(b)).has_value()) << c.Que;
    }
    EXPECT_FALSE(DecodificarBmpSencillo(Bytes(bueno.left(bueno.size() - 1))).has_value());
    EXPECT_FALSE(DecodificarBmpSencillo(Bytes(bueno.left(53))).has_value());
    // 32 bits con cabecera V5: puede traer alfa, así que lo lee Qt.
    EXPECT_FALSE(DecodificarBmpSencillo(Bytes(BmpAMano({2, 2, 32, 124, 0}, 3))).has_value());
}

TEST(CargadorImagenes, ElBmpDe24BitsSaleComoLoEscribeQt)
{
    const std::pair<int, int> tamanos[] = {{1, 1}, {2, 2}, {3, 7}, {5, 3}, {9, 4}, {64, 37}, {257, 3}};
    std::mt19937 azar(5);
    QTemporaryDir tmp;
    for (const auto& [ancho, alto] : tamanos) {
        ImagenBGRA img(ancho, alto);
        for (std::size_t i = 0; i < img.Bytes(); ++i)
            img.Datos()[i] = static_cast<std::uint8_t>(azar());
        for (std::size_t i = 3; i < img.Bytes(); i += 4)
            img.Datos()[i] = 255;
        QByteArray qt;
        QBuffer bufer(&qt);
        bufer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(VistaQImage(img).save(&bufer, "BMP"));
        const QString ruta = tmp.filePath(QStringLiteral("%1x%2.bmp").arg(ancho).arg(alto));
        // Dos veces: la segunda sustituye a la primera.
        for (int vez = 0; vez < 2; ++vez)
            ASSERT_EQ(GuardarBmp24(ruta, img.Datos(), ancho, alto), QString());
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(archivo.readAll(), qt) << ancho << "×" << alto;
    }
    // Solo queda lo escrito, sin archivos de paso.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), static_cast<qsizetype>(std::size(tamanos)));
    EXPECT_FALSE(GuardarBmp24(tmp.path(), nullptr, 1, 1).isEmpty());
    EXPECT_FALSE(GuardarBmp24(tmp.filePath(QStringLiteral("no/hay/carpeta.bmp")), nullptr, 1, 1).isEmpty());
}

} // namespace zentipo

namespace zentipo {

// Escribir un BMP sobre un enlace simbólico sustituye el archivo al que
// apunta, con sus permisos, como hace QSaveFile en el camino del PNG.
TEST(CargadorImagenes, ElBmpSigueElEnlaceYConservaLosPermisos)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.bmp"));
    const QString enlace = dir.filePath(QStringLiteral("enlace.bmp"));
    {
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("viejo");
    }
    const auto modo = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(real, modo));
    ASSERT_TRUE(QFile::link(real, enlace));
    const std::vector<std::uint8_t> pixeles(3 * 2 * 4, 0x80);
    ASSERT_TRUE(GuardarBmp24(enlace, pixeles.data(), 3, 2).isEmpty());
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(QFileInfo(real).size(), 54 + 2 * 12);
    EXPECT_EQ(QFileInfo(real).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), modo);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

} // namespace zentipo
