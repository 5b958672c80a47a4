#include "core/Ubicaciones.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zentipo {

QString CarpetaDatosPredeterminada()
{
    const QDir exe(QCoreApplication::applicationDirPath());
    const QString junto = exe.filePath(QStringLiteral("data"));
    if (QFileInfo(junto).isDir())
        return QDir::toNativeSeparators(junto);
    const QString instalada = QDir::cleanPath(exe.filePath(QStringLiteral("../") + QStringLiteral(ZENTIPO_INSTALL_DATADIR)));
    return QDir::toNativeSeparators(instalada);
}

QString UnirRuta(const QString& carpeta, const QString& nombre)
{
    if (carpeta.isEmpty())
        return nombre;
    if (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QDir::separator()))
        return carpeta + nombre;
    return carpeta + QDir::separator() + nombre;
}

} // namespace zentipo
