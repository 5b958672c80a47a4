#include "core/ArchivosTexto.hpp"

#include <algorithm>

#include "core/TextoQt.hpp"
#include "core/Win1252.hpp"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    std::string_view vista(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Lo que no es UTF-8 de principio a fin es un archivo hecho en Windows. En
    // UTF-8, la marca de orden de bytes del principio no es texto.
    if (!EsUtf8(vista))
        return std::string(vista);
    if (vista.substr(0, 3) == "\xEF\xBB\xBF")
        vista.remove_prefix(3);
    return Utf8AWin1252(vista);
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

QString MotivoEscritura(const QFileDevice& archivo)
{
    const int error = errno;
    const QString motivo = archivo.errorString();
    if (error != 0 && (motivo.isEmpty() || motivo == QLatin1String("Unknown error")))
        return qt_error_string(error);
    return motivo;
}

bool EsDestinoEspecial(const QString& ruta)
{
    const QFileInfo info(ruta);
    return info.exists() && !info.isFile() && !info.isDir();
}

namespace {
thread_local bool sinEsperar = false;
} // namespace

QString AbrirTemporalAlLado(const QString& ruta, QFile& temporal, QIODevice::OpenMode modo)
{
    for (int intento = 0; intento < 16; ++intento) {
        temporal.setFileName(ruta + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                   QLatin1Char('0')));
        if (temporal.open(QIODevice::WriteOnly | QIODevice::NewOnly | modo))
            return {};
    }
    return temporal.errorString();
}

QString SustituirPorTemporal(QFile& temporal, const QString& ruta)
{
    if (QFileInfo::exists(ruta))
        temporal.setPermissions(QFileInfo(ruta).permissions());
#ifdef Q_OS_LINUX
    // Los dos nombres se cambian de una vez y luego se borra el viejo, que ha
    // quedado en el del temporal: la ruta siempre nombra un archivo entero.
    // En ext4, renombrar encima de un archivo que existe pone al disco en el
    // momento todo el nuevo (auto_da_alloc), y con un BMP de 72 MB eso era más
    // de la mitad de lo que tardaba un filtro entero; el intercambio no lo
    // hace, y el archivo va al disco cuando el sistema lo escribe, como
    // cualquier otro que no se sincroniza. Sin archivo anterior (o en un
    // sistema de archivos que no intercambia), el renombrado de siempre.
    const QByteArray origen = QFile::encodeName(temporal.fileName());
    const QByteArray destino = QFile::encodeName(ruta);
    if (::renameat2(AT_FDCWD, origen.constData(), AT_FDCWD, destino.constData(), RENAME_EXCHANGE) == 0) {
        ::unlink(origen.constData());
        return {};
    }
#endif
    std::error_code e;
    std::filesystem::rename(std::filesystem::path(temporal.fileName().toStdU16String()),
                            std::filesystem::path(ruta.toStdU16String()), e);
    if (!e)
        return {};
    temporal.remove();
    return QString::fromStdString(e.message());
}

SinEsperarAlDisco::SinEsperarAlDisco() : anterior_(sinEsperar)
{
    sinEsperar = true;
}

SinEsperarAlDisco::~SinEsperarAlDisco()
{
    sinEsperar = anterior_;
}

QString SincronizarCarpeta(const QString& carpeta)
{
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    const bool bien = ::syncfs(fd) == 0;
    const int error = errno;
    ::close(fd);
    return bien ? QString() : qt_error_string(error);
#else
    // Sin una llamada que vacíe un sistema de archivos entero, cada archivo
    // ya se confirmó al escribirlo (véase ArchivoSalida).
    (void)carpeta;
    return {};
#endif
}

ArchivoSalida::ArchivoSalida(const QString& ruta) : ruta_(ruta) {}

ArchivoSalida::~ArchivoSalida()
{
    // Sin confirmar, QSaveFile borra su temporal al destruirse; el propio, aquí.
    if (auto* guardado = dynamic_cast<QSaveFile*>(archivo_.get()))
        guardado->cancelWriting();
    else if (temporal_ && archivo_)
        static_cast<QFile*>(archivo_.get())->remove();
}

QString ArchivoSalida::Abrir()
{
    if (QFileInfo(ruta_).isDir())
        return QStringLiteral("es una carpeta");
    if (EsDestinoEspecial(ruta_)) {
        archivo_ = std::make_unique<QFile>(ruta_);
#ifdef Q_OS_LINUX
    } else if (sinEsperar) {
        // Como QSaveFile: un enlace simbólico se sigue y se sustituye el
        // archivo al que apunta.
        QString ruta = ruta_;
        for (int salto = 0; salto < 32 && QFileInfo(ruta).isSymLink(); ++salto)
            ruta = QFileInfo(ruta).symLinkTarget();
        ruta_ = ruta;
        auto temporal = std::make_unique<QFile>();
        if (QString error = AbrirTemporalAlLado(ruta_, *temporal); !error.isEmpty())
            return error;
        archivo_ = std::move(temporal);
        temporal_ = true;
        return {};
#endif
    } else {
        archivo_ = std::make_unique<QSaveFile>(ruta_);
    }
    if (!archivo_->open(QIODevice::WriteOnly))
        return archivo_->errorString();
    return {};
}

