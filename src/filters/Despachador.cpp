#include "filters/Despachador.hpp"

#include "core/ReservaGrande.hpp"

#include <memory>
#include <stdexcept>

namespace zentipo {

DespachadorFiltros::DespachadorFiltros() : tablaValores_(766, 0) {}

bool FiltroLeeOrigen(int numero)
{
    const FiltroCatalogo* f = BuscarFiltro(numero);
    return !f || f->LeeOrigen;
}

bool DespachadorFiltros::Tomar()
{
    bool libre = false;
    return enCurso_.compare_exchange_strong(libre, true);
}

void DespachadorFiltros::Soltar()
{
    // La memoria de los búferes se devuelve en cuanto acaba.
    pixeles_.Destino.assign(16, 0);
    pixeles_.Origen.assign(16, 0);
    pixeles_.Destino.shrink_to_fit();
    pixeles_.Origen.shrink_to_fit();
    enCurso_ = false;
}

namespace {

// Lo que lanza el aviso de progreso de un filtro cancelado: así para cualquier
// filtro tras su fila en curso sin que cada uno tenga que mirarlo.
struct FiltroCancelado {};

} // namespace

bool DespachadorFiltros::Correr(const FiltroCatalogo& filtro, std::vector<std::uint8_t>& bgra, int ancho, int alto,
                                std::int32_t parametro, const std::function<void(int)>& progreso,
                                const std::atomic<bool>* cancelar)
{
    pixeles_.W = ancho;
    pixeles_.H = alto;
    pixeles_.Destino.swap(bgra);
    if (FiltroLeeOrigen(filtro.Numero)) {
        pixeles_.Origen.clear();
        ReservarGrande(pixeles_.Origen, pixeles_.Destino.size());
        pixeles_.Origen.assign(pixeles_.Destino.begin(), pixeles_.Destino.end());
    } else {
        // Sin memoria detrás: un filtro que lo leyera fallaría enseguida en
        // las pruebas en vez de leer algo viejo.
        std::vector<std::uint8_t>().swap(pixeles_.Origen);
    }
    std::function<void(int)> avisar = progreso;
    if (cancelar) {
        avisar = [cancelar, &progreso](int p) {
            if (cancelar->load(std::memory_order_relaxed))
                throw FiltroCancelado{};
            if (progreso)
                progreso(p);
        };
    }
    ContextoFiltro contexto{pixeles_, tablaValores_, Azar, Progreso, avisar};
    bool entero = true;
    try {
        // Los filtros sin parámetro no lo miran.
        filtro.Ejecutar(contexto, parametro);
        // Lo pedido tras el último aviso también cuenta.
        entero = !(cancelar && cancelar->load(std::memory_order_relaxed));
    } catch (const FiltroCancelado&) {
        entero = false;
    }
    bgra.swap(pixeles_.Destino);
    return entero;
}

bool DespachadorFiltros::Aplicar(int numero, ImagenBGRA& imagen, std::int32_t parametro,
                                 const std::function<void(int)>& progreso, const std::atomic<bool>* cancelar)
{
    if (!Tomar())
        return false;
    bool entero = true;
    if (const FiltroCatalogo* f = BuscarFiltro(numero); f && f->Ejecutar) {
        auto bgra = std::make_shared<std::vector<std::uint8_t>>();
        ReservarGrande(*bgra, imagen.Bytes());
        bgra->assign(imagen.Datos(), imagen.Datos() + imagen.Bytes());
        entero = Correr(*f, *bgra, imagen.Ancho(), imagen.Alto(), parametro, progreso, cancelar);
        // Cancelado, la imagen no ha llegado a tocarse: se trabajaba en la copia.
        if (entero && !imagen.Vacia())
            imagen = ImagenBGRA::Adoptar(imagen.Ancho(), imagen.Alto(), bgra, bgra->data());
    }
    Soltar();
    return entero;
}

bool DespachadorFiltros::Aplicar(int numero, std::vector<std::uint8_t>& bgra, int ancho, int alto,
                                 std::int32_t parametro, const std::function<void(int)>& progreso,
                                 const std::atomic<bool>* cancelar)
{
    if (ancho < 0 || alto < 0 || bgra.size() != static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto) * 4)
        throw std::invalid_argument("los píxeles no miden ancho × alto × 4 bytes");
    if (!Tomar())
        return false;
    bool entero = true;
    if (const FiltroCatalogo* f = BuscarFiltro(numero); f && f->Ejecutar)
        entero = Correr(*f, bgra, ancho, alto, parametro, progreso, cancelar);
    Soltar();
    return entero;
}

} // namespace zentipo
