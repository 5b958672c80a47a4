#pragma once
// Dónde se abre una ventana: centrada sobre la que la abre, o sobre la
// pantalla cuando va sola, y entera, con su marco, dentro de la zona útil de
// esa pantalla (sin la barra del escritorio). Sin esto, un gestor de ventanas
// puede dejarla en una esquina y medio fuera de la pantalla.

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zentipo {

// Lo que el marco añade a cada lado; antes de enseñarse, el gestor de
// ventanas aún no ha puesto el suyo y se toma el de la ventana que la abre.
inline QMargins MarcoVentana(const QWidget& w)
{
    const QRect dentro = w.geometry();
    const QRect fuera = w.frameGeometry();
    return {dentro.left() - fuera.left(), dentro.top() - fuera.top(), fuera.right() - dentro.right(),
            fuera.bottom() - dentro.bottom()};
}

inline void CentrarVentana(QWidget& ventana)
{
    const QWidget* padre = ventana.parentWidget() ? ventana.parentWidget()->window() : nullptr;
    if (padre && !padre->isVisible())
        padre = nullptr;
    const QPoint centro = padre ? padre->frameGeometry().center() : QPoint();
    QScreen* pantalla = padre ? QGuiApplication::screenAt(centro) : nullptr;
    if (!pantalla)
        pantalla = padre ? padre->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect zona = pantalla->availableGeometry();
    QMargins marco = MarcoVentana(ventana);
    if (padre) {
        const QMargins otro = MarcoVentana(*padre);
        marco = {std::max(marco.left(), otro.left()), std::max(marco.top(), otro.top()),
                 std::max(marco.right(), otro.right()), std::max(marco.bottom(), otro.bottom())};
    }
    ventana.resize(ventana.size().boundedTo(zona.size().shrunkBy(marco)).expandedTo(ventana.minimumSize()));
    QRect caja = QRect(QPoint(0, 0), ventana.size()).marginsAdded(marco);
    caja.moveCenter(padre ? centro : zona.center());
    // Si aun así no cabe, queda a la vista su esquina de arriba a la izquierda.
    caja.moveLeft(std::max(zona.left(), std::min(caja.left(), zona.right() + 1 - caja.width())));
    caja.moveTop(std::max(zona.top(), std::min(caja.top(), zona.bottom() + 1 - caja.height())));
    // En una ventana, move() coloca la esquina de fuera del marco.
    ventana.move(caja.topLeft());
}

// Centra la ventana la primera vez que se enseña: la posición de un diálogo
// de Qt se calcula antes y no cuenta el borde de abajo del marco.
inline void CentrarAlAbrir(QWidget& ventana)
{
    class Filtro final : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* objeto, QEvent* evento) override
        {
            if (evento->type() == QEvent::Show && objeto == parent()) {
                objeto->removeEventFilter(this);
                CentrarVentana(*static_cast<QWidget*>(objeto));
                deleteLater();
            }
            return false;
        }
    };
    ventana.installEventFilter(new Filtro(&ventana));
}

} // namespace zentipo
