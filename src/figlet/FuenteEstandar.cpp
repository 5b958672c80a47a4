#include "figlet/FuenteEstandar.hpp"

#include "figlet/ZipFiglet.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace zentipo {

namespace {

constexpr std::array<int, 7> Alemanes{196, 214, 220, 228, 246, 252, 223};

bool EsEspacio(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Las líneas del archivo, cada una con su LF. Lo que queda tras el último
// LF no es una línea: una fuente que acaba sin él pierde esa fila, como en
// figlet. Una línea acaba también en su primer byte nulo (y pierde el LF).
class Lineas {
public:
    explicit Lineas(std::string_view d) : d_(d) {}
    std::optional<std::string_view> Siguiente()
    {
        const auto lf = d_.find('\n', pos_);
        if (lf == std::string_view::npos)
            return std::nullopt;
        std::string_view l = d_.substr(pos_, lf + 1 - pos_);
        pos_ = lf + 1;
        if (const auto nulo = l.find('\0'); nulo != std::string_view::npos)
            l = l.substr(0, nulo);
        return l;
    }

private:
    std::string_view d_;
    std::size_t pos_ = 0;
};

// Un entero como lo lee "%d": blancos, signo, cifras. Sin cifras, nada.
std::optional<int> EnteroCabecera(std::string_view s, std::size_t& i)
{
    while (i < s.size() && EsEspacio(static_cast<unsigned char>(s[i])))
        ++i;
    std::size_t j = i;
    bool negativo = false;
    if (j < s.size() && (s[j] == '-' || s[j] == '+'))
        negativo = s[j++] == '-';
    if (j >= s.size() || s[j] < '0' || s[j] > '9')
        return std::nullopt;
    long long v = 0;
    for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j)
        v = std::min<long long>(v * 10 + (s[j] - '0'), 1LL << 40);
    i = j;
    v = negativo ? -v : v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// La etiqueta de un glifo: un número como lo lee strtol en base 0 (0x
// hexadecimal, 0 octal, si no decimal; con signo), y lo que siga no cuenta.
std::optional<long long> NumeroEtiqueta(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && EsEspacio(static_cast<unsigned char>(s[i])))
        ++i;
    bool negativo = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negativo = s[i++] == '-';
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
    if (i < s.size() && s[i] == '0') {
        base = 8;
        if (i + 2 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X') && cifra(s[i + 2]) < 16) {
            base = 16;
            i += 2;
        }
    }
    if (i >= s.size() || cifra(s[i]) >= base)
        return std::nullopt;
    long long v = 0;
    for (; i < s.size() && cifra(s[i]) < base; ++i)
        v = std::min<long long>(v * base + cifra(s[i]), LLONG_MAX / 16);
    return negativo ? -v : v;
}

// Un carácter UTF-8 desde "i", con las formas de hasta seis bytes y sin las
// que son más largas de lo debido; 0 si en "i" no empieza uno bueno.
std::size_t CaracterUtf8(std::string_view s, std::size_t i, char32_t& c)
{
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        c = b;
        return 1;
    }
    std::size_t n;
    char32_t minimo;
    if (b >= 0xC0 && b <= 0xDF) {
        n = 2;
        c = b & 0x1F;
        minimo = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        c = b & 0x0F;
        minimo = 0x800;
    } else if (b >= 0xF0 && b <= 0xF7) {
        n = 4;
        c = b & 0x07;
        minimo = 0x10000;
    } else if (b >= 0xF8 && b <= 0xFB) {
        n = 5;
        c = b & 0x03;
        minimo = 0x200000;
    } else if (b >= 0xFC && b <= 0xFD) {
        n = 6;
        c = b & 0x01;
        minimo = 0x4000000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80)
            return 0;
        c = c << 6 | (t & 0x3F);
    }
    return c < minimo ? 0 : n;
}

// Una línea de comentario en UTF-8; un byte que no lo forma, por su valor.
void ComentarioUtf8(std::string_view s, std::string& destino)
{
    for (std::size_t i = 0; i < s.size();) {
        char32_t c;
        const std::size_t n = CaracterUtf8(s, i, c);
        AnadirUtf8Figlet(destino, n ? c : static_cast<unsigned char>(s[i]));
        i += n ? n : 1;
    }
}

