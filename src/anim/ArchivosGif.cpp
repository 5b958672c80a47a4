#include "anim/ArchivosGif.hpp"

#include "anim/CorteGif.hpp"
#include "core/ArchivoBmp.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/Interrupcion.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>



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
// "escribir" pone en la de paso los "n" archivos de NombreFotograma.
Resultado<int> EscribirEnCarpetaUsuario(const QString& carpeta, std::size_t n,
                                        const std::function<std::string(const QString&)>& escribir)
{
    using R = Resultado<int>;
    const QFileInfo info(carpeta);
    const QString padre = info.absolutePath();
    if (!QFileInfo(padre).isDir() && !QDir().mkpath(padre))
        return R::Fallo("no se puede crear la carpeta " + Utf8DesdeQ(padre));
    QTemporaryDir paso(UnirRuta(padre, QStringLiteral(".") + info.fileName() + QStringLiteral(".corte-XXXXXX")));
    if (!paso.isValid())
        return R::Fallo("no se puede crear una carpeta de paso junto a " + Utf8DesdeQ(carpeta) + ": " +
                        Utf8DesdeQ(paso.errorString()));
    if (const std::string error = escribir(paso.path()); !error.empty())
        return R::Fallo(error);

    if (!info.exists() && !QDir().mkpath(carpeta))
        return R::Fallo("no se puede crear la carpeta " + Utf8DesdeQ(carpeta));
    QDir dir(carpeta);
    // Solo los nombres que el corte escribe, con sus mayúsculas: en Linux
    // «FOTOGRAMA 01.BMP» es otro archivo.
    const QStringList viejos = dir.entryList({QStringLiteral("Fotograma *.bmp")}, QDir::Files | QDir::CaseSensitive);
    // Los que sustituyen a los de un corte anterior llegan al disco antes de
    // tomar su nombre: un corte de luz no deja fotogramas vacíos en lugar de
    // los que había.
    if (!viejos.isEmpty())
        if (const QString error = SincronizarCarpeta(paso.path()); !error.isEmpty())
            return R::Fallo("no se puede escribir " + Utf8DesdeQ(carpeta) + ": " + Utf8DesdeQ(error));
    QStringList nuevos;
    for (std::size_t i = 1; i <= n; ++i) {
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
    return R::Ok(static_cast<int>(n));
}

Resultado<int> DividirEnCarpetaUsuario(const QString& ruta, const QString& carpeta)
{
    using R = Resultado<int>;
    const auto leido = LeerArchivo(ruta);
    if (!leido)
        return R::Fallo(leido.Error());
    const auto bytes = Bytes(leido.Valor());
    const CorteGif corte = CortarGif(bytes);
    if (const std::string demasiado = ComprobarTamanoCorte(corte, bytes.size()); !demasiado.empty())
        return R::Fallo(demasiado);
    return EscribirEnCarpetaUsuario(carpeta, corte.Fotogramas(),
                                    [&](const QString& paso) { return EscribirFotogramas(bytes, corte, paso); });
}

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;

// El fotograma que tiene dibujado el compositor, de su lienzo al BMP a
// franjas de unos cientos de KiB, de abajo arriba como GuardarBmp24.
QString GuardarCompuesto(const QString& ruta, const CompositorGif& c)
{
    EscritorBmp24 escritor;
    if (QString error = escritor.Abrir(ruta, c.Ancho(), c.Alto()); !error.isEmpty())
        return error;
    const std::size_t filaBgra = static_cast<std::size_t>(c.Ancho()) * 4;
    const int filas = static_cast<int>(std::max<std::size_t>(1, (std::size_t{256} << 10) / filaBgra));
    std::vector<std::uint8_t> franja(filaBgra * static_cast<std::size_t>(filas));
    for (int fin = c.Alto(); fin > 0;) {
        const int y = std::max(0, fin - filas);
        c.FilasFotograma(y, fin - y, franja.data());
        if (QString error = escritor.EscribirFilas(y, fin - y, franja.data()); !error.isEmpty())
            return error;
        fin = y;
    }
    return escritor.Confirmar();
}

// Lo que ocupa un BMP de 24 bits de ese tamaño.
std::uint64_t BytesBmp24(int ancho, int alto)
{
    return 54 + (static_cast<std::uint64_t>(ancho) * 3 + 3) / 4 * 4 * static_cast<std::uint64_t>(alto);
}

} // namespace

Resultado<int> DividirGIF(const QString& ruta, const QString& carpeta, bool carpetaPropia)
{
    return carpetaPropia ? DividirEnCarpetaPropia(ruta, carpeta) : DividirEnCarpetaUsuario(ruta, carpeta);
}

Resultado<std::shared_ptr<const AnimacionGif>> CargarAnimacionGif(const QString& ruta)
{
    using R = Resultado<std::shared_ptr<const AnimacionGif>>;
    const auto leido = LeerArchivo(ruta);
    if (!leido)
        return R::Fallo(leido.Error());
    const auto b = Bytes(leido.Valor());
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(b.begin(), b.end());
    return R::Ok(std::make_shared<const AnimacionGif>(std::move(bytes)));
}

