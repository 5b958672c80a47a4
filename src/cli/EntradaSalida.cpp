/*
 * Lets a dash stand for standard input or output wherever an order takes a file. Reads from
 * standard input gather the bytes in memory up to a limit and pass them to the same kind of
 * decoder a file would use. Code that insists on a path gets a temporary file instead: filled from
 * standard input before the work, or copied to standard output after it. Functions that return a
 * QString report failure with its text and success with an empty one.
 */
#include "cli/EntradaSalida.hpp"

#include "cli/SalidaEstandar.hpp"
#include "core/Interrupcion.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/FormatoImagen.hpp"
#include "core/TextoQt.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <span>
#include <string>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace zentipo::cli {

namespace {

void ModoBinario(std::FILE* f)
{
#ifdef Q_OS_WIN
    // In text mode Windows would turn CR LF into LF and take a 0x1A byte as the end of input,
    // which ruins binary data.
    _setmode(_fileno(f), _O_BINARY);
#else
    (void)f;
#endif
}

std::string TextoLimite(qint64 limite)
{
    constexpr qint64 GiB = qint64{1} << 30;
    // Exact multiples are shortened: 2147483648 reads "2 GiB", while 1500000000 stays in bytes.
    if (limite % GiB == 0)
        return std::to_string(limite / GiB) + " GiB";
    return std::to_string(limite) + " bytes";
}

std::span<const std::uint8_t> Bytes(const QByteArray& datos)
{
    // A view, not a copy: the array must outlive it and stay unmodified.
    return {reinterpret_cast<const std::uint8_t*>(datos.constData()), static_cast<std::size_t>(datos.size())};
}

} // namespace

bool EsEstandar(const QString& ruta)
{
    return ruta == QStringLiteral("-");
}

QString NombreEntrada(const QString& ruta)
{
    return EsEstandar(ruta) ? QStringLiteral("la entrada estándar") : QStringLiteral("«%1»").arg(ParaMensaje(ruta));
}

QString NombreSalida(const QString& ruta)
{
    return EsEstandar(ruta) ? QStringLiteral("en la salida estándar") : QStringLiteral("«%1»").arg(ParaMensaje(ruta));
}

QString NombreImagen(const QString& ruta)
{
    return EsEstandar(ruta) ? QStringLiteral("la imagen de la entrada estándar")
                            : QStringLiteral("la imagen «%1»").arg(ParaMensaje(ruta));
}

Resultado<QByteArray> LeerEntradaEstandar(qint64 limite)
{
    using R = Resultado<QByteArray>;
    ModoBinario(stdin);
    QByteArray datos;
    qint64 leidos = 0;
    // El búfer crece al doble, sin pasar nunca del límite más un byte: ese
    // byte de más es el que dice que la entrada no cabe.
    qint64 capacidad = 64 * 1024;
    while (true) {
        // With a limit of 100000, the capacity goes 65536, then 131072 cut to 100001. An input of
        // exactly 100000 bytes leaves that last read short and passes; one more byte fills it and
        // fails.
        capacidad = std::min(capacidad, limite + 1);
        try {
            if (datos.size() < capacidad)
                datos.resize(static_cast<qsizetype>(capacidad));
        } catch (const std::bad_alloc&) {
            return R::Fallo("no hay memoria para " + std::to_string(capacidad) + " bytes");
        }
        const std::size_t pedidos = static_cast<std::size_t>(capacidad - leidos);
        const std::size_t n = std::fread(datos.data() + leidos, 1, pedidos, stdin);
        leidos += static_cast<qint64>(n);
        if (leidos > limite)
            return R::Fallo("pasa del límite de " + TextoLimite(limite));
        // A short fread means end of input or an error, and only ferror tells them apart.
        if (n < pedidos) {
            if (std::ferror(stdin))
                return R::Fallo(std::strerror(errno));
            break;
        }
        // Reached only with the buffer full and the limit not exceeded, so the capacity is still
        // at most the limit. The next round therefore has room to grow and never asks for zero
        // bytes.
        capacidad *= 2;
    }
    datos.resize(static_cast<qsizetype>(leidos));
    return R::Ok(std::move(datos));
}

Resultado<QByteArray> LeerArchivoOEstandar(const QString& ruta)
{
    return EsEstandar(ruta) ? LeerEntradaEstandar() : LeerArchivo(ruta);
}

