#include "cli/CargaParaConvertir.hpp"

#include "ascii/MuestrasConversion.hpp"
#include "ascii/RecursosAscii.hpp"
#include "cli/EntradaSalida.hpp"

namespace zentipo::cli {

CargaParaConvertir::CargaParaConvertir(const QString& ruta)
    : carga_(EsEstandar(ruta) ? std::make_unique<CargaMuestreada>(LeerEntradaEstandar())
                              : std::make_unique<CargaMuestreada>(ruta))
{
}

Resultado<Imagen> CargaParaConvertir::Terminar(int ancho, const OpcionesConversion& opciones,
                                               const Resultado<TablaDensidades>& tabla)
{
    // Sin tabla la orden no convierte, pero antes dice lo que tenga la imagen.
    if (!tabla)
        return carga_->Terminar({});
    OpcionesConversion conversion = opciones;
    // El ancho que pone la orden antes de convertir.
    conversion.AnchoCaracteres =
        ancho > 0 ? ancho : CalcularAnchoPantalla(ValorTamanoInicial, tabla.Valor().AnchoCelda);
    return carga_->Terminar([&](int anchoImagen, int altoImagen) {
        return MuestrasConversion(anchoImagen, altoImagen, conversion, tabla.Valor());
    });
}

} // namespace zentipo::cli