Resultado<int> DividirGIFCompuesto(const QString& ruta, const QString& carpeta)
{
    using R = Resultado<int>;
    const auto cargado = CargarAnimacionGif(ruta);
    if (!cargado)
        return R::Fallo(cargado.Error());
    const AnimacionGif& gif = *cargado.Valor();
    const std::size_t n = gif.Fotogramas();
    // Sin imágenes no hay nada que escribir, y decir 0 sería darlo por bueno.
    if (n == 0)
        return R::Fallo("el GIF no tiene ninguna imagen");
    // El corte de bytes tiene su tope aunque aquí no se escriba.
    if (const std::string demasiado = ComprobarTamanoCorte(gif.Corte(), gif.Bytes().size()); !demasiado.empty())
        return R::Fallo(demasiado);
    const std::uint64_t tope = LimiteBytesCorte(gif.Bytes().size());
    const std::uint64_t bytesFotograma = BytesBmp24(gif.AnchoLienzo(), gif.AltoLienzo());
    if (n > 0 && bytesFotograma * n > tope)
        return R::Fallo("el GIF pide escribir " + std::to_string((bytesFotograma * n + MiB - 1) / MiB) + " MB en " +
                        std::to_string(n) + " fotogramas; el tope es " + std::to_string(tope / MiB) + " MB");
    std::vector<std::size_t> todos(n);
    for (std::size_t k = 1; k <= n; ++k)
        todos[k - 1] = k;
    if (const std::uint64_t pixeles = gif.PixelesComponer(todos);
        pixeles > static_cast<std::uint64_t>(LimitePixelesComposicion))
        return R::Fallo("el GIF pide decodificar " + std::to_string(pixeles / 1'000'000) + " millones de píxeles en " +
                        std::to_string(n) + " fotogramas; el tope es " +
                        std::to_string(LimitePixelesComposicion / 1'000'000) + " millones");
    return EscribirEnCarpetaUsuario(carpeta, n, [&](const QString& paso) -> std::string {
        const ZonaInterrumpible zona;
        LectorFotogramasGif lector(gif);
        std::uint64_t escritos = 0;
        // En memoria, solo el lienzo que se compone: cada fotograma va de él
        // al archivo, y el que no se lee repite el archivo anterior.
        QString anterior;
        std::uint64_t bytesAnterior = 0;
        for (std::size_t k = 1; k <= n; ++k) {
            if (Interrumpido())
                return "interrumpido";
            const QString destino = UnirRuta(paso, QDesdeUtf8(NombreFotograma(k)));
            std::uint64_t bytes = bytesAnterior;
            QString error;
            const auto cabe = [&](int ancho, int alto) {
                // Un archivo del corte que se lee aparte trae su propia pantalla.
                bytes = BytesBmp24(ancho, alto);
                return escritos + bytes <= tope;
            };
            bool dentro = true;
            if (const CompositorGif* c = lector.Compuesto(k)) {
                if ((dentro = cabe(c->Ancho(), c->Alto())))
                    error = GuardarCompuesto(destino, *c);
            } else if (Imagen f = lector.Fotograma(k); f || anterior.isEmpty()) {
                // Un primer fotograma que no se lee es el GIF como se carga.
                if (!f)
                    if (auto r = CargarImagen(ruta))
                        f = std::move(r).Valor();
                if (!f)
                    return "el fotograma " + std::to_string(k) + " no se puede leer";
                if ((dentro = cabe(f->Ancho(), f->Alto())))
                    error = GuardarBmp24(destino, f->Datos(), f->Ancho(), f->Alto());
            } else if ((dentro = escritos + bytes <= tope) && !QFile::copy(anterior, destino)) {
                error = QStringLiteral("no se puede copiar el fotograma anterior");
            }
            if (!dentro)
                return "el GIF pide escribir más de " + std::to_string(tope / MiB) + " MB; el tope es " +
                       std::to_string(tope / MiB) + " MB";
            if (!error.isEmpty())
                return "no se puede escribir " + Utf8DesdeQ(destino) + ": " + Utf8DesdeQ(error);
            escritos += bytes;
            anterior = destino;
            bytesAnterior = bytes;
        }
        return {};
    });
}

QStringList ImagenesDeCarpeta(const QString& carpeta, QStringList* otras)
{
    QDir dir(carpeta);
    // QDir::System también da las tuberías y los dispositivos, para decirlos;
    // sin él ya daba los enlaces a un dispositivo.
    const QStringList todos = dir.entryList({QStringLiteral("*.[bB][mM][pP]"), QStringLiteral("*.[gG][iI][fF]"),
                                             QStringLiteral("*.[jJ][pP][gG]"), QStringLiteral("*.[jJ][pP][eE][gG]")},
                                            QDir::Files | QDir::System, QDir::NoSort);
    QStringList archivos;
    for (const QString& nombre : todos) {
        // Sigue los enlaces. Uno roto, o a una carpeta, no se lista, como antes.
        const QFileInfo info(dir.filePath(nombre));
        if (info.isFile())
            archivos << nombre;
        else if (otras && info.exists() && !info.isDir())
            *otras << nombre;
    }
    OrdenarSinMayusculas(archivos);
    if (otras)
        OrdenarSinMayusculas(*otras);
    return archivos;
}

} // namespace zentipo
