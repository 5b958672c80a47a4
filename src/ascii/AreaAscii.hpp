#pragma once
// El área de texto del arte: un QPlainTextEdit que, después de pintar el
// texto, pinta encima la geometría de los bloques, sextantes y braille que
// ColoresAreaAscii ha dejado transparentes. El texto sigue siendo el de
// siempre (se copia, se guarda, se edita); solo cambia cómo se ven esas celdas.

#include <QPlainTextEdit>

namespace zentipo {

class AreaAscii final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit AreaAscii(QWidget* padre = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace zentipo
