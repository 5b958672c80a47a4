#pragma once
// Por dentro de DisposicionFiglet: el que pone las letras de un texto, una
// a una, como figlet 2.2.5. Solo lo usa DisposicionFiglet.cpp; está aparte
// porque es largo.

#include "figlet/DisposicionFiglet.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo::maquetador {

inline constexpr char32_t Nulo = 0;

inline bool EsBlancoAscii(std::int32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Cada byte "hb" por un espacio, de ocho en ocho: los bytes ASCII iguales a
// "hb" se ven como ceros tras el o exclusivo.
inline void CambiarHardBlank(char* p, std::size_t n, unsigned char hb)
{
    constexpr std::uint64_t Unos = 0x0101010101010101u;
    constexpr std::uint64_t Bajos = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t patron = Unos * hb;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        const std::uint64_t x = v ^ patron;
        const std::uint64_t ceros = ~(((x & Bajos) + Bajos) | x | Bajos); // 0x80 donde x es 0
        if (ceros) {
            const std::uint64_t todo = (ceros >> 7) * 0xFF;
            v = (v & ~todo) | (todo & (Unos * ' '));
            std::memcpy(p + i, &v, 8);
        }
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) == hb)
            p[i] = ' ';
}

// Como strchr en figlet, el final de una fila (0) está en todos los conjuntos:
// de eso depende lo que sale al juntar filas de largo desigual.
inline bool En(char32_t c, std::u32string_view conjunto)
{
    return c == Nulo || conjunto.find(c) != std::u32string_view::npos;
}

inline int Clase(char32_t c)
{
    switch (c) {
    case '|': return 1;
    case '/':
    case '\\': return 2;
    case '[':
    case ']': return 3;
    case '{':
    case '}': return 4;
    case '(':
    case ')': return 5;
    case '<':
    case '>': return 6;
    default: return 0;
    }
}
inline bool EnClase(char32_t c, int k) { return c == Nulo || Clase(c) == k; }
inline bool SobreClase(char32_t c, int k) { return c == Nulo || Clase(c) > k; }

