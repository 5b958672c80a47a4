#include "figlet/ControlFiglet.hpp"

#include "figlet/ZipFiglet.hpp"

#include <climits>
#include <optional>

namespace zentipo {

namespace {

constexpr std::size_t BytesMaximosControl = std::size_t{64} << 20;
constexpr int FinEntrada = INT_MIN; // no es un código: los códigos son de 32 bits con signo, pero este no sale

bool EsEspacio(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Un número como lo lee strtol en base 0, desde "i"; sin cifras da 0 y deja
// "i" donde estaba. El valor se queda en 32 bits como en un int de C.
std::int32_t Numero(std::string_view s, std::size_t& i)
{
    std::size_t j = i;
    while (j < s.size() && EsEspacio(static_cast<unsigned char>(s[j])))
        ++j;
    bool negativo = false;
    if (j < s.size() && (s[j] == '-' || s[j] == '+'))
        negativo = s[j++] == '-';
    const auto cifra = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 99;
    };
    int base = 10;
    if (j < s.size() && s[j] == '0') {
        base = 8;
        if (j + 2 < s.size() && (s[j + 1] == 'x' || s[j + 1] == 'X') && cifra(s[j + 2]) < 16) {
            base = 16;
            j += 2;
        }
    }
    if (j >= s.size() || cifra(s[j]) >= base)
        return 0;
    // strtol se queda en LONG_MAX o LONG_MIN; luego el int se queda con los
    // 32 bits de abajo.
    unsigned long long v = 0;
    bool desborda = false;
    for (; j < s.size() && cifra(s[j]) < base; ++j) {
        if (v > (static_cast<unsigned long long>(LLONG_MAX) - static_cast<unsigned>(cifra(s[j]))) / static_cast<unsigned>(base))
            desborda = true;
        else
            v = v * static_cast<unsigned>(base) + static_cast<unsigned>(cifra(s[j]));
    }
    i = j;
    long long l;
    if (desborda)
        l = negativo ? LLONG_MIN : LLONG_MAX;
    else
        l = negativo ? -static_cast<long long>(v) : static_cast<long long>(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long long>(l)));
}

// Un carácter de una orden: él mismo (su byte) o, tras "\", un número o un
// escape. Al final de la línea, 0.
std::int32_t Caracter(std::string_view s, std::size_t& i)
{
    if (i >= s.size())
        return 0;
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c != '\\')
        return c;
    if (i >= s.size())
        return 0;
    const unsigned char e = static_cast<unsigned char>(s[i]);
    if ((e >= '0' && e <= '9') || e == '-' || e == 'x' || e == 'X')
        return Numero(s, i);
    ++i;
    switch (e) {
    case 'a': return 7;
    case 'b': return 8;
    case 'e': return 27;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    default: return e;
    }
}

void SaltarBlancos(std::string_view s, std::size_t& i)
{
    while (i < s.size() && EsEspacio(static_cast<unsigned char>(s[i])))
        ++i;
}

void SaltarEspacios(std::string_view s, std::size_t& i)
{
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
}

void OrdenT(std::string_view l, ControlFiglet& c)
{
    std::size_t i = 1;
    SaltarBlancos(l, i);
    const std::int32_t desde = Caracter(l, i);
    std::int32_t hasta = desde;
    if (i < l.size() && l[i] == '-') {
        ++i;
        hasta = Caracter(l, i);
    }
    SaltarBlancos(l, i);
    const std::int32_t destino = Caracter(l, i);
    std::int32_t finDestino = destino;
    if (i < l.size() && l[i] == '-') {
        ++i;
        finDestino = Caracter(l, i);
    }
    // Los dos tramos han de ser igual de largos; si no, la orden no vale.
    if (static_cast<long long>(hasta) - desde != static_cast<long long>(finDestino) - destino)
        return;
    c.Etapas.back().push_back({desde, hasta, destino});
}

void OrdenG(std::string_view l, ControlFiglet& c)
{
    c.Modo = ModoEntrada::Iso2022;
    std::size_t i = 1;
    SaltarEspacios(l, i);
    if (i >= l.size())
        return;
    const char quien = l[i++];
    SaltarEspacios(l, i);
    if (quien == 'L' || quien == 'R') {
        if (i < l.size() && l[i] >= '0' && l[i] <= '3')
            (quien == 'L' ? c.Izquierda : c.Derecha) = l[i] - '0';
        return;
    }
    if (quien < '0' || quien > '3')
        return;
    const std::string_view resto = l.substr(i);
    ConjuntoIso2022 g;
    if (resto.starts_with("94x94")) {
        g.Tipo = 9494;
        i += 5;
        SaltarEspacios(l, i);
    } else if (resto.starts_with("94")) {
        g.Tipo = 94;
        i += 2;
        SaltarEspacios(l, i);
    } else if (resto.starts_with("96")) {
        // Tras el 96 el designador va pegado: un espacio sería el designador.
        g.Tipo = 96;
        i += 2;
    } else {
        return;
    }
    const bool hay = i < l.size() && l[i] != '\n' && l[i] != '\r';
    g.Designador = hay ? Caracter(l, i) : 0;
    c.G[static_cast<std::size_t>(quien - '0')] = g;
}

