#include "figlet/FuenteFiglet.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <limits>

namespace zentipo {

namespace {

// El código del glifo de orden fijo n (desde 0).
int CodigoFijo(int n)
{
    return n < 95 ? 32 + n : CodigosAlemanes[static_cast<std::size_t>(n - 95)];
}

// Solo los códigos del 32 al 255 tienen sitio: los de control se quedan
// vacíos como en una fuente sin ellos, y los demás no se pueden escribir.
bool CodigoConSitio(long long c) { return c >= 32 && c <= 255; }

// La regla de una línea de glifo: se guarda como fila del código en curso sin
// su último carácter, o sin los dos últimos si es la última fila. Devuelve
// false si la línea es más corta que lo que hay que quitar (la fila no se
// guarda, pero los contadores avanzan igual). Pasados los glifos de orden
// fijo, la primera línea de cada glifo es su etiqueta.
bool LineaDeGlifo(FuenteFiglet& f, std::string_view linea)
{
    if (f.GlifosAcabados)
        return true;
    if (f.EsperaEtiqueta) {
        const auto codigo = LeerEtiquetaFiglet(linea);
        if (!codigo) {
            // Como al final de la fuente: una línea vacía o un glifo de más.
            f.GlifosAcabados = true;
            return true;
        }
        f.EsperaEtiqueta = false;
        f.Codigo = CodigoConSitio(*codigo) ? static_cast<int>(*codigo) : -1;
        // Un código repetido se queda con el glifo nuevo entero, también si
        // el archivo se corta antes de acabarlo.
        if (f.Codigo >= 0)
            for (auto& fila : f.Glifos[static_cast<std::size_t>(f.Codigo)])
                fila.clear();
        return true;
    }
    const bool ultima = f.AltoNumerico() == f.Fila;
    const std::size_t cortar = ultima ? 2 : 1;
    const bool cabe = linea.size() >= cortar;
    if (f.Codigo >= 0) {
        auto& filas = f.Glifos[static_cast<std::size_t>(f.Codigo)];
        const auto indice = static_cast<std::size_t>(f.Fila - 1);
        if (cabe && f.Fila >= 1 && indice < filas.size())
            filas[indice].assign(linea.substr(0, linea.size() - cortar));
    }
    if (ultima) {
        ++f.Glifo;
        f.Fila = 1;
        f.EsperaEtiqueta = f.Glifo >= GlifosFijos;
        f.Codigo = f.EsperaEtiqueta ? -1 : CodigoFijo(f.Glifo);
    } else {
        ++f.Fila;
    }
    return cabe;
}

void LineaDeComentario(FuenteFiglet& f, std::string_view linea)
{
    f.Comentario.append("\r\n").append(linea);
}

// Cada "$" por un espacio, de ocho en ocho bytes: los dos solo se distinguen
// en el bit 0x04, que se apaga en los bytes que valían "$".
void CambiarDolares(std::string& s)
{
    constexpr std::uint64_t Unos = 0x0101010101010101u;
    constexpr std::uint64_t Bajos = 0x7F7F7F7F7F7F7F7Fu;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t v;
        std::memcpy(&v, s.data() + i, 8);
        const std::uint64_t x = v ^ (Unos * '$');
        // 0x80 en los bytes de x que son cero, exactamente, y nada en los demás.
        const std::uint64_t ceros = ~(((x & Bajos) + Bajos) | x | Bajos);
        v &= ~(ceros >> 5);
        std::memcpy(s.data() + i, &v, 8);
    }
    for (; i < s.size(); ++i)
        if (s[i] == '$')
            s[i] = ' ';
}

} // namespace

long long FuenteFiglet::Valor(std::string_view campo)
{
    std::size_t i = 0;
    while (i < campo.size() && (campo[i] == ' ' || campo[i] == '\t'))
        ++i;
    bool negativo = false;
    if (i < campo.size() && (campo[i] == '-' || campo[i] == '+'))
        negativo = campo[i++] == '-';
    long long v = 0;
    for (; i < campo.size() && std::isdigit(static_cast<unsigned char>(campo[i])); ++i) {
        if (v > std::numeric_limits<long long>::max() / 10 - 10)
            break; // un número absurdo se queda en su valor más grande
        v = v * 10 + (campo[i] - '0');
    }
    return negativo ? -v : v;
}

