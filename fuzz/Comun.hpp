#pragma once
// Lo que comparten los objetivos de fuzzing: el tope de entrada y la revisión
// de lo que un lector da por bueno.

#include "core/ImagenTrabajo.hpp"
#include "core/Resultado.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace zentipo::fuzz {

// Las entradas mayores no abren caminos nuevos en los lectores y sólo hacen
// lentas las ejecuciones; los límites de tamaño de imagen se prueban con
// cabeceras pequeñas que anuncian mucho.
constexpr std::size_t LimiteEntrada = std::size_t{1} << 20;

// Una imagen aceptada ha de poder leerse entera (lo comprueba ASan) y llegar
// ya aplanada, con el cuarto byte a 255; un fallo ha de decir por qué.
inline void Revisar(const Resultado<Imagen>& r)
{
    if (!r) {
        if (r.Error().empty())
            std::abort();
        return;
    }
    const auto& img = *r.Valor();
    if (img.Vacia() || std::int64_t{img.Ancho()} * img.Alto() > LimitePixeles)
        std::abort();
    const std::uint8_t* p = img.Datos();
    for (std::size_t i = 3, n = img.Bytes(); i < n; i += 4)
        if (p[i] != 255)
            std::abort();
}

} // namespace zentipo::fuzz
