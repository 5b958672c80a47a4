#include "web/ArchivoWebArt.hpp"

#include "core/ArchivosTexto.hpp"


namespace zentipo {

QString EscribirPagina(const QString& ruta, const std::string& paginaWin1252)
{
    return EscribirArchivo(ruta, MarcaPaginaHtml() + TextoSistema(paginaWin1252));
}

QString EscribirPaginaWebArt(const QString& ruta, const ImagenBGRA& imagen, const OpcionesWebArt& opciones,
                             EstadoWebArt& estado, const std::function<void(int)>& progreso,
                             const std::atomic<bool>* cancelar)
{
    ArchivoSalida archivo(ruta);
    if (QString error = archivo.Abrir(); !error.isEmpty())
        return error;
    archivo.Escribir(MarcaPaginaHtml());
    const bool entera = GenerarPaginaWebArt(
        imagen, opciones, estado, [&](std::string_view trozo) { archivo.Escribir(TextoSistema(trozo)); }, progreso,
        cancelar);
    // Sin confirmar, el temporal se borra al cerrar el archivo.
    if (!entera)
        return {};
    return archivo.Confirmar();
}

} // namespace zentipo
