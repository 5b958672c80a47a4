#include "anim/ArchivosGif.hpp"

#include "anim/CorteGif.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QDir>
#include <QFile>

#include <optional>


namespace zentipo {

Resultado<int> DividirGIF(const QString& ruta, const QString& carpeta, bool carpetaPropia)
{
    using R = Resultado<int>;
    // La carpeta del usuario no se crea ni se toca por un GIF que no se lee;
    // en la propia, como siempre, se borra antes de leer.
    std::optional<Resultado<QByteArray>> leido;
    if (!carpetaPropia && !*(leido = LeerArchivo(ruta)))
        return R::Fallo(leido->Error());
    // Un corte que llenaría el disco se rechaza antes de tocar la carpeta.
    if (leido) {
        const QByteArray& b = leido->Valor();
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size()));
        if (const std::string demasiado = ComprobarTamanoCorte(CortarGif(bytes), bytes.size()); !demasiado.empty())
            return R::Fallo(demasiado);
    }
    QDir dir(carpeta);
    if (!dir.exists() && !QDir().mkpath(carpeta))
        return R::Fallo("no se puede crear la carpeta " + Utf8DesdeQ(carpeta));
    // Los errores al borrar no cuentan: un archivo en uso se queda. En la
    // carpeta del usuario solo los nombres que el corte escribe, con sus
    // mayúsculas: en Linux «FOTOGRAMA 01.BMP» es otro archivo.
    if (carpetaPropia) {
        for (const QString& viejo : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files))
            dir.remove(viejo);
    } else {
        for (const QString& viejo : dir.entryList({QStringLiteral("Fotograma *.bmp")}, QDir::Files | QDir::CaseSensitive))
            dir.remove(viejo);
    }
    if (!leido)
        leido = LeerArchivo(ruta);
    const auto& datos = *leido;
    if (!datos)
        return R::Fallo(datos.Error());
    const QByteArray& b = datos.Valor();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size()));
    const CorteGif corte = CortarGif(bytes);
    if (const std::string demasiado = ComprobarTamanoCorte(corte, bytes.size()); !demasiado.empty())
        return R::Fallo(demasiado);
    for (std::size_t i = 1; i <= corte.Fotogramas(); ++i) {
        const std::string fotograma = BytesFotograma(bytes, corte, i);
        // Los fotogramas se escriben sin más: son de paso y se vuelven a hacer
        // en cada corte, no merecen la escritura segura (y lenta) de un documento.
        const QString destino = UnirRuta(carpeta, QDesdeUtf8(NombreFotograma(i)));
        // Lo que no cabe en el disco solo se sabe al vaciar el búfer y cerrar.
        QFile archivo(destino);
        const bool escrito = archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                             archivo.write(fotograma.data(), static_cast<qint64>(fotograma.size())) ==
                                 static_cast<qint64>(fotograma.size()) &&
                             archivo.flush();
        if (escrito)
            archivo.close();
        if (!escrito || archivo.error() != QFileDevice::NoError)
            return R::Fallo("no se puede escribir " + Utf8DesdeQ(destino) + ": " + Utf8DesdeQ(MotivoEscritura(archivo)));
    }
    return R::Ok(static_cast<int>(corte.Fotogramas()));
}

QStringList ImagenesDeCarpeta(const QString& carpeta)
{
    QDir dir(carpeta);
    QStringList archivos = dir.entryList({QStringLiteral("*.[bB][mM][pP]"), QStringLiteral("*.[gG][iI][fF]"),
                                          QStringLiteral("*.[jJ][pP][gG]"), QStringLiteral("*.[jJ][pP][eE][gG]")},
                                         QDir::Files, QDir::NoSort);
    OrdenarSinMayusculas(archivos);
    return archivos;
}

} // namespace zentipo
