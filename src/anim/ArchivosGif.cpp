#include "anim/ArchivosGif.hpp"

#include "anim/CorteGif.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/Interrupcion.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>



namespace zentipo {

namespace {

// Escribe los archivos del corte en la carpeta; el primer fallo lo dice.
std::string EscribirFotogramas(std::span<const std::uint8_t> bytes, const CorteGif& corte, const QString& carpeta)
{
    const ZonaInterrumpible zona;
    for (std::size_t i = 1; i <= corte.Fotogramas(); ++i) {
        if (Interrumpido())
            return "interrumpido";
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
            return "no se puede escribir " + Utf8DesdeQ(destino) + ": " + Utf8DesdeQ(MotivoEscritura(archivo));
    }
    return {};
}

std::span<const std::uint8_t> Bytes(const QByteArray& b)
{
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

// Los bytes del GIF y sus cortes, o por qué no: no se lee, o escribir sus
// fotogramas pasaría del tope.
struct GifCortado {
    QByteArray Datos;
    CorteGif Corte;
};

Resultado<GifCortado> LeerGifCortado(const QString& ruta)
{
    using R = Resultado<GifCortado>;
    auto leido = LeerArchivo(ruta);
    if (!leido)
        return R::Fallo(leido.Error());
    GifCortado g{std::move(leido).Valor(), {}};
    const auto bytes = Bytes(g.Datos);
    g.Corte = CortarGif(bytes);
    if (const std::string demasiado = ComprobarTamanoCorte(g.Corte, bytes.size()); !demasiado.empty())
        return R::Fallo(demasiado);
    return R::Ok(std::move(g));
}

// La carpeta privada del programa: se vacía de mapas de bits, como siempre,
// antes de leer, y se escribe en ella directamente.
Resultado<int> DividirEnCarpetaPropia(const QString& ruta, const QString& carpeta)
{
    using R = Resultado<int>;
    QDir dir(carpeta);
    if (!dir.exists() && !QDir().mkpath(carpeta))
        return R::Fallo("no se puede crear la carpeta " + Utf8DesdeQ(carpeta));
    // Los errores al borrar no cuentan: un archivo en uso se queda.
    for (const QString& viejo : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        dir.remove(viejo);
    const auto leido = LeerGifCortado(ruta);
    if (!leido)
        return R::Fallo(leido.Error());
    const auto bytes = Bytes(leido.Valor().Datos);
    const CorteGif& corte = leido.Valor().Corte;
    if (const std::string error = EscribirFotogramas(bytes, corte, carpeta); !error.empty())
        return R::Fallo(error);
    return R::Ok(static_cast<int>(corte.Fotogramas()));
}

// La carpeta del usuario cambia de una vez o no cambia: los fotogramas se
// escriben en una carpeta de paso a su lado (en el mismo disco) y solo con
// todos escritos pasan a la suya; los del corte anterior que sobran se
// borran al final. Un disco lleno a medias deja la carpeta como estaba.
Resultado<int> DividirEnCarpetaUsuario(const QString& ruta, const QString& carpeta)
{
    using R = Resultado<int>;
    const auto leido = LeerGifCortado(ruta);
    if (!leido)
        return R::Fallo(leido.Error());
    const auto bytes = Bytes(leido.Valor().Datos);
    const CorteGif& corte = leido.Valor().Corte;

    const QFileInfo info(carpeta);
    const QString padre = info.absolutePath();
    if (!QFileInfo(padre).isDir() && !QDir().mkpath(padre))
        return R::Fallo("no se puede crear la carpeta " + Utf8DesdeQ(padre));
    QTemporaryDir paso(UnirRuta(padre, QStringLiteral(".") + info.fileName() + QStringLiteral(".corte-XXXXXX")));
    if (!paso.isValid())
        return R::Fallo("no se puede crear una carpeta de paso junto a " + Utf8DesdeQ(carpeta) + ": " +
                        Utf8DesdeQ(paso.errorString()));
    if (const std::string error = EscribirFotogramas(bytes, corte, paso.path()); !error.empty())
        return R::Fallo(error);

    if (!info.exists() && !QDir().mkpath(carpeta))
        return R::Fallo("no se puede crear la carpeta " + Utf8DesdeQ(carpeta));
    QDir dir(carpeta);
    // Solo los nombres que el corte escribe, con sus mayúsculas: en Linux
    // «FOTOGRAMA 01.BMP» es otro archivo.
    const QStringList viejos = dir.entryList({QStringLiteral("Fotograma *.bmp")}, QDir::Files | QDir::CaseSensitive);
    QStringList nuevos;
    for (std::size_t i = 1; i <= corte.Fotogramas(); ++i) {
        const QString nombre = QDesdeUtf8(NombreFotograma(i));
        nuevos << nombre;
        // rename() sustituye el de destino de una vez.
        std::error_code e;
        std::filesystem::rename(std::filesystem::path(UnirRuta(paso.path(), nombre).toStdU16String()),
                                std::filesystem::path(dir.filePath(nombre).toStdU16String()), e);
        if (e)
            return R::Fallo("no se puede mover " + Utf8DesdeQ(nombre) + " a " + Utf8DesdeQ(carpeta) + ": " +
                            e.message());
    }
    for (const QString& viejo : viejos)
        if (!nuevos.contains(viejo))
            dir.remove(viejo);
    return R::Ok(static_cast<int>(corte.Fotogramas()));
}

} // namespace

Resultado<int> DividirGIF(const QString& ruta, const QString& carpeta, bool carpetaPropia)
{
    return carpetaPropia ? DividirEnCarpetaPropia(ruta, carpeta) : DividirEnCarpetaUsuario(ruta, carpeta);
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
