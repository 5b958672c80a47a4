#pragma once
// Una etiqueta que responde al clic: los "Max", "Min" y "^" de los
// deslizadores y las muestras de color del panel de opciones.

#include <QLabel>
#include <QMouseEvent>

namespace zentipo {

class EtiquetaPulsable : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaPulsable(const QString& texto, QWidget* padre = nullptr) : QLabel(texto, padre)
    {
        setCursor(Qt::PointingHandCursor);
    }

signals:
    void pulsada();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit pulsada();
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace zentipo
