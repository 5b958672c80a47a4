/*
 * Turns the conversion options of a call into OpcionesConversion and decides how many columns to
 * convert with. The reading comes first, since the column count depends on the width and height it
 * leaves.
 */
#include "cli/OpcionesArte.hpp"

#include "ascii/RecursosAscii.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"

#include <array>
#include "core/Ubicaciones.hpp"

namespace zentipo::cli {

namespace {
// Los modos que convierten una imagen, con su nombre de orden, en el orden
// de su número de conversión.
constexpr auto Modos = [] {
    // Filled by conversion number, so Eleccion's position is already the value of opciones.Modo.
    // Those numbers must stay from 0 to 3; modes with a negative one are skipped.
    std::array<const char*, 4> m{};
    for (const DatosModo& d : TablaModos)
        if (d.Conversion >= 0)
            m[static_cast<std::size_t>(d.Conversion)] = d.NombreOrden.data();
    return m;
}();
} // namespace

bool LeerOpcionesArte(Llamada& llamada, OpcionesConversion& opciones, int& ancho)
{
    // Stops at the first failure, so a single error is written.
    if (!llamada.Eleccion("modo", Modos, opciones.Modo) || !llamada.Entero("ancho", 1, AnchoMaximo, ancho) ||
        !llamada.Entero("alto", 1, AltoMaximo, opciones.AltoCaracteres) ||
        !llamada.Entero("luminosidad", -100, 100, opciones.Luminosidad))
        return false;
    opciones.Relleno = llamada.Tiene("relleno");
    opciones.Escalar = !llamada.Tiene("sin-escalar");
    return true;
}

// With --alto 40 and no --ancho it gives 0; with neither, the screen decides.
int ColumnasDeLaOrden(int ancho, const OpcionesConversion& opciones, int anchoCelda)
{
    if (ancho > 0)
        return ancho;
    return opciones.AltoCaracteres > 0 ? 0 : CalcularAnchoPantalla(ValorTamanoInicial, anchoCelda);
}

int FalloPaleta3x2(const DefinicionOrden& orden, const QString& datos, const std::string& error)
{
    return FalloTrabajo(orden, QStringLiteral("%1 («%2»: %3)")
                                   .arg(QString::fromUtf8(MensajeSinPaleta3x2),
                                        ParaMensaje(UnirRuta(datos, QString::fromUtf8(ArchivoPaleta3x2))), QDesdeUtf8(error)));
}

} // namespace zentipo::cli
