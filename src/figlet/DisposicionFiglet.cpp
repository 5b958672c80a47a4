#include "figlet/DisposicionFiglet.hpp"

#include "core/HilosTrabajo.hpp"
#include "figlet/MaquetadorFiglet.hpp"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace zentipo {

using maquetador::Maquetador;

int BitsDisposicion(const FuenteEstandar& f, ModoDisposicion modo)
{
    switch (modo) {
    case ModoDisposicion::Completa: return 0;
    case ModoDisposicion::Ajustada: return Disposicion::Ajuste;
    case ModoDisposicion::Fusionada: return f.DisposicionCompleta;
    case ModoDisposicion::Forzada: return f.DisposicionCompleta | Disposicion::Fusion;
    case ModoDisposicion::Solapada: return Disposicion::Fusion;
    }
    return 0;
}

namespace {

struct LectorTramo {
    std::span<const std::int32_t> codigos;
    std::size_t i = 0;
    bool Siguiente(std::int32_t& c)
    {
        if (i >= codigos.size())
            return false;
        c = codigos[i++];
        return true;
    }
};

template <typename Lector>
std::string Disponer(const FuenteEstandar& f, Lector& lector, const OpcionesDisposicion& o, std::size_t tope,
    const std::function<bool(std::string_view)>* escribir)
{
    if (f.SoloAscii) {
        // char8_t y no char: un char puede ser cualquier cosa para el
        // compilador, que entonces vuelve a leer todo tras cada escritura.
        Maquetador<char8_t> m(f, o, tope, escribir);
        m.Texto(lector);
        return m.Salida();
    }
    Maquetador<char32_t> m(f, o, tope, escribir);
    m.Texto(lector);
    return m.Salida();
}

// Los saltos de línea del texto (los blancos que no son espacio ni tabulador).
bool EsSalto(std::int32_t c) { return c >= '\n' && c <= '\r'; }

// Un texto largo se dispone a trozos en varios hilos: sin párrafos, tras un
// salto de línea la línea siguiente empieza de cero (en las dos direcciones),
// así que cada trozo que acaba en un salto se puede disponer aparte y las
// salidas se juntan en orden. Si un trozo no acaba limpio (una línea a medias
// tras el salto, que no pasa con las fuentes corrientes), lo que queda se
// sigue con él, uno tras otro, como siempre.
template <typename Celda>
void DisponerEnHilos(const FuenteEstandar& f, EntradaFiglet& entrada, const OpcionesDisposicion& o, std::size_t tope,
    const std::function<bool(std::string_view)>& escribir, unsigned hilos)
{
    using M = Maquetador<Celda>;
    auto sigue = std::make_unique<M>(f, o, tope, &escribir);
    // Un lote cabe en unos 32 MB de arte, contando por lo alto y lo ancho de la fuente.
    std::size_t ancho = 1;
    for (const auto& fila : f.Filas)
        ancho = std::max<std::size_t>(ancho, fila.Largo);
    const std::size_t porCodigo = static_cast<std::size_t>(f.Alto) * ancho + 1;
    const std::size_t lote = std::clamp<std::size_t>((std::size_t{32} << 20) / porCodigo, 4096, std::size_t{1} << 21);
    constexpr std::size_t MinimoPorTrozo = 8192;

    std::vector<std::int32_t> codigos;
    std::int32_t c = 0;
    bool quedan = true;
    while (quedan && !sigue->Parado()) {
        // El lote acaba en un salto, para que el que sigue quede limpio; una
        // línea enorme lo corta donde sea.
        codigos.clear();
        while ((codigos.size() < lote || (!EsSalto(codigos.back()) && codigos.size() < 2 * lote)) &&
            (quedan = entrada.Siguiente(c)))
            codigos.push_back(c);
        // Los trozos: de tamaños parecidos, cada uno hasta un salto; el último, lo que quede.
        std::vector<std::span<const std::int32_t>> trozos;
        const std::size_t n = codigos.size();
        const std::size_t cuantos = sigue->Limpio() ? std::min<std::size_t>(hilos, n / MinimoPorTrozo) : 0;
        std::size_t desde = 0;
        for (std::size_t k = 1; k < cuantos; ++k) {
            std::size_t corte = std::max(desde, n * k / cuantos);
            while (corte < n && !EsSalto(codigos[corte]))
                ++corte;
            if (corte >= n)
                break;
            trozos.emplace_back(codigos.data() + desde, corte + 1 - desde);
            desde = corte + 1;
        }
        const std::span<const std::int32_t> resto(codigos.data() + desde, n - desde);
        // Lo que tenga el que sigue va antes que los trozos.
        sigue->Volcar();
        // Los trozos van en paralelo, cada uno desde cero; el resto, con el que sigue.
        std::vector<std::unique_ptr<M>> hechos(trozos.size());
        std::vector<std::thread> trabajos;
        for (std::size_t k = 0; k < trozos.size(); ++k)
            trabajos.emplace_back([&, k]() {
                hechos[k] = std::make_unique<M>(f, o, 0, nullptr);
                LectorTramo l{trozos[k]};
                hechos[k]->Seguir(l);
            });
        for (auto& t : trabajos)
            t.join();
        std::size_t k = 0;
        for (; k < hechos.size(); ++k) {
            const std::string salida = hechos[k]->Salida();
            if (!salida.empty() && !escribir(salida))
                return;
            if (!hechos[k]->Limpio())
                break;
        }
        if (k < hechos.size()) {
            // Este no acabó limpio: lo que viene se sigue con él.
            sigue = std::move(hechos[k]);
            sigue->Escribir(&escribir, tope);
            for (std::size_t j = k + 1; j < trozos.size(); ++j) {
                LectorTramo l{trozos[j]};
                sigue->Seguir(l);
            }
        }
        LectorTramo l{resto};
        sigue->Seguir(l);
    }
    sigue->Terminar();
}

} // namespace

std::string DisponerFiglet(
    const FuenteEstandar& f, std::span<const std::int32_t> codigos, const OpcionesDisposicion& opciones)
{
    LectorTramo lector{codigos};
    return Disponer(f, lector, opciones, 0, nullptr);
}

void DisponerFigletATrozos(const FuenteEstandar& f, EntradaFiglet& entrada, const OpcionesDisposicion& opciones,
    std::size_t tope, const std::function<bool(std::string_view)>& escribir)
{
    const auto hilos = static_cast<unsigned>(std::min(8, HilosPorTrabajo()));
    // En párrafos un salto depende de lo que venga: ahí, uno tras otro.
    if (hilos < 2 || opciones.Parrafo) {
        Disponer(f, entrada, opciones, tope, &escribir);
        return;
    }
    if (f.SoloAscii)
        DisponerEnHilos<char8_t>(f, entrada, opciones, tope, escribir, hilos);
    else
        DisponerEnHilos<char32_t>(f, entrada, opciones, tope, escribir, hilos);
}

} // namespace zentipo
