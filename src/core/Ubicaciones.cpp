/*
 * Finds the data folder and supplies small helpers for paths and name lists. The data folder is
 * derived from the executable's folder: a data directory beside it wins, otherwise the installed
 * path is built relative to it.
 */
#include "core/Ubicaciones.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zentipo {

QString CarpetaPrograma()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Sin aplicación, Qt no sabe dónde está el ejecutable; Linux lo dice aquí.
    const QFileInfo enlace(QStringLiteral("/proc/self/exe"));
    // Resolving the link gives the real binary's folder; without /proc the result is an empty
    // string.
    return enlace.exists() ? QFileInfo(enlace.canonicalFilePath()).absolutePath() : QString();
}

QString CarpetaDatosPredeterminada()
{
    const QDir exe(CarpetaPrograma());
    const QString junto = exe.filePath(QStringLiteral("data"));
    if (QFileInfo(junto).isDir())
        return QDir::toNativeSeparators(junto);
    // The installed path is returned without checking that it exists.
    const QString instalada = QDir::cleanPath(exe.filePath(QStringLiteral("../") + QStringLiteral(ZENTIPO_INSTALL_DATADIR)));
    return QDir::toNativeSeparators(instalada);
}

void OrdenarSinMayusculas(QStringList& nombres)
{
    std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names differing only in case, such as "a" and "A", still get a fixed order.
        return c != 0 ? c < 0 : a < b;
    });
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