int FuenteFiglet::AltoNumerico() const
{
    const long long v = Valor(Alto);
    return v < 0 || v > AltoMaximoFiglet ? 0 : static_cast<int>(v);
}

std::optional<long long> LeerEtiquetaFiglet(std::string_view linea)
{
    std::size_t i = 0;
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t'))
        ++i;
    bool negativo = false;
    if (i < linea.size() && (linea[i] == '-' || linea[i] == '+'))
        negativo = linea[i++] == '-';
    const auto cifra = [](char ch, int base) -> int {
        const int d = ch >= '0' && ch <= '9'   ? ch - '0'
                      : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                      : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                               : 99;
        return d < base ? d : -1;
    };
    int base = 10;
    if (i < linea.size() && linea[i] == '0') {
        base = 8;
        // "0x" solo es hexadecimal si sigue una cifra; si no, es el cero.
        if (i + 2 < linea.size() && (linea[i + 1] == 'x' || linea[i + 1] == 'X') && cifra(linea[i + 2], 16) >= 0) {
            base = 16;
            i += 2;
        }
    }
    if (i >= linea.size() || cifra(linea[i], base) < 0)
        return std::nullopt;
    constexpr long long Tope = 1LL << 40; // lejos de cualquier código y de un desborde
    long long v = 0;
    for (; i < linea.size(); ++i) {
        const int d = cifra(linea[i], base);
        if (d < 0)
            break;
        v = std::min(v * base + d, Tope);
    }
    return negativo ? -v : v;
}

void ReiniciarFuenteFiglet(FuenteFiglet& f)
{
    f.Linea = 1;
    f.Codigo = 32;
    f.Fila = 1;
    f.Glifo = 0;
    f.EsperaEtiqueta = false;
    f.GlifosAcabados = false;
    f.LineasComentario = "2";
    f.Alto = "1";
    f.Comentario.clear();
}

bool LeerCabeceraFiglet(FuenteFiglet& f, std::string_view linea)
{
    // Posiciones de Basic (desde 1): los campos empiezan en la 8.
    auto espacioDesde = [&](std::size_t desde1) -> std::size_t {
        if (desde1 < 1 || desde1 > linea.size())
            return 0;
        const auto p = linea.find(' ', desde1 - 1);
        return p == std::string_view::npos ? 0 : p + 1;
    };
    const std::size_t p = espacioDesde(8);
    if (p == 0)
        return false;
    // Un alto que no es un número razonable de filas es una cabecera mala, y
    // ni se toma: la fuente se queda con el alto de 1 de antes de cargar.
    const std::string_view campoAlto = linea.substr(7, p - 8);
    const long long alto = FuenteFiglet::Valor(campoAlto);
    if (alto < 1 || alto > AltoMaximoFiglet)
        return false;
    f.Alto.assign(campoAlto);
    for (auto& filas : f.Glifos)
        filas.assign(static_cast<std::size_t>(alto), std::string());
    // Línea base, largo máximo y disposición antigua: se saltan.
    std::size_t anterior = p;
    for (int campo = 0; campo < 3; ++campo) {
        const std::size_t siguiente = espacioDesde(anterior + 1);
        if (siguiente == 0)
            return false;
        anterior = siguiente;
    }
    const std::size_t fin = espacioDesde(anterior + 1);
    f.LineasComentario.assign(fin == 0 ? linea.substr(anterior) : linea.substr(anterior, fin - anterior - 1));
    return true;
}

