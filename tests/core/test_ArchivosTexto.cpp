#include "core/ArchivosTexto.hpp"

#include "core/ArchivoBmp.hpp"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace zentipo {

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se lee)");
}

// Los permisos de los archivos que este proceso tiene abiertos en "carpeta":
// el de paso de un escritor, tenga nombre o no (entonces /proc lo enseña como
// «carpeta/#número (deleted)»).
std::vector<mode_t> ModosAbiertosEn(const QString& carpeta)
{
    std::vector<mode_t> modos;
    const QByteArray dentro = QFile::encodeName(QDir(carpeta).canonicalPath()) + '/';
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& n : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray enlace = QFile::encodeName(fds.filePath(n));
        char destino[4096];
        const ssize_t largo = ::readlink(enlace.constData(), destino, sizeof destino);
        struct stat info {};
        if (largo > 0 && QByteArray(destino, largo).startsWith(dentro) && ::stat(enlace.constData(), &info) == 0 &&
            S_ISREG(info.st_mode))
            modos.push_back(info.st_mode & 0777);
    }
    return modos;
}

} // namespace

// El tope cuenta los bytes que llegan, no el tamaño que dice el archivo: un
// dispositivo sin fin no hace crecer la memoria sin límite.
TEST(ArchivosTexto, LecturaAcotadaPorLoQueLlega)
{
    QFile dispositivo(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(dispositivo.open(QIODevice::ReadOnly));
    const auto cero = LeerTodoAcotado(dispositivo, qint64{3} << 20);
    ASSERT_FALSE(cero);
    EXPECT_NE(cero.Error().find("demasiado grande"), std::string::npos) << cero.Error();

    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("a.bin"));
    QByteArray contenido(3 * 1024 * 1024 + 17, 'x');
    contenido[5] = '\0';
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    struct Caso {
        qint64 limite;
        bool cabe;
    };
    for (const Caso c : {Caso{contenido.size(), true}, Caso{contenido.size() - 1, false}, Caso{qint64{1} << 30, true}}) {
        const auto leido = LeerArchivo(ruta, c.limite);
        ASSERT_EQ(bool(leido), c.cabe) << c.limite;
        if (c.cabe) {
            EXPECT_EQ(leido.Valor(), contenido);
        }
    }

    QBuffer memoria(&contenido);
    ASSERT_TRUE(memoria.open(QIODevice::ReadOnly));
    memoria.seek(10);
    const auto resto = LeerTodoAcotado(memoria, qint64{1} << 30);
    ASSERT_TRUE(resto);
    EXPECT_EQ(resto.Valor(), contenido.mid(10));
}

