#include "anim/EscritorAnimArt.hpp"

#include "anim/PaginaAnimArt.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/TextoQt.hpp"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>


namespace zentipo {

std::string ComprobarPixelesAnimArt(const QStringList& archivos)
{
    std::int64_t total = 0;
    for (const QString& a : archivos) {
        // Solo la cabecera. Un GIF lo decodifica Qt al tamaño de su pantalla
        // lógica, aunque el fotograma sea un punto, y su lector de Qt no dice
        // ese tamaño sin decodificar: se leen los 10 primeros bytes.
        QFile f(a);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray c = f.read(10);
        if (c.size() == 10 && c.startsWith("GIF")) {
            const auto le16 = [&c](int i) {
                return static_cast<std::int64_t>(static_cast<std::uint8_t>(c[i]) |
                                                 (static_cast<std::uint8_t>(c[i + 1]) << 8));
            };
            total += le16(6) * le16(8);
            continue;
        }
        f.close();
        const QSize s = QImageReader(a).size();
        if (s.isValid())
            total += std::int64_t{s.width()} * s.height();
    }
    if (total <= LimitePixelesAnimArt)
        return {};
    return "el AnimArt pide decodificar " + std::to_string(total / 1'000'000) + " millones de píxeles en " +
           std::to_string(archivos.size()) + " imágenes; el tope es " +
           std::to_string(LimitePixelesAnimArt / 1'000'000) + " millones";
}

QString EscribirAnimArt(const QString& ruta, const QStringList& archivos, const OpcionesConversion& opciones,
                        const TablaDensidades& tabla, const PaletaBloques& bloques, Imagen anterior,
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma,
                        const std::atomic<bool>* cancelar)
{
    const auto cancelado = [cancelar]() { return cancelar && cancelar->load(std::memory_order_relaxed); };
    // Antes de escribir nada: lo que piden decodificar todos los fotogramas.
    if (const std::string demasiado = ComprobarPixelesAnimArt(archivos); !demasiado.empty())
        return QDesdeUtf8(demasiado);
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
            if (const std::string demasiado =
                    ComprobarTamanoConversion(imagen->Ancho(), imagen->Alto(), opciones, tabla);
                !demasiado.empty())
                return QStringLiteral("la imagen %1 %2").arg(QFileInfo(archivos[j]).fileName(), QDesdeUtf8(demasiado));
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