void Linea(std::string_view l, ControlFiglet& c)
{
    if (l.empty())
        return;
    switch (l[0]) {
    case 't': OrdenT(l, c); break;
    case 'f': c.Etapas.emplace_back(); break;
    case 'h': c.Modo = ModoEntrada::Hz; break;
    case 'j': c.Modo = ModoEntrada::ShiftJis; break;
    case 'b': c.Modo = ModoEntrada::Dbcs; break;
    case 'u': c.Modo = ModoEntrada::Utf8; break;
    case 'g': OrdenG(l, c); break;
    default:
        if (l[0] >= '0' && l[0] <= '9') {
            std::size_t i = 0;
            const std::int32_t desde = Numero(l, i);
            const std::int32_t destino = Numero(l, i);
            c.Etapas.back().push_back({desde, desde, destino});
        }
        break; // "#", las líneas vacías y lo que no se conoce
    }
}

// Lee los bytes del texto de uno en uno; pasado el final, FinEntrada.
class Bytes {
public:
    explicit Bytes(std::string_view s) : s_(s) {}
    int Siguiente() { return i_ < s_.size() ? static_cast<unsigned char>(s_[i_++]) : FinEntrada; }
    // El byte como lo verían las cuentas de figlet: el final vale -1.
    static int Valor(int b) { return b == FinEntrada ? -1 : b; }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

std::int32_t Utf8(Bytes& b, int c)
{
    int n;
    std::int32_t v;
    if (c < 0x80)
        return c;
    if (c < 0xC0)
        return 128;
    if (c < 0xE0) {
        n = 1;
        v = c & 0x1F;
    } else if (c < 0xF0) {
        n = 2;
        v = c & 0x0F;
    } else if (c < 0xF8) {
        n = 3;
        v = c & 0x07;
    } else if (c < 0xFC) {
        n = 4;
        v = c & 0x03;
    } else if (c < 0xFE) {
        n = 5;
        v = c & 0x01;
    } else {
        return 128;
    }
    // Los bytes que siguen se toman sin mirarlos; el final cuenta como -1.
    for (int k = 0; k < n; ++k)
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << 6) | (Bytes::Valor(b.Siguiente()) & 0x3F);
    return v;
}

class Iso2022 {
public:
    explicit Iso2022(const ControlFiglet& c) : g_(c.G), izquierda_(c.Izquierda), derecha_(c.Derecha) {}

    // El siguiente código, o FinEntrada.
    std::int32_t Siguiente(Bytes& b)
    {
        while (true) {
            int c = b.Siguiente();
            if (c == FinEntrada)
                return FinEntrada;
            if (c == 27) {
                const int c2 = b.Siguiente();
                switch (c2) {
                case '(': Designar(0, 94, b.Siguiente()); continue;
                case ')': Designar(1, 94, b.Siguiente()); continue;
                case '*': Designar(2, 94, b.Siguiente()); continue;
                case '+': Designar(3, 94, b.Siguiente()); continue;
                case '-': Designar(1, 96, b.Siguiente()); continue;
                case '.': Designar(2, 96, b.Siguiente()); continue;
                case '/': Designar(3, 96, b.Siguiente()); continue;
                case '$': {
                    const int c3 = b.Siguiente();
                    switch (c3) {
                    case '(': Designar(0, 9494, b.Siguiente()); break;
                    case ')': Designar(1, 9494, b.Siguiente()); break;
                    case '*': Designar(2, 9494, b.Siguiente()); break;
                    case '+': Designar(3, 9494, b.Siguiente()); break;
                    default: Designar(0, 9494, c3); break;
                    }
                    continue;
                }
                case 'n': izquierda_ = 2; continue;
                case 'o': izquierda_ = 3; continue;
                case '~': derecha_ = 1; continue;
                case '}': derecha_ = 2; continue;
                case '|': derecha_ = 3; continue;
                case 'N': unaVez_ = 2; continue;
                case 'O': unaVez_ = 3; continue;
                default: return 256 + Bytes::Valor(c2);
                }
            }
            if (c == 14) {
                izquierda_ = 1;
                continue;
            }
            if (c == 15) {
                izquierda_ = 0;
                continue;
            }
            if (c == 142 || c == 143) {
                unaVez_ = c - 140;
                continue;
            }
            const bool izq = c >= 33 && c <= 126;
            if (!izq && !(c >= 160 && c <= 255))
                return c;
            const int cual = unaVez_ >= 0 ? unaVez_ : izq ? izquierda_ : derecha_;
            unaVez_ = -1;
            const ConjuntoIso2022& g = g_[static_cast<std::size_t>(cual)];
            const std::uint32_t desplazamiento = static_cast<std::uint32_t>(g.Designador) * 65536u;
            if (g.Tipo == 9494) {
                const int c2 = b.Siguiente();
                if (c2 == FinEntrada)
                    return FinEntrada;
                return static_cast<std::int32_t>(static_cast<std::uint32_t>(c) * 256u + static_cast<std::uint32_t>(c2) +
                                                 desplazamiento);
            }
            if (g.Tipo == 94 && c >= 128)
                c -= 128;
            if (g.Tipo == 96 && c < 128)
                c += 128;
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(c) + desplazamiento);
        }
    }

