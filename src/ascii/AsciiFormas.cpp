// El ajuste del AsciiArt por formas. La imagen se reduce con un filtro de
// caja a Columnas × AnchoCelda por Filas × AltoCelda píxeles; cada celda se
// compara con la máscara de cada glifo: con la cobertura a (0..1) de un
// píxel, el modelo es píxel ≈ fondo + a · (tinta − fondo), y los dos colores
// que menos error dejan salen en forma cerrada, canal a canal, de unas pocas
// sumas. Todo el trabajo por píxel son los productos de la máscara por la
// celda (enteros de 16 bits, que el compilador vectoriza); lo demás, cuentas
// sobre las sumas.
//
// Dos pasadas: la primera, en paralelo por filas de celdas, hace las sumas y
// deja los mejores candidatos de cada celda; la segunda elige entre ellos con
// los colores ya llevados a la paleta y con el error que le llega de las
// celdas de antes (el tramado). Esa va en orden cuando hay difusión, así que
// el resultado no depende de los hilos.

#include "ascii/AsciiFormas.hpp"

#include "ascii/Conversion.hpp"
#include "core/HilosTrabajo.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>

namespace zentipo {

TramadoFormas TramadoPorDefecto(ProfundidadColor p)
{
    return p == ProfundidadColor::Colores16 || p == ProfundidadColor::Colores256 ? TramadoFormas::Difusion
                                                                                  : TramadoFormas::No;
}

int FilasFormas(int anchoImagen, int altoImagen, const OpcionesFormas& o, const GlifosFormas& g)
{
    if (o.Filas > 0)
        return o.Filas;
    const int wf = g.AnchoFuente > 0 ? g.AnchoFuente : g.AnchoCelda;
    const int hf = g.AltoFuente > 0 ? g.AltoFuente : g.AltoCelda;
    if (anchoImagen <= 0 || altoImagen <= 0 || wf <= 0 || hf <= 0 || o.Columnas <= 0)
        return 0;
    // La cuenta de las otras conversiones, para que el arte tenga sus mismas filas.
    return std::max(1, AltoReducido(anchoImagen, altoImagen, o.Columnas, wf, hf));
}

int ColumnasFormas(int anchoImagen, int altoImagen, int filas, const GlifosFormas& g)
{
    const int wf = g.AnchoFuente > 0 ? g.AnchoFuente : g.AnchoCelda;
    const int hf = g.AltoFuente > 0 ? g.AltoFuente : g.AltoCelda;
    return static_cast<int>(std::min<std::int64_t>(ColumnasPorAlto(anchoImagen, altoImagen, filas, wf, hf),
                                                   std::numeric_limits<int>::max()));
}

namespace {

// Los productos van de 16 en 16 valores: cada máscara y cada celda se rellenan
// con ceros hasta un múltiplo, y el bucle de dentro tiene un largo fijo.
constexpr int Carril = 16;
// Los candidatos que la primera pasada deja a la segunda.
constexpr int Candidatos = 8;
// La forma sin color: el umbral de la cobertura pedida por encima del cual
// un píxel pide tinta, y lo que se estrecha el paso de fondo a tinta.
constexpr double UmbralForma = 0.525, ContrasteForma = 8;

struct Mascaras {
    int W = 0, H = 0, N = 0, Npad = 0, G = 0;
    std::vector<std::int16_t> A; // G × Npad, 0..255
    std::vector<double> SA, SAA; // suma de a y de a², con a en 0..1
    // 1 / (N · SAA − SA²), o 0 si la máscara es lisa (no se puede ajustar).
    std::vector<double> InvDet;
    // Con color, A lleva BᵀB a (B, el suavizado) por EscalaA: el producto por
    // la celda tal cual es el de las dos suavizadas. Peso, Bᵀ1, da la suma.
    double EscalaA = 1;
    std::vector<double> Peso;
    // Sin color: la máscara reducida a Bloques medias (Reduccion, Bloques ×
    // N pesos), la suma de sus cuadrados y de sus valores, y la cobertura
    // media más alta del juego, el tono más oscuro que se puede dar.
    int Bloques = 0;
    std::vector<float> Reduccion;
    std::vector<float> Reducida; // G × Bloques
    std::vector<double> RR, RS;
    double CoberturaMaxima = 0;
};

// Sin color, el tono se juzga en bloques de un cuarto de celda de alto y la
// mitad de ancho: a la distancia a que se mira el arte la tinta se funde en
// ellos, y lo que cuenta es cuánta hay en cada uno, no dónde cae cada píxel.
constexpr int BloquesAncho = 2, BloquesAlto = 4;

void PrepararReduccion(Mascaras& m, const GlifosFormas& g)
{
    const int bx = BloquesAncho, by = BloquesAlto;
    m.Bloques = bx * by;
    m.Reduccion.assign(static_cast<std::size_t>(m.Bloques) * m.N, 0.f);
    for (int y = 0; y < m.H; ++y)
        for (int x = 0; x < m.W; ++x) {
            // La parte del píxel que cae en cada bloque.
            for (int j = 0; j < by; ++j)
                for (int i = 0; i < bx; ++i) {
                    const double ax = std::max(0.0, std::min(x + 1.0, (i + 1.0) * m.W / bx) - std::max<double>(x, i * double(m.W) / bx));
                    const double ay = std::max(0.0, std::min(y + 1.0, (j + 1.0) * m.H / by) - std::max<double>(y, j * double(m.H) / by));
                    m.Reduccion[static_cast<std::size_t>(j * bx + i) * m.N + y * m.W + x] =
                        static_cast<float>(ax * ay * bx * by / m.N);
                }
        }
    m.Reducida.assign(static_cast<std::size_t>(m.G) * m.Bloques, 0.f);
    m.RR.assign(static_cast<std::size_t>(m.G), 0);
    m.RS.assign(static_cast<std::size_t>(m.G), 0);
    for (int k = 0; k < m.G; ++k) {
        for (int b = 0; b < m.Bloques; ++b) {
            double v = 0;
            for (int i = 0; i < m.N; ++i)
                v += m.Reduccion[static_cast<std::size_t>(b) * m.N + i] * (g.Cobertura[static_cast<std::size_t>(k) * m.N + i] / 255.0);
            m.Reducida[static_cast<std::size_t>(k) * m.Bloques + b] = static_cast<float>(v);
            m.RR[static_cast<std::size_t>(k)] += v * v;
            m.RS[static_cast<std::size_t>(k)] += v;
        }
    }
}

// Con color, la celda y las máscaras se comparan suavizadas ([1 2 1] en las
// dos direcciones, dentro de la celda, el borde repetido), y los colores
// salen de ese ajuste: a la distancia a que se mira el arte lo que cuenta de
// un glifo es dónde pone su tinta, no el píxel exacto de cada trazo, y sin
// el suavizado el ajuste premia casar un trazo fino con el detalle de la
// imagen y le da colores de más contraste de lo que la celda tiene de media.
// La celda no se suaviza: el producto de B a por B c es el de BᵀB a por c, y
// eso lleva la máscara (el traspuesto, con traspuesto). Cada peso, de 1/16 a
// 4/16.
std::vector<double> Suavizado(const Mascaras& m, const std::vector<double>& v, bool traspuesto)
{
    std::vector<double> r(v.size(), 0.0);
    for (int y = 0; y < m.H; ++y)
        for (int x = 0; x < m.W; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = std::min(m.H - 1, std::max(0, y + dy)), xx = std::min(m.W - 1, std::max(0, x + dx));
                    const double w = (2 - std::abs(dx)) * (2 - std::abs(dy)) / 16.0;
                    const std::size_t i = static_cast<std::size_t>(y) * m.W + x, j = static_cast<std::size_t>(yy) * m.W + xx;
                    if (traspuesto)
                        r[j] += w * v[i];
                    else
                        r[i] += w * v[j];
                }
    return r;
}

Mascaras PrepararMascaras(const GlifosFormas& g, bool suavizar)
{
    Mascaras m;
    m.W = g.AnchoCelda;
    m.H = g.AltoCelda;
    m.N = m.W * m.H;
    m.Npad = (m.N + Carril - 1) / Carril * Carril;
    m.G = static_cast<int>(g.Caracteres.size());
    m.A.assign(static_cast<std::size_t>(m.G) * m.Npad, 0);
    m.SA.resize(static_cast<std::size_t>(m.G));
    m.SAA.resize(static_cast<std::size_t>(m.G));
    m.EscalaA = suavizar ? 64 : 1;
    m.Peso.assign(static_cast<std::size_t>(m.N), 1.0);
    if (suavizar)
        m.Peso = Suavizado(m, m.Peso, true);
    for (int k = 0; k < m.G; ++k) {
        double s = 0, ss = 0;
        std::vector<double> ba(g.Cobertura.begin() + static_cast<std::ptrdiff_t>(k) * m.N,
                               g.Cobertura.begin() + static_cast<std::ptrdiff_t>(k + 1) * m.N);
        std::vector<double> btba = ba;
        if (suavizar) {
            ba = Suavizado(m, ba, false);
            btba = Suavizado(m, ba, true);
        }
        for (int i = 0; i < m.N; ++i) {
            const double a = ba[static_cast<std::size_t>(i)];
            m.A[static_cast<std::size_t>(k) * m.Npad + i] =
                static_cast<std::int16_t>(std::lround(btba[static_cast<std::size_t>(i)] * m.EscalaA));
            s += a / 255.0;
            ss += (a / 255.0) * (a / 255.0);
        }
        m.SA[static_cast<std::size_t>(k)] = s;
        m.SAA[static_cast<std::size_t>(k)] = ss;
        const double det = m.N * ss - s * s;
        m.InvDet.push_back(det > 1e-9 * m.N * m.N ? 1 / det : 0.0);
        m.CoberturaMaxima = std::max(m.CoberturaMaxima, s / m.N);
    }
    PrepararReduccion(m, g);
    return m;
}

// Los tres productos de una máscara por los tres canales de una celda: la
// forma de suma de productos de 16 bits que el compilador lleva a pmaddwd.
inline void Productos(const std::int16_t* a, const std::int16_t* celda, int npad, std::int32_t q[3])
{
    const std::int16_t* cr = celda;
    const std::int16_t* cv = celda + npad;
    const std::int16_t* cz = celda + 2 * npad;
    std::int32_t r = 0, v = 0, z = 0;
    for (int i = 0; i < npad; ++i)
        r += a[i] * cr[i];
    for (int i = 0; i < npad; ++i)
        v += a[i] * cv[i];
    for (int i = 0; i < npad; ++i)
        z += a[i] * cz[i];
    q[0] = r;
    q[1] = v;
    q[2] = z;
}

// Cómo se eligen los colores de una celda.
enum class Colores {
    Ajustados, // tinta y fondo, los dos del ajuste
    Tinta,     // el fondo es el de las opciones; solo la tinta se ajusta
    Fijos,     // sin color: tinta y fondo de las opciones (véase FilaSinColor)
};

struct Ajuste {
    Colores Modo = Colores::Ajustados;
    ProfundidadColor Profundidad = ProfundidadColor::Bits24;
    double TintaFija[3] = {};
    double FondoFijo[3] = {};
};

// Lo que la primera pasada sabe de una celda.
struct Celda {
    double P[3] = {}; // la suma de cada canal
    int Cuantos = 0;
    int Glifo[Candidatos] = {};
    std::int32_t Q[Candidatos][3] = {}; // los productos, con a en 0..255
    // Sin color, en cobertura: la pedida de media, y de cada candidato el
    // error en los bloques y la suma de lo que le falta en ellos.
    double T = 0;
    double E[Candidatos] = {}, D[Candidatos] = {};
};

struct Eleccion {
    int Glifo = 0;
    double Tinta[3] = {}, Fondo[3] = {};
    double Error = 0;
};

double Limitar(double v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// El error (sin la suma de los cuadrados de la celda, que es la misma para
// todos los glifos) de pintar un canal con esos colores, y los mejores
// colores de ese canal según el modo. P y Q ya llevan el desplazamiento.
struct Canal {
    double N, SA, SAA;
    double Sb() const { return N - SA; }
    double Sbb() const { return N - 2 * SA + SAA; }
    double Sab() const { return SA - SAA; }
    double Error(double P, double Q, double b, double f) const
    {
        return -2 * b * (P - Q) - 2 * f * Q + b * b * Sbb() + 2 * b * f * Sab() + f * f * SAA;
    }
    // El mejor fondo con la tinta dada, y al revés.
    double FondoCon(double P, double Q, double f) const { return Sbb() > 1e-9 ? ((P - Q) - f * Sab()) / Sbb() : f; }
    double TintaCon(double Q, double b) const { return SAA > 1e-9 ? (Q - b * Sab()) / SAA : b; }
    void Ajustar(double P, double Q, double& b, double& f) const
    {
        const double det = N * SAA - SA * SA;
        if (det <= 1e-9 * N * N) {
            b = f = Limitar(P / N);
            return;
        }
        const double d = (N * Q - SA * P) / det;
        b = (P - SA * d) / N;
        f = b + d;
        const bool fueraB = b < 0 || b > 255, fueraF = f < 0 || f > 255;
        // Si solo uno se sale, el otro se vuelve a ajustar con él ya en su límite.
        if (fueraB && !fueraF) {
            b = Limitar(b);
            f = Limitar(TintaCon(Q, b));
        } else if (fueraF && !fueraB) {
            f = Limitar(f);
            b = Limitar(FondoCon(P, Q, f));
        } else {
            b = Limitar(b);
            f = Limitar(f);
        }
    }
};

Color AColor(const double c[3])
{
    return RGB(static_cast<int>(std::lround(c[0])), static_cast<int>(std::lround(c[1])),
               static_cast<int>(std::lround(c[2])));
}

void DeColor(Color c, double v[3])
{
    v[0] = Rojo(c);
    v[1] = Verde(c);
    v[2] = Azul(c);
}

// Los colores y el error de un glifo en una celda con el desplazamiento k
// (el tramado) sumado a cada píxel.
Eleccion Evaluar(const Celda& c, int cand, const Mascaras& m, const Ajuste& aj, const double k[3])
{
    Eleccion e;
    e.Glifo = c.Glifo[cand];
    const Canal canal{static_cast<double>(m.N), m.SA[static_cast<std::size_t>(e.Glifo)],
                      m.SAA[static_cast<std::size_t>(e.Glifo)]};
    double P[3], Q[3];
    for (int ch = 0; ch < 3; ++ch) {
        P[ch] = c.P[ch] + m.N * k[ch];
        Q[ch] = c.Q[cand][ch] / (255.0 * m.EscalaA) + canal.SA * k[ch];
        switch (aj.Modo) {
        case Colores::Ajustados: canal.Ajustar(P[ch], Q[ch], e.Fondo[ch], e.Tinta[ch]); break;
        case Colores::Tinta:
            e.Fondo[ch] = aj.FondoFijo[ch];
            e.Tinta[ch] = Limitar(canal.TintaCon(Q[ch], e.Fondo[ch]));
            break;
        case Colores::Fijos: break; // lo elige Elegir, sin colores que ajustar
        }
    }
    // A 16 o 256 colores, el glifo se juzga con los colores que se verán.
    if (aj.Profundidad == ProfundidadColor::Colores16 || aj.Profundidad == ProfundidadColor::Colores256) {
        DeColor(ColorEnProfundidad(AColor(e.Tinta), aj.Profundidad), e.Tinta);
        if (aj.Modo == Colores::Ajustados)
            DeColor(ColorEnProfundidad(AColor(e.Fondo), aj.Profundidad), e.Fondo);
    } else {
        for (int ch = 0; ch < 3; ++ch) {
            e.Tinta[ch] = std::round(e.Tinta[ch]);
            e.Fondo[ch] = std::round(e.Fondo[ch]);
        }
    }
    for (int ch = 0; ch < 3; ++ch)
        e.Error += canal.Error(P[ch], Q[ch], e.Fondo[ch], e.Tinta[ch]);
    return e;
}

Eleccion Elegir(const Celda& c, const Mascaras& m, const Ajuste& aj, const double k[3])
{
    if (aj.Modo == Colores::Fijos) {
        Eleccion mejor;
        for (int i = 0; i < c.Cuantos; ++i) {
            const double e = c.E[i] + 2 * k[0] * c.D[i];
            if (i == 0 || e < mejor.Error || (e == mejor.Error && c.Glifo[i] < mejor.Glifo)) {
                mejor.Error = e;
                mejor.Glifo = c.Glifo[i];
            }
        }
        return mejor;
    }
    Eleccion mejor = Evaluar(c, 0, m, aj, k);
    for (int i = 1; i < c.Cuantos; ++i) {
        const Eleccion e = Evaluar(c, i, m, aj, k);
        if (e.Error < mejor.Error || (e.Error == mejor.Error && e.Glifo < mejor.Glifo))
            mejor = e;
    }
    return mejor;
}

// El filtro de caja de un lado: cada píxel de destino, la media de los de
// origen que cubre, cada uno por la parte que cubre.
struct Pesos {
    std::vector<int> Inicio, Cuenta;
    std::vector<float> Peso; // Cuenta[i] pesos desde Desde[i]
    std::vector<int> Desde;
};

Pesos PesosCaja(int origen, int destino)
{
    Pesos p;
    p.Inicio.resize(static_cast<std::size_t>(destino));
    p.Cuenta.resize(static_cast<std::size_t>(destino));
    p.Desde.resize(static_cast<std::size_t>(destino));
    const double s = static_cast<double>(origen) / destino;
    for (int x = 0; x < destino; ++x) {
        const double a = x * s, b = (x + 1) * s;
        const int i0 = std::min(origen - 1, static_cast<int>(std::floor(a)));
        const int i1 = std::max(i0 + 1, std::min(origen, static_cast<int>(std::ceil(b - 1e-9))));
        p.Inicio[static_cast<std::size_t>(x)] = i0;
        p.Cuenta[static_cast<std::size_t>(x)] = i1 - i0;
        p.Desde[static_cast<std::size_t>(x)] = static_cast<int>(p.Peso.size());
        for (int i = i0; i < i1; ++i)
            p.Peso.push_back(static_cast<float>((std::min<double>(b, i + 1) - std::max<double>(a, i)) / (b - a)));
    }
    return p;
}

// Los glifos de menos error pasan a la celda como sus candidatos, en orden;
// devuelve cuántos.
int Mejores(std::vector<std::pair<double, int>>& orden, Celda& out)
{
    const int n = std::min<int>(Candidatos, static_cast<int>(orden.size()));
    std::partial_sort(orden.begin(), orden.begin() + n, orden.end());
    out.Cuantos = n;
    for (int i = 0; i < n; ++i)
        out.Glifo[i] = orden[static_cast<std::size_t>(i)].second;
    return n;
}

class Conversor {
public:
    Conversor(const ImagenBGRA& imagen, const GlifosFormas& g, const OpcionesFormas& o, int filas)
        : img_(imagen), m_(PrepararMascaras(g, o.Profundidad != ProfundidadColor::No)), columnas_(o.Columnas),
          px_(PesosCaja(imagen.Ancho(), o.Columnas * g.AnchoCelda)),
          py_(PesosCaja(imagen.Alto(), filas * g.AltoCelda))
    {
        if (o.Profundidad == ProfundidadColor::No)
            Estirar(imagen);
    }

    const Mascaras& M() const { return m_; }

    // La primera pasada de una fila de celdas, con los búferes del hilo.
    void Fila(int f, std::vector<float>& horizontal, std::vector<std::int16_t>& celdas, const Ajuste& aj,
              Celda* salida) const
    {
        const int W = m_.W, H = m_.H, Npad = m_.Npad;
        const int ancho = columnas_ * W;
        // Las filas de origen que toca esta franja, reducidas a lo ancho.
        const int y0 = f * H;
        const int primera = py_.Inicio[static_cast<std::size_t>(y0)];
        const int ultima = py_.Inicio[static_cast<std::size_t>(y0 + H - 1)] + py_.Cuenta[static_cast<std::size_t>(y0 + H - 1)];
        horizontal.assign(static_cast<std::size_t>(ultima - primera) * ancho * 3, 0.f);
        for (int sy = primera; sy < ultima; ++sy) {
            const std::uint8_t* fila = img_.Fila(sy);
            float* h = horizontal.data() + static_cast<std::size_t>(sy - primera) * ancho * 3;
            for (int x = 0; x < ancho; ++x) {
                const int i0 = px_.Inicio[static_cast<std::size_t>(x)];
                const float* w = px_.Peso.data() + px_.Desde[static_cast<std::size_t>(x)];
                float r = 0, v = 0, z = 0;
                for (int i = 0; i < px_.Cuenta[static_cast<std::size_t>(x)]; ++i) {
                    const std::uint8_t* p = fila + 4 * (i0 + i);
                    r += w[i] * p[2];
                    v += w[i] * p[1];
                    z += w[i] * p[0];
                }
                h[3 * x] = r;
                h[3 * x + 1] = v;
                h[3 * x + 2] = z;
            }
        }
        // En vertical, a la celda de cada columna, canal a canal.
        celdas.assign(static_cast<std::size_t>(columnas_) * 3 * Npad, 0);
        for (int yy = 0; yy < H; ++yy) {
            const int y = y0 + yy;
            const int i0 = py_.Inicio[static_cast<std::size_t>(y)];
            const float* w = py_.Peso.data() + py_.Desde[static_cast<std::size_t>(y)];
            const int cuenta = py_.Cuenta[static_cast<std::size_t>(y)];
            for (int x = 0; x < ancho; ++x) {
                float s[3] = {0, 0, 0};
                for (int i = 0; i < cuenta; ++i) {
                    const float* h = horizontal.data() + (static_cast<std::size_t>(i0 + i - primera) * ancho + x) * 3;
                    s[0] += w[i] * h[0];
                    s[1] += w[i] * h[1];
                    s[2] += w[i] * h[2];
                }
                const int c = x / W;
                std::int16_t* celda = celdas.data() + static_cast<std::size_t>(c) * 3 * Npad + yy * W + x % W;
                for (int ch = 0; ch < 3; ++ch)
                    celda[ch * Npad] = static_cast<std::int16_t>(std::min(255.f, std::max(0.f, s[ch])) + 0.5f);
            }
        }
        if (aj.Modo == Colores::Fijos) {
            std::vector<std::pair<double, int>> orden(static_cast<std::size_t>(m_.G));
            FilaSinColor(celdas, aj, salida, orden);
            return;
        }
        std::vector<std::pair<double, int>> orden(static_cast<std::size_t>(m_.G));
        const double cero[3] = {0, 0, 0};
        std::vector<std::array<std::int32_t, 3>> q(static_cast<std::size_t>(m_.G));
        for (int c = 0; c < columnas_; ++c) {
            const std::int16_t* celda = celdas.data() + static_cast<std::size_t>(c) * 3 * Npad;
            Celda& out = salida[c];
            for (int ch = 0; ch < 3; ++ch) {
                double s = 0;
                for (int i = 0; i < m_.N; ++i)
                    s += m_.Peso[static_cast<std::size_t>(i)] * celda[ch * Npad + i];
                out.P[ch] = s;
            }
            // Cada glifo, juzgado por lo que su ajuste quita al error sin
            // límites, paleta ni tramado: con dos colores libres eso no cambia
            // al sumar un mismo valor a todos los píxeles, que es lo que hace
            // el tramado. Con el fondo fijo, su error tal cual.
            Celda una = out;
            una.Cuantos = 1;
            Ajuste sinPaleta = aj;
            sinPaleta.Profundidad = ProfundidadColor::Bits24;
            const double N = m_.N;
            for (int k = 0; k < m_.G; ++k) {
                std::int32_t* qk = q[static_cast<std::size_t>(k)].data();
                Productos(m_.A.data() + static_cast<std::size_t>(k) * Npad, celda, Npad, qk);
                double error;
                if (aj.Modo == Colores::Ajustados) {
                    const double sa = m_.SA[static_cast<std::size_t>(k)];
                    double quita = 0;
                    for (int ch = 0; ch < 3; ++ch) {
                        const double cc = N * (qk[ch] / (255.0 * m_.EscalaA)) - sa * out.P[ch];
                        quita += cc * cc;
                    }
                    error = -quita * m_.InvDet[static_cast<std::size_t>(k)];
                } else {
                    una.Glifo[0] = k;
                    std::copy_n(qk, 3, una.Q[0]);
                    error = Evaluar(una, 0, m_, sinPaleta, cero).Error;
                }
                orden[static_cast<std::size_t>(k)] = {error, k};
            }
            for (int i = 0, n = Mejores(orden, out); i < n; ++i)
                std::copy_n(q[static_cast<std::size_t>(out.Glifo[i])].data(), 3, out.Q[i]);
        }
    }

    // Sin color solo hay dos tonos, el de la tinta y el del fondo, y los
    // glifos dan poca tinta de media: el ajuste pide a cada celda dos cosas.
    // El tono, en bloques (la cobertura pedida, llevada de 0..1 a lo que da
    // el glifo más oscuro, para que las zonas oscuras no se queden todas en
    // él y conserven su dibujo). Y la forma, píxel a píxel, contra la imagen
    // con el contraste muy subido: la tinta va donde la imagen es oscura de
    // verdad, y lo liso y claro queda en blanco, como se ve en el original.
    void FilaSinColor(const std::vector<std::int16_t>& celdas, const Ajuste& aj, Celda* salida,
                      std::vector<std::pair<double, int>>& orden) const
    {
        const int Npad = m_.Npad, N = m_.N, nb = m_.Bloques;
        const auto Y = [](const double c[3]) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; };
        const double yb = Y(aj.FondoFijo), yk = Y(aj.TintaFija);
        // De la imagen estirada a la cobertura pedida, 0 (fondo) a 1 (tinta).
        const double paso = yk != yb ? 1 / (yk - yb) : 0.0;
        const double desde = bajo_ * 255 / (alto_ - bajo_) + yb;
        const double escala = m_.CoberturaMaxima;
        std::vector<float> u(static_cast<std::size_t>(N));
        std::vector<double> tb(static_cast<std::size_t>(nb));
        std::vector<std::int16_t> forma(static_cast<std::size_t>(Npad), 0);
        for (int c = 0; c < columnas_; ++c) {
            const std::int16_t* celda = celdas.data() + static_cast<std::size_t>(c) * 3 * Npad;
            Celda& out = salida[c];
            for (int i = 0; i < N; ++i) {
                const double y = (0.299 * celda[i] + 0.587 * celda[Npad + i] + 0.114 * celda[2 * Npad + i]) * 255 /
                                 (alto_ - bajo_);
                const double v = std::min(1.0, std::max(0.0, (y - desde) * paso));
                u[static_cast<std::size_t>(i)] = static_cast<float>(v);
                // La forma: un umbral suave algo por encima de la mitad.
                const double f = std::min(1.0, std::max(0.0, (v - UmbralForma) * ContrasteForma + 0.5));
                forma[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(255 * f));
            }
            double tt = 0, st = 0;
            for (int b = 0; b < nb; ++b) {
                const float* r = m_.Reduccion.data() + static_cast<std::size_t>(b) * N;
                double v = 0;
                for (int i = 0; i < N; ++i)
                    v += r[i] * u[static_cast<std::size_t>(i)];
                v *= escala;
                tb[static_cast<std::size_t>(b)] = v;
                tt += v * v;
                st += v;
            }
            out.T = st / nb;
            for (int k = 0; k < m_.G; ++k) {
                const float* a = m_.Reducida.data() + static_cast<std::size_t>(k) * nb;
                double ta = 0;
                for (int b = 0; b < nb; ++b)
                    ta += tb[static_cast<std::size_t>(b)] * a[b];
                const std::int16_t* am = m_.A.data() + static_cast<std::size_t>(k) * Npad;
                std::int32_t q = 0;
                for (int i = 0; i < Npad; ++i)
                    q += am[i] * forma[static_cast<std::size_t>(i)];
                // Las dos partes por bloque y por píxel, para que pesen igual
                // con cualquier tamaño de celda.
                const double tono = (tt - 2 * ta + m_.RR[static_cast<std::size_t>(k)]) / nb;
                const double dibujo = (m_.SAA[static_cast<std::size_t>(k)] - 2 * q / (255.0 * 255.0)) / N;
                orden[static_cast<std::size_t>(k)] = {tono + dibujo, k};
            }
            for (int i = 0, n = Mejores(orden, out); i < n; ++i) {
                // El tramado mueve el tono de la celda entera: el error de los
                // bloques cambia con la suma de lo que le falta a cada uno.
                out.E[i] = orden[static_cast<std::size_t>(i)].first * nb;
                out.D[i] = st - m_.RS[static_cast<std::size_t>(out.Glifo[i])];
            }
        }
    }

    // Los tonos de la imagen, del 1 % más oscuro al 1 % más claro, se
    // estiran a todo el rango: sin color no hay otra manera de dar el
    // dibujo de una imagen apagada. Una casi lisa se deja como está.
    void Estirar(const ImagenBGRA& imagen)
    {
        std::array<std::int64_t, 256> h{};
        std::int64_t n = 0;
        for (int y = 0; y < imagen.Alto(); y += 2) {
            const std::uint8_t* f = imagen.Fila(y);
            for (int x = 0; x < imagen.Ancho(); x += 2, ++n)
                ++h[static_cast<std::size_t>((299 * f[4 * x + 2] + 587 * f[4 * x + 1] + 114 * f[4 * x]) / 1000)];
        }
        std::int64_t acumulado = 0;
        int bajo = 0, alto = 255;
        for (int v = 0; v < 256; ++v) {
            acumulado += h[static_cast<std::size_t>(v)];
            if (acumulado * 100 <= n)
                bajo = v;
            if (acumulado * 100 < 99 * n)
                alto = v + 1;
        }
        if (alto - bajo >= 32) {
            bajo_ = bajo;
            alto_ = alto;
        }
    }

private:
    const ImagenBGRA& img_;
    Mascaras m_;
    double bajo_ = 0, alto_ = 255;
    int columnas_;
    Pesos px_, py_;
};

// La matriz de Bayer de 4 × 4, de 0 a 15.
constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Cuánto mueve el tramado ordenado el tono de una celda: lo que separa dos
// colores vecinos de la paleta (o dos glifos vecinos en tono, sin color).
double AmplitudOrdenado(ProfundidadColor p)
{
    switch (p) {
    case ProfundidadColor::Colores16: return 96;
    case ProfundidadColor::Colores256: return 40;
    case ProfundidadColor::No: return 48;
    default: return 8;
    }
}

} // namespace

Lienzo ConvertirFormas(const ImagenBGRA& imagen, const GlifosFormas& g, const OpcionesFormas& o)
{
    Lienzo l;
    const bool color = o.Profundidad != ProfundidadColor::No;
    l.EnColor = color;
    const int filas = FilasFormas(imagen.Ancho(), imagen.Alto(), o, g);
    if (imagen.Vacia() || g.Vacio() || g.AnchoCelda <= 0 || g.AltoCelda <= 0 || filas <= 0 || o.Columnas <= 0)
        return l;

    Ajuste aj;
    aj.Profundidad = o.Profundidad;
    aj.Modo = !color ? Colores::Fijos : o.SoloTinta ? Colores::Tinta : Colores::Ajustados;
    DeColor(o.ColorTexto, aj.TintaFija);
    DeColor(o.ColorFondo, aj.FondoFijo);
    const TramadoFormas tramado = o.Tramado.value_or(TramadoPorDefecto(o.Profundidad));

    Conversor conv(imagen, g, o, filas);
    const int columnas = o.Columnas;
    const int hilos = std::max(1, std::min(o.Hilos > 0 ? o.Hilos : HilosPorTrabajo(), filas));
    // Las filas se hacen por tandas, para que lo que guarda la primera pasada
    // no crezca con la imagen.
    const int tanda = std::max(1, std::min(filas, 8 * hilos));
    std::vector<Celda> celdas(static_cast<std::size_t>(tanda) * columnas);
    // El error que la difusión lleva a la fila siguiente y a la celda de al lado.
    std::vector<double> abajo(static_cast<std::size_t>(columnas + 2) * 3, 0.0), siguiente(abajo.size(), 0.0);
    l.Reservar(static_cast<std::size_t>(filas), static_cast<std::size_t>(filas) * columnas);
    const double N = conv.M().N;
    const double amplitud = AmplitudOrdenado(o.Profundidad);

    for (int f0 = 0; f0 < filas; f0 += tanda) {
        const int f1 = std::min(filas, f0 + tanda);
        std::atomic<int> proxima{f0};
        const auto trabajo = [&] {
            std::vector<float> horizontal;
            std::vector<std::int16_t> buf;
            for (int f; (f = proxima.fetch_add(1)) < f1;)
                conv.Fila(f, horizontal, buf, aj, celdas.data() + static_cast<std::size_t>(f - f0) * columnas);
        };
        EnVariosHilos(std::min(hilos, f1 - f0), trabajo);

        for (int f = f0; f < f1; ++f) {
            l.NuevaFila();
            std::fill(siguiente.begin(), siguiente.end(), 0.0);
            Color tintaAnterior = ColorFuera, fondoAnterior = ColorFuera;
            for (int c = 0; c < columnas; ++c) {
                const Celda& celda = celdas[static_cast<std::size_t>(f - f0) * columnas + c];
                double k[3] = {0, 0, 0};
                if (tramado == TramadoFormas::Difusion)
                    for (int ch = 0; ch < 3; ++ch)
                        k[ch] = abajo[static_cast<std::size_t>(c + 1) * 3 + ch];
                else if (tramado == TramadoFormas::Ordenado)
                    k[0] = k[1] = k[2] = ((Bayer[f % 4][c % 4] + 0.5) / 16 - 0.5) * amplitud;
                if (!color && tramado == TramadoFormas::Ordenado)
                    k[0] = k[0] / 255 * conv.M().CoberturaMaxima;
                const Eleccion e = Elegir(celda, conv.M(), aj, k);
                if (!color && tramado == TramadoFormas::Difusion) {
                    const double err = celda.T + k[0] - conv.M().RS[static_cast<std::size_t>(e.Glifo)] / conv.M().Bloques;
                    abajo[static_cast<std::size_t>(c + 2) * 3] += err * 7 / 16;
                    siguiente[static_cast<std::size_t>(c) * 3] += err * 3 / 16;
                    siguiente[static_cast<std::size_t>(c + 1) * 3] += err * 5 / 16;
                    siguiente[static_cast<std::size_t>(c + 2) * 3] += err * 1 / 16;
                } else if (tramado == TramadoFormas::Difusion) {
                    const double sa = conv.M().SA[static_cast<std::size_t>(e.Glifo)];
                    for (int ch = 0; ch < 3; ++ch) {
                        // Lo que le falta a la celda, de media por píxel, repartido
                        // como Floyd y Steinberg: 7 a la derecha, 3, 5 y 1 debajo.
                        const double err = (celda.P[ch] + N * k[ch] - (e.Fondo[ch] * (N - sa) + e.Tinta[ch] * sa)) / N;
                        abajo[static_cast<std::size_t>(c + 2) * 3 + ch] += err * 7 / 16;
                        siguiente[static_cast<std::size_t>(c) * 3 + ch] += err * 3 / 16;
                        siguiente[static_cast<std::size_t>(c + 1) * 3 + ch] += err * 5 / 16;
                        siguiente[static_cast<std::size_t>(c + 2) * 3 + ch] += err * 1 / 16;
                    }
                }
                CeldaLienzo cl;
                cl.Caracter = g.Caracteres[static_cast<std::size_t>(e.Glifo)];
                if (!color) {
                    cl.Tinta = o.ColorTexto;
                } else {
                    const double sa = conv.M().SA[static_cast<std::size_t>(e.Glifo)];
                    // El color que no se ve (la tinta de un espacio, el fondo
                    // de un bloque lleno) sigue al de la celda anterior: así
                    // no pide una secuencia nueva.
                    cl.Tinta = sa <= 0 && tintaAnterior != ColorFuera ? tintaAnterior : AColor(e.Tinta);
                    if (!o.SoloTinta)
                        cl.Fondo = sa >= N && fondoAnterior != ColorFuera ? fondoAnterior : AColor(e.Fondo);
                    tintaAnterior = cl.Tinta;
                    fondoAnterior = cl.Fondo;
                }
                l.Anadir(cl);
            }
            std::swap(abajo, siguiente);
        }
    }
    return l;
}

} // namespace zentipo
