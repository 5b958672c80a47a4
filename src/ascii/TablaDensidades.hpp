#pragma once
// La densidad de cada carácter de la paleta en la fuente ASCII y, a partir de
// ella, el carácter que toca a cada nivel de gris. Cada carácter se dibuja solo
// en una celda, negro sobre blanco, y se cuentan los píxeles exactamente del
// color contado: el blanco del fondo normalmente, el negro de la tinta con
// "AsciiArt Negativado". Los píxeles a medio cubrir no cuentan en ningún modo.

#include "core/Color.hpp"
#include "core/ImagenBGRA.hpp"

#include <array>
#include <cstdint>

namespace zentipo {

// Quien sabe dibujar un carácter de la fuente ASCII (la capa de plataforma).
class DibujanteGlifos {
public:
    virtual ~DibujanteGlifos() = default;
    // Ancho y alto de la celda: la extensión del texto "A". 0 × 0 si no hay fuente.
    virtual std::pair<int, int> TamanoCelda() = 0;
    // Dibuja el carácter del código Windows-1252 en la esquina superior
    // izquierda de la celda, en negro, sin tocar el fondo.
    virtual void Dibujar(unsigned char codigo, ImagenBGRA& celda) = 0;
};

struct Paleta {
    const char* Nombre;
    int PrimerCodigo;
    int UltimoCodigo;
};

// Las cuatro paletas, en el orden de la lista del panel de opciones.
inline constexpr std::array<Paleta, 4> Paletas = {{
    {"AsciiArt Extendido (32-255)", 32, 255},
    {"AsciiArt clasico (32-127)", 32, 127},
    {"Caracteres (a-Z)", 65, 122},
    {"Números (0-9)", 48, 57},
}};

class TablaDensidades {
public:
    std::array<float, 256> Densidad{};
    float DensidadMin = 0;
    float DensidadMax = 0;
    std::array<std::int32_t, 256> Mapa{};
    int PrimerCodigo = 32;
    int UltimoCodigo = 255;
    Color ColorContado = Blanco;
    int AnchoCelda = 0;
    int AltoCelda = 0;

    // Elige la paleta de ese índice (otro índice deja el tramo como estaba),
    // limpia la tabla y la rehace. Sin fuente utilizable (celda de 0 × 0) no
    // toca nada y devuelve false.
    bool CargarPaleta(int indice, DibujanteGlifos& dibujante);
    // Mide cada código de la paleta; los de fuera conservan lo que tenían.
    bool EscanearFuente(DibujanteGlifos& dibujante);
    float MedirDensidad(const ImagenBGRA& celda) const;
    int CaracterMasCercano(int nivel) const;
    void CalcularMapa();
};

} // namespace zentipo
