#pragma once
// Las imágenes de un GIF dibujadas como las enseña un navegador: cada una se
// pone en su sitio de la pantalla lógica sobre lo que dejaron las anteriores,
// con su paleta (la local o la global), su índice transparente, sus filas
// entrelazadas, y recortada por la pantalla; antes de la siguiente se hace lo
// que dice su disposición (nada, borrar su rectángulo a transparente o
// volver a lo que había antes de ella). El lienzo empieza transparente, y lo
// transparente se ve blanco, como el fondo del visor.

#include "anim/EstructuraGif.hpp"
#include "core/ImagenBGRA.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace zentipo {

// El tamaño del lienzo: el de la pantalla lógica; si la pantalla dice 0 de
// ancho o de alto, hasta donde llega la primera imagen (como el lector de Qt).
std::pair<int, int> TamanoLienzoGif(const EstructuraGif& e);

// Píxeles que hay que sacar del LZW de una imagen para llegar a su última
// fila visible en un lienzo de ese tamaño: con eso se acota el trabajo antes
// de empezar (lo que queda fuera por abajo no se decodifica).
std::uint64_t PixelesDecodificados(const ImagenGif& img, int anchoLienzo, int altoLienzo);

class CompositorGif {
public:
    // "bytes" y "estructura" han de vivir mientras el compositor.
    CompositorGif(std::span<const std::uint8_t> bytes, const EstructuraGif& estructura);

    // El lienzo cabe en LimitePixeles y no es vacío.
    bool Valido() const { return valido_; }
    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }

    // Deja en el lienzo lo que se ve tras dibujar la imagen "i" (desde 0).
    // Si ya iba por detrás de ella, vuelve a empezar desde la primera.
    void Avanzar(std::size_t i);
    // Cuántas imágenes hay dibujadas (la última, aún sin su disposición).
    std::size_t Dibujadas() const { return dibujadas_; }
    // Si la última imagen dibujada dio todos sus píxeles.
    bool UltimaEntera() const { return ultimaEntera_; }

    // Cada píxel 0xAARRGGBB, con el alfa a 0 (transparente) o 255.
    const std::vector<std::uint32_t>& Lienzo() const { return lienzo_; }
    // El lienzo con lo transparente en blanco.
    ImagenBGRA Fotograma() const;
    // Lo mismo de las filas y .. y + n − 1, en "bgra" (ancho × 4 bytes por
    // fila): para escribirlo a franjas sin una segunda copia entera.
    void FilasFotograma(int y, int n, std::uint8_t* bgra) const;

private:
    void Empezar();
    void Disponer();
    void Dibujar(const ImagenGif& img);

    std::span<const std::uint8_t> bytes_;
    const EstructuraGif& e_;
    bool valido_ = false;
    int ancho_ = 0;
    int alto_ = 0;
    std::vector<std::uint32_t> lienzo_;
    std::size_t dibujadas_ = 0;
    bool ultimaEntera_ = false;
    // Lo que tapaba la última imagen, si su disposición es volver a lo anterior.
    std::vector<std::uint32_t> guardado_;
    std::vector<std::uint8_t> datos_; // los subbloques de una imagen, seguidos
    std::vector<std::uint8_t> fila_;
};

} // namespace zentipo
