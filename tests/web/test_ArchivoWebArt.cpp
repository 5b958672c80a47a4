// La página WebArt escrita en disco: entera, o nada si se cancela.

#include "web/ArchivoWebArt.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

namespace zentipo {

TEST(ArchivoWebArt, CanceladaNoDejaArchivoNiTemporal)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("web.html"));
    ImagenBGRA img(40, 300, Blanco);
    OpcionesWebArt o;
    o.Exacta = true;
    EstadoWebArt e;
    std::atomic<bool> cancelar{false};
    int avisos = 0;
    // Makes a progress callback that raises the flag on call number n. It copies n, which is gone
    // once this returns, but shares avisos, so the count must go back to 0 before the next page.
    const auto cancelarEn = [&](int n) {
        return [&, n](int) {
            if (++avisos == n)
                cancelar = true;
        };
    };
    // The result is empty on cancelling too, just as when the page is finished: it cannot tell the
    // two apart.
    EXPECT_TRUE(EscribirPaginaWebArt(ruta, img, o, e, cancelarEn(10), &cancelar).isEmpty());
    EXPECT_EQ(avisos, 10);
    // Hidden files are listed too, so a leftover temporary whose name starts with a dot would show
    // up.
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // Sobre una página que ya había, la deja como estaba.
    {
        QFile vieja(ruta);
        vieja.open(QIODevice::WriteOnly);
        vieja.write("vieja");
    }
    cancelar = false;
    avisos = 0;
    EXPECT_TRUE(EscribirPaginaWebArt(ruta, img, o, e, cancelarEn(1), &cancelar).isEmpty());
    QFile leida(ruta);
    ASSERT_TRUE(leida.open(QIODevice::ReadOnly));
    EXPECT_EQ(leida.readAll(), "vieja");
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("web.html")});

    // Sin pedirlo, la página sale entera.
    cancelar = false;
    EXPECT_TRUE(EscribirPaginaWebArt(ruta, img, o, e, {}, &cancelar).isEmpty());
    // Opened again because the old handle has already been read to the end and may still refer to
    // the replaced file.
    leida.close();
    ASSERT_TRUE(leida.open(QIODevice::ReadOnly));
    EXPECT_TRUE(leida.readAll().endsWith("</html>\r\n"));
}

} // namespace zentipo
