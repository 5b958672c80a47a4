#pragma once
// "Editor Ascii": el arte en una cuadrícula de papel milimetrado que se
// cambia celda a celda con cinco herramientas. La rejilla y las herramientas
// son del motor; aquí están el lienzo, las barras y los menús.

#include "editor/HerramientasEditor.hpp"
#include "editor/Rejilla.hpp"

#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include <functional>
#include <string_view>

class QActionGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace zentipo {

// picDraw: 800 × 900 píxeles en blanco con la cuadrícula; guarda lo que se
// dibuja en una imagen y la enseña.
class LienzoEditor final : public QWidget, public ObservadorRejilla, public ObservadorBanda {
public:
    LienzoEditor(const QString& nombreFuente, QWidget* padre);

    void Imprimir(PuntoLienzo p, const std::string& texto, Color color) override;
    void Limpiar() override;
    void InvertirBanda(PuntoLienzo a, PuntoLienzo b) override;

    const QImage& Imagen() const { return imagen_; }

    // Lo que el ratón hace sobre el lienzo.
    std::function<void(QMouseEvent*)> AlPulsar, AlMover, AlSoltar;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void DibujarRejilla();

    QImage imagen_;
    QFont fuente_;
};

class frmEditor final : public QMainWindow {
public:
    explicit frmEditor(const QString& nombreFuente, QWidget* padre = nullptr);

    zentipo::Rejilla& Rejilla() { return rejilla_; }
    HerramientasEditor& Herramientas() { return herramientas_; }
    LienzoEditor* Lienzo() const { return picDraw_; }
    // Escribe el texto desde la celda (1, 1) sobre lo que haya.
    void CargarTexto(std::string_view texto) { rejilla_.CargarTexto(texto); }

private:
    void CrearMenus();
    void CrearHerramientas();
    void ElegirCaracter(int fila);
    void DesplazarHorizontal();
    void DesplazarVertical();
    void Raton(QMouseEvent* e, int tipo);

    zentipo::Rejilla rejilla_;
    HerramientasEditor herramientas_{rejilla_};
    LienzoEditor* picDraw_ = nullptr;
    QWidget* Picture1_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    QPushButton* cmd1_ = nullptr;
    QListWidget* lstCaracteres_ = nullptr;
    QLabel* panelCelda_ = nullptr;
    QLabel* panelCaracter_ = nullptr;
};

// Lo que hace "zentipo editor [ARCHIVO]": la ventana sola con el texto del
// archivo (ya en códigos Windows-1252), hasta que se cierra.
int EjecutarEditor(const QString& nombreFuente, std::string_view texto);

} // namespace zentipo
