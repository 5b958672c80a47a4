#pragma once
// Los caracteres de la fuente ASCII dibujados con Qt, para medir su densidad.
// Se miden y se dibujan a la resolución lógica de la pantalla, la misma a la
// que el área de texto los muestra, y sin suavizar los bordes.

#include "ascii/TablaDensidades.hpp"

#include <QFont>

namespace zentipo {

class DibujanteGlifosQt final : public DibujanteGlifos {
public:
    explicit DibujanteGlifosQt(const QFont& fuente);

    std::pair<int, int> TamanoCelda() override;
    void Dibujar(unsigned char codigo, ImagenBGRA& celda) override;

private:
    QFont fuente_;
    int puntosPorMetro_;
};

} // namespace zentipo
