#include "core/CargadorImagenes.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/DecodificadorBmp.hpp"
#include "core/FormatoImagen.hpp"
#include "core/HilosTrabajo.hpp"
#include "core/Interrupcion.hpp"
#include "core/LectorWmf.hpp"
#include "core/ReservaGrande.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <system_error>

#ifdef Q_OS_LINUX
#include <cstdlib>
#include <sys/mman.h>
#endif

namespace zentipo {

namespace {

using ResultadoImagen = Resultado<Imagen>;

const char* NombreQt(FormatoImagen f)
{
    switch (f) {
    case FormatoImagen::Bmp: return "bmp";
    case FormatoImagen::Gif: return "gif";
    case FormatoImagen::Jpeg: return "jpeg";
    case FormatoImagen::Png: return "png";
    case FormatoImagen::Ico: return "ico";
    default: return "";
    }
}

// El lector de GIF de Qt deja en una imagen RGB32 el cuarto byte de los
// colores de la paleta tal cual (a 0 en el transparente aunque el fotograma no
// use transparencia), y el resto del programa cuenta con 255.
void OpacarCuarto(QImage& q)
{
    for (int y = 0; y < q.height(); ++y) {
        auto* fila = reinterpret_cast<std::uint32_t*>(q.scanLine(y));
        for (int x = 0; x < q.width(); ++x)
            fila[x] |= 0xFF000000u;
    }
}

// Toma la QImage decodificada como imagen del motor sin copiar sus píxeles.
// El decodificador de JPEG siempre escribe el cuarto byte a 255, y es el que
// lee las imágenes grandes: a él no se le repasa.
Imagen AdoptarQImage(QImage q, FormatoImagen origen)
{
    const bool conAlfa = q.hasAlphaChannel();
    const auto formato = conAlfa ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (q.format() != formato)
        q.convertTo(formato);
    if (!conAlfa && origen != FormatoImagen::Jpeg)
        OpacarCuarto(q);
    auto dueno = std::make_shared<QImage>(std::move(q));
    auto img = ImagenBGRA::Adoptar(dueno->width(), dueno->height(), dueno, dueno->bits());
    if (conAlfa)
        AplanarSobreBlanco(img);
    return std::make_shared<const ImagenBGRA>(std::move(img));
}

// Un lienzo donde el decodificador escribe directamente. En Linux, para una
// imagen grande, va alineado a 2 MiB y pide páginas enormes: así no se paga un
// fallo de página cada 4 KiB de los cientos de megas que se llenan de golpe.
QImage LienzoDecodificacion(const QSize& tamano)
{
#ifdef Q_OS_LINUX
    constexpr std::size_t Alineacion = std::size_t{2} << 20;
    const std::size_t bytes = static_cast<std::size_t>(tamano.width()) * static_cast<std::size_t>(tamano.height()) * 4;
    if (bytes >= Alineacion) {
        void* p = nullptr;
        const std::size_t redondeo = (bytes + Alineacion - 1) / Alineacion * Alineacion;
        if (posix_memalign(&p, Alineacion, redondeo) == 0) {
            madvise(p, redondeo, MADV_HUGEPAGE);
            return QImage(static_cast<uchar*>(p), tamano.width(), tamano.height(), tamano.width() * 4,
                          QImage::Format_RGB32, [](void* q) { std::free(q); }, p);
        }
    }
#endif
    (void)tamano;
    return {};
}

ResultadoImagen DecodificarConQt(const QByteArray& datos, FormatoImagen formato)
{
    QBuffer buffer;
    buffer.setData(datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, NombreQt(formato));
    lector.setDecideFormatFromContent(false);
    lector.setAutoTransform(false);
    // Qt pone su propio límite (128 MB); el nuestro es el de LimitePixeles,
    // con margen para los búferes intermedios del decodificador.
    lector.setAllocationLimit(static_cast<int>(LimitePixeles * 4 / (1024 * 1024)) + 64);
    const QSize tamano = lector.size();
    if (tamano.isValid() && qint64{tamano.width()} * tamano.height() > LimitePixeles)
        return ResultadoImagen::Fallo("la imagen es demasiado grande (" + std::to_string(tamano.width()) + " × " +
                                      std::to_string(tamano.height()) + " píxeles)");
    // Si el decodificador da otro formato, reserva el suyo y este no se usa.
    QImage q = tamano.isValid() ? LienzoDecodificacion(tamano) : QImage();
    if (!lector.read(&q) || q.isNull())
        return ResultadoImagen::Fallo("imagen " + std::string(NombreFormato(formato)) + " dañada o incompleta");
    if (qint64{q.width()} * q.height() > LimitePixeles)
        return ResultadoImagen::Fallo("la imagen es demasiado grande");
    return ResultadoImagen::Ok(AdoptarQImage(std::move(q), formato));
}

} // namespace

ResultadoImagen DecodificarImagen(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return ResultadoImagen::Fallo("el archivo está vacío");
    const auto formato = DetectarFormato(bytes.first(std::min<std::size_t>(bytes.size(), 16)));
    switch (formato) {
    case FormatoImagen::Desconocido:
        return ResultadoImagen::Fallo("no es una imagen de un formato conocido");
    case FormatoImagen::Wmf:
        return DecodificarWmf(bytes);
    case FormatoImagen::Jpeg:
        if (!JpegCompleto(bytes))
            return ResultadoImagen::Fallo("imagen JPEG incompleta");
        break;
    case FormatoImagen::Gif:
        if (!GifPrimerFotogramaCompleto(bytes))
            return ResultadoImagen::Fallo("imagen GIF incompleta");
        break;
    case FormatoImagen::Bmp: {
        // El lector propio, no el de Qt: los canales de las máscaras a toda
        // la escala y los huecos de un RLE con un color fijo.
        auto m = DecodificarBmp(bytes);
        if (!m)
            return ResultadoImagen::Fallo(m.Error());
        auto dueno = std::make_shared<MapaBGRA>(std::move(m).Valor());
        return ResultadoImagen::Ok(std::make_shared<const ImagenBGRA>(
            ImagenBGRA::Adoptar(dueno->Ancho, dueno->Alto, dueno, dueno->Pixeles.data())));
    }
    case FormatoImagen::Png:
        if (!PngCompleto(bytes))
            return ResultadoImagen::Fallo("imagen PNG incompleta o dañada");
        break;
    default:
        break;
    }
    const QByteArray datos = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<qsizetype>(bytes.size()));
    return DecodificarConQt(datos, formato);
}

