#pragma once
// Mapa de bits de 32 bits de arriba abajo: azul, verde, rojo y un byte sin uso
// por píxel, filas de ancho × 4 bytes sin relleno. Es el formato en que los
// filtros leen y escriben y el que la capa de plataforma pinta sin copiar.

#include "core/Color.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zentipo {

// Ninguna imagen pasa de aquí: una cabecera que anuncie más píxeles es un
// archivo que no se carga (128 Mi píxeles, 512 MiB en BGRA).
constexpr std::int64_t LimitePixeles = std::int64_t{1} << 27;

class ImagenBGRA {
public:
    ImagenBGRA() = default;
    // Nueva imagen rellena de un color; el cuarto byte queda a 255.
    ImagenBGRA(int ancho, int alto, Color fondo = Blanco);
    // Toma unos datos ya en formato BGRA que pertenecen a "dueno" (un búfer
    // decodificado por la plataforma), sin copiarlos.
    static ImagenBGRA Adoptar(int ancho, int alto, std::shared_ptr<void> dueno, std::uint8_t* datos);

    ImagenBGRA(const ImagenBGRA& otra);
    ImagenBGRA& operator=(const ImagenBGRA& otra);
    ImagenBGRA(ImagenBGRA&&) noexcept = default;
    ImagenBGRA& operator=(ImagenBGRA&&) noexcept = default;

    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }
    bool Vacia() const { return ancho_ <= 0 || alto_ <= 0; }
    std::size_t Bytes() const { return static_cast<std::size_t>(ancho_) * static_cast<std::size_t>(alto_) * 4; }

    std::uint8_t* Datos() { return datos_.get(); }
    const std::uint8_t* Datos() const { return datos_.get(); }
    std::uint8_t* Fila(int y) { return datos_.get() + static_cast<std::size_t>(y) * ancho_ * 4; }
    const std::uint8_t* Fila(int y) const { return datos_.get() + static_cast<std::size_t>(y) * ancho_ * 4; }

    bool Dentro(int x, int y) const { return x >= 0 && y >= 0 && x < ancho_ && y < alto_; }
    // Color 0x00BBGGRR del píxel, o -1 fuera de la imagen.
    Color Pixel(int x, int y) const;
    void PonerPixel(int x, int y, Color c);

    bool operator==(const ImagenBGRA& otra) const;

private:
    int ancho_ = 0;
    int alto_ = 0;
    std::shared_ptr<std::uint8_t> datos_;
};

} // namespace zentipo
