#include "core/ArchivoBmp.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/ImagenBGRA.hpp"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace zentipo {

std::unique_ptr<LectorBmp> LectorBmp::Abrir(const QString& ruta)
{
    std::unique_ptr<LectorBmp> lector(new LectorBmp);
    QFile& archivo = lector->archivo_;
    archivo.setFileName(ruta);
    // Sin el búfer de QFile: cada franja se lee de una vez al sitio que le toca.
    if (!QFileInfo(ruta).isFile() || !archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        archivo.isSequential())
        return nullptr;
    const qint64 tamano = archivo.size();
    if (tamano > LimiteBytesArchivo)
        return nullptr;
    std::uint8_t cabecera[CabeceraBmpSencillo];
    if (archivo.read(reinterpret_cast<char*>(cabecera), sizeof cabecera) != qint64{sizeof cabecera})
        return nullptr;
    const auto disposicion = DisposicionBmpSencillo(cabecera, static_cast<std::uint64_t>(tamano));
    if (!disposicion)
        return nullptr;
    lector->disposicion_ = *disposicion;
    lector->posicion_ = archivo.pos();
    return lector;
}

std::string LectorBmp::LeerFilas(int y, int n, std::uint8_t* bgra)
{
    const DisposicionBmp& d = disposicion_;
    if (n <= 0)
        return {};
    // Las n filas están seguidas en el archivo, del revés si va de abajo arriba.
    const std::uint64_t inicio = std::min(d.Desplazamiento(y), d.Desplazamiento(y + n - 1));
    const std::uint64_t bytes = d.Fila * static_cast<std::uint64_t>(n);
    bloque_.resize(static_cast<std::size_t>(bytes));
    if (static_cast<qint64>(inicio) != posicion_ && !archivo_.seek(static_cast<qint64>(inicio)))
        return "no se puede leer: " + archivo_.errorString().toStdString();
    qint64 leidos = 0;
    while (leidos < static_cast<qint64>(bytes)) {
        const qint64 r = archivo_.read(reinterpret_cast<char*>(bloque_.data()) + leidos,
                                       static_cast<qint64>(bytes) - leidos);
        if (r < 0)
            return "no se puede leer: " + archivo_.errorString().toStdString();
        if (r == 0)
            return "imagen BMP incompleta";
        leidos += r;
    }
    posicion_ = static_cast<qint64>(inicio + bytes);
    const std::size_t filaBgra = static_cast<std::size_t>(d.Ancho) * 4;
    for (int k = 0; k < n; ++k)
        FilaBmpABgra(d, bloque_.data() + (d.Desplazamiento(y + k) - inicio), bgra + filaBgra * static_cast<std::size_t>(k));
    return {};
}

QString EscritorBmp24::Fallo(const QString& motivo)
{
    temporal_.Descartar();
    especial_.close();
    hecho_ = true;
    return motivo;
}

