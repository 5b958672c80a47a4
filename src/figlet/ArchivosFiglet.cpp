#include "figlet/ArchivosFiglet.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/Ubicaciones.hpp"

#include <QDir>
#include <QFile>

namespace zentipo {

namespace {

// El nombre tal como está en el disco de lo que se llama "nombre" sin mirar
// mayúsculas, o el propio nombre si no hay nada así.
QString Entrada(const QString& carpeta, const QString& nombre, QDir::Filters filtro)
{
    const QDir dir(carpeta);
    for (const QString& e : dir.entryList(filtro | QDir::Hidden))
        if (e.compare(nombre, Qt::CaseInsensitive) == 0)
            return e;
    return nombre;
}

} // namespace

QString CarpetaFuentes(const QString& carpetaDatos)
{
    return UnirRuta(carpetaDatos, Entrada(carpetaDatos, QString::fromUtf8(CarpetaFuentesFiglet), QDir::Dirs));
}

QStringList ListarFuentesFiglet(const QString& carpetaFuentes)
{
    QDir dir(carpetaFuentes);
    dir.setNameFilters({QStringLiteral("*.[fF][lL][fF]")});
    QStringList archivos = dir.entryList(QDir::Files | QDir::Readable, QDir::NoSort);
    OrdenarSinMayusculas(archivos);
    return archivos;
}

std::vector<NodoCategoria> LeerCategorias(const QString& carpeta)
{
    const auto datos = LeerArchivo(UnirRuta(carpeta, Entrada(carpeta, QString::fromUtf8(ArchivoCategorias), QDir::Files)),
                                   qint64{16} << 20);
    if (!datos)
        return {};
    const QByteArray& b = datos.Valor();
    return CargarCategorias(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
}

CargaArchivoFiglet CargarArchivoFiglet(FuenteFiglet& fuente, const QString& ruta)
{
    const auto limite = static_cast<qint64>(BytesMaximosFiglet);
    // Lo que no se lee deja la fuente como si no se hubiera leído ninguna
    // línea: solo el reinicio.
    QFile archivo;
    if (const auto fallo = AbrirArchivoNormal(ruta, archivo)) {
        ReiniciarFuenteFiglet(fuente);
        return fallo->Tipo == FalloApertura::NoNormal ? CargaArchivoFiglet::NoEsArchivoNormal
                                                      : CargaArchivoFiglet::NoSePuedeLeer;
    }
    const auto datos = archivo.size() > limite ? Resultado<QByteArray>::Fallo({}) : LeerTodoAcotado(archivo, limite);
    if (!datos) {
        ReiniciarFuenteFiglet(fuente);
        // Abierto, solo falla al leer o por pasar del tope (también si crece
        // mientras se lee).
        return archivo.error() == QFileDevice::NoError ? CargaArchivoFiglet::DemasiadoGrande
                                                       : CargaArchivoFiglet::NoSePuedeLeer;
    }
    const QByteArray& b = datos.Valor();
    const auto r = CargarFuenteFiglet(fuente, std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
    if (r != ResultadoCarga::Bien)
        return CargaArchivoFiglet::ErrorCabecera;
    return b.isEmpty() ? CargaArchivoFiglet::Vacia : CargaArchivoFiglet::Bien;
}

} // namespace zentipo
