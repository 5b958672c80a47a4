/*
 * Stands in for the user in window tests: each dialog notes what it was asked, where there is a
 * list for it, and answers at once from a queue the test filled beforehand. Answers come out in
 * the order they were queued, and an empty queue yields a fixed default, so no call ever waits.
 */
#include "ServiciosGuion.hpp"

namespace zentipo::pruebas {

namespace {
template <typename T>
T Sacar(std::deque<T>& cola, T siVacia)
{
    if (cola.empty())
        return siVacia;
    T v = std::move(cola.front());
    cola.pop_front();
    return v;
}
} // namespace

QString ServicioDialogosGuion::DialogoAbrir(QWidget*, const QString& filtro, const QString& titulo, const QString&)
{
    TitulosArchivo << titulo;
    FiltrosArchivo << filtro;
    return Sacar(RutasAbrir, QString());
}

QString ServicioDialogosGuion::DialogoGuardar(QWidget*, const QString& filtro, const QString& titulo, const QString&,
                                               const QString&)
{
    TitulosArchivo << titulo;
    FiltrosArchivo << filtro;
    return Sacar(RutasGuardar, QString());
}

QString ServicioDialogosGuion::DialogoGuardarFiltro(QWidget* dueno, const QString& filtro, const QString& titulo,
                                                     const QString& carpeta, const QString& extension, int& elegido,
                                                     const QString& nota)
{
    NotasArchivo << nota;
    // The caller gets -1 whatever the path, so the format has to come from elsewhere, such as the
    // file's extension.
    elegido = -1;
    // Shares the RutasGuardar queue and the title and filter lists with the plain save dialog.
    return DialogoGuardar(dueno, filtro, titulo, carpeta, extension);
}

std::optional<RespuestaColor> ServicioDialogosGuion::PedirColor(QWidget*, const std::array<Color, 16>& personalizados)
{
    ColoresIniciales.push_back(personalizados);
    return Sacar(Colores, std::optional<RespuestaColor>());
}

DescripcionFuente ServicioDialogosGuion::PedirFuente(QWidget*, const DescripcionFuente& inicial)
{
    FuentesIniciales.push_back(inicial);
    return Sacar(Fuentes, DescripcionFuente());
}

QString ServicioDialogosGuion::ElegirCarpeta(QWidget*, const QString&)
{
    return Sacar(Carpetas, QString());
}

int ServicioDialogosGuion::Mensaje(QWidget*, const QString& texto, int estilo, const QString& titulo)
{
    Mensajes.push_back({texto, estilo, titulo});
    // Only the low four bits tell a question: 0x24 & 0x0F is 4, so an unscripted answer is No.
    const bool pregunta = (estilo & 0x0F) == 4;
    return Sacar(Respuestas, pregunta ? RespuestaNo : RespuestaAceptar);
}

} // namespace zentipo::pruebas
