#pragma once
// Los glifos Unicode de la fuente ASCII dibujados con Qt y suavizados, como
// máscaras de cobertura para el AsciiArt por formas.

#include "ascii/AsciiFormas.hpp"

#include <QFont>
#include <QRawFont>

namespace zentipo {

// El alto de celda al que se dibujan las máscaras si no se dice otro.
inline constexpr int AltoMascaras = 16;

class DibujanteMascarasQt final : public DibujanteMascaras {
public:
    // Las máscaras salen de la fuente a un tamaño en píxeles cuya celda mide
    // "alto" (o lo más cerca); la proporción de la rejilla sigue siendo la
    // de la fuente a su tamaño. Con "alto" 0, a su tamaño.
    explicit DibujanteMascarasQt(const QFont& fuente, int alto = AltoMascaras);

    std::pair<int, int> TamanoCelda() override;
    std::pair<int, int> CeldaFuente() override;
    bool Tiene(char32_t c) override;
    void Dibujar(char32_t c, std::uint8_t* cobertura) override;

private:
    QFont fuente_;   // la de las máscaras
    QFont original_; // la fuente ASCII a su tamaño
    QRawFont cruda_;
    int ancho_ = 0, alto_ = 0, ascenso_ = 0;
};

} // namespace zentipo
