#include "web/ArchivoWebArt.hpp"

#include "core/ArchivosTexto.hpp"
#include "core/TextoQt.hpp"
#include "core/TopePagina.hpp"

namespace zentipo {

QString EscribirPagina(const QString& ruta, const std::string& paginaWin1252)
{
    return EscribirArchivo(ruta, MarcaPaginaHtml() + TextoSistema(paginaWin1252));
}

QString EscribirPaginaWebArt(const QString& ruta, const ImagenBGRA& imagen, const OpcionesWebArt& opciones,
                             EstadoWebArt& estado, const std::function<void(int)>& progreso,
                             const std::atomic<bool>* cancelar)
{
    // Antes de abrir nada: la que pasaría del tope no se empieza.
    if (const std::uint64_t estimados = EstimarTamanoWebArt(imagen, opciones, estado); estimados > LimiteBytesPagina)
        return QDesdeUtf8(MensajeTamanoPagina("WebArt", estimados));
    ArchivoSalida archivo(ruta);
    if (QString error = archivo.Abrir(); !error.isEmpty())
        return error;
    QByteArray marca = MarcaPaginaHtml();
    archivo.Escribir(marca);
    // Lo escrito se cuenta: si la estimación se queda corta, el tope para
    // la página tras la fila que lo pasa, como la cancelación (que se mira
    // tras el aviso de cada fila, donde la pone quien la pide).
    std::uint64_t escritos = static_cast<std::uint64_t>(marca.size());
    bool cortada = false;
    std::atomic<bool> parar{false};
    const auto mirarCancelar = [&] {
        if (cancelar && cancelar->load(std::memory_order_relaxed))
            parar = true;
    };
    const bool entera = GenerarPaginaWebArt(
        imagen, opciones, estado,
        [&](std::string_view trozo) {
            const QByteArray bytes = TextoSistema(trozo);
            escritos += static_cast<std::uint64_t>(bytes.size());
            if (escritos > LimiteBytesPagina) {
                cortada = true;
                parar = true;
                return;
            }
            archivo.Escribir(bytes);
            mirarCancelar();
        },
        [&](int p) {
            if (progreso)
                progreso(p);
            mirarCancelar();
        },
        &parar);
    // Sin confirmar, el temporal se borra al cerrar el archivo.
    if (cortada)
        return QDesdeUtf8(MensajePaginaCortada("WebArt"));
    if (!entera)
        return {};
    return archivo.Confirmar();
}

} // namespace zentipo
