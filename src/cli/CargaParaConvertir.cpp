#include "cli/CargaParaConvertir.hpp"

#include "ascii/MuestrasConversion.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/OpcionesArte.hpp"

namespace zentipo::cli {

CargaParaConvertir::CargaParaConvertir(const QString& ruta, bool entera)
    : carga_(EsEstandar(ruta) ? std::make_unique<CargaMuestreada>(LeerEntradaEstandar(), entera)
                              : std::make_unique<CargaMuestreada>(ruta, entera))
{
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
    const auto leida = carga_->Terminar(tabla ? ElegirMuestras([&](int anchoImagen, int altoImagen) {
        return MuestrasConversion(anchoImagen, altoImagen, conversion, tabla.Valor());
    })
                                              : ElegirMuestras());
    if (!leida)
        return R::Fallo(leida.Error());
    const ImagenMuestreada& m = leida.Valor();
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
