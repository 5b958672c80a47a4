#include "core/ArchivoBmp.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/Bmp.hpp"
#include "core/ImagenBGRA.hpp"
#include "core/Interrupcion.hpp"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

namespace zentipo {

QString GuardarBmp24(const QString& rutaPedida, const std::uint8_t* bgra, int ancho, int alto)
{
    // Como QSaveFile en el camino del PNG: un enlace simbólico se sigue y se
    // sustituye el archivo al que apunta, que conserva sus permisos.
    QString ruta = rutaPedida;
    for (int salto = 0; salto < 32 && QFileInfo(ruta).isSymLink(); ++salto)
        ruta = QFileInfo(ruta).symLinkTarget();
    if (ancho <= 0 || alto <= 0 || std::int64_t{ancho} * alto > LimitePixeles)
        return QStringLiteral("una imagen vacía o demasiado grande no se escribe");
    if (QFileInfo(ruta).isDir())
        return QStringLiteral("es una carpeta");
    const std::size_t fila = FilaBmp24(ancho);
    const std::uint64_t pixeles = std::uint64_t{fila} * static_cast<std::uint64_t>(alto);
    if (pixeles + 54 > std::numeric_limits<std::uint32_t>::max())
        return QStringLiteral("la imagen no cabe en un BMP");
    // Al lado, con otro nombre, y renombrado al acabar: la sustitución es de
    // una vez, como con QSaveFile, pero sin esperar a que el disco confirme
    // cada byte (eso, para 72 MB, se lleva más que todo lo demás). Sobre una
    // tubería o un dispositivo se escribe en él mismo.
    const bool directo = EsDestinoEspecial(ruta);
    // Desde antes de crear el temporal: una señal no lo deja atrás.
    const ZonaInterrumpible zona;
    QFile archivo;
    if (directo) {
        archivo.setFileName(ruta);
        if (!archivo.open(QIODevice::WriteOnly))
            return archivo.errorString();
    }
    for (int intento = 0; !archivo.isOpen(); ++intento) {
        if (intento == 16)
            return archivo.errorString();
        archivo.setFileName(ruta + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                  QLatin1Char('0')));
        archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    std::uint8_t cabecera[54];
    CabeceraBmp24(cabecera, ancho, alto);
    // Bloques de unos cientos de KiB: caben en la caché y se reutilizan, así
    // que no hay memoria nueva que estrenar página a página.
    const int filasBloque = static_cast<int>(std::max<std::size_t>(1, (std::size_t{256} << 10) / fila));
    std::vector<std::uint8_t> bloque(fila * static_cast<std::size_t>(std::min(filasBloque, alto)), 0);
    bool bien = archivo.write(reinterpret_cast<const char*>(cabecera), sizeof cabecera) == sizeof cabecera;
    for (int y = alto - 1; bien && y >= 0;) {
        if (Interrumpido()) {
            archivo.remove();
            return QStringLiteral("interrumpido");
        }
        std::uint8_t* d = bloque.data();
        int n = 0;
        for (; n < filasBloque && y >= 0; ++n, --y, d += fila) {
            FilaBgraABgr(bgra + static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho) * 4, d,
                     static_cast<std::size_t>(ancho));
        }
        const auto bytes = static_cast<qint64>(fila) * n;
        bien = archivo.write(reinterpret_cast<const char*>(bloque.data()), bytes) == bytes;
    }
    if (bien)
        bien = archivo.flush();
    QString error = bien ? QString() : MotivoEscritura(archivo);
    archivo.close();
    if (bien && archivo.error() != QFileDevice::NoError)
        error = MotivoEscritura(archivo);
    if (directo)
        return error;
    if (error.isEmpty() && QFileInfo::exists(ruta))
        archivo.setPermissions(QFileInfo(ruta).permissions());
    if (error.isEmpty()) {
        std::error_code e;
        std::filesystem::rename(std::filesystem::path(archivo.fileName().toStdU16String()),
                                std::filesystem::path(ruta.toStdU16String()), e);
        if (!e)
            return {};
        error = QString::fromStdString(e.message());
    }
    archivo.remove();
    return error;
}

} // namespace zentipo
