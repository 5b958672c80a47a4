#include "web/ArchivoWebArt.hpp"

#include "core/ArchivosTexto.hpp"


namespace zentipo {

QString EscribirPagina(const QString& ruta, const std::string& paginaWin1252)
{
    return EscribirArchivo(ruta, MarcaPaginaHtml() + TextoSistema(paginaWin1252));
}

QString EscribirPaginaWebArt(const QString& ruta, const ImagenBGRA& imagen, const OpcionesWebArt& opciones,
                             EstadoWebArt& estado, const std::function<void(int)>& progreso)
{
    ArchivoSalida archivo(ruta);
    if (QString error = archivo.Abrir(); !error.isEmpty())
        return error;
    archivo.Escribir(MarcaPaginaHtml());
    GenerarPaginaWebArt(
        imagen, opciones, estado, [&](std::string_view trozo) { archivo.Escribir(TextoSistema(trozo)); }, progreso);
    return archivo.Confirmar();
}

} // namespace zentipo
