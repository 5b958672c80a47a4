#include "core/ArchivosTexto.hpp"

#include "core/TextoQt.hpp"
#include "core/Win1252.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zentipo {

QByteArray TextoSistema(std::string_view win1252)
{
#ifdef Q_OS_WIN
    return QByteArray(win1252.data(), static_cast<qsizetype>(win1252.size()));
#else
    const std::string utf8 = Win1252AUtf8(win1252);
    return QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()));
#endif
}

std::string TextoDesdeSistema(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    return bytes.toStdString();
#else
    const std::string_view vista(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Lo que no es UTF-8 de principio a fin es un archivo hecho en Windows.
    return EsUtf8(vista) ? Utf8AWin1252(vista) : std::string(vista);
#endif
}

QByteArray MarcaPaginaHtml()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QByteArray("\xEF\xBB\xBF", 3);
#endif
}

QString EscribirArchivo(const QString& ruta, const QByteArray& datos)
{
    if (QFileInfo(ruta).isDir())
        return QStringLiteral("es una carpeta");
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return archivo.errorString();
    if (archivo.write(datos) != datos.size()) {
        const QString error = archivo.errorString();
        archivo.cancelWriting();
        return error;
    }
    if (!archivo.commit())
        return archivo.errorString();
    return {};
}

Resultado<QByteArray> LeerArchivo(const QString& ruta, qint64 limite)
{
    using R = Resultado<QByteArray>;
    if (QFileInfo(ruta).isDir())
        return R::Fallo("es una carpeta");
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return R::Fallo(Utf8DesdeQ(archivo.errorString()));
    if (archivo.size() > limite)
        return R::Fallo("el archivo es demasiado grande");
    QByteArray datos = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError)
        return R::Fallo(Utf8DesdeQ(archivo.errorString()));
    return R::Ok(std::move(datos));
}

} // namespace zentipo