class Lector {
public:
    Lector(FuenteEstandar& f) : f_(f) {}

    // Una fila del glifo en curso: sin los blancos del final y sin el bloque
    // de caracteres iguales que queda al final (la marca de fin).
    //
    // La fila se descodifica sobre la memoria de la anterior y, como en
    // figlet, un byte que no forma UTF-8 acaba ahí la descodificación sin
    // cerrar la fila: lo que sigue es lo que quedó de las filas de antes.
    // Así salen las letras de Latin-1 de las fuentes antiguas (vacías, casi
    // siempre).
    void Fila(std::string_view linea)
    {
        std::size_t k = 0;
        bool entera = true;
        for (std::size_t i = 0; i < linea.size();) {
            char32_t c;
            const std::size_t n = CaracterUtf8(linea, i, c);
            if (n == 0) {
                entera = false;
                break;
            }
            Poner(k++, c);
            i += n;
        }
        if (entera)
            Poner(k, 0);
        std::size_t largo = 0;
        while (largo < memoria_.size() && memoria_[largo] != 0)
            ++largo;
        std::size_t fin = largo;
        while (fin > 0 && EsBlancoFila(memoria_[fin - 1]))
            --fin;
        if (fin > 0) {
            const char32_t marca = memoria_[fin - 1];
            while (fin > 0 && memoria_[fin - 1] == marca)
                --fin;
        }
        Poner(fin, 0);
        const std::size_t inicio = f_.Celdas.size();
        f_.Celdas.insert(f_.Celdas.end(), memoria_.begin(), memoria_.begin() + static_cast<std::ptrdiff_t>(fin));
        f_.Filas.push_back({static_cast<std::uint32_t>(inicio), static_cast<std::uint32_t>(fin)});
    }

    // Lee las filas de un glifo. Si el archivo se acaba con alguna leída, el
    // glifo vale con las que faltan vacías; sin ninguna, no hay glifo.
    // Devuelve si se leyeron todas.
    bool Glifo(Lineas& lineas, long long codigo)
    {
        int leidas = 0;
        for (; leidas < f_.Alto; ++leidas) {
            const auto l = lineas.Siguiente();
            if (!l)
                break;
            Fila(*l);
        }
        if (leidas == 0)
            return false;
        for (int r = leidas; r < f_.Alto; ++r)
            f_.Filas.push_back({static_cast<std::uint32_t>(f_.Celdas.size()), 0});
        const int indice = static_cast<int>(f_.Filas.size() / static_cast<std::size_t>(f_.Alto)) - 1;
        const bool directo = codigo >= 0 && codigo < static_cast<long long>(f_.Directos.size());
        bool nuevo = false;
        int* destino = nullptr;
        if (directo) {
            destino = &f_.Directos[static_cast<std::size_t>(codigo)];
            nuevo = *destino < 0;
        } else {
            const auto [it, puesto] = f_.Otros.try_emplace(codigo, -1);
            destino = &it->second;
            nuevo = puesto;
        }
        if (nuevo)
            f_.OrdenCodigos.push_back(codigo);
        *destino = indice;
        return leidas == f_.Alto;
    }

private:
    void Poner(std::size_t i, char32_t c)
    {
        if (i >= memoria_.size())
            memoria_.resize(i + 1, 0);
        memoria_[i] = c;
    }

    FuenteEstandar& f_;
    std::vector<char32_t> memoria_;
};

LecturaEstandar Mal(std::string motivo)
{
    LecturaEstandar r;
    r.Error = std::move(motivo);
    return r;
}

} // namespace

int DisposicionDeAntigua(int antigua)
{
    if (antigua < 0)
        return 0;
    if (antigua == 0)
        return Disposicion::Ajuste;
    return (antigua & 31) | Disposicion::Fusion;
}

void AnadirUtf8Figlet(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        if (c >= 0xD800 && c <= 0xDFFF)
            return;
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x80000000u) {
        // Las formas de cinco y seis bytes también: una fila puede traerlas.
        const int n = c < 0x200000 ? 4 : c < 0x4000000 ? 5 : 6;
        constexpr unsigned char Cabeza[] = {0, 0, 0, 0, 0xF0, 0xF8, 0xFC};
        s += static_cast<char>(Cabeza[n] | (c >> (6 * (n - 1))));
        for (int k = n - 2; k >= 0; --k)
            s += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
    }
}

