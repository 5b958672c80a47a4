/*
 * Reads an image in the background and puts off decoding a JPEG until it is known how much of it
 * is needed. The constructor starts the reading, and the public methods wait for its result
 * through Leida. That result is either Entera, an image or its error, or the JPEG bytes with their
 * measurements; an empty Entera marks the second case.
 */
#include "cli/ImagenConversion.hpp"

#include "cli/EntradaSalida.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/JpegReducido.hpp"

namespace zentipo::cli {

namespace {

// Only a view: the QByteArray must outlive the span and stay unchanged meanwhile.
std::span<const std::uint8_t> Bytes(const QByteArray& b)
{
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

} // namespace

ImagenConversion::ImagenConversion(const QString& ruta)
{
    // Si no se puede abrir un hilo, libstdc++ deja la lectura para el get().
    lectura_ = std::async(std::launch::async | std::launch::deferred, [ruta] {
        Lectura l;
        auto datos = EsEstandar(ruta) ? LeerEntradaEstandar() : LeerArchivo(ruta);
        if (!datos) {
            // El mensaje de siempre, el de la carga de la imagen.
            l.Entera = EsEstandar(ruta) ? Resultado<Imagen>::Fallo(datos.Error()) : CargarImagen(ruta);
            return l;
        }
        QByteArray bytes = std::move(datos).Valor();
        // Uno que pasa del tope de píxeles lo rechaza el camino de siempre, con su mensaje.
        if (const auto m = MedidasJpeg(Bytes(bytes)); m && std::int64_t{m->first} * m->second <= LimitePixeles) {
            l.Medidas = *m;
            l.Jpeg = std::move(bytes);
        } else {
            l.Entera = DecodificarImagen(Bytes(bytes));
        }
        return l;
    });
}

ImagenConversion::Lectura& ImagenConversion::Leida()
{
    // A future gives its value only once, so it is kept for later calls.
    if (!leida_)
        leida_ = lectura_.get();
    return *leida_;
}

Resultado<std::pair<int, int>> ImagenConversion::Medidas()
{
    using R = Resultado<std::pair<int, int>>;
    const Lectura& l = Leida();
    if (!l.Entera)
        return R::Ok(l.Medidas);
    if (!*l.Entera)
        return R::Fallo(l.Entera->Error());
    const auto& img = *l.Entera->Valor();
    return R::Ok({img.Ancho(), img.Alto()});
}

Resultado<Imagen> ImagenConversion::Entera()
{
    Lectura& l = Leida();
    // Decodes at most once, since a failure is kept in Entera too. After this ParaConvertir no
    // longer reduces, because the JPEG bytes are gone.
    if (!l.Entera) {
        l.Entera = DecodificarImagen(Bytes(l.Jpeg));
        l.Jpeg.clear();
    }
    return *l.Entera;
}

Resultado<Imagen> ImagenConversion::ParaConvertir(OpcionesConversion& opciones, const TablaDensidades& tabla)
{
    Lectura& l = Leida();
    if (l.Entera)
        return *l.Entera;
    const auto [wi, hi] = l.Medidas;
    if (opciones.Escalar && opciones.Modo >= 0 && opciones.Modo <= 2) {
        const int w = AnchoReducido(opciones.Modo, opciones.AnchoCaracteres);
        const int h = AltoReducido(wi, hi, w, tabla.AnchoCelda, tabla.AltoCelda);
        // Each reduced coordinate is mapped to the source pixel it takes. The init-captures copy
        // wi and hi, which are structured bindings.
        auto reducida = MuestrearJpeg(
            Bytes(l.Jpeg), w, h, [w = w, wi = wi](int x) { return OrigenEstirado(x, w, wi); },
            [h = h, hi = hi](int y) { return OrigenEstirado(y, h, hi); });
        if (reducida) {
            // The image already has its final size, so the conversion must not scale it again. If
            // the sampling fails, the option stays as it was for the entire image.
            opciones.Escalar = false;
            return Resultado<Imagen>::Ok(std::make_shared<const ImagenBGRA>(std::move(*reducida)));
        }
    }
    return Entera();
}

} // namespace zentipo::cli
