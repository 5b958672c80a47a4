#pragma once
// Vista previa del arte a pantalla completa, en la fuente y los colores del
// área de texto principal. No es modal; al cerrarla se descarta. Ocupa toda
// la pantalla y sin gestor de ventanas no tiene marco: se cierra con Escape,
// con un clic sobre el arte o con su botón, y no se puede escribir en ella.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace zentipo {

class frmPreview : public QWidget {
    Q_OBJECT
public:
    // "origen" es el área de texto de la que toma el arte, la fuente y los colores.
    explicit frmPreview(const QPlainTextEdit* origen);

    // Enseña lo que el área tiene ahora, sea una conversión, un texto FIGlet
    // o lo que el usuario haya escrito.
    void Mostrar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const QPlainTextEdit* origen_;
    QPlainTextEdit* txtAscii_;
    QPushButton* cmdCerrar_;
    bool pulsado_ = false;
};

} // namespace zentipo
