#pragma once
// Un GIF escrito por partes: la cabecera con la pantalla lógica, una imagen
// tras otra (cada una con su extensión de control y su paleta local) y el
// terminador. Así un GIF animado de muchos fotogramas se escribe sin tenerlos
// todos en memoria.

#include "anim/EstructuraGif.hpp"
#include "core/ImagenBGRA.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentipo {

struct ImagenParaGif {
    int Izquierda = 0, Arriba = 0, Ancho = 0, Alto = 0;
    std::vector<std::uint8_t> Indices; // Ancho × Alto, fila a fila
    // 0xRRGGBB; vacía, la imagen usa la paleta global. Se rellena hasta la
    // siguiente potencia de dos.
    std::vector<std::uint32_t> Paleta;
    bool Entrelazada = false;
    bool ConControl = true;
    DisposicionGif Disposicion = DisposicionGif::Ninguna;
    int Transparente = -1;
    int Retardo = 0; // centésimas de segundo
};

// "vueltas": -1 sin extensión de bucle, 0 sin fin, n repeticiones.
std::string CabeceraGif(int ancho, int alto, std::span<const std::uint32_t> paletaGlobal, int vueltas);
std::string BloqueImagenGif(const ImagenParaGif& imagen);
inline constexpr char FinGif = 0x3B;

// Los índices comprimidos con LZW en subbloques, con su terminador (sin el
// byte del tamaño mínimo de código).
std::string CodificarLzw(std::span<const std::uint8_t> indices, int bitsMinimos);

// Una imagen con paleta. Con 256 colores o menos la paleta son sus colores,
// sin perder ninguno; con más, una paleta fija de 8 × 8 × 4 niveles y el más
// cercano de cada canal.
struct ImagenIndexada {
    std::vector<std::uint32_t> Paleta; // 0xRRGGBB
    std::vector<std::uint8_t> Indices;
};
ImagenIndexada IndexarImagen(const ImagenBGRA& imagen);

} // namespace zentipo
