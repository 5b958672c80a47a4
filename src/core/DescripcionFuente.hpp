#pragma once
// Lo que devuelve el diálogo de fuente, con los campos de una fuente lógica
// de Windows. Todo a cero (nombre vacío) cuando se cancela.

#include <cmath>
#include <cstdint>
#include <string>

#include "core/Redondeo.hpp"

namespace zentipo {

struct DescripcionFuente {
    std::int32_t Alto = 0;      // positivo: alto de celda; negativo: alto del carácter
    std::int32_t Ancho = 0;
    std::int32_t Escape = 0;
    std::int32_t Orientacion = 0;
    std::int32_t Peso = 0;
    std::uint8_t Cursiva = 0;
    std::uint8_t Subrayado = 0;
    std::uint8_t Tachado = 0;
    std::uint8_t JuegoCaracteres = 0;
    std::uint8_t PrecisionSalida = 0;
    std::uint8_t PrecisionRecorte = 0;
    std::uint8_t Calidad = 0;
    std::uint8_t PasoYFamilia = 0;
    std::string Nombre;         // como mucho 31 caracteres
};

// Alto de celda con que se abre el diálogo para un tamaño en puntos.
inline std::int32_t AltoInicialFuente(int puntos)
{
    return static_cast<std::int32_t>(RedondearPar(puntos * 1.335));
}

// Tamaño en puntos que se toma de un alto devuelto por el diálogo: |alto| × 0,75
// redondeado hacia abajo (alto -13 da 9).
inline std::int32_t PuntosDesdeAlto(std::int32_t alto)
{
    return static_cast<std::int32_t>(std::floor(std::abs(static_cast<double>(alto)) * 0.75));
}

inline constexpr int PuntosMinimosFuente = 4;
inline constexpr int PuntosMaximosFuente = 36;

} // namespace zentipo
