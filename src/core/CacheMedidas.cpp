/*
 * Keeps measured data on disk between runs, one file per key, together with fingerprints of the
 * files it was derived from. Reading takes fresh fingerprints and gives the data back only if they
 * all match the stored ones; writing replaces the whole file through a temporary. Both sides
 * derive the path from the key in the same way, and an empty path turns them into no-ops.
 */
#include "core/CacheMedidas.hpp"

#include "core/ArchivosTexto.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace zentipo {

QString CarpetaCacheMedidas()
{
    // Unset or non-numeric values count as 0, so "yes" leaves the cache on.
    if (qEnvironmentVariableIntValue("ZENTIPO_SIN_CACHE") != 0)
        return {};
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/zentipo");
}

QString ArchivoCacheMedidas(std::string_view clave)
{
    const QString carpeta = CarpetaCacheMedidas();
    if (carpeta.isEmpty())
        return {};
    // The hash is padded to 16 hex digits: 0x1f gives medidas-000000000000001f.bin.
    return carpeta + QStringLiteral("/medidas-%1.bin").arg(Fnv1a64(clave), 16, 16, QLatin1Char('0'));
}

HuellaArchivo HuellaDe(const QString& ruta)
{
    HuellaArchivo h;
    h.Ruta = ruta.toStdString();
#ifdef Q_OS_UNIX
    struct stat s {};
    // A file that can't be examined still yields a fingerprint, with just its path, so its later
    // appearance invalidates the entry.
    if (::stat(QFile::encodeName(ruta).constData(), &s) != 0)
        return h;
    h.Existe = true;
    h.Tamano = static_cast<std::uint64_t>(s.st_size);
    // Seconds and nanoseconds joined: 2 s and 5 ns give 2000000005.
    h.Modificado = static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    h.Nodo = static_cast<std::uint64_t>(s.st_ino);
#else
    const QFileInfo i(ruta);
    if (!i.exists())
        return h;
    h.Existe = true;
    h.Tamano = static_cast<std::uint64_t>(i.size());
    // Milliseconds scaled to nanoseconds: 1500 becomes 1500000000.
    h.Modificado = i.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return h;
}

std::optional<std::string> LeerCacheMedidas(std::string_view clave)
{
    const QString ruta = ArchivoCacheMedidas(clave);
    if (ruta.isEmpty())
        return std::nullopt;
    QFile archivo;
    // A value here means failure, including the ordinary case of no entry yet.
    if (AbrirArchivoNormal(ruta, archivo))
        return std::nullopt;
    const auto bytes = LeerTodoAcotado(archivo, static_cast<qint64>(TopeSobreCache) + 1);
    if (!bytes)
        return std::nullopt;
    const QByteArray& b = bytes.Valor();
    auto contenido = LeerSobreCache(std::string_view(b.constData(), static_cast<std::size_t>(b.size())), clave);
    if (!contenido)
        return std::nullopt;
    // One changed dependency discards the whole entry.
    for (const HuellaArchivo& h : contenido->Dependencias)
        if (HuellaDe(QString::fromStdString(h.Ruta)) != h)
            return std::nullopt;
    return std::move(contenido->Datos);
}

void EscribirCacheMedidas(std::string_view clave, std::string_view datos, const QStringList& dependencias)
{
    const QString ruta = ArchivoCacheMedidas(clave);
    if (ruta.isEmpty())
        return;
    const QString carpeta = CarpetaCacheMedidas();
    if (!QDir().mkpath(carpeta))
        return;
    // Solo para su dueño: lo medido dice qué fuentes tiene y usa.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ContenidoCache contenido;
    for (const QString& d : dependencias)
        contenido.Dependencias.push_back(HuellaDe(d));
    contenido.Datos = std::string(datos);
    const std::string sobre = EscribirSobreCache(clave, contenido);
    TemporalAlLado temporal;
    if (!temporal.Abrir(ruta).isEmpty())
        return;
    // Antes del primer byte, como cualquier archivo privado del programa.
#ifdef Q_OS_UNIX
    const bool privado = ::fchmod(temporal.Archivo().handle(), 0600) == 0;
#else
    const bool privado = true;
#endif
    if (!privado) {
        temporal.Descartar();
        return;
    }
    const auto escrito = temporal.Archivo().write(sobre.data(), static_cast<qint64>(sobre.size()));
    // After a short write the temporary is dropped, so any previous entry stays intact.
    if (escrito != static_cast<qint64>(sobre.size())) {
        temporal.Descartar();
        return;
    }
    (void)temporal.Confirmar();
}

} // namespace zentipo
