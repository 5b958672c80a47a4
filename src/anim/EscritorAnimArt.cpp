#include "anim/EscritorAnimArt.hpp"

#include "anim/PaginaAnimArt.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"

#include <QFileInfo>
#include <QSaveFile>

namespace zentipo {

QString EscribirAnimArt(const QString& ruta, const QStringList& archivos, const OpcionesConversion& opciones,
                        const TablaDensidades& tabla, const PaletaBloques& bloques,
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma)
{
    if (QFileInfo(ruta).isDir())
        return QStringLiteral("es una carpeta");
    // La página se escribe en un temporario y solo al final toma su nombre.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return archivo.errorString();
    auto escribir = [&](const std::string& win1252) { archivo.write(TextoSistema(win1252)); };
    archivo.write(MarcaPaginaHtml());
    escribir(CabeceraAnimArt(static_cast<int>(archivos.size())));
    Imagen imagen;
    std::string arte;
    OpcionesConversion grises = opciones;
    grises.Modo = 0;
    for (int j = 0; j < archivos.size(); ++j) {
        if (auto leida = CargarImagen(archivos[j]))
            imagen = std::move(leida).Valor();
        // Sin imagen que convertir, el bloque repite el arte anterior.
        if (imagen) {
            if (auto texto = ConvertirAscii(*imagen, grises, tabla, bloques))
                arte = std::move(*texto);
        }
        escribir(BloqueAnimArt(j + 1, arte));
        if (porFotograma)
            porFotograma({j + 1, imagen, arte});
    }
    escribir(CierreAnimArt());
    if (!archivo.commit())
        return archivo.errorString();
    return {};
}

} // namespace zentipo