std::vector<long long> FuenteEstandar::Codigos() const { return OrdenCodigos; }

LecturaEstandar LeerFuenteEstandar(std::string_view datos)
{
    std::string descomprimido;
    if (EsZip(datos)) {
        ArchivoZip zip = PrimerArchivoZip(datos, BytesMaximosEstandar);
        if (!zip.Bien)
            return Mal(zip.Error);
        descomprimido = std::move(zip.Contenido);
        datos = descomprimido;
    }
    if (datos.size() > BytesMaximosEstandar)
        return Mal("la fuente es demasiado grande");

    LecturaEstandar r;
    FuenteEstandar& f = r.Fuente;
    Lineas lineas(datos);
    const auto cabecera = lineas.Siguiente();
    if (!cabecera || cabecera->size() < 6 || (cabecera->substr(0, 4) != "flf2" && cabecera->substr(0, 4) != "tlf2"))
        return Mal("no es una fuente FIGlet: no empieza por flf2a ni por tlf2a");
    f.Toilet = cabecera->substr(0, 4) == "tlf2";
    f.HardBlank = static_cast<unsigned char>((*cabecera)[5]);
    std::size_t i = 6;
    int* obligatorios[] = {&f.Alto, &f.LineaBase, &f.LargoMaximo, &f.DisposicionAntigua, &f.LineasComentario};
    for (int* campo : obligatorios) {
        const auto v = EnteroCabecera(*cabecera, i);
        if (!v)
            return Mal("no es una fuente FIGlet: a su cabecera le faltan campos");
        *campo = *v;
    }
    if (const auto d = EnteroCabecera(*cabecera, i)) {
        f.Direccion = *d;
        if (const auto c = EnteroCabecera(*cabecera, i)) {
            f.DisposicionCompleta = *c;
            f.TraeDisposicionCompleta = true;
        }
    }
    if (!f.TraeDisposicionCompleta)
        f.DisposicionCompleta = DisposicionDeAntigua(f.DisposicionAntigua);
    if (f.Alto < 1 || f.Alto > AltoMaximoEstandar)
        return Mal("la altura de la cabecera (" + std::to_string(f.Alto) + ") no vale: ha de ser de 1 a " +
            std::to_string(AltoMaximoEstandar));

    for (int c = 0; c < f.LineasComentario; ++c) {
        const auto l = lineas.Siguiente();
        if (!l)
            break;
        std::string_view linea = *l;
        while (!linea.empty() && (linea.back() == '\n' || linea.back() == '\r'))
            linea.remove_suffix(1);
        ComentarioUtf8(linea, f.Comentario);
        f.Comentario += '\n';
    }

    Lector lector(f);
    bool sigue = true;
    for (int c = 32; c <= 126 && sigue; ++c)
        sigue = lector.Glifo(lineas, c);
    for (std::size_t k = 0; k < Alemanes.size() && sigue; ++k)
        sigue = lector.Glifo(lineas, Alemanes[k]);
    while (sigue) {
        const auto etiqueta = lineas.Siguiente();
        if (!etiqueta)
            break;
        const auto codigo = NumeroEtiqueta(*etiqueta);
        if (!codigo)
            break;
        sigue = lector.Glifo(lineas, *codigo);
    }
    for (std::size_t k = 0; k < f.Filas.size(); ++k)
        if (f.Filas[k].Largo != f.Filas[k - k % static_cast<std::size_t>(f.Alto)].Largo)
            f.FilasIguales = false;
    f.SoloAscii =
        f.HardBlank < 0x80 && std::all_of(f.Celdas.begin(), f.Celdas.end(), [](char32_t c) { return c < 0x80; });
    if (f.SoloAscii) {
        f.CeldasAscii.assign(f.Celdas.begin(), f.Celdas.end());
        f.CeldasAscii.append(MargenCeldasAscii, ' ');
    }
    r.Bien = true;
    return r;
}

} // namespace zentipo
