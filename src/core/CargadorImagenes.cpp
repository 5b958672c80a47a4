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

std::string SinMemoria(int ancho, int alto)
{
    return "no hay memoria suficiente para decodificar la imagen (" + std::to_string(ancho) + " × " +
           std::to_string(alto) + " píxeles)";
}

// Si ahora mismo se podrían reservar esos bytes. El decodificador de Qt no
// dice por qué falla: así se distingue la memoria que no llega (con «ulimit
// -v», o en un lote de fotos grandes) de unos datos dañados.
bool CabenBytes(std::size_t bytes)
{
    void* p = std::malloc(bytes);
    std::free(p);
    return p != nullptr;
}

// Qt pasa una imagen grande de un formato a otro en varios hilos de su
// reserva, y si el sistema no le deja abrirlos (con «ulimit -v», por
// ejemplo) se queda esperándolos para siempre. A franjas de menos de 2^16
// píxeles lo hace en el hilo de quien llama. Nula si no hay memoria.
QImage ConvertirAFranjas(const QImage& q, QImage::Format formato)
{
    QImage destino(q.size(), formato);
    if (destino.isNull())
        return {};
    const int ancho = q.width();
    const int filas = std::max(1, (1 << 16) / std::max(1, ancho));
    const auto bytesFila = static_cast<std::size_t>(ancho) * 4;
    for (int y = 0; y < q.height(); y += filas) {
        const int n = std::min(filas, q.height() - y);
        QImage franja(q.constScanLine(y), ancho, n, q.bytesPerLine(), q.format());
        if (!q.colorTable().isEmpty())
            franja.setColorTable(q.colorTable());
        const QImage hecha = franja.convertToFormat(formato);
        if (hecha.isNull())
            return {};
        for (int k = 0; k < n; ++k)
            std::memcpy(destino.scanLine(y + k), hecha.constScanLine(k), bytesFila);
    }
    return destino;
}

// Toma la QImage decodificada como imagen del motor sin copiar sus píxeles.
// Ha de ser solo suya: con otra referencia viva (la del lector de GIF), el
// primer cambio la copiaría entera.
ResultadoImagen AdoptarQImage(QImage q)
{
    const bool conAlfa = q.hasAlphaChannel();
    const auto formato = conAlfa ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (q.format() != formato) {
        QImage hecha = ConvertirAFranjas(q, formato);
        if (hecha.isNull())
            return ResultadoImagen::Fallo(SinMemoria(q.width(), q.height()));
        q = std::move(hecha);
    }
    if (!conAlfa)
        OpacarCuarto(q);
    auto dueno = std::make_shared<QImage>(std::move(q));
    auto img = ImagenBGRA::Adoptar(dueno->width(), dueno->height(), dueno, dueno->bits());
    if (conAlfa)
        AplanarSobreBlanco(img);
    return ResultadoImagen::Ok(std::make_shared<const ImagenBGRA>(std::move(img)));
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

// Lo que da el lector de Qt, que se destruye antes de devolverla: el de GIF
// guarda una referencia a la imagen para el fotograma siguiente.
Resultado<QImage> LeerConQt(std::span<const std::uint8_t> bytes, FormatoImagen formato)
{
    using R = Resultado<QImage>;
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size())));
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, NombreQt(formato));
    lector.setDecideFormatFromContent(false);
    lector.setAutoTransform(false);
    // Qt pone su propio límite (128 MB); el nuestro es el de LimitePixeles,
    // con margen para los búferes intermedios del decodificador.
    lector.setAllocationLimit(static_cast<int>(LimitePixeles * 4 / (1024 * 1024)) + 64);
    QSize tamano = lector.size();
    // Del GIF, Qt dice el tamaño de la primera imagen (o ni eso), pero
    // decodifica al de la pantalla lógica: el tope se mira en ella.
    if (const auto pantalla = formato == FormatoImagen::Gif ? PantallaGif(bytes) : std::nullopt;
        pantalla && pantalla->first > 0 && pantalla->second > 0)
        tamano = QSize(pantalla->first, pantalla->second);
    if (tamano.isValid() && qint64{tamano.width()} * tamano.height() > LimitePixeles)
        return R::Fallo("la imagen es demasiado grande (" + std::to_string(tamano.width()) + " × " +
                        std::to_string(tamano.height()) + " píxeles)");
    // El lienzo, del formato que va a dar el decodificador, que lo usa sin
    // reservar otro: si no hay memoria para él, se sabe aquí. El de GIF
    // reserva siempre el suyo.
    QImage q;
    if (const QImage::Format suyo = lector.imageFormat();
        tamano.isValid() && formato != FormatoImagen::Gif && suyo != QImage::Format_Invalid) {
        if (suyo == QImage::Format_RGB32)
            q = LienzoDecodificacion(tamano);
        if (q.isNull())
            q = QImage(tamano, suyo);
        if (q.isNull())
            return R::Fallo(SinMemoria(tamano.width(), tamano.height()));
    }
    if (!lector.read(&q) || q.isNull()) {
        q = QImage();
        // La imagen y su paso a 32 bits.
        if (tamano.isValid() && !CabenBytes(static_cast<std::size_t>(tamano.width()) *
                                            static_cast<std::size_t>(tamano.height()) * 8))
            return R::Fallo(SinMemoria(tamano.width(), tamano.height()));
        return R::Fallo("imagen " + std::string(NombreFormato(formato)) + " dañada o incompleta");
    }
    if (qint64{q.width()} * q.height() > LimitePixeles)
        return R::Fallo("la imagen es demasiado grande");
    return R::Ok(std::move(q));
}

