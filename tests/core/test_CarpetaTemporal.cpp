/*
 * Holds two temporary folders open at once and checks that their paths differ, that the first
 * shuts out other users, and that each is gone after Borrar.
 */
#include "core/CarpetaTemporal.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace zentipo {

TEST(CarpetaTemporal, PrivadaUnicaYBorradaConSuContenido)
{
    CarpetaTemporal a;
    CarpetaTemporal b;
    const QString ra = a.Crear();
    const QString rb = b.Crear();
    ASSERT_FALSE(ra.isEmpty());
    EXPECT_NE(ra, rb);
    EXPECT_TRUE(QFileInfo(ra).isDir());
    EXPECT_TRUE(ra.startsWith(QDir::toNativeSeparators(QDir::tempPath())));
    const auto permisos = QFileInfo(ra).permissions();
    EXPECT_FALSE(permisos & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                             QFileDevice::WriteOther | QFileDevice::ExeOther));

    // Two files leave the folder non-empty, so Borrar has to remove the contents too; removing a
    // directory that still has entries fails.
    QFile bmp(ra + QStringLiteral("/Fotograma 01.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::WriteOnly));
    bmp.write("GIF89a");
    bmp.close();
    QFile otro(ra + QStringLiteral("/otro.txt"));
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    otro.close();
    a.Borrar();
    EXPECT_FALSE(QFileInfo::exists(ra));
    EXPECT_TRUE(a.Ruta().isEmpty());
    // Ruta is already empty here, so this call runs with no folder to delete.
    a.Borrar(); // dos veces no pasa nada
    b.Borrar();
    EXPECT_FALSE(QFileInfo::exists(rb));
}

} // namespace zentipo
