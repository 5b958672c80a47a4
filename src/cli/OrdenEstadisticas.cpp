// zentipo estadisticas: las filas de la ventana de estadísticas para el texto
// de un archivo, una por línea.

#include "ascii/Estadisticas.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/Opciones.hpp"
#include "cli/Ordenes.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/TextoQt.hpp"

namespace zentipo::cli {

namespace {

const DefinicionOrden Orden{
    "estadisticas", "ARCHIVO",
    "Escribe las estadísticas del texto de ARCHIVO como las lista la ventana de\n"
    "estadísticas: una fila por línea, «elemento<TAB>número». Los caracteres de\n"
    "control se escriben como en la ventana, para que cada fila quede en su línea.\n"
    "Con ARCHIVO «-», el texto llega por la entrada estándar.",
    {}, "ARCHIVO"};

} // namespace

int EjecutarEstadisticas(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    const QString ruta = llamada.Argumento();
    const auto datos = LeerArchivoOEstandar(ruta);
    if (!datos)
        return FalloTrabajo(Orden, QStringLiteral("no se puede leer %1: %2")
                                       .arg(NombreEntrada(ruta), QDesdeUtf8(datos.Error())));

    std::string s;
    for (const auto& fila : CalcularEstadisticas(TextoDesdeSistema(datos.Valor()))) {
        s += TextoVisibleUtf8(fila.Texto);
        s += '\t';
        if (fila.Numero)
            s += std::to_string(*fila.Numero);
        s += '\n';
    }
    return EscribirSalida(Orden, QByteArray::fromStdString(s));
}

} // namespace zentipo::cli
