#pragma once
// El despachador de filtros: copia la imagen a los dos búferes, corre el filtro
// del número pedido y devuelve el resultado a la imagen. Mientras corre uno,
// las demás peticiones se descartan (no esperan).

#include "core/ImagenBGRA.hpp"
#include "filters/CatalogoFiltros.hpp"
#include "filters/Filtros.hpp"

#include <atomic>
#include <functional>

namespace zentipo {

class DespachadorFiltros {
public:
    DespachadorFiltros();

    GeneradorUniforme Azar;
    std::array<FiltroConfig, 33> TablaFiltros;
    std::int32_t Progreso = 0;

    bool FiltroEnCurso() const { return enCurso_; }

    // Corre el filtro sobre la imagen. Devuelve false si se ha descartado
    // porque ya corría otro. Un número sin filtro no corre nada y deja la imagen.
    bool Aplicar(int numero, ImagenBGRA& imagen, std::int32_t parametro,
                 const std::function<void(int)>& progreso = {});

private:
    BuferesFiltro pixeles_;
    std::vector<std::int32_t> tablaValores_;
    std::atomic<bool> enCurso_{false};
};

} // namespace zentipo
