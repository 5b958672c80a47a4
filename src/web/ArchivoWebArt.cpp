#include "web/ArchivoWebArt.hpp"

#include "core/ArchivosTexto.hpp"

#include <QFileInfo>
#include <QSaveFile>

namespace zentipo {

QString EscribirPagina(const QString& ruta, const std::string& paginaWin1252)
{
    return EscribirArchivo(ruta, MarcaPaginaHtml() + TextoSistema(paginaWin1252));
}

QString EscribirPaginaWebArt(const QString& ruta, const ImagenBGRA& imagen, const OpcionesWebArt& opciones,
                             EstadoWebArt& estado, const std::function<void(int)>& progreso)
{
    if (QFileInfo(ruta).isDir())
        return QStringLiteral("es una carpeta");
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return archivo.errorString();
    archivo.write(MarcaPaginaHtml());
    GenerarPaginaWebArt(
        imagen, opciones, estado, [&](std::string_view trozo) { archivo.write(TextoSistema(trozo)); }, progreso);
    if (!archivo.commit())
        return archivo.errorString();
    return {};
}

} // namespace zentipo
