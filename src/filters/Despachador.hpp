#pragma once
// El despachador de filtros: pone la imagen en los dos búferes, corre el
// filtro del número pedido y devuelve el resultado a la imagen. Mientras corre
// uno, las demás peticiones se descartan (no esperan).

#include "core/ImagenBGRA.hpp"
#include "filters/CatalogoFiltros.hpp"
#include "filters/Filtros.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace zentipo {

class DespachadorFiltros {
public:
    DespachadorFiltros();

    GeneradorUniforme Azar;
    std::int32_t Progreso = 0;

    bool FiltroEnCurso() const { return enCurso_; }

    // Corre el filtro sobre la imagen. Devuelve false si se ha descartado
    // porque ya corría otro. Un número sin filtro no corre nada y deja la imagen.
    // Los píxeles de la imagen se copian una vez; al acabar, la imagen toma
    // el búfer de destino (otra memoria, los mismos valores que antes daba).
    // Si "cancelar" se pone a true (desde otro hilo), el filtro para en su
    // siguiente aviso de progreso, la imagen queda como estaba y también
    // devuelve false; quien lo pidió distingue los dos casos por su bandera.
    bool Aplicar(int numero, ImagenBGRA& imagen, std::int32_t parametro,
                 const std::function<void(int)>& progreso = {}, const std::atomic<bool>* cancelar = nullptr);

    // Lo mismo sobre unos píxeles BGRA de ancho × alto que son de quien
    // llama (ancho × alto × 4 bytes): el vector pasa a ser el búfer de destino
    // y vuelve con el resultado, sin copias. Cancelado, vuelve a medio
    // filtrar: quien quiera conservarlo ha de guardar antes su copia.
    bool Aplicar(int numero, std::vector<std::uint8_t>& bgra, int ancho, int alto, std::int32_t parametro,
                 const std::function<void(int)>& progreso = {}, const std::atomic<bool>* cancelar = nullptr);

private:
    bool Tomar();
    void Soltar();
    // false si se ha cancelado.
    bool Correr(const FiltroCatalogo& filtro, std::vector<std::uint8_t>& bgra, int ancho, int alto,
                std::int32_t parametro, const std::function<void(int)>& progreso, const std::atomic<bool>* cancelar);

    BuferesFiltro pixeles_;
    std::vector<std::int32_t> tablaValores_;
    std::atomic<bool> enCurso_{false};
};

// Si el filtro mira el búfer de origen (la marca de su fila del catálogo).
bool FiltroLeeOrigen(int numero);

} // namespace zentipo
