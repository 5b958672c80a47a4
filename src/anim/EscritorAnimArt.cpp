#include "anim/EscritorAnimArt.hpp"

#include "anim/PaginaAnimArt.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"


namespace zentipo {

QString EscribirAnimArt(const QString& ruta, const QStringList& archivos, const OpcionesConversion& opciones,
                        const TablaDensidades& tabla, const PaletaBloques& bloques, Imagen anterior,
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma,
                        const std::atomic<bool>* cancelar)
{
    const auto cancelado = [cancelar]() { return cancelar && cancelar->load(std::memory_order_relaxed); };
    // La página se escribe en un temporario y solo al final toma su nombre.
    ArchivoSalida archivo(ruta);
    if (QString error = archivo.Abrir(); !error.isEmpty())
        return error;
    auto escribir = [&](const std::string& win1252) { archivo.Escribir(TextoSistema(win1252)); };
    archivo.Escribir(MarcaPaginaHtml());
    escribir(CabeceraAnimArt(static_cast<int>(archivos.size())));
    Imagen imagen = anterior && !anterior->Vacia() ? std::move(anterior) : Imagen{};
    std::string arte;
    for (int j = 0; j < archivos.size(); ++j) {
        // Sin confirmar, el temporal se borra al cerrar el archivo.
        if (cancelado())
            return {};
        Imagen leida;
        if (auto r = CargarImagen(archivos[j]))
            imagen = leida = std::move(r).Valor();
        // Sin imagen que convertir, el bloque repite el arte anterior.
        if (imagen) {
            if (auto texto = ConvertirAscii(*imagen, opciones, tabla, bloques))
                arte = std::move(*texto);
        }
        escribir(BloqueAnimArt(j + 1, arte));
        if (porFotograma)
            porFotograma({j + 1, leida, arte});
    }
    if (cancelado())
        return {};
    escribir(CierreAnimArt());
    return archivo.Confirmar();
}

} // namespace zentipo
