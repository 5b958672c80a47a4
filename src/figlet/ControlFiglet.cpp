#include "figlet/ControlFiglet.hpp"

#include "figlet/ZipFiglet.hpp"

#include <climits>
#include <memory>
#include <span>

namespace zentipo {

namespace {

constexpr std::size_t BytesMaximosControl = std::size_t{64} << 20;
constexpr int FinEntrada = INT_MIN; // no es un código: los códigos son de 32 bits con signo, pero este no sale

// Un archivo de control se lee como lo lee figlet: como un flujo de bytes y
// no línea a línea. Los blancos que se saltan dentro de una orden incluyen
// los saltos de línea, así que a una orden "t" le puede faltar el destino y
// tomarlo de la línea siguiente (que entonces se pierde); tras cada orden se
// salta hasta el final de su línea.
class LectorControl {
public:
    static constexpr int Fin = -1;

    LectorControl(std::string_view datos, ControlFiglet& c) : d_(datos), c_(c) {}

    void Leer()
    {
        c_.Etapas.emplace_back();
        while (true) {
            const int orden = Tomar();
            if (orden == Fin)
                return;
            switch (orden) {
            case 't': OrdenT(); break;
            case 'f': c_.Etapas.emplace_back(); break;
            case 'h': c_.Modo = ModoEntrada::Hz; break;
            case 'j': c_.Modo = ModoEntrada::ShiftJis; break;
            case 'b': c_.Modo = ModoEntrada::Dbcs; break;
            case 'u': c_.Modo = ModoEntrada::Utf8; break;
            case 'g': OrdenG(); break;
            case '\n': continue; // línea vacía
            default:
                if (orden >= '0' && orden <= '9') {
                    // "número número", como en las tablas de Unicode.
                    Devolver(orden);
                    const std::int32_t desde = Numero();
                    SaltarBlancos();
                    const std::int32_t destino = Numero();
                    Anadir(desde, desde, destino);
                }
                break; // "#" y lo que no se conoce
            }
            HastaFinDeLinea();
        }
    }

private:
    int Tomar() { return i_ < d_.size() ? static_cast<unsigned char>(d_[i_++]) : (++pasado_, Fin); }
    void Devolver(int c)
    {
        if (c == Fin)
            --pasado_;
        else
            --i_;
    }
    static bool EsBlanco(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    void SaltarBlancos()
    {
        int c;
        do
            c = Tomar();
        while (EsBlanco(c));
        Devolver(c);
    }
    void HastaFinDeLinea()
    {
        int c;
        do
            c = Tomar();
        while (c != '\n' && c != Fin);
    }

    // Un número: "-" delante si es negativo, "0x" hexadecimal, "0" octal, si
    // no decimal. Sin cifras vale 0 y no se come nada (ni la "x" de "\x41").
    // Como en figlet, cualquier cifra hexadecimal vale en cualquier base
    // ("\08" es 8 y "\1e" es 24). El valor se queda en 32 bits, como en un
    // int de C.
    std::int32_t Numero()
    {
        int c = Tomar();
        const bool negativo = c == '-';
        if (negativo)
            c = Tomar();
        std::uint32_t base = 10;
        if (c == '0') {
            c = Tomar();
            if (c == 'x' || c == 'X') {
                base = 16;
                c = Tomar();
            } else {
                base = 8;
            }
        }
        std::uint32_t v = 0;
        while (true) {
            std::uint32_t cifra = 99;
            if (c >= '0' && c <= '9')
                cifra = static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                cifra = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                cifra = static_cast<std::uint32_t>(c - 'A' + 10);
            if (cifra > 15)
                break;
            v = v * base + cifra;
            c = Tomar();
        }
        Devolver(c);
        return static_cast<std::int32_t>(negativo ? 0u - v : v);
    }

    // Un carácter: su byte o, tras "\", un número o un escape. Un salto de
    // línea sin "\" delante vale 0 y se queda para la orden siguiente.
    std::int32_t Caracter()
    {
        int c = Tomar();
        if (c == '\n') {
            Devolver(c);
            return 0;
        }
        if (c != '\\')
            return c;
        c = Tomar();
        switch (c) {
        case 'a': return 7;
        case 'b': return 8;
        case 'e': return 27;
        case 'f': return 12;
        case 'n': return 10;
        case 'r': return 13;
        case 't': return 9;
        case 'v': return 11;
        case '-':
        case 'x':
        case 'X': Devolver(c); return Numero();
        default:
            if (c >= '0' && c <= '9') {
                Devolver(c);
                return Numero();
            }
            return c; // "\\", "\ ", "\z"…
        }
    }

    void Anadir(std::int32_t desde, std::int32_t hasta, std::int32_t destino)
    {
        c_.Etapas.back().push_back({desde, hasta, destino});
    }

    // "t a b" o "t a-z A": el destino da el primero del tramo; los demás le
    // siguen, y un "-fin" tras el destino no cuenta.
    void OrdenT()
    {
        SaltarBlancos();
        const std::int32_t desde = Caracter();
        std::int32_t hasta = desde;
        const int guion = Tomar();
        if (guion == '-')
            hasta = Caracter();
        else
            Devolver(guion);
        SaltarBlancos();
        const std::int32_t destino = Caracter();
        Anadir(desde, hasta, destino);
    }

    void OrdenG()
    {
        c_.Modo = ModoEntrada::Iso2022;
        SaltarBlancos();
        const int quien = Tomar();
        if (quien == 'L' || quien == 'R') {
            SaltarBlancos();
            const int n = Tomar();
            if (n >= '0' && n <= '3')
                (quien == 'L' ? c_.Izquierda : c_.Derecha) = n - '0';
            else
                Devolver(n);
            return;
        }
        if (quien < '0' || quien > '3') {
            Devolver(quien);
            return;
        }
        SaltarBlancos();
        ConjuntoIso2022 g;
        if (Tomar() != '9')
            return;
        const int c = Tomar();
        if (c == '4') {
            const int x = Tomar();
            if (x == 'x') {
                if (Tomar() != '9' || Tomar() != '4')
                    return;
                g.Tipo = 9494;
            } else {
                Devolver(x);
                g.Tipo = 94;
            }
            SaltarBlancos();
        } else if (c == '6') {
            // Tras el 96 el designador va pegado: un espacio sería el designador.
            g.Tipo = 96;
        } else {
            Devolver(c);
            return;
        }
        g.Designador = Caracter();
        c_.G[static_cast<std::size_t>(quien - '0')] = g;
    }

    std::string_view d_;
    std::size_t i_ = 0;
    int pasado_ = 0; // lecturas tras el final (se devuelven como el final)
    ControlFiglet& c_;
};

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
                case 'N': UnaVez(2); continue;
                case 'O': UnaVez(3); continue;
                default: return Sale(256 + Bytes::Valor(c2));
                }
            }
            if (c == 142 || c == 143) {
                UnaVez(c - 140);
                continue;
            }
            if (c == 14 || c == 15) {
                izquierda_ = c == 14 ? 1 : 0;
                continue;
            }
            const bool izq = c >= 33 && c <= 126;
            if (!izq && !(c >= 160 && c <= 255))
                return Sale(c);
            const int cual = izq ? izquierda_ : derecha_;
            const ConjuntoIso2022& g = g_[static_cast<std::size_t>(cual)];
            const std::uint32_t desplazamiento = static_cast<std::uint32_t>(g.Designador) * 65536u;
            if (g.Tipo == 9494) {
                const int c2 = b.Siguiente();
                if (c2 == FinEntrada)
                    return FinEntrada;
                return Sale(static_cast<std::int32_t>(
                    static_cast<std::uint32_t>(c) * 256u + static_cast<std::uint32_t>(c2) + desplazamiento));
            }
            if (g.Tipo == 94 && c >= 128)
                c -= 128;
            if (g.Tipo == 96 && c < 128)
                c += 128;
            return Sale(static_cast<std::int32_t>(static_cast<std::uint32_t>(c) + desplazamiento));
        }
    }

