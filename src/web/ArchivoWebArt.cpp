#include "web/ArchivoWebArt.hpp"

#include "core/ArchivosTexto.hpp"

namespace zentipo {

QString EscribirPagina(const QString& ruta, const std::string& paginaWin1252)
{
    return EscribirArchivo(ruta, MarcaPaginaHtml() + TextoSistema(paginaWin1252));
}

} // namespace zentipo
