#pragma once
// Lo que comparten los filtros de imagen: los dos búferes de píxeles, la tabla
// de valores, el generador de azar común y el aviso de progreso. Cada filtro
// es una función que recibe este contexto y su parámetro.

#include "core/Color.hpp"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace zentipo {

// PixelesDestino y PixelesOrigen: mapas de bits BGRA de arriba abajo (azul,
// verde, rojo y un byte sin uso por píxel; filas de W × 4 bytes). Las
// coordenadas de los filtros van desde 1: columna 1 a la izquierda, fila 1
// arriba; el canal 1 es el azul, 2 el verde, 3 el rojo y 4 el que no se usa.
struct BuferesFiltro {
    int W = 0;
    int H = 0;
    std::vector<std::uint8_t> Destino;
    std::vector<std::uint8_t> Origen;

    static std::size_t Indice(int canal, int x, int y, int w)
    {
        return (static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x - 1)) * 4 +
               static_cast<std::size_t>(canal - 1);
    }
    std::uint8_t& D(int canal, int x, int y) { return Destino[Indice(canal, x, y, W)]; }
    std::uint8_t O(int canal, int x, int y) const { return Origen[Indice(canal, x, y, W)]; }
};

// El generador uniforme en [0, 1) que comparten "Difuminar" y "Añadir ruido".
// Se puede sembrar para repetir un resultado; da los mismos números en
// cualquier sistema (no depende de la biblioteca estándar de cada compilador).
class GeneradorUniforme {
public:
    GeneradorUniforme() : motor_(std::random_device{}()) {}
    void Sembrar(std::uint32_t semilla) { motor_.seed(semilla); }
    double Siguiente()
    {
        // 53 bits: 27 del primero y 26 del segundo.
        const double a = static_cast<double>(motor_() >> 5);
        const double b = static_cast<double>(motor_() >> 6);
        return (a * 67108864.0 + b) / 9007199254740992.0;
    }

private:
    std::mt19937 motor_;
};

struct ContextoFiltro {
    BuferesFiltro& Pixeles;
    // Espacio de trabajo compartido (al menos 766 entradas); cada filtro que
    // lo usa llena lo que necesita al empezar.
    std::vector<std::int32_t>& TablaValores;
    GeneradorUniforme& Azar;
    // El último tanto por ciento avisado.
    std::int32_t& Progreso;
    // Recibe cada tanto por ciento nuevo; puede estar vacío.
    std::function<void(int)> AvisarProgreso;

    // El protocolo común: guardar el tanto por ciento y avisarlo.
    void Avisar(std::int32_t porCiento)
    {
        Progreso = porCiento;
        if (AvisarProgreso)
            AvisarProgreso(porCiento);
    }
};

using ProcedimientoFiltro = void (*)(ContextoFiltro& contexto, std::int32_t parametro);

// SepararRGB: rojo = color mod 256 (con el signo del color), verde y azul los
// bits 8..15 y 16..23.
inline void SepararRGB(Color color, int& rojo, int& verde, int& azul)
{
    rojo = color % 256;
    verde = (color >> 8) & 0xFF;
    azul = (color >> 16) & 0xFF;
}

} // namespace zentipo
