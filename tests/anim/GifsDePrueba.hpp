#pragma once
// GIF pequeños que las pruebas escriben ellas mismas, cada uno con una regla
// de la composición: se describen sus imágenes y el codificador los escribe.

#include "anim/CodificadorGif.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zentipo::pruebas {

inline constexpr std::uint32_t CRojo = 0xFF0000, CVerde = 0x00FF00, CAzul = 0x0000FF, CBlanco = 0xFFFFFF,
                               CAmarillo = 0xFFFF00, CNegro = 0x000000;

struct Cuadro {
    int X = 0, Y = 0, Ancho = 0, Alto = 0;
    std::vector<std::uint8_t> Indices{}; // vacío: todo del índice "Lleno"
    int Lleno = 0;
    DisposicionGif Disposicion = DisposicionGif::Ninguna;
    int Transparente = -1;
    int Retardo = 10;
    bool Entrelazada = false;
    std::vector<std::uint32_t> Local{};
};

inline std::string GifDePrueba(int ancho, int alto, const std::vector<std::uint32_t>& global,
                               const std::vector<Cuadro>& cuadros, int vueltas = -1)
{
    std::string s = CabeceraGif(ancho, alto, global, vueltas);
    for (const Cuadro& c : cuadros) {
        ImagenParaGif img;
        img.Izquierda = c.X;
        img.Arriba = c.Y;
        img.Ancho = c.Ancho;
        img.Alto = c.Alto;
        img.Indices = c.Indices.empty() ? std::vector<std::uint8_t>(static_cast<std::size_t>(c.Ancho * c.Alto),
                                                                    static_cast<std::uint8_t>(c.Lleno))
                                        : c.Indices;
        img.Paleta = c.Local;
        img.Entrelazada = c.Entrelazada;
        img.Disposicion = c.Disposicion;
        img.Transparente = c.Transparente;
        img.Retardo = c.Retardo;
        s += BloqueImagenGif(img);
    }
    s += FinGif;
    return s;
}

} // namespace zentipo::pruebas
