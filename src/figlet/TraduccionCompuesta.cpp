#include "figlet/TraduccionCompuesta.hpp"

#include "figlet/ControlFiglet.hpp"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <utility>

namespace zentipo {

namespace {

// Los códigos van en 64 bits para poder hablar del siguiente al mayor.
constexpr std::int64_t Menor = INT32_MIN;
constexpr std::int64_t Mayor = INT32_MAX;

// Los códigos de "desde" a "hasta" suman "suma".
struct Tramo {
    std::int64_t desde;
    std::int64_t hasta;
    std::uint32_t suma;
};

std::int64_t Sumar(std::int64_t c, std::uint32_t suma)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c) + suma);
}

// Una etapa como tramos que no se pisan, en orden: de cada traducción, lo que
// no cubren las anteriores (en una etapa vale la primera que encaja). Las que
// dejan el código igual cubren, pero no hace falta guardarlas.
void TramosDeEtapa(const std::vector<TraduccionControl>& etapa, std::vector<Tramo>& tramos)
{
    tramos.clear();
    const auto suma = [](const TraduccionControl& t) {
        return static_cast<std::uint32_t>(t.Destino) - static_cast<std::uint32_t>(t.Desde);
    };
    // La de siempre en los archivos de muchas etapas: una traducción por etapa.
    if (etapa.size() == 1) {
        const TraduccionControl& t = etapa.front();
        if (t.Desde <= t.Hasta && suma(t) != 0)
            tramos.push_back({t.Desde, t.Hasta, suma(t)});
        return;
    }
    std::map<std::int64_t, std::int64_t> cubierto; // de dónde a dónde, sin tocarse
    for (const TraduccionControl& t : etapa) {
        if (t.Desde > t.Hasta)
            continue; // no encaja nunca
        const std::uint32_t s = suma(t);
        const auto anadir = [&](std::int64_t desde, std::int64_t hasta) {
            if (s != 0)
                tramos.push_back({desde, hasta, s});
        };
        std::int64_t desde = t.Desde;
        std::int64_t hasta = t.Hasta;
        std::int64_t libre = desde; // el primero que puede no estar cubierto
        auto i = cubierto.upper_bound(desde);
        if (i != cubierto.begin() && std::prev(i)->second >= desde - 1)
            --i;
        // Los cubiertos que se pisan con este o lo tocan se juntan con él.
        while (i != cubierto.end() && i->first <= t.Hasta + std::int64_t{1}) {
            if (i->first > libre)
                anadir(libre, std::min<std::int64_t>(i->first - 1, t.Hasta));
            libre = std::max(libre, i->second + 1);
            desde = std::min(desde, i->first);
            hasta = std::max(hasta, i->second);
            i = cubierto.erase(i);
        }
        if (libre <= t.Hasta)
            anadir(libre, t.Hasta);
        cubierto.emplace(desde, hasta);
    }
    std::sort(tramos.begin(), tramos.end(), [](const Tramo& a, const Tramo& b) { return a.desde < b.desde; });
}

std::vector<Tramo> TramosDeTabla(const TablaTraduccion& t)
{
    std::vector<Tramo> tramos;
    for (std::size_t i = 0; i < t.Tramos(); ++i)
        if (t.Suma[i] != 0)
            tramos.push_back({t.Desde[i], i + 1 < t.Tramos() ? t.Desde[i + 1] - std::int64_t{1} : Mayor, t.Suma[i]});
    return tramos;
}

// Las etapas desde una en adelante hasta el final, como tramos que cubren
// todos los códigos (cada uno hasta donde empieza el siguiente), sin dos
// seguidos con la misma suma. Se compone de atrás adelante: anteponer una
// etapa solo cambia sus propios tramos, que toman lo que había donde los
// lleva la etapa, así que cada paso cuesta lo que esa etapa y lo que copia.
class Composicion {
public:
    Composicion() : g_{{Menor, 0u}} {}
    explicit Composicion(const TablaTraduccion& t) : entradas_(t.Tramos())
    {
        for (std::size_t i = 0; i < t.Tramos(); ++i)
            g_.emplace_hint(g_.end(), t.Desde[i], t.Suma[i]);
    }

    bool Identidad() const { return g_.size() == 1 && g_.begin()->second == 0; }

