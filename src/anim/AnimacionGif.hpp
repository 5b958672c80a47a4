#pragma once
// Los fotogramas de un GIF numerados como los da su corte (uno por cada
// 0x21 0xF9) y vistos como los enseña un navegador en ese momento: la imagen
// de cada archivo del corte, dibujada sobre las que la preceden en el GIF.
//
// Un archivo del corte que empieza en una extensión de control gráfico de
// verdad, tras un prefijo entero, lleva una imagen del GIF entera: su
// fotograma es lo que se ve tras dibujar esa imagen. Los demás (un corte en
// una paleta o en los datos, una imagen partida por un corte) se leen como
// antes, cada archivo por sí solo; el que no se lee no da imagen, y quien lo
// recorre repite la anterior. Así un GIF de fotogramas enteros y opacos da
// las mismas imágenes que sus archivos del corte.

#include "anim/CorteGif.hpp"
#include "anim/DecodificadorGif.hpp"
#include "anim/EstructuraGif.hpp"
#include "core/ImagenTrabajo.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zentipo {

// Tope de los píxeles que pide componer una serie de fotogramas: el lienzo
// entero de cada uno y lo que se saca del LZW de cada imagen dibujada.
inline constexpr std::int64_t LimitePixelesComposicion = std::int64_t{2'000'000'000};

// El retardo que cuenta un navegador: 0, o ninguno, son 100 ms.
constexpr int RetardoVisto(int centesimas)
{
    return centesimas > 0 ? centesimas * 10 : 100;
}

class AnimacionGif {
public:
    explicit AnimacionGif(std::shared_ptr<const std::vector<std::uint8_t>> bytes);

    std::span<const std::uint8_t> Bytes() const { return {bytes_->data(), bytes_->size()}; }
    const EstructuraGif& Estructura() const { return e_; }
    const CorteGif& Corte() const { return corte_; }
    std::size_t Fotogramas() const { return corte_.Fotogramas(); }
    // Lo que dice la extensión de control con que empieza el archivo k (desde
    // 1), en centésimas; 0 si no empieza en una de verdad o no lo dice.
    int Retardo(std::size_t k) const;
    int RetardoMs(std::size_t k) const { return RetardoVisto(Retardo(k)); }
    // -1 sin extensión de bucle (una pasada); 0 sin fin; n repeticiones.
    int Vueltas() const { return e_.Vueltas; }
    int AnchoLienzo() const { return lienzo_.first; }
    int AltoLienzo() const { return lienzo_.second; }

    // Lo que pide componer esos fotogramas (desde 1, en orden creciente).
    std::uint64_t PixelesComponer(std::span<const std::size_t> fotogramas) const;
    // El ancho y el alto de la imagen del fotograma k (desde 1) sin
    // decodificarla: el lienzo, o la pantalla de su archivo si se lee aparte.
    std::pair<int, int> MedidasFotograma(std::size_t k) const;
    // Si el fotograma k se compone sobre los anteriores (sin archivo aparte).
    bool Compuesto(std::size_t k) const { return origen_[k - 1].has_value(); }

private:
    friend class LectorFotogramasGif;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    EstructuraGif e_;
    CorteGif corte_;
    std::pair<int, int> lienzo_;
    // Por fotograma, la imagen del GIF tras la que se ve; nada si se lee aparte.
    std::vector<std::optional<std::size_t>> origen_;
};

// Recorre los fotogramas componiendo lo justo: hacia delante sigue desde
// donde iba; hacia atrás vuelve a empezar.
class LectorFotogramasGif {
public:
    explicit LectorFotogramasGif(const AnimacionGif& animacion);
    // El fotograma k (desde 1), o nulo si su archivo del corte no se lee.
    Imagen Fotograma(std::size_t k);
    // Si el fotograma k se compone sobre los anteriores, el compositor con
    // él ya dibujado, para escribirlo sin copiarlo (vale hasta la siguiente
    // llamada); nulo si se lee aparte o no se puede componer.
    const CompositorGif* Compuesto(std::size_t k);

private:
    const AnimacionGif& a_;
    CompositorGif compositor_;
};

// Un archivo del corte leído por sí solo, como se leía cada uno: su primera
// imagen en su pantalla, si llega hasta su último píxel; si no, nula.
Imagen FotogramaSuelto(std::span<const std::uint8_t> archivo);

} // namespace zentipo
