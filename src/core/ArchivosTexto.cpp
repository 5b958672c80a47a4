#include "core/ArchivosTexto.hpp"

#include <algorithm>

#include "core/TextoQt.hpp"
#include "core/Win1252.hpp"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#endif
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

namespace {

thread_local bool enLote = false;

// El archivo al final de los enlaces simbólicos de "ruta", como lo busca
// QSaveFile; exista o no.
QString SeguirEnlaces(QString ruta)
{
    for (int salto = 0; salto < 32 && QFileInfo(ruta).isSymLink(); ++salto)
        ruta = QFileInfo(ruta).symLinkTarget();
    return ruta;
}

QString NombreDePaso(const QString& ruta)
{
    return ruta + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace

ClaseDestino ClaseDeDestino(const QString& ruta)
{
    const QFileInfo info(ruta);
    if (enLote && info.isSymLink())
        return ClaseDestino::Archivo;
    if (info.isDir())
        return ClaseDestino::Carpeta;
    if (info.exists() && !info.isFile())
        return ClaseDestino::Especial;
    return ClaseDestino::Archivo;
}

bool EsDestinoEspecial(const QString& ruta)
{
    return ClaseDeDestino(ruta) == ClaseDestino::Especial;
}

EscrituraDeLote::EscrituraDeLote() : anterior_(enLote)
{
    enLote = true;
}

EscrituraDeLote::~EscrituraDeLote()
{
    enLote = anterior_;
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
    // que sustituía a otro ya se confirmó al escribirlo (TemporalAlLado).
    (void)carpeta;
    return {};
#endif
}

TemporalAlLado::~TemporalAlLado()
{
    Descartar();
}

void TemporalAlLado::Descartar()
{
    if (archivo_.isOpen())
        archivo_.close();
    if (!paso_.isEmpty())
        QFile::remove(paso_);
    paso_.clear();
}

#ifdef Q_OS_UNIX

QString TemporalAlLado::Abrir(const QString& ruta, QIODevice::OpenMode modo)
{
    Descartar();
    lote_ = enLote;
    ruta_ = lote_ ? ruta : SeguirEnlaces(ruta);
    struct stat antes {};
    habia_ = ::lstat(QFile::encodeName(ruta_).constData(), &antes) == 0;
    // Un archivo nuevo nace con los permisos de cualquier otro (0666 menos la
    // umask, que quita el sistema), que son ya los suyos; el que sustituye a
    // otro nace solo para su dueño y toma los del viejo antes de recibir nada.
    // Un enlace de un lote se sustituye como si no hubiera nada.
    const bool conservar = habia_ && S_ISREG(antes.st_mode);
    const mode_t creacion = conservar ? 0600 : 0666;
    int fd = -1;
#ifdef Q_OS_LINUX
    // Sin nombre no lo ve nadie, y ni un SIGKILL ni un corte de luz lo dejan
    // a medias en la carpeta. Toma nombre con linkat por /proc/self/fd.
    if (::access("/proc/self/fd", X_OK) == 0)
        fd = ::open(QFile::encodeName(QFileInfo(ruta_).absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                    creacion);
#endif
    for (int intento = 0; fd < 0 && intento < 16; ++intento) {
        paso_ = NombreDePaso(ruta_);
        fd = ::open(QFile::encodeName(paso_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, creacion);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        paso_.clear();
        return qt_error_string(error);
    }
    if (conservar && ::fchmod(fd, antes.st_mode & 0777) != 0) {
        const int error = errno;
        ::close(fd);
        Descartar();
        return qt_error_string(error);
    }
    if (!archivo_.open(fd, QIODevice::WriteOnly | modo, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Descartar();
        return archivo_.errorString();
    }
    return {};
}

QString TemporalAlLado::Sustituir()
{
    const int fd = archivo_.handle();
    // Lo que sustituye a un archivo está en el disco antes de quitarlo: si no,
    // el nombre podría quedar en un archivo vacío con el viejo ya borrado. Uno
    // nuevo no espera: un corte no le quita nada a nadie.
    // En un lote se espera una vez al final, con syncfs, donde lo hay.
    const auto esperar = [&] {
#ifdef Q_OS_LINUX
        return lote_ || ::fdatasync(fd) == 0;
#else
        return ::fsync(fd) == 0;
#endif
    };
    if (habia_ && !esperar())
        return qt_error_string(errno);
    const QByteArray destino = QFile::encodeName(ruta_);
#ifdef Q_OS_LINUX
    if (paso_.isEmpty()) {
        const QByteArray propio = "/proc/self/fd/" + QByteArray::number(fd);
        // Uno nuevo toma su nombre de una vez; si otro lo ha creado mientras
        // tanto, se sustituye como cualquiera.
        if (!habia_) {
            if (::linkat(AT_FDCWD, propio.constData(), AT_FDCWD, destino.constData(), AT_SYMLINK_FOLLOW) == 0)
                return {};
            if (errno != EEXIST || !esperar())
                return qt_error_string(errno);
        }
        for (int intento = 0; paso_.isEmpty(); ++intento) {
            paso_ = NombreDePaso(ruta_);
            if (::linkat(AT_FDCWD, propio.constData(), AT_FDCWD, QFile::encodeName(paso_).constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                break;
            const int error = errno;
            paso_.clear();
            if (error != EEXIST || intento == 15)
                return qt_error_string(error);
        }
    }
#endif
    const QByteArray origen = QFile::encodeName(paso_);
#ifdef Q_OS_LINUX
    // Los dos nombres se cambian de una vez y luego se borra el viejo, que ha
    // quedado en el de paso: la ruta siempre nombra un archivo entero. En
    // ext4, renombrar encima de un archivo que existe pone en marcha la
    // escritura del nuevo (auto_da_alloc), que en un lote se haría archivo a
    // archivo; el intercambio no, y el lote espera una vez al final. Sin nada
    // que intercambiar (o en un sistema de archivos que no sabe), el
    // renombrado de siempre.
    if (::renameat2(AT_FDCWD, origen.constData(), AT_FDCWD, destino.constData(), RENAME_EXCHANGE) == 0) {
        ::unlink(origen.constData());
        paso_.clear();
        return {};
    }
#endif
    if (::rename(origen.constData(), destino.constData()) != 0)
        return qt_error_string(errno);
    paso_.clear();
    return {};
}

#else

// Sin permisos POSIX: los del viejo, en cuanto se abre.
QString TemporalAlLado::Abrir(const QString& ruta, QIODevice::OpenMode modo)
{
    Descartar();
    lote_ = enLote;
    ruta_ = lote_ ? ruta : SeguirEnlaces(ruta);
    habia_ = QFileInfo::exists(ruta_);
    for (int intento = 0; intento < 16; ++intento) {
        paso_ = NombreDePaso(ruta_);
        archivo_.setFileName(paso_);
        if (archivo_.open(QIODevice::WriteOnly | QIODevice::NewOnly | modo)) {
            if (habia_)
                archivo_.setPermissions(QFileInfo(ruta_).permissions());
            return {};
        }
    }
    paso_.clear();
    return archivo_.errorString();
}

QString TemporalAlLado::Sustituir()
{
#ifdef Q_OS_WIN
    if (habia_ && ::_commit(archivo_.handle()) != 0)
        return qt_error_string(errno);
#endif
    archivo_.close();
    if (archivo_.error() != QFileDevice::NoError)
        return MotivoEscritura(archivo_);
    std::error_code e;
    std::filesystem::rename(std::filesystem::path(paso_.toStdU16String()), std::filesystem::path(ruta_.toStdU16String()),
                            e);
    if (e)
        return QString::fromStdString(e.message());
    paso_.clear();
    return {};
}

#endif

QString TemporalAlLado::Confirmar()
{
    if (!archivo_.isOpen())
        return QStringLiteral("el archivo ya no se escribe");
    QString error = archivo_.flush() ? Sustituir() : MotivoEscritura(archivo_);
    if (error.isEmpty() && archivo_.isOpen()) {
        archivo_.close();
        if (archivo_.error() != QFileDevice::NoError)
            error = MotivoEscritura(archivo_);
    }
    if (!error.isEmpty())
        Descartar();
    return error;
}

ArchivoSalida::ArchivoSalida(const QString& ruta) : ruta_(ruta) {}

ArchivoSalida::~ArchivoSalida()
{
    // Sin confirmar, QSaveFile borra su temporal al destruirse, y TemporalAlLado el suyo.
    if (auto* guardado = dynamic_cast<QSaveFile*>(archivo_.get()))
        guardado->cancelWriting();
}

QFileDevice& ArchivoSalida::Dispositivo()
{
    if (temporal_)
        return temporal_->Archivo();
    return *archivo_;
}

QString ArchivoSalida::Abrir()
{
    switch (ClaseDeDestino(ruta_)) {
    case ClaseDestino::Carpeta:
        return QStringLiteral("es una carpeta");
    case ClaseDestino::Especial:
        archivo_ = std::make_unique<QFile>(ruta_);
        break;
    case ClaseDestino::Archivo:
        if (enLote) {
            temporal_ = std::make_unique<TemporalAlLado>();
            return temporal_->Abrir(ruta_);
        }
        archivo_ = std::make_unique<QSaveFile>(ruta_);
        break;
    }
    if (!archivo_->open(QIODevice::WriteOnly))
        return archivo_->errorString();
    return {};
}

void ArchivoSalida::Escribir(const QByteArray& datos)
{
    if (error_.isEmpty() && Dispositivo().write(datos) != datos.size())
        error_ = MotivoEscritura(Dispositivo());
}

QString ArchivoSalida::Confirmar()
{
    if (!error_.isEmpty())
        return error_;
    if (temporal_)
        return temporal_->Confirmar();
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