ResultadoCarga CargarFuenteFiglet(FuenteFiglet& f, std::string_view contenido)
{
    ReiniciarFuenteFiglet(f);
    std::size_t pos = 0;
    while (pos < contenido.size()) {
        const auto cr = contenido.find('\r', pos);
        const std::string_view linea =
            contenido.substr(pos, cr == std::string_view::npos ? std::string_view::npos : cr - pos);
        pos = cr == std::string_view::npos ? contenido.size() : cr + 1;
        if (cr != std::string_view::npos && pos < contenido.size() && contenido[pos] == '\n')
            ++pos;
        if (linea.find('\n') != std::string_view::npos)
            return CargarFuenteUnix(f, contenido);
        if (f.Linea == 1) {
            if (!LeerCabeceraFiglet(f, linea))
                return ResultadoCarga::ErrorCabecera;
        } else if (f.Linea <= FuenteFiglet::Valor(f.LineasComentario) + 1) {
            LineaDeComentario(f, linea);
        } else {
            LineaDeGlifo(f, linea);
        }
        ++f.Linea;
    }
    return ResultadoCarga::Bien;
}

ResultadoCarga CargarFuenteUnix(FuenteFiglet& f, std::string_view contenido)
{
    ReiniciarFuenteFiglet(f);
    std::size_t pos = 0;
    for (long long i = 0;; ++i) {
        const auto lf = contenido.find('\n', pos);
        const std::string_view linea =
            contenido.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos);
        if (i == 0) {
            if (!LeerCabeceraFiglet(f, linea))
                return ResultadoCarga::ErrorCabecera;
        } else if (i <= FuenteFiglet::Valor(f.LineasComentario)) {
            LineaDeComentario(f, linea);
        } else if (!LineaDeGlifo(f, linea)) {
            // Aquí el primer paso que falla acaba la carga; lo guardado se queda.
            // Así termina la línea vacía que deja un LF final.
            return ResultadoCarga::Bien;
        }
        if (lf == std::string_view::npos)
            return ResultadoCarga::Bien;
        pos = lf + 1;
    }
}

std::string RenderizarFiglet(const FuenteFiglet& f, std::u16string_view texto)
{
    // Sin glifos (ninguna fuente cargada todavía) cada línea da una vacía.
    const std::size_t alto = static_cast<std::size_t>(f.AltoNumerico());
    std::vector<std::u16string_view> lineas;
    std::array<bool, 256> usado{};
    std::array<unsigned char, 256> codigos; // los usados, por orden de aparición
    std::size_t numCodigos = 0;
    std::size_t inicio = 0;
    while (true) {
        const auto fin = texto.find(u"\r\n", inicio);
        const auto linea = texto.substr(inicio, fin == std::u16string_view::npos ? fin : fin - inicio);
        lineas.push_back(linea);
        for (char16_t c : linea)
            if (c <= 255 && !usado[c]) {
                usado[c] = true;
                codigos[numCodigos++] = static_cast<unsigned char>(c);
            }
        if (fin == std::u16string_view::npos)
            break;
        inicio = fin + 2;
    }

    // Las filas de los glifos que salen, con cada "$" ya cambiado por un
    // espacio, juntas en un búfer. Con el relleno del final cada fila se puede
    // copiar de 16 en 16 bytes aunque sea más corta: lo que sobra lo pisa la
    // siguiente, y así las filas cortas (casi todas) no llaman a memcpy.
    constexpr std::size_t Bloque = 16;
    struct Tramo {
        std::size_t inicio;
        std::size_t largo;
    };
    // [fila * 256 + código]; solo se leen los de los códigos usados, y solo
    // esos se escriben.
    const auto tramos = std::make_unique_for_overwrite<Tramo[]>(alto * 256);
    std::array<std::size_t, 256> bytesGlifo{};
    std::string filas;
    for (std::size_t k = 0; k < numCodigos; ++k) {
        const std::size_t c = codigos[k];
        const auto& glifo = f.Glifos[c];
        for (std::size_t r = 0; r < alto; ++r) {
            const std::string_view g = r < glifo.size() ? std::string_view(glifo[r]) : std::string_view();
            tramos[r * 256 + c] = {filas.size(), g.size()};
            filas += g;
            bytesGlifo[c] += g.size();
        }
    }
    CambiarDolares(filas);
    filas.append(Bloque, ' ');

    std::size_t total = 0;
    for (const auto linea : lineas) {
        total += 2 * alto;
        for (char16_t c : linea)
            if (c <= 255)
                total += bytesGlifo[c];
    }
    std::string salida(total + Bloque, '\0');
    char* p = salida.data();
    const char* origen = filas.data();
    for (const auto linea : lineas) {
        for (std::size_t r = 0; r < alto; ++r) {
            const Tramo* fila = tramos.get() + r * 256;
            for (char16_t c : linea) {
                if (c > 255)
                    continue;
                const Tramo t = fila[c];
                if (t.largo <= Bloque)
                    std::memcpy(p, origen + t.inicio, Bloque);
                else
                    std::memcpy(p, origen + t.inicio, t.largo);
                p += t.largo;
            }
            *p++ = '\r';
            *p++ = '\n';
        }
    }
    salida.resize(total);
    return salida;
}

