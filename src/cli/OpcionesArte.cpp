#include "cli/OpcionesArte.hpp"

#include "ascii/RecursosAscii.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

namespace zentipo::cli {

namespace {
constexpr const char* Modos[] = {"grises", "bordes", "antialias"};
} // namespace

bool LeerOpcionesArte(Llamada& llamada, OpcionesConversion& opciones, int& ancho)
{
    if (!llamada.Eleccion("modo", Modos, opciones.Modo) || !llamada.Entero("ancho", 1, AnchoMaximo, ancho) ||
        !llamada.Entero("luminosidad", -100, 100, opciones.Luminosidad))
        return false;
    opciones.Relleno = llamada.Tiene("relleno");
    opciones.Escalar = !llamada.Tiene("sin-escalar");
    return true;
}

int FalloPaleta3x2(const DefinicionOrden& orden, const QString& datos, const std::string& error)
{
    return FalloTrabajo(orden, QStringLiteral("%1 («%2»: %3)")
                                   .arg(QString::fromUtf8(MensajeSinPaleta3x2),
                                        UnirRuta(datos, QString::fromUtf8(ArchivoPaleta3x2)), QDesdeUtf8(error)));
}

} // namespace zentipo::cli
