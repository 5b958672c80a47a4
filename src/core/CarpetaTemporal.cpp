/*
 * Holds at most one temporary folder through a single owning pointer, which is null whenever there
 * is none; creating a new one first deletes the old, and so does destruction.
 */
#include "core/CarpetaTemporal.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zentipo {

CarpetaTemporal::CarpetaTemporal() = default;

CarpetaTemporal::~CarpetaTemporal()
{
    Borrar();
}

QString CarpetaTemporal::Crear()
{
    Borrar();
    carpeta_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ZTP-XXXXXX"));
    if (!carpeta_->isValid()) {
        // A failed object is dropped at once, so that Ruta() gives an empty string too.
        carpeta_.reset();
        return {};
    }
    // QTemporaryDir ya la crea con 0700; se deja escrito por si cambia.
    QFile::setPermissions(carpeta_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return Ruta();
}

QString CarpetaTemporal::Ruta() const
{
    return carpeta_ ? QDir::toNativeSeparators(carpeta_->path()) : QString();
}

void CarpetaTemporal::Borrar()
{
    if (carpeta_) {
        carpeta_->remove();
        carpeta_.reset();
    }
}

} // namespace zentipo