ResultadoImagen DecodificarConQt(std::span<const std::uint8_t> bytes, FormatoImagen formato)
{
    auto leida = LeerConQt(bytes, formato);
    if (!leida)
        return ResultadoImagen::Fallo(leida.Error());
    return AdoptarQImage(std::move(leida).Valor());
}

// Lo que dice el lector propio de JPEG; sin valor, que lo haga el de Qt.
std::optional<ResultadoImagen> SegunLectorPropio(const LecturaJpeg& l)
{
    if (l)
        return ResultadoImagen::Ok(l.Imagen.Pixeles);
    switch (l.Fallo) {
    case FalloJpeg::Incompleta: return ResultadoImagen::Fallo("imagen JPEG incompleta");
    case FalloJpeg::SinMemoria: return ResultadoImagen::Fallo(SinMemoria(l.Imagen.Ancho, l.Imagen.Alto));
    case FalloJpeg::Otro: break;
    }
    return std::nullopt;
}

// "probarPropio": una JPEG se decodifica primero con el lector propio, que
// da los mismos píxeles que Qt y sabe cuándo se acaban los datos antes de
// tiempo; quien ya lo ha probado con muestras no lo repite.
ResultadoImagen Decodificar(std::span<const std::uint8_t> bytes, bool probarPropio)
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
        if (probarPropio)
            if (auto propio = SegunLectorPropio(DecodificarJpeg(bytes)))
                return std::move(*propio);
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
    return DecodificarConQt(bytes, formato);
}

// Lo que no ha reservado con cuidado (un vector, un búfer del libwmf)
// también es memoria que no llega.
ResultadoImagen DecodificarProtegido(std::span<const std::uint8_t> bytes, bool probarPropio)
{
    try {
        return Decodificar(bytes, probarPropio);
    } catch (const std::bad_alloc&) {
        return ResultadoImagen::Fallo("no hay memoria suficiente para decodificar la imagen");
    }
}

Resultado<ImagenMuestreada> Entera(const ResultadoImagen& r)
{
    using R = Resultado<ImagenMuestreada>;
    if (!r)
        return R::Fallo(r.Error());
    return R::Ok({r.Valor(), r.Valor()->Ancho(), r.Valor()->Alto(), std::nullopt});
}

// Lo que da el lector propio con muestras, o sin valor si no es suya.
std::optional<Resultado<ImagenMuestreada>> Muestreada(const LecturaJpeg& l)
{
    using R = Resultado<ImagenMuestreada>;
    if (l)
        return R::Ok(l.Imagen);
    if (const auto r = SegunLectorPropio(l))
        return Entera(*r);
    return std::nullopt;
}

} // namespace

ResultadoImagen DecodificarImagen(std::span<const std::uint8_t> bytes)
{
    return DecodificarProtegido(bytes, true);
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

Resultado<ImagenMuestreada> DecodificarImagenMuestras(std::span<const std::uint8_t> bytes,
                                                      const ElegirMuestras& elegir)
{
    CargaMuestreada carga(Resultado<QByteArray>::Ok(QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))));
    return carga.Terminar(elegir);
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

ResultadoImagen CargarImagen(const QString& ruta)
{
    const auto leido = LeerImagen(ruta);
    if (!leido)
        return ResultadoImagen::Fallo(leido.Error());
    return DecodificarImagen(Bytes(leido.Valor()));
}

