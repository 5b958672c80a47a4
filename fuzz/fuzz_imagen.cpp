// Bytes de fuera a DecodificarImagen, que decide el formato por el contenido
// y los pasa a los lectores de Qt o a libwmf.

#include "Comun.hpp"
#include "ProcesoWmf.hpp"

#include "core/CargadorImagenes.hpp"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Los lectores de Qt viven en complementos que sólo carga una aplicación.
    // Se le da su propia línea de órdenes para que no se quede con las
    // opciones de libFuzzer, y no se destruye nunca: el proceso acaba antes.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "fuzz_imagen";
    static char* argv[] = {nombre, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
    zentipo::fuzz::PrepararProcesoWmf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    zentipo::fuzz::Revisar(zentipo::DecodificarImagen(std::span(datos, tamano)));
    return 0;
}