namespace {

// Lo que se mira antes de leer una imagen: vacío si se puede, o el motivo.
std::string AbrirParaLeer(const QString& ruta, QFile& archivo)
{
    if (const auto fallo = AbrirArchivoNormal(ruta, archivo))
        return fallo->Tipo == FalloApertura::Sistema ? "no se puede abrir: " + fallo->Motivo : fallo->Motivo;
    if (archivo.size() > LimiteBytesArchivo)
        return "el archivo es demasiado grande";
    return {};
}

} // namespace

ResultadoImagen CargarImagen(const QString& ruta)
{
    return CargarImagenMuestras(ruta, {});
}

ResultadoImagen DecodificarImagenMuestras(std::span<const std::uint8_t> bytes, const ElegirMuestras& elegir)
{
    if (elegir)
        if (auto imagen = DecodificarJpegMuestras(bytes, elegir))
            return ResultadoImagen::Ok(std::make_shared<const ImagenBGRA>(std::move(*imagen)));
    return DecodificarImagen(bytes);
}

namespace {

// El archivo entero, con los mismos mensajes que siempre.
Resultado<QByteArray> LeerImagen(const QString& ruta)
{
    using R = Resultado<QByteArray>;
    QFile archivo;
    if (const std::string error = AbrirParaLeer(ruta, archivo); !error.empty())
        return R::Fallo(error);
    auto leido = LeerTodoAcotado(archivo, LimiteBytesArchivo);
    if (!leido)
        return R::Fallo("no se puede leer: " + leido.Error());
    return leido;
}

std::span<const std::uint8_t> Bytes(const QByteArray& datos)
{
    return {reinterpret_cast<const std::uint8_t*>(datos.constData()), static_cast<std::size_t>(datos.size())};
}

} // namespace

ResultadoImagen CargarImagenMuestras(const QString& ruta, const ElegirMuestras& elegir)
{
    const auto leido = LeerImagen(ruta);
    if (!leido)
        return ResultadoImagen::Fallo(leido.Error());
    return DecodificarImagenMuestras(Bytes(leido.Valor()), elegir);
}

struct CargaMuestreada::Estado {
    QByteArray datos;
    std::string error;
    std::unique_ptr<JpegMuestreada> jpeg;
    std::future<ResultadoImagen> entera;
};

CargaMuestreada::CargaMuestreada(const QString& ruta) : CargaMuestreada(LeerImagen(ruta)) {}

