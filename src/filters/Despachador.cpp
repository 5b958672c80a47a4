#include "filters/Despachador.hpp"

#include <cstring>

namespace zentipo {

DespachadorFiltros::DespachadorFiltros() : TablaFiltros(ConfigurarFiltros()), tablaValores_(766, 0) {}

bool DespachadorFiltros::Aplicar(int numero, ImagenBGRA& imagen, std::int32_t parametro,
                                 const std::function<void(int)>& progreso)
{
    bool libre = false;
    if (!enCurso_.compare_exchange_strong(libre, true))
        return false;
    // Los dos búferes reciben la misma copia; el filtro escribe solo en el de
    // destino, que es el que vuelve a la imagen.
    pixeles_.W = imagen.Ancho();
    pixeles_.H = imagen.Alto();
    pixeles_.Destino.assign(imagen.Datos(), imagen.Datos() + imagen.Bytes());
    pixeles_.Origen = pixeles_.Destino;
    if (const FiltroCatalogo* f = BuscarFiltro(numero); f && f->Ejecutar) {
        ContextoFiltro contexto{pixeles_, tablaValores_, Azar, Progreso, progreso};
        // Los filtros sin parámetro no lo miran.
        f->Ejecutar(contexto, parametro);
    }
    if (!imagen.Vacia())
        std::memcpy(imagen.Datos(), pixeles_.Destino.data(), imagen.Bytes());
    // La memoria de los búferes se devuelve en cuanto acaba.
    pixeles_.Destino.assign(16, 0);
    pixeles_.Origen.assign(16, 0);
    pixeles_.Destino.shrink_to_fit();
    pixeles_.Origen.shrink_to_fit();
    enCurso_ = false;
    return true;
}

} // namespace zentipo
