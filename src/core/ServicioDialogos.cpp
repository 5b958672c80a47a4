/*
 * Helpers that prepare the arguments of a ServicioDialogos call and carry its answer back, so the
 * same steps run with whichever implementation is passed in.
 */
#include "core/ServicioDialogos.hpp"

#include "core/TextoQt.hpp"

namespace zentipo {

Color DialogoColor(ServicioDialogos& dialogos, QWidget* dueno, EstadoSesion& estado)
{
    const auto respuesta = dialogos.PedirColor(dueno, estado.ColoresPersonalizados);
    if (!respuesta)
        return -1;
    estado.ColoresPersonalizados = respuesta->Personalizados;
    return respuesta->Elegido;
}

DescripcionFuente DialogoFuente(ServicioDialogos& dialogos, QWidget* dueno, const QString& nombre, int puntos,
                                bool cursiva, bool /*negrita*/)
{
    DescripcionFuente inicial;
    inicial.Alto = AltoInicialFuente(puntos);
    inicial.Peso = 400;
    inicial.Cursiva = cursiva ? 1 : 0;
    // The cut counts UTF-16 units before the conversion, so accented letters can make the UTF-8
    // name longer than 31 bytes.
    inicial.Nombre = Utf8DesdeQ(nombre.left(31));
    return dialogos.PedirFuente(dueno, inicial);
}

int MostrarMensaje(ServicioDialogos& dialogos, QWidget* dueno, const QString& texto, int estilo, const QString& titulo)
{
    return dialogos.Mensaje(dueno, texto, estilo, titulo.isEmpty() ? QString::fromUtf8(NombrePrograma) : titulo);
}

} // namespace zentipo