QString EscritorBmp24::Abrir(const QString& ruta, int ancho, int alto)
{
    if (ancho <= 0 || alto <= 0 || std::int64_t{ancho} * alto > LimitePixeles)
        return QStringLiteral("una imagen vacía o demasiado grande no se escribe");
    const ClaseDestino clase = ClaseDeDestino(ruta);
    if (clase == ClaseDestino::Carpeta)
        return QStringLiteral("es una carpeta");
    ancho_ = ancho;
    alto_ = alto;
    fila_ = FilaBmp24(ancho);
    const std::uint64_t pixeles = std::uint64_t{fila_} * static_cast<std::uint64_t>(alto);
    if (pixeles + 54 > std::numeric_limits<std::uint32_t>::max())
        return QStringLiteral("la imagen no cabe en un BMP");
    // Al lado y puesto en su sitio al acabar, como con QSaveFile, pero sin
    // esperar al disco cuando no hay un archivo que perder (eso, para 72 MB,
    // se lleva más que todo lo demás). Sobre una tubería o un dispositivo se
    // escribe en él mismo.
    if (clase == ClaseDestino::Especial) {
        especial_.setFileName(ruta);
        if (!especial_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return especial_.errorString();
        archivo_ = &especial_;
    } else {
        if (QString error = temporal_.Abrir(ruta, QIODevice::Unbuffered); !error.isEmpty())
            return error;
        archivo_ = &temporal_.Archivo();
    }
    std::uint8_t cabecera[54];
    CabeceraBmp24(cabecera, ancho, alto);
    if (archivo_->write(reinterpret_cast<const char*>(cabecera), sizeof cabecera) != qint64{sizeof cabecera})
        return Fallo(MotivoEscritura(*archivo_));
    posicion_ = sizeof cabecera;
    return {};
}

QString EscritorBmp24::EscribirFilas(int y, int n, const std::uint8_t* bgra)
{
    if (hecho_ || !archivo_)
        return QStringLiteral("el archivo ya no se escribe");
    if (Interrumpido())
        return Fallo(QStringLiteral("interrumpido"));
    if (n <= 0)
        return {};
    // De abajo arriba: la última fila de la franja es la primera en el archivo.
    const qint64 inicio = 54 + static_cast<qint64>(fila_) * (alto_ - y - n);
    const std::size_t bytes = fila_ * static_cast<std::size_t>(n);
    // El relleno de cada fila sale a cero: la conversión nunca lo escribe.
    if (bloque_.size() < bytes)
        bloque_.resize(bytes, 0);
    const std::size_t filaBgra = static_cast<std::size_t>(ancho_) * 4;
    for (int k = 0; k < n; ++k)
        FilaBgraABgr(bgra + filaBgra * static_cast<std::size_t>(n - 1 - k), bloque_.data() + fila_ * static_cast<std::size_t>(k),
                     static_cast<std::size_t>(ancho_));
    if (inicio != posicion_ && !archivo_->seek(inicio))
        return Fallo(archivo_->errorString());
    if (archivo_->write(reinterpret_cast<const char*>(bloque_.data()), static_cast<qint64>(bytes)) !=
        static_cast<qint64>(bytes))
        return Fallo(MotivoEscritura(*archivo_));
    posicion_ = inicio + static_cast<qint64>(bytes);
    return {};
}

QString EscritorBmp24::Confirmar()
{
    if (hecho_ || !archivo_)
        return QStringLiteral("el archivo ya no se escribe");
    if (Interrumpido())
        return Fallo(QStringLiteral("interrumpido"));
    hecho_ = true;
    if (archivo_ == &temporal_.Archivo())
        return temporal_.Confirmar();
    bool bien = especial_.flush();
    QString error = bien ? QString() : MotivoEscritura(especial_);
    especial_.close();
    if (bien && especial_.error() != QFileDevice::NoError)
        error = MotivoEscritura(especial_);
    return error;
}

QString GuardarBmp24(const QString& ruta, const std::uint8_t* bgra, int ancho, int alto)
{
    EscritorBmp24 escritor;
    if (QString error = escritor.Abrir(ruta, ancho, alto); !error.isEmpty())
        return error;
    // Bloques de unos cientos de KiB: caben en la caché y se reutilizan, así
    // que no hay memoria nueva que estrenar página a página.
    const int filas = static_cast<int>(std::max<std::size_t>(1, (std::size_t{256} << 10) / FilaBmp24(ancho)));
    const std::size_t filaBgra = static_cast<std::size_t>(ancho) * 4;
    for (int fin = alto; fin > 0;) {
        const int y = std::max(0, fin - filas);
        if (QString error = escritor.EscribirFilas(y, fin - y, bgra + filaBgra * static_cast<std::size_t>(y));
            !error.isEmpty())
            return error;
        fin = y;
    }
    return escritor.Confirmar();
}

} // namespace zentipo
