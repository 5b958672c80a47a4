#pragma once
// Los fotogramas de un GIF como los enseña un navegador: uno por cada imagen
// de su estructura de bloques, en orden, y cada uno es lo que se ve tras
// dibujar esa imagen sobre las que la preceden. Un 0x21 0xF9 dentro de una
// paleta o de los datos comprimidos no cuenta (el corte de bytes sí lo
// cuenta: ese es el de dividir sin componer), y una imagen sin extensión de
// control gráfico es un fotograma con lo que esa extensión daría por omisión:
// sin retardo, sin transparencia, sin disposición.

#include "anim/CorteGif.hpp"
#include "anim/DecodificadorGif.hpp"
#include "anim/EstructuraGif.hpp"
#include "core/ImagenTrabajo.hpp"

#include <cstdint>
#include <memory>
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

// Las pasadas que da un navegador con esas vueltas (las de Vueltas()): una
// sin extensión de bucle, n + 1 con n repeticiones; 0 es sin fin.
constexpr int PasadasVistas(int vueltas)
{
    return vueltas < 0 ? 1 : vueltas == 0 ? 0 : vueltas + 1;
}

class AnimacionGif {
public:
    explicit AnimacionGif(std::shared_ptr<const std::vector<std::uint8_t>> bytes);

    std::span<const std::uint8_t> Bytes() const { return {bytes_->data(), bytes_->size()}; }
    const EstructuraGif& Estructura() const { return e_; }
    const CorteGif& Corte() const { return corte_; }
    std::size_t Fotogramas() const { return fotogramas_; }
    // El retardo de la imagen k (desde 1) en centésimas; 0 si no lo dice.
    int Retardo(std::size_t k) const;
    int RetardoMs(std::size_t k) const { return RetardoVisto(Retardo(k)); }
    // -1 sin extensión de bucle (una pasada); 0 sin fin; n repeticiones.
    int Vueltas() const { return e_.Vueltas; }
    int AnchoLienzo() const { return lienzo_.first; }
    int AltoLienzo() const { return lienzo_.second; }

    // Lo que pide componer esos fotogramas (desde 1, en orden creciente).
    std::uint64_t PixelesComponer(std::span<const std::size_t> fotogramas) const;
    // El ancho y el alto de la imagen del fotograma k (desde 1) sin
    // decodificarla: todos son del tamaño del lienzo.
    std::pair<int, int> MedidasFotograma(std::size_t) const { return lienzo_; }

private:
    friend class LectorFotogramasGif;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    EstructuraGif e_;
    CorteGif corte_;
    std::pair<int, int> lienzo_;
    std::size_t fotogramas_ = 0;
};

// Recorre los fotogramas componiendo lo justo: hacia delante sigue desde
// donde iba; hacia atrás vuelve a empezar.
class LectorFotogramasGif {
public:
    explicit LectorFotogramasGif(const AnimacionGif& animacion);
    // El fotograma k (desde 1), o nulo si el lienzo no se puede componer.
    Imagen Fotograma(std::size_t k);
    // El compositor con el fotograma k ya dibujado, para escribirlo sin
    // copiarlo (vale hasta la siguiente llamada); nulo si no se puede componer.
    const CompositorGif* Compuesto(std::size_t k);

private:
    const AnimacionGif& a_;
    CompositorGif compositor_;
};

} // namespace zentipo
