#include "core/ArchivosTexto.hpp"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

namespace zentipo {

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

// Con y sin esperar al disco, la escritura es la misma: el archivo nuevo
// sustituye al viejo de una vez (con sus permisos, a través de un enlace
// simbólico), uno sin confirmar no deja nada, y en la carpeta no queda
// ningún temporal.
TEST(ArchivosTexto, SustitucionDeUnaVezConYSinEsperarAlDisco)
{
    for (const bool sinEsperar : {false, true}) {
        std::optional<SinEsperarAlDisco> modo;
        if (sinEsperar)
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
        ASSERT_TRUE(EscribirArchivo(enlace, "nuevo").isEmpty()) << sinEsperar;
        EXPECT_EQ(QFileInfo(enlace).isSymLink(), true) << sinEsperar;
        QFile leido(ruta);
        ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
        EXPECT_EQ(leido.readAll(), "nuevo") << sinEsperar;
        EXPECT_EQ(QFile::permissions(ruta), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser)
            << sinEsperar;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2) << sinEsperar;
        EXPECT_TRUE(SincronizarCarpeta(dir.path()).isEmpty());
    }
}

} // namespace zentipo
