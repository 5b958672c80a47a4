#pragma once
// Espera a que el sistema de ventanas dé por expuesta una ventana: en ese
// momento Qt ya la ha pintado una vez. Se atiende el evento de exposición en
// lugar de sondear, porque QTest::qWaitForWindowExposed duerme 10 ms entre
// vueltas y eso se vería en las cifras.

#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zentipo::bench {

class EsperaExposicion : public QObject {
public:
    explicit EsperaExposicion(QEventLoop& bucle) : bucle_(bucle) {}

    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        // El filtro ve el evento antes que la ventana; quit() deja terminar
        // su tratamiento (el primer pintado) antes de volver de exec().
        if (e->type() == QEvent::Expose)
            bucle_.quit();
        return QObject::eventFilter(objeto, e);
    }

private:
    QEventLoop& bucle_;
};

// La ventana ya debe haberse mostrado. Devuelve false si no se expone en
// "limiteMs" milisegundos.
inline bool EsperarExpuesta(QWidget& ventana, int limiteMs = 5000)
{
    QWindow* w = ventana.windowHandle();
    if (!w)
        return false;
    const QDeadlineTimer plazo(limiteMs);
    // Una exposición de tamaño cero no la deja visible: se sigue esperando.
    while (!w->isExposed() && !plazo.hasExpired()) {
        QEventLoop bucle;
        EsperaExposicion espera(bucle);
        w->installEventFilter(&espera);
        QTimer::singleShot(static_cast<int>(plazo.remainingTime()), &bucle, &QEventLoop::quit);
        bucle.exec();
        w->removeEventFilter(&espera);
    }
    return w->isExposed();
}

} // namespace zentipo::bench
