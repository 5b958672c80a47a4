#include "cli/OpcionesTabla.hpp"

#include "ascii/DibujanteGlifosQt.hpp"
#include "ascii/GlifosFuente.hpp"
#include "core/EstadoSesion.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"

namespace zentipo::cli {

bool LeerAjustesTabla(Llamada& llamada, AjustesTabla& ajustes)
{
    const EstadoSesion inicio;
    ajustes.Fuente = llamada.Tiene("fuente") ? llamada.Valor("fuente") : QDesdeUtf8(inicio.NombreFuente);
    ajustes.Puntos = inicio.TamanoFuente;
    ajustes.Negativo = llamada.Tiene("negativo");
    return llamada.Entero("paleta", 0, static_cast<int>(Paletas.size()) - 1, ajustes.Paleta) &&
           llamada.Entero("tamano-fuente", PuntosMinimos, PuntosMaximos, ajustes.Puntos);
}

Resultado<TablaDensidades> ConstruirTabla(const AjustesTabla& ajustes)
{
    DibujanteGlifosQt dibujante(FuenteAscii(ajustes.Fuente, ajustes.Puntos));
    TablaDensidades tabla;
    if (!tabla.CargarPaleta(ajustes.Paleta, dibujante))
        return Resultado<TablaDensidades>::Fallo(
            Utf8DesdeQ(QStringLiteral("la fuente «%1» de %2 puntos no da ninguna celda que medir")
                           .arg(ParaMensaje(ajustes.Fuente), QString::number(ajustes.Puntos))));
    // Como la casilla de la ventana: se vuelve a medir sin limpiar la tabla.
    if (ajustes.Negativo) {
        tabla.ColorContado = Negro;
        if (tabla.EscanearFuente(dibujante))
            tabla.CalcularMapa();
    }
    return Resultado<TablaDensidades>::Ok(std::move(tabla));
}

Resultado<GlifosFormas> ConstruirGlifos(const AjustesTabla& ajustes, SimbolosFormas simbolos)
{
    GlifosFormas glifos = GlifosDeFuente(FuenteAscii(ajustes.Fuente, ajustes.Puntos), simbolos);
    if (glifos.Vacio())
        return Resultado<GlifosFormas>::Fallo(
            Utf8DesdeQ(QStringLiteral("la fuente «%1» de %2 puntos no da ninguna celda que medir")
                           .arg(ParaMensaje(ajustes.Fuente), QString::number(ajustes.Puntos))));
    return Resultado<GlifosFormas>::Ok(std::move(glifos));
}

} // namespace zentipo::cli
