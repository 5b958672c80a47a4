#include "cli/RutasDelSistema.hpp"

#include "core/TextoDeFuera.hpp"
#include "core/TextoQt.hpp"

#include <QStringDecoder>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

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

// Cada ruta que ArgumentoComoRuta dio en lugar de unos bytes, con ellos: es
// del proceso, como los descriptores que nombra. Se llena al leer la llamada
// y se lee desde los hilos de un lote.
struct RutaDada {
    QString Dada;
    std::string Bytes;
};

struct Dadas {
    std::mutex Cerrojo;
    std::vector<RutaDada> Lista;
};

Dadas& RutasDadas()
{
    static Dadas d;
    return d;
}

QString Apuntar(QString dada, std::string bytes)
{
    Dadas& d = RutasDadas();
    const std::lock_guard l(d.Cerrojo);
    d.Lista.push_back({dada, std::move(bytes)});
    return dada;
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
                return Apuntar(QStringLiteral("/proc/self/fd/%1").arg(fd), bytes);
        } else {
            const std::string ruta(bytes);
            const auto barra = ruta.find_last_of('/');
            const std::string carpeta = barra == std::string::npos ? "." : ruta.substr(0, barra == 0 ? 1 : barra);
            const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
            if (EsUtf8(nombre.c_str())) {
                const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (fd >= 0)
                    return Apuntar(QStringLiteral("/proc/self/fd/%1/").arg(fd), ruta.substr(0, barra + 1)) +
                           QString::fromUtf8(nombre.c_str());
            }
        }
        return Apuntar(QString::fromLocal8Bit(bytes), bytes);
    }
#endif
    return QString::fromLocal8Bit(bytes);
}

std::optional<QString> RutaComoLaDioElUsuario(const QString& ruta)
{
    Dadas& d = RutasDadas();
    const std::lock_guard l(d.Cerrojo);
    for (const RutaDada& r : d.Lista) {
        // La misma, o algo dentro de ella (la salida de un lote en su carpeta).
        const bool dentro = ruta.startsWith(r.Dada) &&
                            (ruta.size() == r.Dada.size() || r.Dada.endsWith(QLatin1Char('/')) ||
                             ruta[r.Dada.size()] == QLatin1Char('/'));
        if (dentro)
            return QDesdeUtf8(EscaparControles(r.Bytes)) +
                   QDesdeUtf8(EscaparControles(Utf8DesdeQ(ruta.mid(r.Dada.size()))));
    }
    return std::nullopt;
}

} // namespace zentipo::cli