void RenderizarFigletATrozos(const FuenteFiglet& f, std::u16string_view texto, std::size_t tope,
                             const std::function<bool(std::string_view)>& escribir)
{
    const std::size_t alto = static_cast<std::size_t>(f.AltoNumerico());
    // Lo que ocupa el arte de una línea: sus glifos por fila, más el CR LF.
    std::array<std::size_t, 256> anchoGlifos{};
    for (std::size_t c = 0; c < 256; ++c)
        for (std::size_t r = 0; r < alto && r < f.Glifos[c].size(); ++r)
            anchoGlifos[c] += f.Glifos[c][r].size();
    const auto bytesLinea = [&](std::u16string_view linea) {
        std::size_t n = 2 * alto;
        for (char16_t c : linea)
            if (c <= 255)
                n += anchoGlifos[c];
        return n;
    };
    // Una línea cuyo arte no cabe en el tope se escribe fila a fila, y cada
    // fila a trozos: la fila r es la fila r de cada carácter, una tras otra.
    const auto lineaPorFilas = [&](std::u16string_view linea) {
        std::array<std::vector<std::string>, 256> filasDe;
        for (char16_t c : linea)
            if (c <= 255 && filasDe[c].empty()) {
                const std::u16string uno(1, c);
                const std::string arte = RenderizarFiglet(f, uno);
                for (std::size_t i = 0, r = 0; r < alto; ++r) {
                    const auto fin = arte.find("\r\n", i);
                    filasDe[c].push_back(arte.substr(i, fin - i));
                    i = fin + 2;
                }
            }
        std::string trozo;
        for (std::size_t r = 0; r < alto; ++r) {
            for (char16_t c : linea) {
                if (c > 255)
                    continue;
                trozo += filasDe[c][r];
                if (trozo.size() >= tope) {
                    if (!escribir(trozo))
                        return false;
                    trozo.clear();
                }
            }
            trozo += "\r\n";
        }
        return escribir(trozo);
    };
    std::size_t inicio = 0;
    std::size_t inicioGrupo = 0;
    std::size_t bytesGrupo = 0;
    const auto vaciarGrupo = [&](std::size_t fin) {
        if (fin > inicioGrupo && !escribir(RenderizarFiglet(f, texto.substr(inicioGrupo, fin - inicioGrupo - 2))))
            return false;
        inicioGrupo = fin;
        bytesGrupo = 0;
        return true;
    };
    while (true) {
        const auto fin = texto.find(u"\r\n", inicio);
        const auto linea = texto.substr(inicio, fin == std::u16string_view::npos ? fin : fin - inicio);
        const std::size_t siguiente = fin == std::u16string_view::npos ? texto.size() + 2 : fin + 2;
        const std::size_t n = bytesLinea(linea);
        if (n > tope) {
            if (!vaciarGrupo(inicio) || !lineaPorFilas(linea))
                return;
            inicioGrupo = siguiente;
        } else {
            if (bytesGrupo + n > tope && !vaciarGrupo(inicio))
                return;
            bytesGrupo += n;
        }
        if (fin == std::u16string_view::npos)
            break;
        inicio = siguiente;
    }
    vaciarGrupo(texto.size() + 2);
}

} // namespace zentipo
