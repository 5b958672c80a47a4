// zentipo densidades: la tabla de densidades de una fuente y una paleta, tal
// como la mide la ventana, en líneas que se leen con cualquier herramienta.

#include "cli/OpcionesTabla.hpp"
#include "cli/Ordenes.hpp"
#include "core/TextoQt.hpp"

namespace zentipo::cli {

namespace {

const DefinicionOrden Orden{
    "densidades", "[opciones]",
    "Escribe la tabla de densidades de la fuente ASCII con la paleta elegida: la\n"
    "línea «celda ANCHOxALTO», las 256 líneas «código<TAB>densidad» y las 256\n"
    "líneas «nivel<TAB>código» del carácter que toca a cada nivel de gris.",
    Unir({OpcionesTabla}), nullptr};

} // namespace

int EjecutarDensidades(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    AjustesTabla ajustes;
    if (!LeerAjustesTabla(llamada, ajustes))
        return *llamada.Salida();
    const auto tabla = ConstruirTabla(ajustes);
    if (!tabla)
        return FalloTrabajo(Orden, QDesdeUtf8(tabla.Error()));
    const TablaDensidades& t = tabla.Valor();

    // QByteArray::number no depende del idioma: siempre con punto decimal.
    QByteArray s = "celda " + QByteArray::number(t.AnchoCelda) + 'x' + QByteArray::number(t.AltoCelda) + '\n';
    for (std::size_t c = 0; c < t.Densidad.size(); ++c)
        s += QByteArray::number(static_cast<qulonglong>(c)) + '\t' + QByteArray::number(t.Densidad[c], 'f', 6) + '\n';
    for (std::size_t n = 0; n < t.Mapa.size(); ++n)
        s += QByteArray::number(static_cast<qulonglong>(n)) + '\t' + QByteArray::number(t.Mapa[n]) + '\n';
    return EscribirSalida(Orden, s);
}

} // namespace zentipo::cli