struct CargaMuestreada::Estado {
    QByteArray datos;
    std::string error;
    std::unique_ptr<JpegMuestreada> jpeg;
    std::future<ResultadoImagen> entera;
    // La del lector propio; sin valor, la que tiene que leer Qt.
    std::future<std::optional<ResultadoImagen>> propia;
};

namespace {

// La JPEG entera con el lector propio; sin valor si no es suya.
std::optional<ResultadoImagen> EnteraPropia(std::span<const std::uint8_t> b)
{
    try {
        return SegunLectorPropio(DecodificarJpegRepartida(b));
    } catch (const std::bad_alloc&) {
        return ResultadoImagen::Fallo("no hay memoria suficiente para decodificar la imagen");
    }
}

} // namespace

CargaMuestreada::CargaMuestreada(const QString& ruta, bool entera, bool antesDeQt)
    : CargaMuestreada(LeerImagen(ruta), entera, antesDeQt)
{
}

CargaMuestreada::CargaMuestreada(Resultado<QByteArray> bytes, bool entera, bool antesDeQt)
    : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    if (!bytes) {
        e.error = bytes.Error();
        return;
    }
    e.datos = std::move(bytes).Valor();
    const auto b = Bytes(e.datos);
    const bool jpeg = DetectarFormato(b.first(std::min<std::size_t>(b.size(), 16))) == FormatoImagen::Jpeg;
    if (jpeg && !entera) {
        e.jpeg = std::make_unique<JpegMuestreada>(b);
        return;
    }
    // Las demás no dependen de las muestras: enteras, en otro hilo. Si no se
    // puede abrir uno, libstdc++ deja la decodificación para el get().
    const auto manera = HilosPorTrabajo() > 1 ? std::launch::async | std::launch::deferred : std::launch::deferred;
    if (!jpeg) {
        e.entera = std::async(antesDeQt ? std::launch::deferred : manera, [b] { return DecodificarImagen(b); });
        return;
    }
    if (antesDeQt) {
        e.propia = std::async(manera, [b] { return EnteraPropia(b); });
        return;
    }
    e.entera = std::async(manera, [b] {
        // Lo que no hace el lector propio, el de Qt, como en DecodificarImagen.
        if (auto propio = EnteraPropia(b))
            return std::move(*propio);
        return DecodificarProtegido(b, false);
    });
}

CargaMuestreada::~CargaMuestreada() = default;

Resultado<ImagenMuestreada> CargaMuestreada::Terminar(const ElegirMuestras& elegir)
{
    Estado& e = *estado_;
    if (!e.error.empty())
        return Resultado<ImagenMuestreada>::Fallo(e.error);
    if (e.entera.valid())
        return Entera(e.entera.get());
    if (e.propia.valid()) {
        if (auto propia = e.propia.get())
            return Entera(*propia);
        return Entera(DecodificarProtegido(Bytes(e.datos), false));
    }
    const bool conMuestras = e.jpeg && elegir;
    if (conMuestras) {
        std::optional<Resultado<ImagenMuestreada>> r;
        try {
            r = Muestreada(e.jpeg->Terminar(elegir));
        } catch (const std::bad_alloc&) {
            r = Resultado<ImagenMuestreada>::Fallo("no hay memoria suficiente para decodificar la imagen");
        }
        if (r)
            return std::move(*r);
    }
    e.jpeg.reset();
    return Entera(DecodificarProtegido(Bytes(e.datos), !conMuestras));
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

std::optional<std::pair<int, int>> MedidasImagen(const QString& ruta)
{
    // Una tubería o un dispositivo no se abren: se quedarían esperando. Lo
    // que se mide es lo abierto, no lo que el nombre sea después.
    QFile f;
    if (AbrirArchivoNormal(ruta, f))
        return std::nullopt;
    const QByteArray c = f.read(10);
    if (const auto pantalla = PantallaGif(Bytes(c)))
        return pantalla;
    f.seek(0);
    const QSize s = QImageReader(&f).size();
    if (!s.isValid())
        return std::nullopt;
    return std::pair{s.width(), s.height()};
}

QImage VistaQImage(const ImagenBGRA& imagen)
{
    if (imagen.Vacia())
        return {};
    return QImage(imagen.Datos(), imagen.Ancho(), imagen.Alto(), imagen.Ancho() * 4, QImage::Format_RGB32);
}

} // namespace zentipo
