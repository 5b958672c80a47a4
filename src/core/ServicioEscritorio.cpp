#include "core/ServicioEscritorio.hpp"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zentipo {

void ServicioEscritorioQt::AbrirDocumento(const QString& destino)
{
    const QUrl url(destino);
    // Una dirección con esquema ("mailto:", "https:") va tal cual; lo demás es
    // una ruta. Una letra de unidad de Windows no es un esquema.
    if (url.isValid() && url.scheme().size() > 1)
        QDesktopServices::openUrl(url);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(destino));
}

QString ProgramaMapaCaracteres()
{
#ifdef Q_OS_WIN
    wchar_t carpeta[255];
    const UINT n = GetSystemDirectoryW(carpeta, 255);
    return QString::fromWCharArray(carpeta, static_cast<int>(n)) + QStringLiteral("\\Charmap.exe");
#else
    for (const char* nombre : {"gucharmap", "gnome-characters", "kcharselect"}) {
        const QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(nombre));
        if (!ruta.isEmpty())
            return ruta;
    }
    return {};
#endif
}

void ServicioEscritorioQt::AbrirMapaCaracteres()
{
    const QString programa = ProgramaMapaCaracteres();
    if (programa.isEmpty())
        return;
#ifdef Q_OS_WIN
    AbrirDocumento(programa);
#else
    QProcess::startDetached(programa, {});
#endif
}

} // namespace zentipo