private:
    void Designar(int cual, int tipo, int d)
    {
        g_[static_cast<std::size_t>(cual)] = {tipo, Bytes::Valor(d)};
    }

    std::array<ConjuntoIso2022, 4> g_;
    int izquierda_;
    int derecha_;
    int unaVez_ = -1;
};

} // namespace

std::int32_t ControlFiglet::Traducir(std::int32_t c) const
{
    for (const auto& etapa : Etapas)
        for (const auto& t : etapa)
            if (c >= t.Desde && c <= t.Hasta) {
                c = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Destino) +
                                              (static_cast<std::uint32_t>(c) - static_cast<std::uint32_t>(t.Desde)));
                break;
            }
    return c;
}

bool LeerControlFiglet(std::string_view datos, ControlFiglet& control, std::string& error)
{
    std::string descomprimido;
    if (EsZip(datos)) {
        ArchivoZip zip = PrimerArchivoZip(datos, BytesMaximosControl);
        if (!zip.Bien) {
            error = zip.Error;
            return false;
        }
        descomprimido = std::move(zip.Contenido);
        datos = descomprimido;
    }
    if (datos.size() > BytesMaximosControl) {
        error = "el archivo de control es demasiado grande";
        return false;
    }
    control.Etapas.emplace_back();
    for (std::size_t i = 0; i < datos.size();) {
        const auto lf = datos.find('\n', i);
        const std::size_t fin = lf == std::string_view::npos ? datos.size() : lf + 1;
        // La línea con su LF: un "\" al final es el código 10, como en figlet.
        std::string_view l = datos.substr(i, fin - i);
        if (const auto nulo = l.find('\0'); nulo != std::string_view::npos)
            l = l.substr(0, nulo);
        Linea(l, control);
        i = fin;
    }
    return true;
}

void UsarUtf8(ControlFiglet& control)
{
    control.Modo = ModoEntrada::Utf8;
}

std::vector<std::int32_t> LeerEntradaFiglet(std::string_view texto, const ControlFiglet& control)
{
    std::vector<std::int32_t> codigos;
    codigos.reserve(texto.size());
    Bytes b(texto);
    Iso2022 iso(control);
    bool dosBytes = false; // HZ: dentro de "~{ ... ~}"
    const bool traducir = [&] {
        for (const auto& e : control.Etapas)
            if (!e.empty())
                return true;
        return false;
    }();
    while (true) {
        std::int32_t c = FinEntrada;
        const int primero = control.Modo == ModoEntrada::Iso2022 ? 0 : b.Siguiente();
        if (control.Modo != ModoEntrada::Iso2022 && primero == FinEntrada)
            break;
        switch (control.Modo) {
        case ModoEntrada::Iso2022:
            c = iso.Siguiente(b);
            break;
        case ModoEntrada::Utf8:
            c = Utf8(b, primero);
            break;
        case ModoEntrada::Dbcs:
        case ModoEntrada::ShiftJis: {
            const bool doble = control.Modo == ModoEntrada::Dbcs
                                   ? primero >= 128
                                   : (primero >= 128 && primero <= 159) || (primero >= 224 && primero <= 239);
            if (!doble) {
                c = primero;
                break;
            }
            const int segundo = b.Siguiente();
            c = segundo == FinEntrada ? FinEntrada : primero * 256 + segundo;
            break;
        }
        case ModoEntrada::Hz: {
            c = primero;
            if (primero == '~') {
                const int segundo = b.Siguiente();
                if (segundo == '{') {
                    dosBytes = true;
                    continue;
                }
                if (segundo == '}') {
                    dosBytes = false;
                    continue;
                }
                if (segundo == '~') {
                    c = '~';
                    break;
                }
                if (segundo == FinEntrada)
                    c = FinEntrada;
                else
                    continue; // las demás parejas con "~" se quitan
            } else if (dosBytes) {
                const int segundo = b.Siguiente();
                c = segundo == FinEntrada ? FinEntrada : primero * 256 + segundo;
            }
            break;
        }
        }
        if (c == FinEntrada)
            break;
        codigos.push_back(traducir ? control.Traducir(c) : c);
    }
    return codigos;
}

} // namespace zentipo
