#include "editor/ExportarEditor.hpp"

#include "core/ArchivosTexto.hpp"
#include "editor/AnsiEditor.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace zentipo {

namespace {

constexpr double MaximoPixelesPng = 40e6;

QByteArray Png(const VistaCeldas& rejilla, const PintorRejilla& pintor, QString& error)
{
    // Cada celda con sus 8 × 12 píxeles del lienzo, al doble para que el
    // glifo se lea; un lienzo muy grande, a menos, sin pasar de unos 40
    // millones de píxeles (160 MB mientras se escribe).
    const double pixeles = static_cast<double>(rejilla.UltimaColumna()) * AnchoCeldaEditor *
                           rejilla.UltimaFila() * AltoCeldaEditor;
    const double escala = std::min(2.0, std::sqrt(MaximoPixelesPng / pixeles));
    const QImage imagen = pintor.Imagen(rejilla, escala);
    if (imagen.isNull()) {
        error = QStringLiteral("no hay memoria para la imagen");
        return {};
    }
    QByteArray datos;
    QBuffer bufer(&datos);
    bufer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&bufer, "png");
    if (!escritor.write(imagen)) {
        error = escritor.errorString();
        return {};
    }
    return datos;
}

QByteArray Ansi(const VistaCeldas& rejilla, const PintorRejilla&, QString&)
{
    return TextoSistema(EscribirAnsi(rejilla));
}

// Aquí entran los escritores de rejillas de celdas (SVG, HTML) cuando estén.
const FormatoExportacion Formatos[] = {
    {"Imagen PNG", "png", Png},
    {"Arte ANSI con colores", "ans", Ansi},
};

} // namespace

std::span<const FormatoExportacion> FormatosExportacion()
{
    return Formatos;
}

QString FiltroExportacion()
{
    QStringList partes;
    for (const FormatoExportacion& f : Formatos) {
        const QString patron = QStringLiteral("*.") + QString::fromUtf8(f.extension);
        partes << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(f.descripcion), patron) << patron;
    }
    return partes.join(QLatin1Char('|'));
}

const FormatoExportacion& FormatoDeRuta(const QString& ruta)
{
    const QString extension = QFileInfo(ruta).suffix().toLower();
    for (const FormatoExportacion& f : Formatos)
        if (extension == QString::fromUtf8(f.extension))
            return f;
    return Formatos[0];
}

QString Exportar(const VistaCeldas& rejilla, const PintorRejilla& pintor, const QString& ruta)
{
    QString error;
    const QByteArray datos = FormatoDeRuta(ruta).escribir(rejilla, pintor, error);
    if (!error.isEmpty())
        return error;
    return EscribirArchivo(ruta, datos);
}

} // namespace zentipo
