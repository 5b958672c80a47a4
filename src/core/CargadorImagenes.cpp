#include "core/CargadorImagenes.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/FormatoImagen.hpp"
#include "core/Interrupcion.hpp"
#include "core/LectorWmf.hpp"
#include "core/ReservaGrande.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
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
    case FormatoImagen::Bmp:
        if (!BmpCompleto(bytes))
            return ResultadoImagen::Fallo("imagen BMP incompleta");
        break;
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
    if (QFileInfo(ruta).isDir())
        return "es una carpeta";
    archivo.setFileName(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return "no se puede abrir: " + archivo.errorString().toStdString();
    if (archivo.size() > LimiteBytesArchivo)
        return "el archivo es demasiado grande";
    return {};
}

std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t i, int n)
{
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = (v << 8) | b[i + static_cast<std::size_t>(k)];
    return v;
}

void Poner(std::uint8_t* p, std::uint32_t v, int n)
{
    for (int k = 0; k < n; ++k)
        p[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// Los bytes de una fila del BMP de 24 bits, con el relleno hasta múltiplo de 4.
std::size_t FilaBmp24(int ancho)
{
    return (static_cast<std::size_t>(ancho) * 3 + 3) / 4 * 4;
}

// Cada píxel, una palabra de cuatro bytes leída donde empieza (en 24 bits se
// lleva el primer byte del siguiente, que se tapa con el 255): sin un
// barajado de bytes en las instrucciones de x86-64 de base, el bucle byte a
// byte se vectoriza mal y así va a la velocidad de la memoria. El último de
// la fila se copia byte a byte: tras él puede acabar el archivo.
template <std::size_t Paso>
void FilaABgra(const std::uint8_t* s, std::uint8_t* d, std::size_t ancho)
{
    constexpr std::uint32_t Cuarto = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
    if (ancho == 0)
        return;
    for (std::size_t x = 0; x + 1 < ancho; ++x) {
        std::uint32_t v;
        std::memcpy(&v, s + Paso * x, 4);
        v |= Cuarto;
        std::memcpy(d + 4 * x, &v, 4);
    }
    const std::size_t u = ancho - 1;
    d[4 * u] = s[Paso * u];
    d[4 * u + 1] = s[Paso * u + 1];
    d[4 * u + 2] = s[Paso * u + 2];
    d[4 * u + 3] = 255;
}

// Cuatro bytes por píxel, que el siguiente pisa en parte: una escritura por
// píxel en vez de tres, más rápido que lo que el compilador saca del bucle
// byte a byte. El último, que no tiene quien lo pise, solo con sus tres.
void FilaABgr(const std::uint8_t* s, std::uint8_t* d, std::size_t ancho)
{
    for (std::size_t x = 0; x + 1 < ancho; ++x)
        std::memcpy(d + 3 * x, s + 4 * x, 4);
    if (ancho > 0)
        std::memcpy(d + 3 * (ancho - 1), s + 4 * (ancho - 1), 3);
}

} // namespace

ResultadoImagen CargarImagen(const QString& ruta)
{
    QFile archivo;
    if (const std::string error = AbrirParaLeer(ruta, archivo); !error.empty())
        return ResultadoImagen::Fallo(error);
    const auto leido = LeerTodoAcotado(archivo, LimiteBytesArchivo);
    if (!leido)
        return ResultadoImagen::Fallo("no se puede leer: " + leido.Error());
    const QByteArray& datos = leido.Valor();
    return DecodificarImagen(std::span(reinterpret_cast<const std::uint8_t*>(datos.constData()),
                                       static_cast<std::size_t>(datos.size())));
}

std::optional<MapaBGRA> DecodificarBmpSencillo(std::span<const std::uint8_t> b)
{
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint64_t datos = Le(b, 10, 4);
    const std::uint32_t cabecera = Le(b, 14, 4);
    const auto ancho = static_cast<std::int32_t>(Le(b, 18, 4));
    const auto altoFirmado = static_cast<std::int32_t>(Le(b, 22, 4));
    const std::uint32_t planos = Le(b, 26, 2);
    const std::uint32_t bits = Le(b, 28, 2);
    const std::uint32_t compresion = Le(b, 30, 4);
    // Las cabeceras mayores (V4, V5) pueden traer máscaras y alfa, que en 32
    // bits cambian lo que se lee: esas, a Qt.
    const bool cabeceraSencilla = cabecera == 40 || (bits == 24 && (cabecera == 108 || cabecera == 124));
    if (!cabeceraSencilla || planos != 1 || (bits != 24 && bits != 32) || compresion != 0 || ancho <= 0 ||
        altoFirmado == 0 || altoFirmado == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    const std::int64_t alto = altoFirmado < 0 ? -std::int64_t{altoFirmado} : altoFirmado;
    if (std::int64_t{ancho} * alto > LimitePixeles)
        return std::nullopt;
    // Con esos topes nada de esto desborda 64 bits.
    const std::uint64_t fila = (static_cast<std::uint64_t>(ancho) * bits + 31) / 32 * 4;
    if (datos < 14 + std::uint64_t{cabecera} || datos > b.size() ||
        fila * static_cast<std::uint64_t>(alto) > b.size() - datos)
        return std::nullopt;

    MapaBGRA m;
    m.Ancho = ancho;
    m.Alto = static_cast<int>(alto);
    const std::size_t filaBgra = static_cast<std::size_t>(ancho) * 4;
    ReservarGrande(m.Pixeles, filaBgra * m.Alto);
    for (int y = 0; y < m.Alto; ++y) {
        // De abajo arriba salvo con el alto negativo.
        const int desde = altoFirmado > 0 ? m.Alto - 1 - y : y;
        const std::uint8_t* s = b.data() + datos + fila * static_cast<std::uint64_t>(desde);
        // Fila a fila: el vector se pone a cero en caché justo antes de escribirlo.
        m.Pixeles.resize(m.Pixeles.size() + filaBgra);
        std::uint8_t* d = m.Pixeles.data() + filaBgra * static_cast<std::size_t>(y);
        if (bits == 24)
            FilaABgra<3>(s, d, static_cast<std::size_t>(ancho));
        else
            FilaABgra<4>(s, d, static_cast<std::size_t>(ancho));
    }
    return m;
}

Resultado<MapaBGRA> CargarMapaBGRA(const QString& ruta)
{
    using R = Resultado<MapaBGRA>;
    QFile archivo;
    if (const std::string error = AbrirParaLeer(ruta, archivo); !error.empty())
        return R::Fallo(error);
    // Leído a un búfer y no proyectado en memoria: un archivo que otro
    // programa acorta mientras se lee mataría el proceso con SIGBUS.
    const auto leido = LeerTodoAcotado(archivo, LimiteBytesArchivo);
    if (!leido)
        return R::Fallo("no se puede leer: " + leido.Error());
    const QByteArray& leidos = leido.Valor();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(leidos.constData()),
                                              static_cast<std::size_t>(leidos.size()));
    if (DetectarFormato(bytes.first(std::min<std::size_t>(bytes.size(), 16))) == FormatoImagen::Bmp &&
        BmpCompleto(bytes))
        if (auto m = DecodificarBmpSencillo(bytes))
            return R::Ok(std::move(*m));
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

QString GuardarBmp24(const QString& rutaPedida, const std::uint8_t* bgra, int ancho, int alto)
{
    // Como QSaveFile en el camino del PNG: un enlace simbólico se sigue y se
    // sustituye el archivo al que apunta, que conserva sus permisos.
    QString ruta = rutaPedida;
    for (int salto = 0; salto < 32 && QFileInfo(ruta).isSymLink(); ++salto)
        ruta = QFileInfo(ruta).symLinkTarget();
    if (ancho <= 0 || alto <= 0 || std::int64_t{ancho} * alto > LimitePixeles)
        return QStringLiteral("una imagen vacía o demasiado grande no se escribe");
    if (QFileInfo(ruta).isDir())
        return QStringLiteral("es una carpeta");
    const std::size_t fila = FilaBmp24(ancho);
    const std::uint64_t pixeles = std::uint64_t{fila} * static_cast<std::uint64_t>(alto);
    if (pixeles + 54 > std::numeric_limits<std::uint32_t>::max())
        return QStringLiteral("la imagen no cabe en un BMP");
    // Al lado, con otro nombre, y renombrado al acabar: la sustitución es de
    // una vez, como con QSaveFile, pero sin esperar a que el disco confirme
    // cada byte (eso, para 72 MB, se lleva más que todo lo demás). Sobre una
    // tubería o un dispositivo se escribe en él mismo.
    const bool directo = EsDestinoEspecial(ruta);
    // Desde antes de crear el temporal: una señal no lo deja atrás.
    const ZonaInterrumpible zona;
    QFile archivo;
    if (directo) {
        archivo.setFileName(ruta);
        if (!archivo.open(QIODevice::WriteOnly))
            return archivo.errorString();
    }
    for (int intento = 0; !archivo.isOpen(); ++intento) {
        if (intento == 16)
            return archivo.errorString();
        archivo.setFileName(ruta + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                  QLatin1Char('0')));
        archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    // Lo que pone Qt: cabecera de 40 bytes, 24 bits, sin comprimir, 96 puntos
    // por pulgada (3780 por metro), sin paleta.
    std::uint8_t cabecera[54] = {'B', 'M'};
    Poner(cabecera + 2, static_cast<std::uint32_t>(pixeles + 54), 4);
    Poner(cabecera + 10, 54, 4);
    Poner(cabecera + 14, 40, 4);
    Poner(cabecera + 18, static_cast<std::uint32_t>(ancho), 4);
    Poner(cabecera + 22, static_cast<std::uint32_t>(alto), 4);
    Poner(cabecera + 26, 1, 2);
    Poner(cabecera + 28, 24, 2);
    Poner(cabecera + 34, static_cast<std::uint32_t>(pixeles), 4);
    Poner(cabecera + 38, 3780, 4);
    Poner(cabecera + 42, 3780, 4);
    // Bloques de unos cientos de KiB: caben en la caché y se reutilizan, así
    // que no hay memoria nueva que estrenar página a página.
    const int filasBloque = static_cast<int>(std::max<std::size_t>(1, (std::size_t{256} << 10) / fila));
    std::vector<std::uint8_t> bloque(fila * static_cast<std::size_t>(std::min(filasBloque, alto)), 0);
    bool bien = archivo.write(reinterpret_cast<const char*>(cabecera), sizeof cabecera) == sizeof cabecera;
    for (int y = alto - 1; bien && y >= 0;) {
        if (Interrumpido()) {
            archivo.remove();
            return QStringLiteral("interrumpido");
        }
        std::uint8_t* d = bloque.data();
        int n = 0;
        for (; n < filasBloque && y >= 0; ++n, --y, d += fila) {
            FilaABgr(bgra + static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho) * 4, d,
                     static_cast<std::size_t>(ancho));
        }
        const auto bytes = static_cast<qint64>(fila) * n;
        bien = archivo.write(reinterpret_cast<const char*>(bloque.data()), bytes) == bytes;
    }
    if (bien)
        bien = archivo.flush();
    QString error = bien ? QString() : MotivoEscritura(archivo);
    archivo.close();
    if (bien && archivo.error() != QFileDevice::NoError)
        error = MotivoEscritura(archivo);
    if (directo)
        return error;
    if (error.isEmpty() && QFileInfo::exists(ruta))
        archivo.setPermissions(QFileInfo(ruta).permissions());
    if (error.isEmpty()) {
        std::error_code e;
        std::filesystem::rename(std::filesystem::path(archivo.fileName().toStdU16String()),
                                std::filesystem::path(ruta.toStdU16String()), e);
        if (!e)
            return {};
        error = QString::fromStdString(e.message());
    }
    archivo.remove();
    return error;
}

QImage VistaQImage(const ImagenBGRA& imagen)
{
    if (imagen.Vacia())
        return {};
    return QImage(imagen.Datos(), imagen.Ancho(), imagen.Alto(), imagen.Ancho() * 4, QImage::Format_RGB32);
}

} // namespace zentipo
