#include "cli/RutasDelSistema.hpp"

#include <QStringDecoder>

#include <cstring>
#include <string>

#ifdef __linux__
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace zentipo::cli {

namespace {

bool EsUtf8(const char* bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // El resultado se descodifica al convertirlo: sin eso no hay error que ver.
    const QString texto = utf8.decode(QByteArrayView(bytes, static_cast<qsizetype>(std::strlen(bytes))));
    (void)texto;
    return !utf8.hasError();
}

} // namespace

QString ArgumentoComoRuta(const char* bytes)
{
#ifdef __linux__
    if (!EsUtf8(bytes)) {
        // El descriptor queda abierto lo que dure la orden: es el nombre.
        struct stat info {};
        if (::stat(bytes, &info) == 0) {
            // Sin esperar, si es una tubería: solo se guarda el nombre.
            const int fd = ::open(bytes, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                return QStringLiteral("/proc/self/fd/%1").arg(fd);
        } else {
            const std::string ruta(bytes);
            const auto barra = ruta.find_last_of('/');
            const std::string carpeta = barra == std::string::npos ? "." : ruta.substr(0, barra == 0 ? 1 : barra);
            const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
            if (EsUtf8(nombre.c_str())) {
                const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (fd >= 0)
                    return QStringLiteral("/proc/self/fd/%1/").arg(fd) + QString::fromUtf8(nombre.c_str());
            }
        }
    }
#endif
    return QString::fromLocal8Bit(bytes);
}

} // namespace zentipo::cli
