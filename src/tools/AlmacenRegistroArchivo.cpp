#include "tools/AlmacenRegistroArchivo.hpp"

#include "core/ArchivosTexto.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <string_view>

namespace zentipo {

namespace {

// Un archivo mayor no lo ha escrito el programa: no se lee ni se sustituye.
constexpr qint64 LimiteArchivo = qint64{16} << 20;

std::string RutaCompleta(RaizRegistro raiz, const QString& clave)
{
    return (raiz == RaizRegistro::UsuarioActual ? "HKEY_CURRENT_USER\\" : "HKEY_LOCAL_MACHINE\\") + clave.toStdString();
}

// Vacío si aún no hay archivo; nada si lo hay y no se puede leer, porque
// entonces escribir borraría lo que guarda.
std::optional<ClavesRegistro> Cargar(const QString& ruta)
{
    if (!QFileInfo::exists(ruta))
        return ClavesRegistro{};
    const auto datos = LeerArchivo(ruta, LimiteArchivo);
    if (!datos)
        return std::nullopt;
    return LeerFormatoRegistro(std::string_view(datos.Valor().constData(), static_cast<std::size_t>(datos.Valor().size())));
}

} // namespace

QString RutaRegistroArchivo()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return carpeta.isEmpty() ? QString() : carpeta + QStringLiteral("/zentipo/registro.ini");
}

AlmacenRegistroArchivo::AlmacenRegistroArchivo(QString ruta) : ruta_(std::move(ruta)) {}

std::optional<ValorRegistro> AlmacenRegistroArchivo::Consultar(RaizRegistro raiz, const QString& clave,
                                                             const QString& nombre)
{
    const auto claves = Cargar(ruta_);
    const ValorRegistro* v = claves ? claves->Buscar(RutaCompleta(raiz, clave), nombre.toStdString()) : nullptr;
    return v ? std::optional(*v) : std::nullopt;
}

bool AlmacenRegistroArchivo::Guardar(RaizRegistro raiz, const QString& clave, const QString& nombre,
                                     ValorRegistro valor)
{
    auto claves = Cargar(ruta_);
    if (!claves || ruta_.isEmpty() || !QDir().mkpath(QFileInfo(ruta_).absolutePath()))
        return false;
    claves->Poner(RutaCompleta(raiz, clave), nombre.toStdString(), std::move(valor));
    return EscribirArchivo(ruta_, QByteArray::fromStdString(EscribirFormatoRegistro(*claves))).isEmpty();
}

} // namespace zentipo