void ArchivoSalida::Escribir(const QByteArray& datos)
{
    if (error_.isEmpty() && archivo_->write(datos) != datos.size())
        error_ = MotivoEscritura(*archivo_);
}

QString ArchivoSalida::Confirmar()
{
    if (!error_.isEmpty())
        return error_;
    if (auto* guardado = dynamic_cast<QSaveFile*>(archivo_.get())) {
        if (!guardado->commit())
            return MotivoEscritura(*guardado);
        return {};
    }
    if (!archivo_->flush())
        return MotivoEscritura(*archivo_);
    archivo_->close();
    if (archivo_->error() != QFileDevice::NoError)
        return MotivoEscritura(*archivo_);
    if (temporal_) {
        temporal_ = false;
        return SustituirPorTemporal(*static_cast<QFile*>(archivo_.get()), ruta_);
    }
    return {};
}

QString EscribirArchivo(const QString& ruta, const QByteArray& datos)
{
    ArchivoSalida archivo(ruta);
    if (QString error = archivo.Abrir(); !error.isEmpty())
        return error;
    archivo.Escribir(datos);
    return archivo.Confirmar();
}

std::optional<FalloApertura> AbrirArchivoNormal(const QString& ruta, QFile& archivo, QIODevice::OpenMode modo)
{
    // Una carpeta sin permiso de lectura sigue siendo una carpeta.
    if (QFileInfo(ruta).isDir())
        return FalloApertura{FalloApertura::Carpeta, "es una carpeta"};
#ifdef Q_OS_UNIX
    // Sin O_NONBLOCK, abrir una tubería espera a quien escriba en ella.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FalloApertura{FalloApertura::Sistema, Utf8DesdeQ(qt_error_string(errno))};
    struct stat info {};
    std::optional<FalloApertura> fallo;
    if (::fstat(fd, &info) != 0)
        fallo = FalloApertura{FalloApertura::Sistema, Utf8DesdeQ(qt_error_string(errno))};
    else if (S_ISDIR(info.st_mode))
        fallo = FalloApertura{FalloApertura::Carpeta, "es una carpeta"};
    else if (!S_ISREG(info.st_mode))
        fallo = FalloApertura{FalloApertura::NoNormal, MotivoNoNormal};
    else if (const int banderas = ::fcntl(fd, F_GETFL);
             banderas < 0 || ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) < 0)
        fallo = FalloApertura{FalloApertura::Sistema, Utf8DesdeQ(qt_error_string(errno))};
    else if (!archivo.open(fd, QIODevice::ReadOnly | modo, QFileDevice::AutoCloseHandle))
        fallo = FalloApertura{FalloApertura::Sistema, Utf8DesdeQ(archivo.errorString())};
    if (fallo)
        ::close(fd);
    return fallo;
#else
    // Aquí no hay tuberías con nombre en el sistema de archivos: lo que existe
    // sin ser un archivo es un dispositivo («NUL», «CON»).
    const QFileInfo info(ruta);
    if (info.exists() && !info.isFile())
        return FalloApertura{FalloApertura::NoNormal, MotivoNoNormal};
    archivo.setFileName(ruta);
    if (!archivo.open(QIODevice::ReadOnly | modo))
        return FalloApertura{FalloApertura::Sistema, Utf8DesdeQ(archivo.errorString())};
    if (archivo.isSequential()) {
        archivo.close();
        return FalloApertura{FalloApertura::NoNormal, MotivoNoNormal};
    }
    return std::nullopt;
#endif
}

Resultado<QByteArray> LeerArchivo(const QString& ruta, qint64 limite)
{
    using R = Resultado<QByteArray>;
    QFile archivo;
    if (const auto fallo = AbrirArchivoNormal(ruta, archivo))
        return R::Fallo(fallo->Motivo);
    if (archivo.size() > limite)
        return R::Fallo("el archivo es demasiado grande");
    return LeerTodoAcotado(archivo, limite);
}

Resultado<QByteArray> LeerTodoAcotado(QIODevice& entrada, qint64 limite)
{
    using R = Resultado<QByteArray>;
    QByteArray datos;
    constexpr qint64 Trozo = qint64{1} << 20;
    // Un archivo normal dice su tamaño: se lee de una vez, sin copias.
    if (!entrada.isSequential())
        datos.reserve(std::min(limite, entrada.size() - entrada.pos()) + 1);
    for (;;) {
        const qint64 antes = datos.size();
        const qint64 pedir = std::max<qint64>(1, std::min(std::max(Trozo, datos.capacity() - antes), limite + 1 - antes));
        if (antes + pedir > datos.capacity())
            datos.reserve(std::max(antes + pedir, 2 * datos.capacity()));
        datos.resize(antes + pedir);
        const qint64 n = entrada.read(datos.data() + antes, pedir);
        if (n < 0) {
            const QString motivo = entrada.errorString();
            return R::Fallo(motivo.isEmpty() ? "no se puede leer" : Utf8DesdeQ(motivo));
        }
        datos.resize(antes + n);
        if (datos.size() > limite)
            return R::Fallo("el archivo es demasiado grande (más de " + std::to_string(limite >> 20) + " MB)");
        if (n == 0 && (entrada.atEnd() || !entrada.waitForReadyRead(-1)))
            break;
    }
    return R::Ok(std::move(datos));
}

} // namespace zentipo