CargaMuestreada::CargaMuestreada(Resultado<QByteArray> bytes) : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    if (!bytes) {
        e.error = bytes.Error();
        return;
    }
    e.datos = std::move(bytes).Valor();
    const auto b = Bytes(e.datos);
    if (DetectarFormato(b.first(std::min<std::size_t>(b.size(), 16))) == FormatoImagen::Jpeg) {
        e.jpeg = std::make_unique<JpegMuestreada>(b);
        return;
    }
    // Las demás no dependen de las muestras: enteras, en otro hilo. Si no se
    // puede abrir uno, libstdc++ deja la decodificación para el get().
    const auto manera = HilosPorTrabajo() > 1 ? std::launch::async | std::launch::deferred : std::launch::deferred;
    e.entera = std::async(manera, [b] { return DecodificarImagen(b); });
}

CargaMuestreada::~CargaMuestreada() = default;

ResultadoImagen CargaMuestreada::Terminar(const ElegirMuestras& elegir)
{
    Estado& e = *estado_;
    if (!e.error.empty())
        return ResultadoImagen::Fallo(e.error);
    if (e.entera.valid())
        return e.entera.get();
    if (e.jpeg && elegir)
        if (auto imagen = e.jpeg->Terminar(elegir))
            return ResultadoImagen::Ok(std::make_shared<const ImagenBGRA>(std::move(*imagen)));
    e.jpeg.reset();
    return DecodificarImagen(Bytes(e.datos));
}

Resultado<MapaBGRA> CargarMapaBGRA(const QString& ruta)
{
    using R = Resultado<MapaBGRA>;
    // El BMP sencillo se lee a trozos directamente a su vector: sin el
    // archivo entero en memoria, que con una foto grande son 72 MB más de
    // memoria nueva que estrenar.
    if (const auto lector = LectorBmp::Abrir(ruta)) {
        MapaBGRA m;
        m.Ancho = lector->Ancho();
        m.Alto = lector->Alto();
        const std::size_t filaBgra = static_cast<std::size_t>(m.Ancho) * 4;
        ReservarGrande(m.Pixeles, filaBgra * static_cast<std::size_t>(m.Alto));
        const int filas = static_cast<int>(std::max<std::size_t>(1, (std::size_t{1} << 20) / filaBgra));
        for (int y = 0; y < m.Alto; y += filas) {
            const int n = std::min(filas, m.Alto - y);
            // Por trozos: el vector se pone a cero en caché justo antes de escribirlo.
            m.Pixeles.resize(m.Pixeles.size() + filaBgra * static_cast<std::size_t>(n));
            if (const std::string error = lector->LeerFilas(y, n, m.Pixeles.data() + filaBgra * static_cast<std::size_t>(y));
                !error.empty())
                return R::Fallo(error);
        }
        return R::Ok(std::move(m));
    }
    QFile archivo;
    if (const std::string error = AbrirParaLeer(ruta, archivo); !error.empty())
        return R::Fallo(error);
    // Leído a un búfer y no proyectado en memoria: un archivo que otro
    // programa acorta mientras se lee mataría el proceso con SIGBUS.
    const auto leido = LeerTodoAcotado(archivo, LimiteBytesArchivo);
    if (!leido)
        return R::Fallo("no se puede leer: " + leido.Error());
    return DecodificarMapaBGRA(Bytes(leido.Valor()));
}

Resultado<MapaBGRA> DecodificarMapaBGRA(std::span<const std::uint8_t> bytes)
{
    using R = Resultado<MapaBGRA>;
    if (DetectarFormato(bytes.first(std::min<std::size_t>(bytes.size(), 16))) == FormatoImagen::Bmp)
        return DecodificarBmp(bytes);
    const auto imagen = DecodificarImagen(bytes);
    if (!imagen)
        return R::Fallo(imagen.Error());
    const ImagenBGRA& img = *imagen.Valor();
    MapaBGRA m;
    m.Ancho = img.Ancho();
    m.Alto = img.Alto();
    ReservarGrande(m.Pixeles, img.Bytes());
    m.Pixeles.assign(img.Datos(), img.Datos() + img.Bytes());
    return R::Ok(std::move(m));
}

QImage VistaQImage(const ImagenBGRA& imagen)
{
    if (imagen.Vacia())
        return {};
    return QImage(imagen.Datos(), imagen.Ancho(), imagen.Alto(), imagen.Ancho() * 4, QImage::Format_RGB32);
}

} // namespace zentipo
