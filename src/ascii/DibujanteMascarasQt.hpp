#pragma once
// Los glifos Unicode de la fuente ASCII dibujados con Qt y suavizados, como
// máscaras de cobertura para el AsciiArt por formas.

#include "ascii/AsciiFormas.hpp"

#include <QFont>
#include <QRawFont>

namespace zentipo {

class DibujanteMascarasQt final : public DibujanteMascaras {
public:
    explicit DibujanteMascarasQt(const QFont& fuente);

    std::pair<int, int> TamanoCelda() override;
    bool Tiene(char32_t c) override;
    void Dibujar(char32_t c, std::uint8_t* cobertura) override;

private:
    QFont fuente_;
    QRawFont cruda_;
};

} // namespace zentipo
