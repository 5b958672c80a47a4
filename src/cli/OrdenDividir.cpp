// zentipo dividir: un GIF cortado en sus archivos de fotograma, como al
// cargarlo en la ventana, pero en una carpeta del usuario.

#include "anim/ArchivosGif.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/Opciones.hpp"
#include "cli/Ordenes.hpp"
#include "core/TextoQt.hpp"

namespace zentipo::cli {

namespace {

constexpr Opcion OpcionesDividir[] = {
    {"componer", 0, nullptr, "cada fotograma como se ve, compuesto sobre los anteriores, en un BMP de 24 bits"},
};

const DefinicionOrden Orden{
    "dividir", "GIF CARPETA [--componer]",
    "Corta GIF en archivos «Fotograma NN.bmp» (datos GIF) dentro de CARPETA, que\n"
    "se crea si falta, y escribe cuántos fotogramas hay. De CARPETA solo se borran\n"
    "antes los fotogramas de un corte anterior. Un archivo que no es un GIF es un\n"
    "fallo y no toca CARPETA. Con --componer, los mismos archivos llevan cada\n"
    "fotograma como lo enseña un navegador. Con GIF «-», el GIF llega por la\n"
    "entrada estándar.",
    Unir({OpcionesDividir}), "GIF", false, "CARPETA"};

} // namespace

int EjecutarDividir(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    // El corte lee el GIF por su ruta: la entrada estándar pasa antes a un archivo.
    const QString nombre = NombreEntrada(llamada.Argumento());
    EntradaComoArchivo entrada(llamada.Argumento());
    if (const QString error = entrada.Preparar(); !error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede leer %1: %2").arg(nombre, error));
    // Antes de tocar CARPETA: otro archivo no se corta en nada.
    if (!EmpiezaComoGif(entrada.Ruta()))
        return FalloTrabajo(Orden, QStringLiteral("%1 no es un GIF").arg(nombre));
    const bool componer = llamada.Tiene("componer");
    const auto n = componer ? DividirGIFCompuesto(entrada.Ruta(), llamada.SegundoArgumento())
                            : DividirGIF(entrada.Ruta(), llamada.SegundoArgumento(), false);
    if (!n)
        return FalloTrabajo(Orden, (componer ? QStringLiteral("no se pueden componer los fotogramas de %1: %2")
                                             : QStringLiteral("no se puede cortar %1: %2"))
                                       .arg(nombre, QDesdeUtf8(n.Error())));
    return EscribirSalida(Orden, QByteArray::number(n.Valor()) + '\n');
}

} // namespace zentipo::cli
