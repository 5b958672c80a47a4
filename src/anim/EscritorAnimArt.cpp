#include "anim/EscritorAnimArt.hpp"

#include "anim/Asciicast.hpp"
#include "anim/CodificadorGif.hpp"
#include "anim/DibujoArte.hpp"
#include "anim/PaginaAnimArt.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/TextoQt.hpp"
#include "core/TopePagina.hpp"

#include <QFileInfo>

#include <algorithm>

namespace zentipo {

namespace {
// Lo que pueden sumar los artes de todos los fotogramas que se reúnen para
// una exportación: el mismo tope que el texto de un arte.
constexpr std::int64_t LimiteArtesAnimArt = std::int64_t{1} << 28;
} // namespace

std::string MensajePixelesAnimArt(std::uint64_t total, std::size_t imagenes)
{
    return "el AnimArt pide decodificar " + std::to_string(total / 1'000'000) + " millones de píxeles en " +
           std::to_string(imagenes) + " imágenes; el tope es " + std::to_string(LimitePixelesAnimArt / 1'000'000) +
           " millones";
}

std::string ComprobarPixelesAnimArt(const QStringList& archivos)
{
    // Solo las cabeceras: de un GIF, su pantalla lógica, aunque el
    // fotograma sea un punto.
    std::int64_t total = 0;
    for (const QString& a : archivos)
        if (const auto m = MedidasImagen(a))
            total += std::int64_t{m->first} * m->second;
    if (total <= LimitePixelesAnimArt)
        return {};
    return MensajePixelesAnimArt(static_cast<std::uint64_t>(total), static_cast<std::size_t>(archivos.size()));
}

namespace {

// La página espera 80 ms en cada bloque y vuelve a empezar sin fin.
constexpr int RetardoPlantilla = 80;

class FuenteDeArchivos final : public FuenteAnimArt {
public:
    FuenteDeArchivos(QStringList archivos, AvisoLectura aviso)
        : archivos_(std::move(archivos)), aviso_(std::move(aviso))
    {
    }
    int Cantidad() const override { return static_cast<int>(archivos_.size()); }
    Imagen Leer(int j) override
    {
        auto r = CargarImagen(archivos_[j]);
        if (!r && aviso_)
            aviso_(archivos_[j], r.Error());
        return r ? std::move(r).Valor() : Imagen{};
    }
    QString Nombre(int j) const override { return QFileInfo(archivos_[j]).fileName(); }
    std::string Comprobar() const override { return ComprobarPixelesAnimArt(archivos_); }
    std::optional<std::pair<int, int>> Medidas(int j) const override { return MedidasImagen(archivos_[j]); }
    TiemposAnimArt Tiempos() const override
    {
        return {std::vector<int>(static_cast<std::size_t>(archivos_.size()), RetardoPlantilla), 0};
    }

private:
    QStringList archivos_;
    AvisoLectura aviso_;
};

class FuenteDeGif final : public FuenteAnimArt {
public:
    FuenteDeGif(std::shared_ptr<const AnimacionGif> gif, std::vector<std::size_t> fotogramas)
        : gif_(std::move(gif)), fotogramas_(std::move(fotogramas)), lector_(*gif_)
    {
    }
    int Cantidad() const override { return static_cast<int>(fotogramas_.size()); }
    Imagen Leer(int j) override { return lector_.Fotograma(fotogramas_[static_cast<std::size_t>(j)]); }
    QString Nombre(int j) const override
    {
        return QStringLiteral("Fotograma ") + QDesdeUtf8(NumeroFotograma(fotogramas_[static_cast<std::size_t>(j)]));
    }
    std::string Comprobar() const override
    {
        const std::uint64_t total = gif_->PixelesComponer(fotogramas_);
        return total <= static_cast<std::uint64_t>(LimitePixelesAnimArt) ? std::string()
                                                                          : MensajePixelesAnimArt(total, fotogramas_.size());
    }
    std::optional<std::pair<int, int>> Medidas(int j) const override
    {
        return gif_->MedidasFotograma(fotogramas_[static_cast<std::size_t>(j)]);
    }
    TiemposAnimArt Tiempos() const override
    {
        TiemposAnimArt t;
        for (const std::size_t k : fotogramas_)
            t.RetardosMs.push_back(gif_->RetardoMs(k));
        t.Vueltas = gif_->Vueltas();
        return t;
    }

private:
    std::shared_ptr<const AnimacionGif> gif_;
    std::vector<std::size_t> fotogramas_;
    LectorFotogramasGif lector_;
};

// Cada imagen de la fuente convertida, en su orden: una que no se lee repite
// el arte de la anterior (para la primera, el de "anterior"). "cada" recibe
// el número, la imagen leída y el arte, y devuelve false para acabar ahí.
// Vacío si acabó (o se canceló); si no, el motivo.
QString Recorrer(FuenteAnimArt& fuente, const ConversorArte& conversor, Imagen anterior, const std::atomic<bool>* cancelar,
                 const std::function<bool(int, const Imagen&, const std::string&)>& cada)
{
    const auto cancelado = [cancelar]() { return cancelar && cancelar->load(std::memory_order_relaxed); };
    Imagen imagen = anterior && !anterior->Vacia() ? std::move(anterior) : Imagen{};
    std::string arte;
    for (int j = 0; j < fuente.Cantidad(); ++j) {
        if (cancelado())
            return {};
        Imagen leida = fuente.Leer(j);
        if (leida)
            imagen = leida;
        // Sin imagen que convertir, el bloque repite el arte anterior.
        if (imagen) {
            if (const std::string demasiado = conversor.Comprobar(imagen->Ancho(), imagen->Alto());
                !demasiado.empty())
                return QStringLiteral("la imagen %1 %2").arg(fuente.Nombre(j), QDesdeUtf8(demasiado));
            if (auto texto = conversor.Convertir(*imagen))
                arte = std::move(*texto);
        }
        if (!cada(j, leida, arte))
            return {};
    }
    return {};
}

// Lo que ocupará la página con el arte de cada imagen del tamaño que dan sus
// medidas, sin escapar (el escape lo agranda: lo que se quede corto lo para
// el tope al escribir); la que no las dice repite el de la anterior, como al
// convertir.
std::uint64_t EstimarPaginaAnimArt(const FuenteAnimArt& fuente, const ConversorArte& conversor, const Imagen& anterior,
                                   std::size_t cabecera)
{
    std::uint64_t total = cabecera + CierreAnimArt().size();
    std::uint64_t arte = anterior ? conversor.BytesArte(anterior->Ancho(), anterior->Alto()) : 0;
    for (int j = 0; j < fuente.Cantidad(); ++j) {
        if (const auto m = fuente.Medidas(j))
            arte = conversor.BytesArte(m->first, m->second);
        total += arte + BloqueAnimArt(j + 1, {}).size();
    }
    return total;
}

bool Cancelado(const std::atomic<bool>* cancelar)
{
    return cancelar && cancelar->load(std::memory_order_relaxed);
}

// Todos los artes, para saber el tamaño antes de escribir: el GIF y la
// grabación lo dicen en su cabecera.
struct Artes {
    std::vector<std::string> Textos;
    int Columnas = 0;
    int Filas = 0;
};

QString ReunirArtes(FuenteAnimArt& fuente, const ConversorArte& conversor, Imagen anterior, const std::atomic<bool>* cancelar, Artes& artes)
{
    std::uint64_t bytes = 0;
    bool demasiado = false;
    QString error = Recorrer(fuente, conversor, std::move(anterior), cancelar,
                             [&](int, const Imagen&, const std::string& arte) {
                                 bytes += arte.size();
                                 if (bytes > static_cast<std::uint64_t>(LimiteArtesAnimArt)) {
                                     demasiado = true;
                                     return false;
                                 }
                                 const auto [c, f] = MedidasArte(arte);
                                 artes.Columnas = std::max(artes.Columnas, c);
                                 artes.Filas = std::max(artes.Filas, f);
                                 artes.Textos.push_back(arte);
                                 return true;
                             });
    if (demasiado)
        return QStringLiteral("el arte de todas las imágenes pasa de %1 MB").arg(LimiteArtesAnimArt >> 20);
    return error;
}

} // namespace

std::unique_ptr<FuenteAnimArt> FuenteArchivos(QStringList archivos, AvisoLectura aviso)
{
    return std::make_unique<FuenteDeArchivos>(std::move(archivos), std::move(aviso));
}

std::unique_ptr<FuenteAnimArt> FuenteGif(std::shared_ptr<const AnimacionGif> gif, std::vector<std::size_t> fotogramas)
{
    return std::make_unique<FuenteDeGif>(std::move(gif), std::move(fotogramas));
}

QString EscribirAnimArt(const QString& ruta, FuenteAnimArt& fuente, const ConversorArte& conversor, Imagen anterior,
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma,
                        const std::atomic<bool>* cancelar, const TiemposAnimArt* tiempos)
{
    // Antes de escribir nada: lo que piden decodificar todos los fotogramas
    // y lo que ocupará la página.
    if (const std::string demasiado = fuente.Comprobar(); !demasiado.empty())
        return QDesdeUtf8(demasiado);
    const std::string cabecera = tiempos ? CabeceraAnimArt(fuente.Cantidad(), *tiempos) : CabeceraAnimArt(fuente.Cantidad());
    if (const std::uint64_t estimados = EstimarPaginaAnimArt(fuente, conversor, anterior, cabecera.size());
        estimados > LimiteBytesPagina)
        return QDesdeUtf8(MensajeTamanoPagina("AnimArt", estimados));
    // La página se escribe en un temporario y solo al final toma su nombre.
    ArchivoSalida archivo(ruta);
    if (QString error = archivo.Abrir(); !error.isEmpty())
        return error;
    std::uint64_t escritos = 0;
    bool cortada = false;
    // false si la página pasaría del tope: lo que falta ya no se escribe.
    auto escribir = [&](const std::string& win1252) {
        const QByteArray bytes = TextoSistema(win1252);
        escritos += static_cast<std::uint64_t>(bytes.size());
        cortada = cortada || escritos > LimiteBytesPagina;
        if (!cortada)
            archivo.Escribir(bytes);
        return !cortada;
    };
    archivo.Escribir(MarcaPaginaHtml());
    escribir(cabecera);
    // Sin confirmar, el temporal se borra al cerrar el archivo.
    const QString error = Recorrer(fuente, conversor, std::move(anterior), cancelar,
                                   [&](int j, const Imagen& leida, const std::string& arte) {
                                       if (!escribir(BloqueAnimArt(j + 1, arte)))
                                           return false;
                                       if (porFotograma)
                                           porFotograma({j + 1, leida, arte});
                                       return true;
                                   });
    if (!error.isEmpty())
        return error;
    if (Cancelado(cancelar))
        return {};
    if (!escribir(CierreAnimArt()) || cortada)
        return QDesdeUtf8(MensajePaginaCortada("AnimArt"));
    return archivo.Confirmar();
}

QString EscribirAnimArt(const QString& ruta, const QStringList& archivos, const ConversorArte& conversor, Imagen anterior,
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma,
                        const std::atomic<bool>* cancelar)
{
    FuenteDeArchivos fuente(archivos, {});
    return EscribirAnimArt(ruta, fuente, conversor, std::move(anterior), porFotograma, cancelar);
}

QString ExportarGifAnimado(const QString& ruta, FuenteAnimArt& fuente, const ConversorArte& conversor, const QFont& letra,
                           Imagen anterior, const std::atomic<bool>* cancelar)
{
    if (const std::string demasiado = fuente.Comprobar(); !demasiado.empty())
        return QDesdeUtf8(demasiado);
    Artes artes;
    if (QString error = ReunirArtes(fuente, conversor, std::move(anterior), cancelar, artes);
        !error.isEmpty() || Cancelado(cancelar))
        return error;
    const auto [anchoCelda, altoCelda] = CeldaDibujo(letra);
    const int columnas = std::max(artes.Columnas, 1);
    const int filas = std::max(artes.Filas, 1);
    const std::int64_t ancho = std::int64_t{columnas} * anchoCelda;
    const std::int64_t alto = std::int64_t{filas} * altoCelda;
    // Un GIF mide como mucho 65535 de lado.
    if (ancho > 65535 || alto > 65535 || ancho * alto > LimitePixeles)
        return QStringLiteral("el arte dibujado mediría %1 × %2 píxeles: no cabe en un GIF").arg(ancho).arg(alto);
    const TiemposAnimArt tiempos = fuente.Tiempos();
    ArchivoSalida archivo(ruta);
    if (QString error = archivo.Abrir(); !error.isEmpty())
        return error;
    auto escribir = [&](const std::string& s) { archivo.Escribir(QByteArray(s.data(), static_cast<qsizetype>(s.size()))); };
    escribir(CabeceraGif(static_cast<int>(ancho), static_cast<int>(alto), {}, tiempos.Vueltas));
    for (std::size_t j = 0; j < artes.Textos.size(); ++j) {
        if (Cancelado(cancelar))
            return {};
        const ImagenBGRA dibujo = DibujarArte(artes.Textos[j], letra, columnas, filas);
        ImagenIndexada indexada = IndexarImagen(dibujo);
        ImagenParaGif img;
        img.Ancho = dibujo.Ancho();
        img.Alto = dibujo.Alto();
        img.Indices = std::move(indexada.Indices);
        img.Paleta = std::move(indexada.Paleta);
        // Los retardos son los que se ven: múltiplos de 10 ms.
        img.Retardo = j < tiempos.RetardosMs.size() ? tiempos.RetardosMs[j] / 10 : RetardoPlantilla / 10;
        escribir(BloqueImagenGif(img));
        std::string().swap(artes.Textos[j]);
    }
    escribir(std::string(1, FinGif));
    return archivo.Confirmar();
}

QString ExportarAsciicast(const QString& ruta, FuenteAnimArt& fuente, const ConversorArte& conversor, Imagen anterior,
                          const std::atomic<bool>* cancelar)
{
    if (const std::string demasiado = fuente.Comprobar(); !demasiado.empty())
        return QDesdeUtf8(demasiado);
    Artes artes;
    if (QString error = ReunirArtes(fuente, conversor, std::move(anterior), cancelar, artes);
        !error.isEmpty() || Cancelado(cancelar))
        return error;
    const TiemposAnimArt tiempos = fuente.Tiempos();
    ArchivoSalida archivo(ruta);
    if (QString error = archivo.Abrir(); !error.isEmpty())
        return error;
    auto escribir = [&](const std::string& s) { archivo.Escribir(QByteArray(s.data(), static_cast<qsizetype>(s.size()))); };
    escribir(CabeceraAsciicast(artes.Columnas, artes.Filas));
    std::int64_t ms = 0;
    for (std::size_t j = 0; j < artes.Textos.size(); ++j) {
        escribir(SucesoAsciicast(ms, artes.Textos[j]));
        ms += j < tiempos.RetardosMs.size() ? tiempos.RetardosMs[j] : RetardoPlantilla;
    }
    return archivo.Confirmar();
}

} // namespace zentipo
