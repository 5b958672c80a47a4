#pragma once
// Superficie que pinta una imagen del motor a su tamaño natural (un píxel de
// imagen por píxel lógico), sin copiar sus píxeles. La imagen se pide a una
// fuente en cada pintado, para que la vista no retenga una copia compartida
// que obligue a duplicar la imagen la próxima vez que alguien la cambie.

#include "core/ImagenBGRA.hpp"

#include <QWidget>

#include <functional>

namespace zentipo {

class VistaImagen : public QWidget {
    Q_OBJECT
public:
    using Fuente = std::function<const ImagenBGRA*()>;

    explicit VistaImagen(QWidget* padre = nullptr);

    void PonerFuente(Fuente fuente);
    // Toma el tamaño de la imagen actual de la fuente y se repinta.
    void Refrescar();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Fuente fuente_;
};

} // namespace zentipo