// Las filas van en bytes si la fuente es toda ASCII (casi todas), que es
// más rápido; si no, en códigos de 32 bits.
template <typename Celda> class Maquetador {
    using Cadena = std::basic_string<Celda>;
    using Vista = std::basic_string_view<Celda>;

public:
    Maquetador(const FuenteEstandar& f, const OpcionesDisposicion& o, std::size_t tope,
        const std::function<bool(std::string_view)>* escribir)
        : f_(f), alto_(static_cast<std::size_t>(f.Alto)), bits_(BitsDisposicion(f, o.Modo)), hardBlank_(f.HardBlank),
          parrafo_(o.Parrafo), tope_(tope), escribir_(escribir)
    {
        switch (o.Direccion) {
        case DireccionFiglet::SegunFuente: derechaAIzquierda_ = f.Direccion; break;
        case DireccionFiglet::IzquierdaADerecha: derechaAIzquierda_ = 0; break;
        case DireccionFiglet::DerechaAIzquierda: derechaAIzquierda_ = 1; break;
        }
        switch (o.Alineacion) {
        // Sin alineación dicha, la de la dirección: a la derecha si es de
        // derecha a izquierda (una dirección negativa alinea a la izquierda).
        case AlineacionFiglet::SegunDireccion: alineacion_ = std::clamp(2 * derechaAIzquierda_, 0, 2); break;
        case AlineacionFiglet::Izquierda: alineacion_ = 0; break;
        case AlineacionFiglet::Centro: alineacion_ = 1; break;
        case AlineacionFiglet::Derecha: alineacion_ = 2; break;
        }
        sinTope_ = o.Ancho <= AnchoSinTope;
        rapido_ = !derechaAIzquierda_ && f.FilasIguales;
        ancho_ = sinTope_ ? LLONG_MAX / 8 : o.Ancho;
        limite_ = ancho_ - 1;
        limiteCodigos_ = sinTope_ ? LLONG_MAX / 8 : ancho_ * 4 + 100;
        filas_.assign(alto_, Cadena());
        // Vacías, pero con memoria detrás para copiarlas de 16 en 16.
        vacio_.assign(alto_, Vista(relleno_.data(), 0));
        glifo_ = vacio_;
    }

    // "lector" da los códigos con bool Siguiente(std::int32_t&).
    template <typename Lector> void Texto(Lector& lector)
    {
        Seguir(lector);
        Terminar();
    }

    // Dispone lo que dé el lector sin acabar: puede seguir otro después.
    template <typename Lector> void Seguir(Lector& lector)
    {
        int& estado = estado_;
        bool& finDeLinea = finDeLinea_;
        std::int32_t c;
        std::int32_t siguiente = 0;
        bool haySiguiente = lector.Siguiente(siguiente);
        while (haySiguiente && !parado_) {
            c = siguiente;
            haySiguiente = lector.Siguiente(siguiente);
            if (c == '\n' && parrafo_ && !finDeLinea) {
                // Un salto dentro de un párrafo es un espacio; el que sigue a
                // otro o precede a un blanco, un salto.
                const bool blanco = haySiguiente && EsBlancoAscii(siguiente);
                c = blanco ? '\n' : ' ';
            }
            finDeLinea = EsBlancoAscii(c) && c != '\t' && c != ' ';
            if (EsBlancoAscii(c))
                c = c == '\t' || c == ' ' ? ' ' : '\n';
            if ((c > 0 && c < ' ' && c != '\n') || c == 127)
                continue;
            bool otraVez;
            do {
                otraVez = false;
                if (estado == -1) {
                    // Los blancos donde se cortó la línea no se ven, ni un
                    // salto que venga justo detrás.
                    if (c == ' ')
                        break;
                    estado = 0;
                    if (c == '\n')
                        break;
                }
                if (c == '\n') {
                    Imprimir();
                    estado = 0;
                } else if (Anadir(c)) {
                    if (c != ' ')
                        estado = estado >= 2 ? 3 : 1;
                    else
                        estado = estado > 0 ? 2 : 0;
                } else if (largo_ == 0) {
                    // Una letra más ancha que la línea sale sola, cortada.
                    for (std::size_t r = 0; r < alto_; ++r) {
                        Vista g = perfil_[r].fila;
                        if (derechaAIzquierda_ && ancho_ > 1 && g.size() > static_cast<std::size_t>(limite_))
                            g.remove_prefix(g.size() - static_cast<std::size_t>(limite_));
                        Fila(g);
                    }
                    Vaciar(false);
                    estado = -1;
                } else if (c == ' ') {
                    if (estado == 2)
                        Partir();
                    else
                        Imprimir();
                    estado = -1;
                } else {
                    if (estado >= 2)
                        Partir();
                    else
                        Imprimir();
                    estado = estado == 3 ? 1 : 0;
                    otraVez = true;
                }
            } while (otraVez && !parado_);
        }
    }

    // Al final del texto la línea en curso sale si tiene algo.
    void Terminar()
    {
        if (largo_ != 0 && !parado_)
            Imprimir();
        Vaciar(true);
    }

    // Sin nada a medias: lo que siga se dispone igual que si empezara aquí.
    bool Limpio() const { return largo_ == 0 && codigos_.empty() && estado_ == 0 && (!parrafo_ || !finDeLinea_); }
    bool DerechaAIzquierda() const { return derechaAIzquierda_ != 0; }
    bool Parado() const { return parado_; }
    void Escribir(const std::function<bool(std::string_view)>* escribir, std::size_t tope)
    {
        escribir_ = escribir;
        tope_ = tope;
    }

    std::string Salida()
    {
        std::string s = std::move(salida_);
        salida_.clear();
        return s;
    }
    // Entrega lo que tenga pendiente.
    void Volcar() { Vaciar(true); }

private:
    static char32_t Codigo(Celda c) { return static_cast<char32_t>(c); }
    // El margen tras las filas de la fuente (CeldasAscii) y de la línea.
    static constexpr std::size_t Sobra = MargenCeldasAscii;
    Vista FilaFuente(int g, std::size_t r) const
    {
        if constexpr (sizeof(Celda) == 1) {
            const std::string_view v = f_.FilaAscii(g, static_cast<int>(r));
            return {reinterpret_cast<const Celda*>(v.data()), v.size()};
        } else
            return f_.FilaDe(g, static_cast<int>(r));
    }

    // El glifo del código (o el 0, el de los que faltan; o ninguno, vacío).
    void Tomar(std::int32_t c)
    {
        int g = f_.Glifo(c);
        if (g < 0)
            g = f_.Glifo(0);
        perfil_ = g < 0 ? vacios_.data() : Perfiles(g);
        // El camino rápido lee las filas del perfil.
        if (!rapido_)
            for (std::size_t r = 0; r < alto_; ++r)
                glifo_[r] = perfil_[r].fila;
        anchoAnterior_ = anchoActual_;
        anchoActual_ = static_cast<long long>(perfil_[0].fila.size());
    }

    // Por cada fila de un glifo, lo que cuenta al acercarlo por la
    // izquierda: los blancos de su principio, el primer carácter que no lo es
    // y dónde está el último. Se cuenta la primera vez que sale.
    struct Perfil {
        Vista fila;
        std::uint32_t blancos = 0;
        char32_t primero = Nulo;
        std::int64_t ultimo = -1;
    };
    const Perfil* Perfiles(int g)
    {
        const std::size_t i = static_cast<std::size_t>(g);
        if (indicePerfiles_.size() <= i)
            indicePerfiles_.resize(f_.NumeroGlifos(), -1);
        if (indicePerfiles_[i] < 0) {
            indicePerfiles_[i] = static_cast<long long>(perfiles_.size());
            for (std::size_t r = 0; r < alto_; ++r) {
                const Vista fila = FilaFuente(g, r);
                Perfil p;
                p.fila = fila;
                while (p.blancos < fila.size() && fila[p.blancos] == Celda{' '})
                    ++p.blancos;
                p.primero = p.blancos < fila.size() ? Codigo(fila[p.blancos]) : Nulo;
                const auto u = fila.find_last_not_of(Celda{' '});
                p.ultimo = u == Vista::npos ? -1 : static_cast<std::int64_t>(u);
                perfiles_.push_back(p);
            }
        }
        return perfiles_.data() + indicePerfiles_[i];
    }

    // Fundir con los anchos ya mirados y la tabla de los pares ASCII, que se
    // llena a medida que salen.
    char32_t FundirRapido(char32_t izq, char32_t der)
    {
        if (izq == ' ')
            return der;
        if (der == ' ')
            return izq;
        if (anchoAnterior_ < 2 || anchoActual_ < 2)
            return Nulo;
        if (izq >= 128 || der >= 128)
            return Fundir(izq, der);
        char32_t& v = pares_[izq * 128 + der];
        if (v == SinCalcular)
            v = Fundir(izq, der);
        return v;
    }

    // Qué sale al juntar el carácter "izq" con el "der" (0: no se juntan).
    char32_t Fundir(char32_t izq, char32_t der) const
    {
        if (izq == ' ')
            return der;
        if (der == ' ')
            return izq;
        if (anchoAnterior_ < 2 || anchoActual_ < 2)
            return Nulo; // las letras de menos de dos columnas no se funden
        if (!(bits_ & Disposicion::Fusion))
            return Nulo;
        if (!(bits_ & Disposicion::Reglas)) {
            // Fusión universal: gana la letra de después, salvo un hard blank.
            if (izq == hardBlank_)
                return der;
            if (der == hardBlank_)
                return izq;
            return derechaAIzquierda_ == 1 ? izq : der;
        }
        if ((bits_ & Disposicion::HardBlank) && izq == hardBlank_ && der == hardBlank_)
            return izq;
        if (izq == hardBlank_ || der == hardBlank_)
            return Nulo;
        if ((bits_ & Disposicion::Igual) && izq == der)
            return izq;
        constexpr std::u32string_view Bordes = U"|/\\[]{}()<>";
        if (bits_ & Disposicion::Subrayado) {
            if (izq == '_' && En(der, Bordes))
                return der;
            if (der == '_' && En(izq, Bordes))
                return izq;
        }
        if (bits_ & Disposicion::Jerarquia) {
            // Clases | /\ [] {} () <>: gana la de más abajo en la lista.
            for (int k = 1; k < 6; ++k) {
                if (EnClase(izq, k) && SobreClase(der, k))
                    return der;
                if (EnClase(der, k) && SobreClase(izq, k))
                    return izq;
            }
        }
        if (bits_ & Disposicion::Pareja) {
            if ((izq == '[' && der == ']') || (izq == ']' && der == '[') || (izq == '{' && der == '}') ||
                (izq == '}' && der == '{') || (izq == '(' && der == ')') || (izq == ')' && der == '('))
                return '|';
        }
        if (bits_ & Disposicion::GranX) {
            if (izq == '/' && der == '\\')
                return '|';
            if (izq == '\\' && der == '/')
                return 'Y';
            if (izq == '>' && der == '<')
                return 'X';
        }
        return Nulo;
    }

    // Cuántas columnas se puede meter la letra sobre la línea.
    long long Acercamiento()
    {
        if (!(bits_ & (Disposicion::Fusion | Disposicion::Ajuste)))
            return 0;
        long long mejor = anchoActual_;
        for (std::size_t r = 0; r < alto_; ++r) {
            // Lo de la izquierda se mira desde su final; lo de la derecha, desde el principio.
            Vista izq, der;
            long long anchoIzq;
            if (derechaAIzquierda_) {
                izq = glifo_[r];
                der = Vista(filas_[r]).substr(0, largos_[r]);
                anchoIzq = anchoActual_;
                // La letra no se mete en la línea más de lo que mide cada
                // fila: el figlet de su autor lo corrigió así, porque pasar
                // de ahí leía tras el final de la fila (lo que quedaba de la
                // línea anterior, o basura) y lo repetía.
                mejor = std::min(mejor, static_cast<long long>(der.size()));
            } else {
                izq = Vista(filas_[r]).substr(0, largos_[r]);
                der = glifo_[r];
                anchoIzq = largo_;
            }
            std::size_t bi;
            if (derechaAIzquierda_) {
                bi = izq.size();
                while (bi > 0 && (bi == izq.size() || izq[bi] == ' '))
                    --bi;
            } else {
                // Lo último que no es blanco de cada fila se lleva al día:
                // buscarlo cada vez haría cuadráticas las líneas largas.
                bi = ultimo_[r] >= 0 ? static_cast<std::size_t>(ultimo_[r]) : 0;
            }
            const char32_t ci = bi < izq.size() ? Codigo(izq[bi]) : Nulo;
            std::size_t bd;
            if (derechaAIzquierda_) {
                bd = 0;
                while (bd < der.size() && der[bd] == ' ')
                    ++bd;
            } else {
                bd = perfil_[r].blancos;
            }
            const char32_t cd = derechaAIzquierda_ ? (bd < der.size() ? Codigo(der[bd]) : Nulo) : perfil_[r].primero;
            long long n = static_cast<long long>(bd) + anchoIzq - 1 - static_cast<long long>(bi);
            if (ci == Nulo || ci == ' ')
                ++n;
            else if (cd != Nulo && FundirRapido(ci, cd) != Nulo)
                ++n;
            mejor = std::min(mejor, n);
        }
        return mejor;
    }

    // De izquierda a derecha con una fuente de filas iguales (casi siempre):
    // todas las filas de la línea miden lo mismo y, de lo que se solapa, solo
    // se funde donde las dos letras tienen algo; lo demás es copiar.
    bool AnadirRapido(std::int32_t c)
    {
        Tomar(c);
        const long long largo = largo_;
        long long s = anchoActual_;
        if (bits_ & (Disposicion::Fusion | Disposicion::Ajuste)) {
            for (std::size_t r = 0; r < alto_; ++r) {
                const long long u = ultimo_[r];
                const Celda* fila = filas_[r].data();
                const long long bi = u >= 0 ? u : 0;
                const char32_t ci = u >= 0 ? Codigo(fila[u]) : largo > 0 ? Codigo(fila[0]) : Nulo;
                const Perfil& pg = perfil_[r];
                long long n = static_cast<long long>(pg.blancos) + largo - 1 - bi;
                if (ci == Nulo || ci == ' ' || (pg.primero != Nulo && FundirRapido(ci, pg.primero) != Nulo))
                    ++n;
                s = std::min(s, n);
            }
        } else {
            s = 0;
        }
        if (!sinTope_ &&
            (largo + anchoActual_ - s > limite_ || static_cast<long long>(codigos_.size()) + 1 > limiteCodigos_))
            return false;
        s = std::max(0LL, s);
        const long long w = anchoActual_;
        for (std::size_t r = 0; r < alto_; ++r) {
            Cadena& fila = filas_[r];
            if (static_cast<long long>(fila.size()) < largo + w + static_cast<long long>(Sobra))
                fila.resize(std::max<std::size_t>(2 * fila.size(), static_cast<std::size_t>(largo + w) + Sobra + 64));
            Celda* d = fila.data();
            const Perfil& pg = perfil_[r];
            const Celda* g = pg.fila.data();
            long long& ultimo = ultimo_[r];
            const long long bd = pg.blancos;
            // Desde k1 la línea solo tiene blancos bajo la letra.
            const long long k1 = std::max(bd, ultimo - largo + s + 1);
            const long long kc = bd < s ? std::min(k1, s) : s;
            for (long long k = std::max(bd, s - largo); k < kc; ++k) {
                const long long p = largo - s + k;
                const char32_t v = FundirRapido(Codigo(d[p]), Codigo(g[k]));
                d[p] = static_cast<Celda>(v);
                if (v != ' ' && p > ultimo)
                    ultimo = p;
            }
            const long long desde = largo - s + kc;
            const std::size_t n = static_cast<std::size_t>(w - kc);
            if (sizeof(Celda) == 1 && n <= Sobra)
                std::memcpy(d + desde, g + kc, Sobra);
            else
                std::memcpy(d + desde, g + kc, n * sizeof(Celda));
            if (pg.ultimo >= kc)
                ultimo = largo - s + pg.ultimo;
            largos_[r] = static_cast<std::size_t>(largo - s + w);
        }
        largo_ = largo - s + w;
        codigos_.push_back(c);
        return true;
    }

    bool Anadir(std::int32_t c)
    {
        if (rapido_)
            return AnadirRapido(c);
        Tomar(c);
        long long s = Acercamiento();
        if (!sinTope_ &&
            (largo_ + anchoActual_ - s > limite_ || static_cast<long long>(codigos_.size()) + 1 > limiteCodigos_))
            return false;
        // Menos de 0 solo sale con filas desiguales, y entonces figlet lee
        // fuera de ellas; aquí se juntan sin más.
        s = std::max(0LL, s);
        if (derechaAIzquierda_) {
            // Acercamiento no pasa del largo de ninguna fila: lo solapado
            // cae dentro de la línea.
            const std::size_t n = static_cast<std::size_t>(s);
            for (std::size_t r = 0; r < alto_; ++r) {
                // La letra va delante: lo que la línea tenía, detrás.
                const Vista linea = Vista(filas_[r]).substr(0, largos_[r]);
                nueva_.assign(glifo_[r]);
                for (std::size_t k = 0; k < n; ++k) {
                    const long long p = anchoActual_ - s + static_cast<long long>(k);
                    if (p >= 0 && p < static_cast<long long>(nueva_.size()))
                        nueva_[static_cast<std::size_t>(p)] = static_cast<Celda>(
                            Fundir(Codigo(nueva_[static_cast<std::size_t>(p)]), Codigo(linea[k])));
                }
                // Un 0 de la fusión acaba ahí la fila (solo con filas desiguales).
                if (const auto cero = nueva_.find(Celda{}); cero != Cadena::npos)
                    nueva_.resize(cero);
                nueva_.append(linea.substr(n));
                filas_[r].swap(nueva_);
                largos_[r] = filas_[r].size();
            }
        } else {
            // De izquierda a derecha la fila es su memoria hasta largos_[r]:
            // lo de detrás no se lee nunca, y no se borra.
            for (std::size_t r = 0; r < alto_; ++r) {
                Cadena& fila = filas_[r];
                std::size_t largo = largos_[r];
                const Vista g = glifo_[r];
                long long& ultimo = ultimo_[r];
                long long cero = -1;
                for (long long k = 0; k < s; ++k) {
                    const long long p = largo_ - s + k;
                    if (p >= 0 && p < static_cast<long long>(largo)) {
                        const char32_t a = Codigo(fila[static_cast<std::size_t>(p)]);
                        const char32_t b =
                            k < static_cast<long long>(g.size()) ? Codigo(g[static_cast<std::size_t>(k)]) : Nulo;
                        // Casi siempre uno de los dos es un blanco.
                        const char32_t v = FundirRapido(a, b);
                        fila[static_cast<std::size_t>(p)] = static_cast<Celda>(v);
                        if (v == Nulo && cero < 0)
                            cero = p;
                        else if (v != ' ' && v != Nulo && p > ultimo)
                            ultimo = p;
                    }
                }
                if (cero >= 0) {
                    // Un 0 acaba la fila ahí (solo con filas desiguales).
                    largo = static_cast<std::size_t>(cero);
                    ultimo = -1;
                    for (std::size_t i = largo; i > 0; --i)
                        if (fila[i - 1] != Celda{' '}) {
                            ultimo = static_cast<long long>(i - 1);
                            break;
                        }
                }
                if (static_cast<std::size_t>(s) < g.size()) {
                    const std::size_t n = g.size() - static_cast<std::size_t>(s);
                    if (perfil_[r].ultimo >= s)
                        ultimo = static_cast<long long>(largo) + perfil_[r].ultimo - s;
                    if (fila.size() < largo + n + Sobra)
                        fila.resize(std::max(2 * fila.size(), largo + n + Sobra + 64));
                    Celda* d = fila.data() + largo;
                    const Celda* o = g.data() + s;
                    // Las filas cortas (casi todas) se copian de 16 en 16 bytes
                    // aunque sobre: la memoria de las dos tiene ese margen.
                    if (sizeof(Celda) == 1 && n <= Sobra)
                        std::memcpy(d, o, Sobra);
                    else
                        std::memcpy(d, o, n * sizeof(Celda));
                    largo += n;
                }
                largos_[r] = largo;
            }
        }
        largo_ = static_cast<long long>(largos_[0]);
        codigos_.push_back(c);
        return true;
    }

    void Limpiar()
    {
        for (std::size_t r = 0; r < alto_; ++r) {
            largos_[r] = 0;
            ultimo_[r] = -1;
        }
        largo_ = 0;
        codigos_.clear();
    }

    void Fila(Vista s)
    {
        std::size_t n = s.size();
        if (!sinTope_ && ancho_ > 1) {
            n = std::min<std::size_t>(n, static_cast<std::size_t>(ancho_ - 1));
            long long relleno = 0;
            if (alineacion_ == 1)
                relleno = (ancho_ - static_cast<long long>(n)) / 2;
            else if (alineacion_ == 2)
                relleno = ancho_ - static_cast<long long>(n) - 1;
            if (relleno > 0)
                salida_.append(static_cast<std::size_t>(relleno), ' ');
        }
        if constexpr (sizeof(Celda) == 1) {
            // Todo es ASCII: se copia y se cambia el hard blank en el sitio.
            const std::size_t antes = salida_.size();
            salida_.append(reinterpret_cast<const char*>(s.data()), n);
            CambiarHardBlank(salida_.data() + antes, n, static_cast<unsigned char>(hardBlank_));
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                const char32_t c = s[i];
                if (c == hardBlank_)
                    salida_ += ' ';
                else if (c < 0x80)
                    salida_ += static_cast<char>(c);
                else
                    AnadirUtf8Figlet(salida_, c);
            }
        }
        salida_ += '\n';
    }

    void Imprimir()
    {
        for (std::size_t r = 0; r < alto_; ++r)
            Fila(Vista(filas_[r]).substr(0, largos_[r]));
        Limpiar();
        Vaciar(false);
    }

    // Corta la línea en el último blanco: lo de antes sale, lo de después
    // empieza la siguiente. Las dos partes se vuelven a componer desde cero.
    void Partir()
    {
        const std::vector<std::int32_t> todo = codigos_;
        long long i = static_cast<long long>(todo.size()) - 1;
        long long ultimoBlanco = i;
        bool visto = false;
        for (; i >= 0; --i) {
            if (!visto && todo[static_cast<std::size_t>(i)] == ' ') {
                visto = true;
                ultimoBlanco = i;
            }
            if (visto && todo[static_cast<std::size_t>(i)] != ' ')
                break;
        }
        const std::size_t fin1 = static_cast<std::size_t>(i + 1);
        const std::size_t inicio2 = static_cast<std::size_t>(ultimoBlanco + 1);
        Limpiar();
        for (std::size_t k = 0; k < fin1; ++k)
            Anadir(todo[k]);
        Imprimir();
        for (std::size_t k = inicio2; k < todo.size(); ++k)
            Anadir(todo[k]);
    }

    void Vaciar(bool final)
    {
        if (!escribir_ || parado_)
            return;
        if (final ? salida_.empty() : salida_.size() < tope_)
            return;
        if (!(*escribir_)(salida_))
            parado_ = true;
        salida_.clear();
    }

    const FuenteEstandar& f_;
    const std::size_t alto_;
    const int bits_;
    const char32_t hardBlank_;
    const bool parrafo_;
    int derechaAIzquierda_ = 0;
    int alineacion_ = 0;
    bool sinTope_ = false;
    bool rapido_ = false;
    // 0 al empezar, 1 en palabra, 2 en blancos tras ella, 3 en otra palabra; -1 tras un corte.
    int estado_ = 0;
    bool finDeLinea_ = false;
    long long ancho_ = 80;
    long long limite_ = 79;
    long long limiteCodigos_ = 420;

    std::vector<Cadena> filas_;
    std::vector<std::size_t> largos_ = std::vector<std::size_t>(alto_, 0);
    std::vector<long long> ultimo_ = std::vector<long long>(alto_, -1); // de izquierda a derecha: lo último no blanco
    long long largo_ = 0; // el de la primera fila, el que cuenta para el ancho
    std::vector<std::int32_t> codigos_;
    const Cadena relleno_ = Cadena(Sobra, Celda{' '});
    std::vector<Vista> vacio_;
    std::vector<Vista> glifo_;
    const Perfil* perfil_ = nullptr;
    std::vector<Perfil> vacios_ = std::vector<Perfil>(alto_, Perfil{Vista(relleno_.data(), 0)});
    std::vector<long long> indicePerfiles_;
    std::vector<Perfil> perfiles_;
    static constexpr char32_t SinCalcular = 0xFFFFFFFF;
    std::vector<char32_t> pares_ = std::vector<char32_t>(128 * 128, SinCalcular);
    long long anchoAnterior_ = 0;
    long long anchoActual_ = 0;
    Cadena nueva_;

    std::string salida_;
    std::size_t tope_;
    const std::function<bool(std::string_view)>* escribir_;
    bool parado_ = false;
};

} // namespace zentipo::maquetador
