#pragma once
// La aplicación de Qt de la ventana con un último recurso: una excepción que
// se escapa de un manejador no llega al bucle de eventos (Qt acabaría el
// programa sin decir nada) sino que se dice en un cuadro de mensaje, y la
// ventana sigue con el estado que tenía.

#include <QApplication>
#include <QIcon>

#include <functional>

namespace zentipo {

class AplicacionSegura : public QApplication {
public:
    AplicacionSegura(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // Quién dice el fallo; por omisión, un cuadro de mensaje de error.
    void PonerAviso(std::function<void(const QString&)> aviso) { aviso_ = std::move(aviso); }

private:
    std::function<void(const QString&)> aviso_;
    bool avisando_ = false;
};

// El icono del programa en sus tamaños, el mismo del escritorio.
QIcon IconoPrograma();

// El texto que ve el usuario para una excepción que nadie esperaba.
QString TextoFalloInterno(const char* motivo);

} // namespace zentipo
