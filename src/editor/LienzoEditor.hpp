#pragma once
// picDraw: la rejilla en papel cuadriculado, con la banda de las cajas, la
// selección y el cursor de texto encima. No guarda un dibujo: cada vez que
// se enseña pinta lo que la rejilla tiene, a la ampliación que toque.

#include "editor/HerramientasEditor.hpp"
#include "editor/PintorRejilla.hpp"
#include "editor/Rejilla.hpp"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace zentipo {

class LienzoEditor final : public QWidget, public ObservadorRejilla, public ObservadorBanda {
public:
    LienzoEditor(const QString& nombreFuente, const VistaCeldas& rejilla, const HerramientasEditor& herramientas,
                 QWidget* padre);

    void Imprimir(PuntoLienzo p, const std::string& texto, Color color) override;
    void CeldaEscrita(int c, int r, const CeldaRejilla& vieja, const CeldaRejilla& nueva) override;
    void Limpiar() override;
    void TamanoCambiado() override;
    void InvertirBanda(PuntoLienzo a, PuntoLienzo b) override;
    // También dice si el lienzo toma texto del método de entrada: solo mientras se escribe.
    void MarcasCambiadas() override;

    // El lienzo entero, sin ampliar, tal como se ve.
    QImage Imagen() const;
    const PintorRejilla& Pintor() const { return pintor_; }

    void PonerZoom(double zoom);
    double Zoom() const { return pintor_.Zoom(); }
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;

    // Un punto del control en píxeles del lienzo sin ampliar.
    QPointF SinAmpliar(QPointF p) const { return p / pintor_.Zoom(); }

    // Lo que el ratón y el teclado hacen sobre el lienzo; una tecla que no
    // se usa devuelve false y sigue su camino.
    std::function<void(QMouseEvent*)> AlPulsar, AlMover, AlSoltar;
    std::function<bool(QKeyEvent*)> AlTecla;
    // El texto que entrega el método de entrada: las letras hechas con teclas
    // muertas o con la tecla de componer, y las de un método de entrada del sistema.
    std::function<void(const QString&)> AlTexto;
    std::function<void(QWheelEvent*)> AlRueda;
    // Si el lienzo se queda una tecla que sería un atajo (mientras se escribe).
    std::function<bool(const QKeyEvent*)> TomaTecla;
    // La rejilla cambió de tamaño y el lienzo ya tiene el suyo.
    std::function<void()> AlCambiarTamano;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    MarcasLienzo Marcas() const;
    // Añade el rectángulo [x1, x2) × [y1, y2) a lo que hay que volver a enseñar.
    void Ensuciar(int x1, int y1, int x2, int y2);

    const VistaCeldas& rejilla_;
    const HerramientasEditor& herramientas_;
    PintorRejilla pintor_;
    // Las bandas que se ven: invertir la misma dos veces la quita.
    std::vector<std::pair<PuntoLienzo, PuntoLienzo>> bandas_;
    // Lo que hay que volver a enseñar, en píxeles del lienzo sin ampliar: se
    // junta y se pide una vez, no una por celda (un relleno escribe un millón).
    int sucioX1_ = 0, sucioY1_ = 0, sucioX2_ = 0, sucioY2_ = 0;
    bool pendiente_ = false;
};

} // namespace zentipo