private:
    // Por una secuencia de escape, ASCII ("B" en los de 94) y Latin-1 ("A" en
    // los de 96) no suman nada al código; por una orden "g" sí.
    void Designar(int cual, int tipo, int d)
    {
        d = Bytes::Valor(d);
        if ((tipo == 94 && d == 'B') || (tipo == 96 && d == 'A'))
            d = 0;
        g_[static_cast<std::size_t>(cual)] = {tipo, d};
    }

    // SS2 y SS3 ponen G2 o G3 en las dos mitades hasta que sale el código
    // siguiente, sea el que sea, y luego vuelven las de antes: lo que un SO,
    // un SI o un escape cambie entre tanto se pierde.
    void UnaVez(int cual)
    {
        if (!unaVez_) {
            antesIzquierda_ = izquierda_;
            antesDerecha_ = derecha_;
        }
        izquierda_ = derecha_ = cual;
        unaVez_ = true;
    }
    std::int32_t Sale(std::int32_t codigo)
    {
        if (unaVez_) {
            izquierda_ = antesIzquierda_;
            derecha_ = antesDerecha_;
            unaVez_ = false;
        }
        return codigo;
    }

    std::array<ConjuntoIso2022, 4> g_;
    int izquierda_;
    int derecha_;
    bool unaVez_ = false;
    int antesIzquierda_ = 0;
    int antesDerecha_ = 1;
};

} // namespace

