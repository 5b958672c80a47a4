#pragma once
// Quien convierte una imagen en arte, visto desde los subsistemas que lo
// usan sin depender de la conversión misma (el AnimArt convierte cada
// fotograma con la de ascii/, que le da quien lo llama).

#include "core/ImagenBGRA.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace zentipo {

class ConversorArte {
public:
    virtual ~ConversorArte() = default;
    // Vacío si una imagen de ese tamaño cabe en los topes; si no, el motivo,
    // para poner tras «la imagen».
    virtual std::string Comprobar(int ancho, int alto) const = 0;
    // El arte de la imagen; sin valor si no da texto.
    virtual std::optional<std::string> Convertir(const ImagenBGRA& imagen) const = 0;
    // Lo que ocupa, a lo más, el arte de una imagen de ese tamaño, sin
    // convertirla (para estimar una página antes de escribirla); 0 si no se sabe.
    virtual std::uint64_t BytesArte(int ancho, int alto) const = 0;
};

} // namespace zentipo
