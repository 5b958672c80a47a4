/*
 * Loads the image to be converted in two steps, started in the constructor and finished by either
 * Terminar or Entera, so that other work can go on in between. A whole load may have been started
 * even earlier by AdelantarCargaFormas, which leaves it in a single shared slot guarded by a
 * mutex; the constructor takes it from there if the path matches. Terminar may return an image
 * already reduced to one pixel per cell, while Entera returns the pixels as loaded.
 */
#include "cli/CargaParaConvertir.hpp"

#include "ascii/MuestrasConversion.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/Opciones.hpp"
#include "cli/OpcionesArte.hpp"
#include "core/FormatoImagen.hpp"

#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace zentipo::cli {

namespace {

// La carga que se ha empezado antes de tiempo, y de qué ruta.
struct Adelantada {
    // Guards Ruta and Carga together: they must change as a pair, or a load could be handed out
    // for another path.
    std::mutex Cerrojo;
    QString Ruta;
    std::unique_ptr<CargaMuestreada> Carga;
};

Adelantada& CargaAdelantada()
{
    static Adelantada a;
    return a;
}

bool EsJpeg(const QString& ruta)
{
    // Standard input can be read only once, and opening a pipe could block or eat its bytes, so
    // only regular files are probed.
    if (EsEstandar(ruta) || !QFileInfo(ruta).isFile())
        return false;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray cabecera = archivo.read(16);
    return DetectarFormato({reinterpret_cast<const std::uint8_t*>(cabecera.constData()),
                            static_cast<std::size_t>(cabecera.size())}) == FormatoImagen::Jpeg;
}

std::unique_ptr<CargaMuestreada> TomarAdelantada(const QString& ruta)
{
    Adelantada& a = CargaAdelantada();
    const std::lock_guard l(a.Cerrojo);
    // Paths are compared as text: "a.jpg" and "./a.jpg" do not match, and the caller then starts
    // its own load.
    if (!a.Carga || a.Ruta != ruta)
        return nullptr;
    // Moving empties the slot, so a second request for the same path gets null.
    return std::move(a.Carga);
}

} // namespace

void AdelantarCargaFormas(const QStringList& argumentos)
{
    // Sin leer la llamada: el modo, como lo acepta la orden, y como imagen el
    // primer argumento suelto que es una JPEG (si es el valor de otra opción,
    // no se usará).
    bool formas = false;
    QStringList sueltos;
    bool soloSueltos = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (soloSueltos || !a.startsWith(QLatin1Char('-'))) {
            sueltos << a;
        } else if (a == QStringLiteral("--")) {
            soloSueltos = true;
        } else if (a.startsWith(QStringLiteral("--"))) {
            const qsizetype igual = a.indexOf(QLatin1Char('='));
            // For "--modo=formas", igual is 6 and mid(2, 4) gives "modo"; with no equals sign, -1
            // takes the rest of the argument.
            if (!NombraA(a.mid(2, igual < 0 ? -1 : igual - 2), "modo"))
                continue;
            // A value in the next argument is not skipped, so the loop also collects it as a loose
            // one. If the mode is repeated, the last one counts.
            const QString valor = igual >= 0 ? a.mid(igual + 1) : i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
            formas = NombraA(valor, "formas");
        }
    }
    if (!formas)
        return;
    for (const QString& ruta : sueltos)
        if (EsJpeg(ruta)) {
            Adelantada& a = CargaAdelantada();
            const std::lock_guard l(a.Cerrojo);
            a.Ruta = ruta;
            a.Carga = std::make_unique<CargaMuestreada>(ruta, true, true);
            return;
        }
}

// Only a whole load may take the early one, since that was started as whole.
CargaParaConvertir::CargaParaConvertir(const QString& ruta, bool entera)
    : carga_(entera ? TomarAdelantada(ruta) : nullptr)
{
    if (!carga_)
        carga_ = EsEstandar(ruta) ? std::make_unique<CargaMuestreada>(LeerEntradaEstandar(), entera)
                                  : std::make_unique<CargaMuestreada>(ruta, entera);
}

Resultado<ImagenParaConvertir> CargaParaConvertir::Terminar(int ancho, const OpcionesConversion& opciones,
                                                            const Resultado<TablaDensidades>& tabla)
{
    using R = Resultado<ImagenParaConvertir>;
    // Sin tabla la orden no convierte, pero antes dice lo que tenga la imagen.
    OpcionesConversion conversion = opciones;
    if (tabla)
        // El ancho que pone la orden antes de convertir.
        conversion.AnchoCaracteres = ColumnasDeLaOrden(ancho, opciones, tabla.Valor().AnchoCelda);
    // The samples depend on the image's size, so the choice is passed as a function of width and
    // height.
    const auto leida = carga_->Terminar(tabla ? ElegirMuestras([&](int anchoImagen, int altoImagen) {
        return MuestrasConversion(anchoImagen, altoImagen, conversion, tabla.Valor());
    })
                                              : ElegirMuestras());
    if (!leida)
        return R::Fallo(leida.Error());
    const ImagenMuestreada& m = leida.Valor();
    // Muestras is tested first: samples are requested only with a table, and tabla.Valor() must
    // not be reached without one.
    if (!m.Muestras || !ComprobarTamanoConversion(m.Ancho, m.Alto, conversion, tabla.Valor()).empty())
        return R::Ok({m.Pixeles, m.Ancho, m.Alto, false});
    const auto medidas = MedirReducida(m.Ancho, m.Alto, conversion, tabla.Valor());
    const int w = static_cast<int>(medidas.Ancho);
    const int h = static_cast<int>(medidas.Alto);
    auto reducida = std::make_shared<const ImagenBGRA>(EstirarMuestras(*m.Pixeles, *m.Muestras, m.Ancho, m.Alto, w, h));
    return R::Ok({std::move(reducida), m.Ancho, m.Alto, true});
}

Resultado<ImagenParaConvertir> CargaParaConvertir::Entera()
{
    const auto leida = carga_->Terminar(ElegirMuestras());
    if (!leida)
        return Resultado<ImagenParaConvertir>::Fallo(leida.Error());
    const ImagenMuestreada& m = leida.Valor();
    return Resultado<ImagenParaConvertir>::Ok({m.Pixeles, m.Ancho, m.Alto, false});
}

} // namespace zentipo::cli
