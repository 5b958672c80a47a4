#include "core/ArchivoBmp.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/HilosTrabajo.hpp"
#include "core/ImagenBGRA.hpp"

#include <QFileInfo>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace zentipo {

std::unique_ptr<LectorBmp> LectorBmp::Abrir(const QString& ruta)
{
    std::unique_ptr<LectorBmp> lector(new LectorBmp);
    QFile& archivo = lector->archivo_;
    // Sin el búfer de QFile: cada franja se lee de una vez al sitio que le toca.
    if (AbrirArchivoNormal(ruta, archivo, QIODevice::Unbuffered))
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

// Un hilo que hace encargos en orden, uno tras otro, mientras quien los
// encarga sigue con lo suyo: escribe cada franja del BMP mientras se prepara
// la siguiente. El núcleo tarda en copiar una franja a la caché de páginas
// (y en darle sitio en el sistema de archivos) más o menos lo que se tarda en
// leerla, filtrarla y convertirla; así las dos cosas van a la vez.
class HiloAyudante {
public:
    // Sin hilo (std::system_error) si el sistema no da otro.
    HiloAyudante() : hilo_([this] { Trabajar(); }) {}

    // Los encargos que no han empezado no se hacen; el que va, acaba.
    ~HiloAyudante()
    {
        {
            const std::lock_guard l(cerrojo_);
            parar_ = true;
        }
        cambio_.notify_all();
        hilo_.join();
    }
    HiloAyudante(const HiloAyudante&) = delete;
    HiloAyudante& operator=(const HiloAyudante&) = delete;

    // El número del encargo, para esperarlo.
    std::uint64_t Encargar(std::function<void()> encargo)
    {
        std::uint64_t numero;
        {
            const std::lock_guard l(cerrojo_);
            pendientes_.push_back(std::move(encargo));
            numero = ++encargados_;
        }
        cambio_.notify_all();
        return numero;
    }

    // Hasta que estén hechos ese encargo y los de antes. Lo que hizo se ve
    // desde aquí al volver.
    void Esperar(std::uint64_t numero)
    {
        std::unique_lock l(cerrojo_);
        cambio_.wait(l, [&] { return hechos_ >= numero; });
    }

private:
    void Trabajar()
    {
        std::unique_lock l(cerrojo_);
        for (;;) {
            cambio_.wait(l, [&] { return parar_ || !pendientes_.empty(); });
            if (parar_)
                return;
            const std::function<void()> encargo = std::move(pendientes_.front());
            pendientes_.pop_front();
            l.unlock();
            encargo();
            l.lock();
            ++hechos_;
            cambio_.notify_all();
        }
    }

    std::mutex cerrojo_;
    std::condition_variable cambio_;
    std::deque<std::function<void()>> pendientes_;
    std::uint64_t encargados_ = 0;
    std::uint64_t hechos_ = 0;
    bool parar_ = false;
    std::thread hilo_;
};

namespace {

// Un ayudante si el trabajo puede abrir hilos (dentro de un lote, que ya ocupa
// cada núcleo, no) y el sistema lo da.
std::unique_ptr<HiloAyudante> Ayudante()
{
    if (HilosPorTrabajo() <= 1)
        return nullptr;
    try {
        return std::make_unique<HiloAyudante>();
    } catch (const std::system_error&) {
        return nullptr;
    }
}

// Un bloque de "archivo" en "inicio", que sigue a lo escrito hasta "posicion"
// salvo en un archivo normal, donde se puede ir a cualquier sitio. Vacío si
// se escribió entero, o el motivo.
QString EscribirBloque(QFile& archivo, qint64& posicion, qint64 inicio, const std::uint8_t* datos, std::size_t bytes)
{
    if (inicio != posicion && !archivo.seek(inicio))
        return archivo.errorString();
    if (archivo.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(bytes)) != static_cast<qint64>(bytes))
        return MotivoEscritura(archivo);
    posicion = inicio + static_cast<qint64>(bytes);
    return {};
}

} // namespace

EscritorBmp24::EscritorBmp24() = default;

EscritorBmp24::~EscritorBmp24() = default;

QString EscritorBmp24::Fallo(const QString& motivo)
{
    ayudante_.reset();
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
    ayudante_ = Ayudante();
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
    // Con el ayudante, los bloques se turnan: cada uno se vuelve a llenar
    // cuando ha acabado su escritura, mientras se escriben los otros. Cuatro y
    // no dos: el núcleo que lo copió al escribirlo lo tiene aún en su caché, y
    // llenarlo enseguida obliga a quitárselo (con dos, un 10 % más lento).
    Bloque& bloque = bloques_[ayudante_ ? siguiente_ : 0];
    if (ayudante_) {
        ayudante_->Esperar(bloque.Encargo);
        if (!bloque.Error.isEmpty())
            return Fallo(bloque.Error);
        siguiente_ = (siguiente_ + 1) % static_cast<int>(std::size(bloques_));
    }
    // El relleno de cada fila sale a cero: la conversión nunca lo escribe.
    if (bloque.Datos.size() < bytes)
        bloque.Datos.resize(bytes, 0);
    const std::size_t filaBgra = static_cast<std::size_t>(ancho_) * 4;
    for (int k = 0; k < n; ++k)
        FilaBgraABgr(bgra + filaBgra * static_cast<std::size_t>(n - 1 - k),
                     bloque.Datos.data() + fila_ * static_cast<std::size_t>(k), static_cast<std::size_t>(ancho_));
    const auto escribir = [this, &bloque, inicio, bytes] {
        bloque.Error = EscribirBloque(*archivo_, posicion_, inicio, bloque.Datos.data(), bytes);
    };
    if (!ayudante_) {
        escribir();
        return bloque.Error.isEmpty() ? QString() : Fallo(bloque.Error);
    }
    bloque.Encargo = ayudante_->Encargar(escribir);
    return {};
}

QString EscritorBmp24::Confirmar()
{
    if (hecho_ || !archivo_)
        return QStringLiteral("el archivo ya no se escribe");
    if (Interrumpido())
        return Fallo(QStringLiteral("interrumpido"));
    if (ayudante_) {
        for (const Bloque& b : bloques_) {
            ayudante_->Esperar(b.Encargo);
            if (!b.Error.isEmpty())
                return Fallo(b.Error);
        }
        ayudante_.reset();
    }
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
