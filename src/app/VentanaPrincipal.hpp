#pragma once
// Abrir el programa con su ventana: lo que hace zentipo sin orden.

#include <QString>

#include <functional>

class QApplication;

namespace zentipo {

class frmMain;

struct OpcionesVentana {
    // Imagen que cargar tras abrir, como "Cargar nueva imagen" sin el diálogo.
    QString Imagen;
    // Carpeta de datos; vacía, la de junto al ejecutable.
    QString CarpetaDatos;
    // Se llama con la ventana ya mostrada; si devuelve false el programa
    // acaba ahí en vez de quedarse esperando al usuario (para medir el arranque).
    std::function<bool(frmMain&)> TrasMostrar;
};

int EjecutarVentanaPrincipal(QApplication& qapp, const OpcionesVentana& opciones);

} // namespace zentipo