std::int32_t ControlFiglet::Traducir(std::int32_t c) const
{
    for (const TablaTraduccion& t : Tablas)
        c = t.Traducir(c);
    return c;
}

std::int32_t ControlFiglet::TraducirEtapaAEtapa(std::int32_t c) const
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
    // Como en C, el archivo acaba en su primer byte nulo.
    if (const auto nulo = datos.find('\0'); nulo != std::string_view::npos)
        datos = datos.substr(0, nulo);
    const std::size_t antes = control.Etapas.size();
    LectorControl(datos, control).Leer();
    AnadirTablas(control.Tablas, ComponerEtapas(std::span(control.Etapas).subspan(antes)));
    return true;
}

void UsarUtf8(ControlFiglet& control) { control.Modo = ModoEntrada::Utf8; }

struct EntradaFiglet::Estado {
    Estado(std::string_view texto, const ControlFiglet& c) : control(c), b(texto), iso(c), traducir(!c.Tablas.empty())
    {
    }
    const ControlFiglet& control;
    Bytes b;
    Iso2022 iso;
    bool dosBytes = false; // HZ: tras "~{"
    bool traducir;
    bool acabada = false;
};

EntradaFiglet::EntradaFiglet(std::string_view texto, const ControlFiglet& control)
    : e_(std::make_unique<Estado>(texto, control))
{
}

EntradaFiglet::~EntradaFiglet() = default;

bool EntradaFiglet::Siguiente(std::int32_t& codigo)
{
    Estado& e = *e_;
    if (e.acabada)
        return false;
    Bytes& b = e.b;
    const ModoEntrada modo = e.control.Modo;
    while (true) {
        std::int32_t c = FinEntrada;
        const int primero = modo == ModoEntrada::Iso2022 ? 0 : b.Siguiente();
        if (modo != ModoEntrada::Iso2022 && primero == FinEntrada)
            break;
        switch (modo) {
        case ModoEntrada::Iso2022: c = e.iso.Siguiente(b); break;
        case ModoEntrada::Utf8: c = Utf8(b, primero); break;
        case ModoEntrada::Dbcs:
        case ModoEntrada::ShiftJis: {
            // figlet lee los dos igual, con los bytes de cabeza de Shift-JIS.
            // Sin segundo byte, el final cuenta como -1.
            const bool doble = (primero >= 128 && primero <= 159) || (primero >= 224 && primero <= 239);
            c = doble ? primero * 256 + Bytes::Valor(b.Siguiente()) : primero;
            break;
        }
        case ModoEntrada::Hz: {
            // Tras "~{" todo va de dos en dos bytes hasta el final: figlet no
            // mira el "~}".
            if (e.dosBytes) {
                c = primero * 256 + Bytes::Valor(b.Siguiente());
                break;
            }
            c = primero;
            if (primero == '~') {
                const int segundo = b.Siguiente();
                if (segundo == '{') {
                    e.dosBytes = true;
                    continue;
                }
                if (segundo == FinEntrada)
                    c = FinEntrada;
                else if (segundo == '~')
                    c = '~';
                else
                    continue; // las demás parejas con "~" se quitan
            }
            break;
        }
        }
        if (c == FinEntrada)
            break;
        codigo = e.traducir ? e.control.Traducir(c) : c;
        return true;
    }
    e.acabada = true;
    return false;
}

std::vector<std::int32_t> LeerEntradaFiglet(std::string_view texto, const ControlFiglet& control)
{
    std::vector<std::int32_t> codigos;
    codigos.reserve(texto.size());
    EntradaFiglet entrada(texto, control);
    std::int32_t c;
    while (entrada.Siguiente(c))
        codigos.push_back(c);
    return codigos;
}

} // namespace zentipo
