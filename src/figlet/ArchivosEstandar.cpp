/*
 * Bridges the disk and the parsers, which work on bytes in memory. Both loaders go through Leer,
 * which caps how much is read, then pass a view of the buffer to LeerFuenteEstandar or
 * LeerControlFiglet and put a failure into a message for the caller. The two searches look only at
 * directory entries and open no file.
 */
#include "figlet/ArchivosEstandar.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QDir>
#include <QFileInfo>

namespace zentipo {

namespace {

Resultado<QByteArray> Leer(const QString& ruta)
{
    if (QFileInfo(ruta).isDir())
        return Resultado<QByteArray>::Fallo("es una carpeta");
    // Uno más que el tope, para saber si lo pasa.
    return LeerArchivo(ruta, static_cast<qint64>(BytesMaximosEstandar) + 1);
}

} // namespace

QStringList ListarFuentesEstandar(const QString& carpetaFuentes)
{
    QDir dir(carpetaFuentes);
    dir.setNameFilters({QStringLiteral("*.[fF][lL][fF]"), QStringLiteral("*.[tT][lL][fF]")});
    QStringList archivos = dir.entryList(QDir::Files | QDir::Readable, QDir::NoSort);
    OrdenarSinMayusculas(archivos);
    return archivos;
}

QString BuscarEnCarpeta(const QString& carpeta, const QString& nombre, const QStringList& extensiones)
{
    const QStringList todos = QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
    QStringList buscados{nombre};
    for (const QString& e : extensiones)
        buscados << nombre + e;
    // The wanted names drive the outer loop, so their order beats the folder's: for "big" with
    // {".flf", ".tlf"}, and both big.tlf and BIG.flf present, BIG.flf is returned, spelled as on
    // disk.
    for (const QString& b : buscados)
        for (const QString& a : todos)
            if (a.compare(b, Qt::CaseInsensitive) == 0)
                return UnirRuta(carpeta, a);
    return {};
}

LecturaEstandar CargarArchivoEstandar(const QString& ruta)
{
    const auto datos = Leer(ruta);
    if (!datos) {
        LecturaEstandar r;
        r.Error = "no se puede leer: " + datos.Error();
        return r;
    }
    const QByteArray& b = datos.Valor();
    // A file of exactly the limit is accepted; the shift by 20 turns bytes into megabytes.
    if (static_cast<std::size_t>(b.size()) > BytesMaximosEstandar) {
        LecturaEstandar r;
        r.Error = "es demasiado grande (más de " + std::to_string(BytesMaximosEstandar >> 20) + " MB)";
        return r;
    }
    return LeerFuenteEstandar(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
}

bool CargarArchivoControl(const QString& ruta, ControlFiglet& control, QString& error)
{
    const auto datos = Leer(ruta);
    if (!datos) {
        error = QStringLiteral("no se puede leer: ") + QDesdeUtf8(datos.Error());
        return false;
    }
    const QByteArray& b = datos.Valor();
    std::string motivo;
    // The view borrows from datos, which has to outlive the parse. On failure control is left as
    // it was.
    if (!LeerControlFiglet(std::string_view(b.constData(), static_cast<std::size_t>(b.size())), control, motivo)) {
        error = QDesdeUtf8(motivo);
        return false;
    }
    return true;
}

} // namespace zentipo
