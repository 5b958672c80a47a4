#include "core/ArchivosTexto.hpp"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace zentipo {

// El tope cuenta los bytes que llegan, no el tamaño que dice el archivo: un
// dispositivo sin fin no hace crecer la memoria sin límite.
TEST(ArchivosTexto, LecturaAcotadaPorLoQueLlega)
{
    const auto cero = LeerArchivo(QStringLiteral("/dev/zero"), qint64{3} << 20);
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
