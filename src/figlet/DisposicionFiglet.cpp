#include "figlet/DisposicionFiglet.hpp"

#include <algorithm>
#include <climits>
#include <vector>

namespace zentipo {

namespace {

constexpr char32_t Nulo = 0;

bool EsBlancoAscii(std::int32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Como strchr en figlet, el final de una fila (0) está en todos los conjuntos:
// de eso depende lo que sale al juntar filas de largo desigual.
bool En(char32_t c, std::u32string_view conjunto) { return c == Nulo || conjunto.find(c) != std::u32string_view::npos; }

class Maquetador {
public:
    Maquetador(const FuenteEstandar& f, const OpcionesDisposicion& o, std::size_t tope,
               const std::function<bool(std::string_view)>* escribir)
        : f_(f), alto_(static_cast<std::size_t>(f.Alto)), bits_(BitsDisposicion(f, o.Modo)),
          hardBlank_(f.HardBlank), parrafo_(o.Parrafo), tope_(tope), escribir_(escribir)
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
        ancho_ = sinTope_ ? LLONG_MAX / 8 : o.Ancho;
        limite_ = ancho_ - 1;
        limiteCodigos_ = sinTope_ ? LLONG_MAX / 8 : ancho_ * 4 + 100;
        filas_.assign(alto_, std::u32string());
        vacio_.assign(alto_, std::u32string_view());
        glifo_ = vacio_;
    }

    void Texto(std::span<const std::int32_t> codigos)
    {
        int estado = 0; // 0 al empezar, 1 en palabra, 2 en blancos tras ella, 3 en otra palabra; -1 tras un corte
        bool finDeLinea = false;
        for (std::size_t i = 0; i < codigos.size() && !parado_; ++i) {
            std::int32_t c = codigos[i];
            if (c == '\n' && parrafo_ && !finDeLinea) {
                // Un salto dentro de un párrafo es un espacio; el que sigue a
                // otro o precede a un blanco, un salto.
                const bool blanco = i + 1 < codigos.size() && EsBlancoAscii(codigos[i + 1]);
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
                        std::u32string_view g = glifo_[r];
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
        if (largo_ != 0 && !parado_)
            Imprimir();
        Vaciar(true);
    }

    std::string Salida() { return std::move(salida_); }

private:
    // El glifo del código (o el 0, el de los que faltan; o ninguno, vacío).
    void Tomar(std::int32_t c)
    {
        int g = f_.Glifo(c);
        if (g < 0)
            g = f_.Glifo(0);
        if (g < 0) {
            glifo_ = vacio_;
        } else {
            for (std::size_t r = 0; r < alto_; ++r)
                glifo_[r] = f_.FilaDe(g, static_cast<int>(r));
        }
        anchoAnterior_ = anchoActual_;
        anchoActual_ = static_cast<long long>(glifo_[0].size());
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
            constexpr std::u32string_view Clases[] = {U"|", U"/\\", U"[]", U"{}", U"()", U"<>"};
            for (std::size_t k = 0; k + 1 < std::size(Clases); ++k) {
                std::u32string resto;
                for (std::size_t m = k + 1; m < std::size(Clases); ++m)
                    resto += Clases[m];
                if (En(izq, Clases[k]) && En(der, resto))
                    return der;
                if (En(der, Clases[k]) && En(izq, resto))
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

    // El carácter k de la memoria de la fila r, la de figlet: tras el final
    // de la línea queda lo de antes.
    char32_t EnFila(std::size_t r, std::size_t k) const { return k < filas_[r].size() ? filas_[r][k] : Nulo; }

    // Cuántas columnas se puede meter la letra sobre la línea.
    long long Acercamiento() const
    {
        if (!(bits_ & (Disposicion::Fusion | Disposicion::Ajuste)))
            return 0;
        long long mejor = anchoActual_;
        for (std::size_t r = 0; r < alto_; ++r) {
            // Lo de la izquierda se mira desde su final; lo de la derecha, desde el principio.
            std::u32string_view izq, der;
            long long anchoIzq;
            if (derechaAIzquierda_) {
                izq = glifo_[r];
                der = std::u32string_view(filas_[r]).substr(0, largos_[r]);
                anchoIzq = anchoActual_;
            } else {
                izq = std::u32string_view(filas_[r]).substr(0, largos_[r]);
                der = glifo_[r];
                anchoIzq = largo_;
            }
            std::size_t bi = izq.size();
            while (bi > 0 && (bi == izq.size() || izq[bi] == ' '))
                --bi;
            const char32_t ci = bi < izq.size() ? izq[bi] : Nulo;
            std::size_t bd = 0;
            while (bd < der.size() && der[bd] == ' ')
                ++bd;
            const char32_t cd = bd < der.size() ? der[bd] : Nulo;
            long long n = static_cast<long long>(bd) + anchoIzq - 1 - static_cast<long long>(bi);
            if (ci == Nulo || ci == ' ')
                ++n;
            else if (cd != Nulo && Fundir(ci, cd) != Nulo)
                ++n;
            mejor = std::min(mejor, n);
        }
        return mejor;
    }

    bool Anadir(std::int32_t c)
    {
        Tomar(c);
        long long s = Acercamiento();
        if (!sinTope_ && (largo_ + anchoActual_ - s > limite_ || static_cast<long long>(codigos_.size()) + 1 > limiteCodigos_))
            return false;
        // Menos de 0 solo sale con filas desiguales, y entonces figlet lee
        // fuera de ellas; aquí se juntan sin más.
        s = std::max(0LL, s);
        if (derechaAIzquierda_) {
            for (std::size_t r = 0; r < alto_; ++r) {
                // La letra va delante: lo que la línea tenía, detrás.
                nueva_.assign(glifo_[r]);
                for (long long k = 0; k < s; ++k) {
                    const long long p = anchoActual_ - s + k;
                    if (p >= 0 && p < static_cast<long long>(nueva_.size()))
                        nueva_[static_cast<std::size_t>(p)] =
                            Fundir(nueva_[static_cast<std::size_t>(p)], EnFila(r, static_cast<std::size_t>(k)));
                }
                if (const auto cero = nueva_.find(Nulo); cero != std::u32string::npos)
                    nueva_.resize(cero);
                std::u32string& fila = filas_[r];
                if (s >= 0 && static_cast<std::size_t>(s) < fila.size()) {
                    const auto cola = std::u32string_view(fila).substr(static_cast<std::size_t>(s));
                    nueva_.append(cola.substr(0, cola.find(Nulo)));
                }
                // Se copia sobre la memoria: lo que hay detrás del final sigue ahí.
                if (fila.size() < nueva_.size() + 1)
                    fila.resize(nueva_.size() + 1, Nulo);
                std::copy(nueva_.begin(), nueva_.end(), fila.begin());
                fila[nueva_.size()] = Nulo;
                largos_[r] = nueva_.size();
            }
        } else {
            for (std::size_t r = 0; r < alto_; ++r) {
                std::u32string& fila = filas_[r];
                const std::u32string_view g = glifo_[r];
                for (long long k = 0; k < s; ++k) {
                    const long long p = largo_ - s + k;
                    if (p >= 0 && p < static_cast<long long>(fila.size()))
                        fila[static_cast<std::size_t>(p)] =
                            Fundir(fila[static_cast<std::size_t>(p)], k < static_cast<long long>(g.size()) ? g[static_cast<std::size_t>(k)] : Nulo);
                }
                if (s > 0) {
                    if (const auto cero = fila.find(Nulo); cero != std::u32string::npos)
                        fila.resize(cero);
                }
                if (static_cast<std::size_t>(s) < g.size())
                    fila.append(g.substr(static_cast<std::size_t>(s)));
                largos_[r] = fila.size();
            }
        }
        largo_ = static_cast<long long>(largos_[0]);
        codigos_.push_back(c);
        return true;
    }

    void Limpiar()
    {
        for (std::size_t r = 0; r < alto_; ++r) {
            if (derechaAIzquierda_) {
                if (!filas_[r].empty())
                    filas_[r][0] = Nulo;
            } else {
                filas_[r].clear();
            }
            largos_[r] = 0;
        }
        largo_ = 0;
        codigos_.clear();
    }

    void Fila(std::u32string_view s)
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
        for (std::size_t i = 0; i < n; ++i) {
            const char32_t c = s[i];
            if (c == hardBlank_)
                salida_ += ' ';
            else if (c < 0x80)
                salida_ += static_cast<char>(c);
            else
                AnadirUtf8(salida_, c);
        }
        salida_ += '\n';
    }

    void Imprimir()
    {
        for (std::size_t r = 0; r < alto_; ++r)
            Fila(std::u32string_view(filas_[r]).substr(0, largos_[r]));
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
    long long ancho_ = 80;
    long long limite_ = 79;
    long long limiteCodigos_ = 420;

    std::vector<std::u32string> filas_;
    std::vector<std::size_t> largos_ = std::vector<std::size_t>(alto_, 0);
    long long largo_ = 0; // el de la primera fila, el que cuenta para el ancho
    std::vector<std::int32_t> codigos_;
    std::vector<std::u32string_view> vacio_;
    std::vector<std::u32string_view> glifo_;
    long long anchoAnterior_ = 0;
    long long anchoActual_ = 0;
    std::u32string nueva_;

    std::string salida_;
    std::size_t tope_;
    const std::function<bool(std::string_view)>* escribir_;
    bool parado_ = false;
};

} // namespace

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

std::string DisponerFiglet(const FuenteEstandar& f, std::span<const std::int32_t> codigos,
                           const OpcionesDisposicion& opciones)
{
    Maquetador m(f, opciones, 0, nullptr);
    m.Texto(codigos);
    return m.Salida();
}

void DisponerFigletATrozos(const FuenteEstandar& f, std::span<const std::int32_t> codigos,
                           const OpcionesDisposicion& opciones, std::size_t tope,
                           const std::function<bool(std::string_view)>& escribir)
{
    Maquetador m(f, opciones, tope, &escribir);
    m.Texto(codigos);
}

} // namespace zentipo
