#include "app/ControlPaginas.hpp"

#include "anim/ArchivosGif.hpp"
#include "anim/CorteGif.hpp"
#include "anim/EscritorAnimArt.hpp"
#include "anim/frmGIFAvance.hpp"
#include "app/Aplicacion.hpp"
#include "app/TrabajosLargos.hpp"
#include "app/frmOpcAlgoritmo.hpp"
#include "ascii/Conversion.hpp"
#include "core/TextoQt.hpp"
#include "core/TopePagina.hpp"
#include "core/Ubicaciones.hpp"
#include "web/ArchivoWebArt.hpp"

#include <QProgressBar>

#include <chrono>
#include <optional>

namespace zentipo {

namespace {
const QString FiltroHtml = QStringLiteral("Archivo HTML|*.html");
// Por encima de esto, la página se escribe solo si el usuario lo confirma.
constexpr std::uint64_t MegaByte = 1024 * 1024;
constexpr std::uint64_t AvisoTamanoPagina = 50 * MegaByte;
} // namespace

ControlPaginas::ControlPaginas(Aplicacion& app, TrabajosLargos& trabajos, frmOpcAlgoritmo& opciones,
                               QProgressBar* barra, QWidget* ventana)
    : QObject(ventana), app_(app), trabajos_(trabajos), opciones_(opciones), barra_(barra), ventana_(ventana)
{
}

void ControlPaginas::CortarGifCargado(const QString& ruta)
{
    const auto n = DividirGIF(ruta, QDesdeUtf8(app_.Estado().CarpetaTemp), true);
    if (!n) {
        // La imagen ya está cargada; lo que falla es el corte.
        app_.FotogramasGif() = 0;
        opciones_.HabilitarAnimArt(false);
        app_.GifCargado() = nullptr;
        // El motivo en una segunda línea: un GIF que llenaría el disco con
        // sus fotogramas no es un GIF roto.
        MostrarMensaje(app_.Dialogos(), ventana_,
                       QStringLiteral("No se ha podido cargar la imagen") +
                           (n.Error().empty() ? QString() : QStringLiteral(":\r\n") + QDesdeUtf8(n.Error())),
                       Estilo::Stop, QStringLiteral("Error en la carga"));
        return;
    }
    // Los fotogramas son las imágenes del GIF, compuestas como se ven; solo
    // si no se puede componer ninguna, los archivos del corte.
    auto gif = CargarAnimacionGif(ruta);
    app_.GifCargado() = gif && gif.Valor()->Fotogramas() > 0 ? std::move(gif).Valor() : nullptr;
    app_.FotogramasGif() = app_.GifCargado() ? static_cast<int>(app_.GifCargado()->Fotogramas()) : n.Valor();
    if (app_.FotogramasGif() >= 2) {
        opciones_.HabilitarAnimArt(true);
        app_.NombresFotogramas() = CargarNombresFotogramas(static_cast<std::size_t>(app_.FotogramasGif()));
    } else {
        opciones_.HabilitarAnimArt(false);
    }
}

void ControlPaginas::AbrirAvanzadoGif()
{
    frmGIFAvance ventana(app_.FotogramasGif(), app_.NombresFotogramas(), QDesdeUtf8(app_.Estado().CarpetaTemp), ventana_,
                         app_.GifCargado(), &app_.TiemposGif());
    ventana.exec();
}

void ControlPaginas::GenerarWebArt(bool exacta)
{
    if (trabajos_.Ocupado())
        return;
    auto& estado = app_.Estado();
    if (opciones_.PaletaWeb() == 0)
        app_.Azar().seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    PrepararPaletaWeb(app_.Web(), opciones_.PaletaWeb(), Win1252DesdeQ(opciones_.TextoPaletaWeb()), app_.Azar());
    const QString ruta =
        app_.Dialogos().DialogoGuardar(ventana_, FiltroHtml, QStringLiteral("Guardar el WebArt"), QString(), QStringLiteral("html"));
    if (ruta.isEmpty())
        return;
    OpcionesWebArt opciones;
    opciones.Exacta = exacta;
    opciones.Tamano = opciones_.TamanoWeb();
    const auto bordes = opciones_.BordesWeb();
    std::copy(bordes.begin(), bordes.end(), opciones.Bordes);
    opciones.ColorFondo = estado.ColorFondoWeb;
    // La imagen se comparte: si alguien la cambiara, tendría su propia copia.
    const Imagen imagen = app_.Imagen().CopiaActual();
    // Una foto grande a tamaño 5 da cientos de megas: antes de escribirlos, se
    // pregunta; por encima del tope, ni se pregunta (el escritor la rechazaría).
    const std::uint64_t estimado = EstimarTamanoWebArt(*imagen, opciones, app_.Web());
    if (estimado > LimiteBytesPagina) {
        MostrarMensaje(app_.Dialogos(), ventana_,
                       QStringLiteral("No se ha podido guardar el WebArt en %1:\r\n%2")
                           .arg(ruta, QDesdeUtf8(MensajeTamanoPagina("WebArt", estimado))),
                       Estilo::Stop, QStringLiteral("Error al guardar"));
        return;
    }
    if (estimado > AvisoTamanoPagina) {
        const int r = MostrarMensaje(app_.Dialogos(), ventana_,
                                     QStringLiteral("La página WebArt ocupará unos %1 MB.\r\n¿Desea generarla?")
                                         .arg(MegasPagina(estimado)),
                                     Estilo::PreguntaSiNo);
        if (r != RespuestaSi)
            return;
    }
    auto error = std::make_shared<QString>();
    auto* web = &app_.Web();
    trabajos_.Empezar(
        TrabajosLargos::Clase::Pagina,
        [this, imagen, opciones, web, ruta, error]() {
            *error = EscribirPaginaWebArt(
                ruta, *imagen, opciones, *web,
                [this](int p) { QMetaObject::invokeMethod(this, [this, p]() { barra_->setValue(p); }, Qt::QueuedConnection); },
                trabajos_.Marca());
        },
        [this, ruta, error]() {
            // Cancelada, no queda archivo que enseñar.
            if (trabajos_.Cancelado())
                return;
            if (!error->isEmpty())
                MostrarMensaje(app_.Dialogos(), ventana_,
                               QStringLiteral("No se ha podido guardar el WebArt en %1:\r\n%2").arg(ruta, *error),
                               Estilo::Stop, QStringLiteral("Error al guardar"));
            else
                emit paginaEscrita(ruta);
        });
}

void ControlPaginas::AnimArtDeCarpeta()
{
    const int r = app_.Dialogos().Mensaje(
        ventana_,
        QStringLiteral("Mediante esta opcion generará un archivo HTML con la animación de los bmp´s que se encuentren "
                       "en el directorio seleccionado.\r\nSe seguirá un orden alfabético de los archivos para la "
                       "generación de la animación. Si el directorio contiene muchos archivos,este proceso puede llevar "
                       "bastante tiempo.\r\n ¿Desea continuar?"),
        Estilo::PreguntaSiNo, QString());
    if (r != RespuestaSi)
        return;
    const QString carpeta = app_.Dialogos().ElegirCarpeta(ventana_, QStringLiteral("Seleccione la carpeta donde están los bmp"));
    if (!carpeta.isEmpty())
        GenerarAnimArt(carpeta, false);
}

void ControlPaginas::GenerarAnimArt(const QString& carpeta, bool desdeGif)
{
    if (trabajos_.Ocupado())
        return;
    const auto& gif = app_.GifCargado();
    // Del GIF compuesto no hacen falta los archivos del corte: uno sin
    // extensiones de control no deja ninguno y tiene sus imágenes.
    const bool compuesto = desdeGif && gif && gif->Fotogramas() == static_cast<std::size_t>(app_.FotogramasGif());
    const QStringList enCarpeta = ImagenesDeCarpeta(carpeta);
    if (enCarpeta.isEmpty() && !compuesto)
        return;
    const QString ruta =
        app_.Dialogos().DialogoGuardar(ventana_, FiltroHtml, QStringLiteral("Guardar el AnimArt"), QString(), QStringLiteral("html"));
    if (ruta.isEmpty())
        return;
    QStringList archivos;
    // Del GIF, los fotogramas elegidos tal como se ven; sin él leído, sus archivos.
    std::shared_ptr<FuenteAnimArt> fuente;
    std::optional<TiemposAnimArt> tiempos;
    if (compuesto) {
        std::vector<std::size_t> elegidos;
        const auto& nombres = app_.NombresFotogramas();
        for (std::size_t j = 0; j + 1 < nombres.size(); ++j)
            elegidos.push_back(static_cast<std::size_t>(QDesdeUtf8(nombres[j]).toInt()));
        fuente = FuenteGif(gif, std::move(elegidos));
        if (app_.TiemposGif())
            tiempos = fuente->Tiempos();
    } else if (desdeGif) {
        const auto& nombres = app_.NombresFotogramas();
        for (std::size_t j = 0; j + 1 < nombres.size(); ++j)
            archivos << UnirRuta(carpeta, QStringLiteral("Fotograma ") + QDesdeUtf8(nombres[j]) + QStringLiteral(".bmp"));
    } else {
        for (const QString& a : enCarpeta)
            archivos << UnirRuta(carpeta, a);
    }
    if (!fuente)
        fuente = FuenteArchivos(archivos);
    OpcionesConversion opciones;
    opciones.AnchoCaracteres = app_.Estado().AnchoCaracteres;
    opciones.Luminosidad = opciones_.Luminosidad();
    // Copias: el hilo no toca nada que la ventana pueda cambiar mientras tanto.
    const TablaDensidades tabla = app_.Tabla();
    const PaletaBloques bloques = app_.Bloques();
    // Un primer fotograma que no se lee deja la imagen de trabajo como estaba,
    // y su bloque es el arte de esa imagen.
    const Imagen anterior = app_.Imagen().CopiaActual();
    const bool ajusteAntes = app_.Imagen().AjusteAutomatico();
    if (desdeGif)
        app_.Imagen().PonerAjusteAutomatico(false);
    // Los fotogramas de una carpeta pasan por la imagen de trabajo solo para
    // verse mientras tanto: al acabar vuelve la que había, con su tamaño y su
    // copia de deshacer (las imágenes se comparten: la copia no duplica píxeles).
    std::optional<ImagenTrabajo> trabajoAntes;
    if (!desdeGif)
        trabajoAntes = app_.Imagen();
    auto error = std::make_shared<QString>();
    const int total = fuente->Cantidad();
    trabajos_.Empezar(
        TrabajosLargos::Clase::Pagina,
        [this, ruta, fuente, tiempos, opciones, tabla, bloques, anterior, error, total]() {
            auto porFotograma = [this, total](const FotogramaAnimArt& f) {
                QMetaObject::invokeMethod(
                    this,
                    [this, f, total]() {
                        // Cada fotograma pasa por la imagen de trabajo y el área de
                        // texto, con su arte tal cual: el escape es solo de la página.
                        if (f.Foto)
                            app_.Imagen().PonerImagenBase(f.Foto);
                        app_.Estado().ArteAscii = f.Arte;
                        emit fotogramaMostrado(f.Arte);
                        barra_->setValue(100 * f.Numero / total);
                    },
                    Qt::QueuedConnection);
            };
            *error = EscribirAnimArt(ruta, *fuente, ConversorAscii(opciones, tabla, bloques), anterior, porFotograma, trabajos_.Marca(),
                                     tiempos ? &*tiempos : nullptr);
        },
        [this, ruta, error, ajusteAntes, trabajoAntes]() {
            app_.Imagen().PonerAjusteAutomatico(ajusteAntes);
            if (trabajoAntes) {
                app_.Imagen() = *trabajoAntes;
                emit imagenDevuelta();
            }
            if (trabajos_.Cancelado())
                return;
            if (!error->isEmpty())
                MostrarMensaje(app_.Dialogos(), ventana_,
                               QStringLiteral("No se ha podido guardar el AnimArt en %1:\r\n%2").arg(ruta, *error),
                               Estilo::Stop, QStringLiteral("Error al guardar"));
            else
                emit paginaEscrita(ruta);
        });
}

} // namespace zentipo
