#include "core/ArchivosTexto.hpp"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace zentipo
