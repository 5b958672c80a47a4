#pragma once
// El archivo BMP de 24 bits que escribe la orden «filtro».

#include <QString>

#include <cstdint>

namespace zentipo {

// Escribe la imagen BGRA en un BMP de 24 bits de abajo arriba, con los mismos
// bytes que el escritor de Qt, fila a fila y sin la imagen entera en memoria;
// un fallo no deja medio archivo. Vacío si todo fue bien, o el motivo.
[[nodiscard]] QString GuardarBmp24(const QString& ruta, const std::uint8_t* bgra, int ancho, int alto);

} // namespace zentipo
