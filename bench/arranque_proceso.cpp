// Lo mismo que main.cpp cuando no hay orden, pero el proceso termina en
// cuanto la ventana principal está expuesta y pintada: así un cronómetro de
// procesos (hyperfine) mide el arranque entero, con la carga de bibliotecas,
// la plataforma de Qt y la salida. Con --tiempo escribe en la salida estándar
// los milisegundos desde la entrada en main hasta la ventana expuesta.

#include "EsperaVentana.hpp"

#include "app/VentanaPrincipal.hpp"
#include "app/frmMain.hpp"
#include "core/Ubicaciones.hpp"

#include <QApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    using namespace zentipo;
    const auto inicio = std::chrono::steady_clock::now();
    bool tiempo = false;
    for (int i = 1; i < argc; ++i)
        tiempo = tiempo || std::strcmp(argv[i], "--tiempo") == 0;

    QApplication qapp(argc, argv);
    OpcionesVentana opciones;
    // Este ejecutable vive en bench/, lejos del data/ que el programa busca a
    // su lado: se usa el del árbol de construcción, que es el mismo.
    if (!QFileInfo(CarpetaDatosPredeterminada()).isDir())
        opciones.CarpetaDatos = QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION);
    bool expuesta = false;
    opciones.TrasMostrar = [&](frmMain& ventana) {
        expuesta = bench::EsperarExpuesta(ventana);
        if (expuesta && tiempo) {
            const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
            printf("%.2f\n", ms.count());
        }
        return false; // cerrar la ventana borra la carpeta temporal, como al salir
    };
    const int codigo = EjecutarVentanaPrincipal(qapp, opciones);
    if (codigo == 0 && !expuesta) {
        fprintf(stderr, "arranque_proceso: la ventana no llega a exponerse\n");
        return 1;
    }
    return codigo;
}