// Solo se abre para leer un archivo normal o un enlace a uno. Una tubería sin
// nadie al otro lado (abrirla sin más espera para siempre: la prueba se
// colgaría) y un enlace a /dev/zero (que no acaba) se rechazan sin leerlos,
// y lo que se mira es lo abierto.
TEST(ArchivosTexto, SoloSeLeeUnArchivoNormal)
{
    QTemporaryDir dir;
    const QString normal = dir.filePath(QStringLiteral("normal.txt"));
    {
        QFile f(normal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hola");
    }
    const QString tuberia = dir.filePath(QStringLiteral("f.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    const QString cero = dir.filePath(QStringLiteral("z.jpg"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), cero));
    const QString enlace = dir.filePath(QStringLiteral("enlace.txt"));
    ASSERT_TRUE(QFile::link(normal, enlace));

    using Clase = FalloApertura::Clase;
    struct Caso {
        QString ruta;
        std::optional<Clase> fallo; // sin valor: se lee
        std::string mensaje;        // el de LeerArchivo
    };
    const Caso casos[] = {
        {normal, std::nullopt, {}},
        {enlace, std::nullopt, {}},
        {tuberia, Clase::NoNormal, "no es un archivo normal"},
        {cero, Clase::NoNormal, "no es un archivo normal"},
        {QStringLiteral("/dev/null"), Clase::NoNormal, "no es un archivo normal"},
        {dir.path(), Clase::Carpeta, "es una carpeta"},
        {dir.filePath(QStringLiteral("no-existe")), Clase::Sistema, "No such file or directory"},
    };
    for (const Caso& c : casos) {
        const std::string nombre = c.ruta.toStdString();
        QFile archivo;
        const auto fallo = AbrirArchivoNormal(c.ruta, archivo);
        ASSERT_EQ(fallo.has_value(), c.fallo.has_value()) << nombre;
        const auto leido = LeerArchivo(c.ruta);
        ASSERT_EQ(bool(leido), !c.fallo) << nombre;
        if (!c.fallo) {
            EXPECT_TRUE(archivo.isOpen()) << nombre;
            EXPECT_EQ(archivo.readAll(), QByteArray("hola")) << nombre;
            EXPECT_EQ(leido.Valor(), QByteArray("hola")) << nombre;
            continue;
        }
        EXPECT_EQ(fallo->Tipo, *c.fallo) << nombre;
        EXPECT_EQ(fallo->Motivo, c.mensaje) << nombre;
        EXPECT_FALSE(archivo.isOpen()) << nombre;
        EXPECT_EQ(leido.Error(), c.mensaje) << nombre;
    }
}

// Dentro y fuera de un lote, la escritura es la misma: el archivo nuevo
// sustituye al viejo de una vez (con sus permisos), uno sin confirmar no deja
// nada, y en la carpeta no queda ningún temporal. Lo que cambia es el enlace
// simbólico: uno solo lo sigue y escribe en su destino; en un lote se
// sustituye el enlace, y su destino se queda como estaba.
TEST(ArchivosTexto, SustitucionDeUnaVezDentroYFueraDeUnLote)
{
    for (const bool lote : {false, true}) {
        std::optional<EscrituraDeLote> modo;
        if (lote)
            modo.emplace();
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("arte.txt"));
        const QString enlace = dir.filePath(QStringLiteral("enlace.txt"));
        ASSERT_TRUE(EscribirArchivo(ruta, "viejo").isEmpty());
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(QFile::link(ruta, enlace));

        {
            ArchivoSalida sinConfirmar(ruta);
            ASSERT_TRUE(sinConfirmar.Abrir().isEmpty());
            sinConfirmar.Escribir("a medias");
        }
        ASSERT_TRUE(EscribirArchivo(ruta, "nuevo").isEmpty()) << lote;
        ASSERT_TRUE(EscribirArchivo(enlace, "por el enlace").isEmpty()) << lote;
        EXPECT_EQ(QFileInfo(enlace).isSymLink(), !lote) << lote;
        EXPECT_EQ(Leer(ruta), lote ? "nuevo" : "por el enlace") << lote;
        EXPECT_EQ(Leer(enlace), "por el enlace") << lote;
        EXPECT_EQ(QFile::permissions(ruta), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser)
            << lote;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2) << lote;
        EXPECT_TRUE(SincronizarCarpeta(dir.path()).isEmpty());
    }
}

// En un lote, lo que alguien dejó en la carpeta como enlace se sustituye sin
// mirar adónde apunta: ni a otro archivo, ni a nada, ni a una carpeta o un
// dispositivo. Nada se escribe fuera de la carpeta.
TEST(ArchivosTexto, UnLoteSustituyeLosEnlacesSinSeguirlos)
{
    QTemporaryDir dir;
    const QDir raiz(dir.path());
    ASSERT_TRUE(raiz.mkdir(QStringLiteral("salida")));
    ASSERT_TRUE(raiz.mkdir(QStringLiteral("carpeta")));
    ASSERT_TRUE(EscribirArchivo(raiz.filePath(QStringLiteral("victima")), "suyo").isEmpty());
    struct Caso {
        const char* apunta;
        bool bmp;
    };
    const Caso casos[] = {{"../victima", false}, {"../victima", true}, {"../nada", false}, {"../nada", true},
                          {"../carpeta", false}, {"../carpeta", true}, {"/dev/null", false}, {"/dev/null", true}};
    const EscrituraDeLote lote;
    int n = 0;
    for (const Caso& c : casos) {
        const QString ruta = raiz.filePath(QStringLiteral("salida/%1").arg(n++));
        ASSERT_TRUE(QFile::link(QString::fromLatin1(c.apunta), ruta));
        const std::uint8_t pixel[4] = {1, 2, 3, 255};
        const QString error = c.bmp ? GuardarBmp24(ruta, pixel, 1, 1) : EscribirArchivo(ruta, "del lote");
        EXPECT_TRUE(error.isEmpty()) << c.apunta << ": " << error.toStdString();
        EXPECT_FALSE(QFileInfo(ruta).isSymLink()) << c.apunta;
        EXPECT_EQ(QFileInfo(ruta).size(), c.bmp ? 58 : 8) << c.apunta;
    }
    EXPECT_EQ(Leer(raiz.filePath(QStringLiteral("victima"))), "suyo");
    EXPECT_EQ(raiz.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("carpeta"), QStringLiteral("salida"), QStringLiteral("victima")}));
    EXPECT_TRUE(QDir(raiz.filePath(QStringLiteral("carpeta"))).isEmpty());
}

