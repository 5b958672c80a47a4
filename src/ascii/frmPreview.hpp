#pragma once
// Vista previa del arte a pantalla completa, en la fuente y los colores del
// área de texto principal. No es modal; al cerrarla se descarta.

#include <QWidget>

class QPlainTextEdit;

namespace zentipo {

class frmPreview : public QWidget {
    Q_OBJECT
public:
    // "origen" es el área de texto de la que toma fuente y colores.
    explicit frmPreview(const QPlainTextEdit* origen);

    void Mostrar(const QString& texto);

private:
    const QPlainTextEdit* origen_;
    QPlainTextEdit* txtAscii_;
};

} // namespace zentipo
