/*
 * Gets the density table or the shape glyphs of a font, measuring them only when the cache has no
 * usable copy. LeerAjustesTabla fills the settings from the call, and the two builders hand them
 * to MedidoOGuardado together with their own ways to read, save and measure. A font that gives no
 * cell ends in a failure with its text, and nothing is cached.
 */
#include "cli/OpcionesTabla.hpp"

#include "ascii/CacheFuenteQt.hpp"
#include "ascii/DibujanteGlifosQt.hpp"
#include "ascii/GlifosFuente.hpp"
#include "ascii/MedidasGuardadas.hpp"
#include "core/CacheMedidas.hpp"
#include "core/EstadoSesion.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"

namespace zentipo::cli {

// What the call leaves out comes from a fresh EstadoSesion, except the palette, which keeps the
// value "ajustes" brought. The points must be set before Entero, which leaves them alone if the
// option is missing.
bool LeerAjustesTabla(Llamada& llamada, AjustesTabla& ajustes)
{
    const EstadoSesion inicio;
    ajustes.Fuente = llamada.Tiene("fuente") ? llamada.Valor("fuente") : QDesdeUtf8(inicio.NombreFuente);
    ajustes.Puntos = inicio.TamanoFuente;
    ajustes.Negativo = llamada.Tiene("negativo");
    return llamada.Entero("paleta", 0, static_cast<int>(Paletas.size()) - 1, ajustes.Paleta) &&
           llamada.Entero("tamano-fuente", PuntosMinimos, PuntosMaximos, ajustes.Puntos);
}

namespace {

std::string SinCelda(const AjustesTabla& ajustes)
{
    return Utf8DesdeQ(QStringLiteral("la fuente «%1» de %2 puntos no da ninguna celda que medir")
                          .arg(ParaMensaje(ajustes.Fuente), QString::number(ajustes.Puntos)));
}

// Lo medido se guarda en la caché: un arranque que lo encuentra no dibuja ni
// un glifo, ni siquiera busca la fuente. "medir" no da nada si la fuente no
// da celda.
template <typename T, typename Leer, typename Guardar, typename Medir>
Resultado<T> MedidoOGuardado(const AjustesTabla& ajustes, const QString& que, Leer leer, Guardar guardar, Medir medir)
{
    // "que" must name whatever changes the measurement besides font and size; otherwise two
    // different results would share one entry.
    const std::string clave = ClaveMedidasFuente(que, ajustes.Fuente, ajustes.Puntos);
    // A stored entry that "leer" cannot understand counts as missing: it is measured again and
    // saved under the same key.
    if (const auto guardado = LeerCacheMedidas(clave))
        if (std::optional<T> valor = leer(*guardado))
            return Resultado<T>::Ok(std::move(*valor));
    const QFont fuente = FuenteAscii(ajustes.Fuente, ajustes.Puntos);
    std::optional<T> medido = medir(fuente);
    if (!medido)
        return Resultado<T>::Fallo(SinCelda(ajustes));
    EscribirCacheMedidas(clave, guardar(*medido), DependenciasFuente(fuente));
    return Resultado<T>::Ok(std::move(*medido));
}

} // namespace

Resultado<TablaDensidades> ConstruirTabla(const AjustesTabla& ajustes)
{
    // Palette and negative both change the table, so both go into the key.
    const QString que =
        QStringLiteral("tabla de densidades, paleta %1%2").arg(ajustes.Paleta).arg(ajustes.Negativo ? ", negativo" : "");
    return MedidoOGuardado<TablaDensidades>(
        ajustes, que, LeerTablaGuardada, GuardarTabla, [&](const QFont& fuente) -> std::optional<TablaDensidades> {
            DibujanteGlifosQt dibujante(fuente);
            TablaDensidades tabla;
            if (!tabla.CargarPaleta(ajustes.Paleta, dibujante))
                return std::nullopt;
            // Como la casilla de la ventana: se vuelve a medir sin limpiar la tabla.
            if (ajustes.Negativo) {
                // CargarPaleta has already measured once; the second scan counts black instead,
                // and the map is recalculated only if that scan succeeds.
                tabla.ColorContado = Negro;
                if (tabla.EscanearFuente(dibujante))
                    tabla.CalcularMapa();
            }
            return tabla;
        });
}

Resultado<GlifosFormas> ConstruirGlifos(const AjustesTabla& ajustes, SimbolosFormas simbolos)
{
    // The enum value is the position in NombresSimbolos, so both must keep the same order.
    const std::string_view nombre = NombresSimbolos[static_cast<std::size_t>(simbolos)];
    const QString que = QStringLiteral("glifos de formas, ") +
                        QString::fromLatin1(nombre.data(), static_cast<qsizetype>(nombre.size()));
    return MedidoOGuardado<GlifosFormas>(
        ajustes, que, LeerGlifosGuardados, GuardarGlifos, [&](const QFont& fuente) -> std::optional<GlifosFormas> {
            GlifosFormas glifos = GlifosDeFuente(fuente, simbolos);
            if (glifos.Vacio())
                return std::nullopt;
            return glifos;
        });
}

} // namespace zentipo::cli