// Mientras se escribe, el archivo de paso ya tiene los permisos del que va a
// sustituir (o los de uno nuevo): uno de 0600 no se deja leer por nadie más ni
// un momento, con el temporal con nombre o sin él. Se mira por /proc, como lo
// vería otro proceso del mismo usuario, antes de escribir nada más que la
// cabecera, a medias y al acabar.
TEST(ArchivosTexto, ElTemporalTieneSusPermisosMientrasSeEscribe)
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    const mode_t nuevo = 0666 & ~mascara;
    for (const bool lote : {false, true})
        for (const bool bmp : {false, true})
            for (const mode_t antes : {mode_t{0}, mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
                std::optional<EscrituraDeLote> modo;
                if (lote)
                    modo.emplace();
                const auto donde = ::testing::Message() << (lote ? "lote, " : "") << (bmp ? "bmp, " : "texto, ")
                                                        << std::oct << antes;
                QTemporaryDir dir;
                const QString ruta = dir.filePath(QStringLiteral("destino"));
                if (antes != 0) {
                    ASSERT_TRUE(EscribirArchivo(ruta, "viejo").isEmpty());
                    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), antes), 0);
                }
                const mode_t esperado = antes != 0 ? antes : nuevo;
                const std::vector<std::uint8_t> fila(4 * 50, 0x40);
                EscritorBmp24 escritorBmp;
                ArchivoSalida escritorTexto(ruta);
                ASSERT_TRUE((bmp ? escritorBmp.Abrir(ruta, 50, 2) : escritorTexto.Abrir()).isEmpty()) << donde;
                EXPECT_EQ(ModosAbiertosEn(dir.path()), std::vector<mode_t>{esperado}) << donde;
                if (bmp) {
                    ASSERT_TRUE(escritorBmp.EscribirFilas(1, 1, fila.data()).isEmpty());
                } else {
                    escritorTexto.Escribir(QByteArray(100000, 'x'));
                }
                EXPECT_EQ(ModosAbiertosEn(dir.path()), std::vector<mode_t>{esperado}) << donde;
                if (bmp) {
                    ASSERT_TRUE(escritorBmp.EscribirFilas(0, 1, fila.data()).isEmpty());
                }
                ASSERT_TRUE((bmp ? escritorBmp.Confirmar() : escritorTexto.Confirmar()).isEmpty()) << donde;
                struct stat hecho {};
                ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &hecho), 0);
                EXPECT_EQ(hecho.st_mode & 0777, esperado) << donde;
                EXPECT_EQ(QFileInfo(ruta).size(), bmp ? 54 + 2 * 152 : 100000) << donde;
            }
}

} // namespace zentipo