    // La composición pasa a ser "etapa" seguida de la de antes. false, sin
    // cambiar nada, si el trabajo o los tramos pasarían de unas veces lo que
    // miden las etapas ya compuestas; sobre la identidad siempre cabe.
    bool Anteponer(const std::vector<Tramo>& etapa)
    {
        const bool conTope = !Identidad();
        const std::size_t entradas = entradas_ + etapa.size();
        const std::size_t tope = 8 * entradas + 256;
        // Primero se lee todo (las etapas se aplican a la vez) y luego se escribe.
        auto& nuevos = nuevos_;
        auto& fin = fin_;
        nuevos.clear();
        fin.clear();
        for (const Tramo& t : etapa) {
            // Lo que lleva al otro lado del mayor código va en dos trozos.
            for (std::int64_t a = t.desde; a <= t.hasta;) {
                const std::int64_t ya = Sumar(a, t.suma);
                const std::int64_t b = std::min(t.hasta, a + (Mayor - ya));
                const std::int64_t yb = ya + (b - a);
                for (auto i = std::prev(g_.upper_bound(ya)); i != g_.end() && i->first <= yb; ++i) {
                    nuevos.emplace_back(a + (std::max(i->first, ya) - ya), i->second + t.suma);
                    if (conTope && trabajo_ + nuevos.size() > tope)
                        return false;
                }
                a = b + 1;
            }
            fin.push_back(nuevos.size());
        }
        if (conTope && g_.size() + nuevos.size() + etapa.size() > 4 * entradas + 64)
            return false;
        entradas_ = entradas;
        trabajo_ += nuevos.size();

        std::size_t k = 0;
        for (std::size_t i = 0; i < etapa.size(); ++i) {
            const Tramo& t = etapa[i];
            if (Igual(t, nuevos.begin() + static_cast<std::ptrdiff_t>(k),
                    nuevos.begin() + static_cast<std::ptrdiff_t>(fin[i]))) {
                k = fin[i];
                continue;
            }
            // Tras el tramo sigue lo que había.
            if (t.hasta < Mayor && !g_.contains(t.hasta + 1))
                Poner(g_.upper_bound(t.hasta + 1), t.hasta + 1, En(t.hasta + 1));
            auto tras = g_.lower_bound(t.desde);
            while (tras != g_.end() && tras->first <= t.hasta)
                tras = Quitar(tras);
            for (; k < fin[i]; ++k)
                Poner(tras, nuevos[k].first, nuevos[k].second);
        }
        // Los tramos seguidos con la misma suma, uno solo.
        for (const Tramo& t : etapa) {
            auto i = std::prev(g_.upper_bound(t.desde));
            if (i != g_.begin())
                --i;
            const auto hasta = g_.upper_bound(t.hasta + 1);
            for (auto s = std::next(i); s != hasta; s = std::next(i)) {
                if (s->second == i->second)
                    Quitar(s);
                else
                    i = s;
            }
        }
        return true;
    }

    TablaTraduccion Tabla() const
    {
        TablaTraduccion t;
        t.Desde.reserve(g_.size());
        t.Suma.reserve(g_.size());
        for (const auto& [desde, suma] : g_) {
            t.Desde.push_back(static_cast<std::int32_t>(desde));
            t.Suma.push_back(suma);
        }
        return t;
    }

private:
    using Mapa = std::map<std::int64_t, std::uint32_t>;

    std::uint32_t En(std::int64_t c) const { return std::prev(g_.upper_bound(c))->second; }
    // Si el tramo ya es así: en muchas etapas que repiten lo mismo, casi siempre.
    template <class It> bool Igual(const Tramo& t, It desde, It hasta) const
    {
        auto i = std::prev(g_.upper_bound(t.desde));
        for (It n = desde; n != hasta; ++n, ++i) {
            if (i == g_.end() || (n != desde && i->first != n->first) || i->second != n->second)
                return false;
        }
        return i == g_.end() || i->first > t.hasta;
    }
    // Los nodos que se quitan se guardan para los que se ponen: con muchas
    // etapas pequeñas, el tiempo se iba en pedir y devolver memoria.
    Mapa::iterator Quitar(Mapa::iterator i)
    {
        const auto sig = std::next(i);
        libres_.push_back(g_.extract(i));
        return sig;
    }
    void Poner(Mapa::const_iterator antesDe, std::int64_t desde, std::uint32_t suma)
    {
        if (libres_.empty()) {
            g_.emplace_hint(antesDe, desde, suma);
            return;
        }
        Mapa::node_type n = std::move(libres_.back());
        libres_.pop_back();
        n.key() = desde;
        n.mapped() = suma;
        g_.insert(antesDe, std::move(n));
    }

    Mapa g_;                  // dónde empieza cada tramo y su suma
    std::size_t entradas_ = 0; // tramos de lo compuesto
    std::size_t trabajo_ = 0;  // tramos copiados al componer
    std::vector<std::pair<std::int64_t, std::uint32_t>> nuevos_;
    std::vector<std::size_t> fin_; // dónde acaban los nuevos de cada tramo
    std::vector<Mapa::node_type> libres_;
};

} // namespace

std::int32_t TablaTraduccion::Traducir(std::int32_t c) const
{
    const auto i = static_cast<std::size_t>(std::upper_bound(Desde.begin(), Desde.end(), c) - Desde.begin()) - 1;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c) + Suma[i]);
}

std::vector<TablaTraduccion> ComponerEtapas(std::span<const std::vector<TraduccionControl>> etapas)
{
    std::vector<TablaTraduccion> alReves;
    Composicion c;
    std::vector<Tramo> tramos;
    for (auto e = etapas.rbegin(); e != etapas.rend(); ++e) {
        TramosDeEtapa(*e, tramos);
        if (tramos.empty())
            continue;
        if (!c.Anteponer(tramos)) {
            alReves.push_back(c.Tabla());
            c = Composicion();
            c.Anteponer(tramos);
        }
    }
    if (!c.Identidad())
        alReves.push_back(c.Tabla());
    std::reverse(alReves.begin(), alReves.end());
    return alReves;
}

void AnadirTablas(std::vector<TablaTraduccion>& tablas, std::vector<TablaTraduccion> nuevas)
{
    for (TablaTraduccion& t : nuevas) {
        tablas.push_back(std::move(t));
        while (tablas.size() >= 2) {
            TablaTraduccion& antes = tablas[tablas.size() - 2];
            const TablaTraduccion& ultima = tablas.back();
            if (antes.Tramos() > 2 * ultima.Tramos())
                break;
            Composicion c(ultima);
            if (!c.Anteponer(TramosDeTabla(antes)))
                break;
            tablas.pop_back();
            if (c.Identidad())
                tablas.pop_back();
            else
                tablas.back() = c.Tabla();
        }
    }
}

} // namespace zentipo
