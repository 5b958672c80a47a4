#pragma once
// Los lectores de imágenes de Qt viven en complementos que solo carga una
// aplicación. Cada objetivo que los usa crea una, fuera de pantalla, con su
// propia línea de órdenes (para que no se quede con las opciones de
// libFuzzer), y no la destruye nunca: el proceso acaba antes.

#include <QByteArray>
#include <QGuiApplication>

namespace zentipo::fuzz {

inline void IniciarQtSinPantalla(const char* nombre)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static QByteArray programa(nombre);
    static char* argv[] = {programa.data(), nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace zentipo::fuzz