Resultado<Imagen> CargarImagenOEstandar(const QString& ruta)
{
    if (!EsEstandar(ruta))
        return CargarImagen(ruta);
    auto datos = LeerEntradaEstandar();
    if (!datos)
        return Resultado<Imagen>::Fallo(datos.Error());
    return DecodificarImagen(Bytes(datos.Valor()));
}

Resultado<MapaBGRA> CargarMapaOEstandar(const QString& ruta)
{
    using R = Resultado<MapaBGRA>;
    if (!EsEstandar(ruta))
        return CargarMapaBGRA(ruta);
    auto datos = LeerEntradaEstandar();
    if (!datos)
        return R::Fallo(datos.Error());
    return DecodificarMapaBGRA(Bytes(datos.Valor()));
}

QString EntradaComoArchivo::Preparar()
{
    if (!EsEstandar(ruta_))
        return {};
    // Read before creating anything, so a failed read leaves no folder behind.
    const auto datos = LeerEntradaEstandar();
    if (!datos)
        return QDesdeUtf8(datos.Error());
    // Entered before the folder exists, so there is no moment at which a signal could end the
    // process and leave the folder on disk.
    zona_.emplace();
    // QTemporaryDir crea la carpeta con 0700, y el archivo nace con 0600.
    carpeta_.emplace();
    if (!carpeta_->isValid())
        return QStringLiteral("no se puede crear un archivo temporal: %1").arg(carpeta_->errorString());
    QFile archivo(carpeta_->filePath(QStringLiteral("entrada")));
    // NewOnly refuses a file that already exists, and flush forces out buffered bytes so that a
    // full disk shows up here. The error is looked at again after close, which can also fail.
    const bool escrito =
        archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        archivo.write(datos.Valor()) == datos.Valor().size() && archivo.flush();
    if (escrito)
        archivo.close();
    if (!escrito || archivo.error() != QFileDevice::NoError)
        return QStringLiteral("no se puede crear un archivo temporal: %1").arg(MotivoEscritura(archivo));
    // The path changes only once the copy is complete. From then on it is no longer a dash, so
    // another call returns at once without reading again.
    ruta_ = archivo.fileName();
    return {};
}

QString EscribirBytesEstandar(const QByteArray& datos)
{
    ModoBinario(stdout);
    // errno has to be read right after the failed write, before another call can overwrite it.
    if (!EscribirEstandar(std::string_view(datos.constData(), static_cast<std::size_t>(datos.size()))))
        return qt_error_string(errno);
    return {};
}

QString EscribirArchivoOEstandar(const QString& ruta, const std::function<QString(const QString&)>& escribir)
{
    if (!EsEstandar(ruta))
        return escribir(ruta);
    // Los escritores de páginas e imágenes van a una ruta, a trozos: se les da
    // una temporal y se copia entera, sin tenerla toda en memoria.
    QTemporaryDir carpeta;
    if (!carpeta.isValid())
        return QStringLiteral("no se puede crear un archivo temporal: %1").arg(carpeta.errorString());
    const QString temporal = carpeta.filePath(QStringLiteral("salida"));
    if (QString error = escribir(temporal); !error.isEmpty())
        return error;
    // An interrupted writer may leave a partial file; stopping here keeps all of it out of
    // standard output.
    if (Interrumpido())
        return QStringLiteral("interrumpido");
    QFile archivo(temporal);
    if (!archivo.open(QIODevice::ReadOnly))
        return archivo.errorString();
    while (!archivo.atEnd()) {
        // Pieces of 1 MiB bound the memory used: a file of 2.5 MiB goes out in three. The read
        // error is checked before writing, so a failed read is not taken for data.
        const QByteArray trozo = archivo.read(1 << 20);
        if (archivo.error() != QFileDevice::NoError)
            return archivo.errorString();
        if (QString error = EscribirBytesEstandar(trozo); !error.isEmpty())
            return error;
    }
    return {};
}

bool EmpiezaComoGif(const QString& ruta)
{
    // Lo que no se abre (tampoco una tubería) va por el camino del GIF, que dice por qué.
    QFile archivo;
    if (AbrirArchivoNormal(ruta, archivo))
        return true;
    const QByteArray cabecera = archivo.read(16);
    return DetectarFormato(Bytes(cabecera)) == FormatoImagen::Gif;
}

} // namespace zentipo::cli
