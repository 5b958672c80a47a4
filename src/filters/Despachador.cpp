/*
 * Runs one catalogue filter at a time over BGRA pixels, either on the whole image or in bands of
 * rows. Each public call claims the dispatcher with Tomar, loads the pixel buffers, calls the
 * function of the catalogue row through a ContextoFiltro, and gives everything back with Soltar.
 * The buffers, the value table, the random generator and the progress figure belong to the object
 * and are reused by successive runs, so a second request must be turned away rather than run
 * alongside. Cancelling travels as an exception thrown from the progress notice and stops in
 * Correr.
 */
#include "filters/Despachador.hpp"

#include "core/ReservaGrande.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace zentipo {

// 766 entries cover every sum of three channels, 0 to 3 × 255 = 765, so a filter can index the
// table directly with that sum.
DespachadorFiltros::DespachadorFiltros() : tablaValores_(766, 0) {}

bool FiltroLeeOrigen(int numero)
{
    const FiltroCatalogo* f = BuscarFiltro(numero);
    // A number with no row counts as reading the source, the answer that costs a copy but
    // withholds nothing.
    return !f || f->LeeOrigen;
}

std::optional<FormaFranjas> FormaPorFranjas(int numero)
{
    const FiltroCatalogo* f = BuscarFiltro(numero);
    if (!f)
        return std::nullopt;
    // CorteFranjas derives from std::optional, so this copies its base part, including the empty
    // state that means the whole image is needed.
    return f->Franjas;
}

bool DespachadorFiltros::Tomar()
{
    bool libre = false;
    // Test and set are one atomic step, so two threads cannot both get in. The strong form does
    // not fail spuriously, which here would discard a request with no filter running.
    return enCurso_.compare_exchange_strong(libre, true);
}

void DespachadorFiltros::Soltar()
{
    // La memoria de los búferes se devuelve en cuanto acaba.
    pixeles_.Destino.assign(16, 0);
    pixeles_.Origen.assign(16, 0);
    // assign shortens the vectors but keeps their capacity; this is what asks for the large block
    // to be released.
    pixeles_.Destino.shrink_to_fit();
    pixeles_.Origen.shrink_to_fit();
    // Must stay last: once the flag is false another thread may claim the dispatcher and start
    // filling these same buffers.
    enCurso_ = false;
}

namespace {

// Lo que lanza el aviso de progreso de un filtro cancelado: así para cualquier
// filtro tras su fila en curso sin que cada uno tenga que mirarlo.
struct FiltroCancelado {};

} // namespace

// Call only between Tomar and Soltar. The caller's vector is swapped in as the destination and
// swapped back at the end, also when cancelled.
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
    // The wrapper is installed even when progreso is empty, because the progress notice is the
    // only point where a running filter looks at the flag.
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
    // With no filter to run, entero stays true: the call reports success and the image is left
    // alone.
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

// The arguments are checked before claiming the dispatcher, so a call rejected by exception leaves
// the flag untouched.
bool DespachadorFiltros::AplicarPorFranjas(int numero, int ancho, int alto, std::int32_t parametro, int filasFranja,
                                           bool desdeAbajo, const LeerFilas& leer, const EscribirFilas& escribir)
{
    const FiltroCatalogo* f = BuscarFiltro(numero);
    const std::optional<FormaFranjas> forma = FormaPorFranjas(numero);
    if (!f || !f->Ejecutar || !forma)
        throw std::invalid_argument("el filtro necesita la imagen entera");
    if (ancho < 0 || alto < 0)
        throw std::invalid_argument("una imagen de tamaño negativo");
    if (!Tomar())
        return false;
    // Suelta los búferes también si leer, escribir o el filtro lanzan.
    struct AlAcabar {
        DespachadorFiltros& d;
        ~AlAcabar() { d.Soltar(); }
    } alAcabar{*this};

    const int margen = forma->Margen;
    const int fase = std::max(1, forma->Fase);
    // Al menos las filas de más: la franja de arriba las da enteras a la siguiente.
    const int filas = std::max({1, filasFranja, margen});
    // Rounds up to a multiple of the phase, so every band starts on one: 10 rows with phase 4
    // become 12, and a height of 30 gives bands at 0, 12 and 24, the last with 6 rows. With height
    // 0 there are no bands and the result is true.
    const int franja = (filas + fase - 1) / fase * fase;
    const int franjas = alto / franja + (alto % franja != 0);
    const bool subir = desdeAbajo && !forma->DeArribaAbajo;
    const std::size_t bytesFila = static_cast<std::size_t>(ancho) * 4;
    // Las últimas filas ya filtradas, que la franja siguiente lee arriba.
    std::vector<std::uint8_t> anteriores;
    for (int i = 0; i < franjas; ++i) {
        const int k = subir ? franjas - 1 - i : i;
        const int a = k * franja;
        const int b = std::min(alto, a + franja);
        // The margin is clipped at the image edges. With margin 1, band 10 to 20 of a 30-row image
        // loads rows 9 to 20, and its own first row is the second in the buffer.
        const int arriba = std::max(0, a - margen);
        const int abajo = std::min(alto, b + margen);
        pixeles_.W = ancho;
        pixeles_.H = abajo - arriba;
        pixeles_.Destino.resize(static_cast<std::size_t>(pixeles_.H) * bytesFila);
        std::uint8_t* d = pixeles_.Destino.data();
        int leidas = arriba;
        // The rows above come from the previous band's output, so leer is asked only from row a
        // on. The first band has none above and reads everything.
        if (forma->DeArribaAbajo && a > arriba) {
            std::memcpy(d, anteriores.data(), static_cast<std::size_t>(a - arriba) * bytesFila);
            leidas = a;
        }
        if (!leer(leidas, abajo - leidas, d + static_cast<std::size_t>(leidas - arriba) * bytesFila))
            return false;
        if (f->LeeOrigen) {
            pixeles_.Origen.resize(pixeles_.Destino.size());
            std::memcpy(pixeles_.Origen.data(), d, pixeles_.Destino.size());
        } else {
            std::vector<std::uint8_t>().swap(pixeles_.Origen);
        }
        // No notice function is passed: Progreso still changes but starts again with each band,
        // and only leer or escribir can stop the work.
        ContextoFiltro contexto{pixeles_, tablaValores_, Azar, Progreso, {}};
        f->Ejecutar(contexto, parametro);
        // The filter can reach the vector through the context, so the pointer is taken again.
        d = pixeles_.Destino.data();
        const std::uint8_t* salida = d + static_cast<std::size_t>(a - arriba) * bytesFila;
        if (forma->DeArribaAbajo) {
            const int guardar = std::min(margen, b - a);
            anteriores.assign(salida + static_cast<std::size_t>(b - a - guardar) * bytesFila,
                              salida + static_cast<std::size_t>(b - a) * bytesFila);
        }
        if (!escribir(a, b - a, salida))
            return false;
    }
    return true;
}

bool DespachadorFiltros::Aplicar(int numero, std::vector<std::uint8_t>& bgra, int ancho, int alto,
                                 std::int32_t parametro, const std::function<void(int)>& progreso,
                                 const std::atomic<bool>* cancelar)
{
    // Filters walk the buffer by width and height, so its size must match exactly. Negatives are
    // ruled out before the conversion to size_t, which would turn them into huge values.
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
