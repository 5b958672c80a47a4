#pragma once
// La rejilla del editor de AsciiArt: celdas que guardan un carácter o la
// cadena vacía, con su tinta y su fondo. Por omisión son 101 × 76 (columnas
// 0–100, filas 0–75); el tamaño es del documento y se cambia con
// CambiarTamano. El lienzo solo enseña desde la columna 1 y la fila 1; la
// columna 0 y la fila 0 existen igual y toman parte en el relleno. Toda
// escritura pasa por un mismo sitio, que cuenta al lienzo lo que tiene que
// dibujar y apunta en el historial lo que había.

#include "core/Color.hpp"
#include "core/Redondeo.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

class HistorialEditor;

constexpr int AnchoCeldaEditor = 8;
constexpr int AltoCeldaEditor = 12;
// Las últimas columna y fila del tamaño por omisión.
constexpr int UltimaColumnaRejilla = 100;
constexpr int UltimaFilaRejilla = 75;
constexpr int AnchoLienzoEditor = AnchoCeldaEditor * UltimaColumnaRejilla;
constexpr int AltoLienzoEditor = AltoCeldaEditor * UltimaFilaRejilla;
// Columnas y filas visibles que puede tener el lienzo.
constexpr int MinimoLadoRejilla = 1;
constexpr int MaximoLadoRejilla = 1000;
constexpr Color ColorLineasRejilla = 0xE0E0E0;
constexpr Color BlancoEditor = 0xFFFFFF;
constexpr Color NegroEditor = 0x000000;
// Las entradas de la cola del relleno con el tamaño por omisión; una rejilla
// mayor tiene una cola a su medida.
constexpr int TamanoColaRelleno = 9376;
// Una celda sin color propio se ve con la tinta negra y el fondo blanco del
// lienzo, y así se exporta.
constexpr Color ColorPorDefecto = -1;

struct Celda {
    int c = 0;
    int r = 0;
    bool operator==(const Celda&) const = default;
};

struct PuntoLienzo {
    int x = 0;
    int y = 0;
    bool operator==(const PuntoLienzo&) const = default;
};

struct ColoresCelda {
    Color tinta = ColorPorDefecto;
    Color fondo = ColorPorDefecto;
    bool operator==(const ColoresCelda&) const = default;
    bool PorDefecto() const { return tinta == ColorPorDefecto && fondo == ColorPorDefecto; }
};

// La página de códigos de las celdas de un documento: Windows-1252 la del
// texto; la 437 la del arte ANSI, cuyas celdas guardan el byte del archivo
// tal cual (así lo guardado vuelve igual) y se ven con el glifo de esa página.
enum class PaginaCodigos : std::uint8_t { Win1252, Cp437 };

// Los códigos que un archivo ANSI no puede guardar como glifos.
constexpr bool EsControlAnsi(int codigo)
{
    return codigo == '\t' || codigo == '\n' || codigo == '\r' || codigo == 0x1A || codigo == 0x1B;
}

// El carácter Unicode de un código de la página.
char32_t CaracterDeCodigo(unsigned char codigo, PaginaCodigos pagina);
// El código del carácter en la página, o -1 si no lo tiene (en la 437,
// tampoco los glifos de los controles de un archivo ANSI).
int CodigoDeCaracter(char32_t c, PaginaCodigos pagina);
// El código de una página con el mismo carácter en otra, o -1.
inline int CodigoEnPagina(unsigned char codigo, PaginaCodigos de, PaginaCodigos a)
{
    return de == a ? codigo : CodigoDeCaracter(CaracterDeCodigo(codigo, de), a);
}
// Lo mismo, con "?" si la otra página no tiene el carácter.
inline char CodigoEnPaginaO(char codigo, PaginaCodigos de, PaginaCodigos a)
{
    const int c = CodigoEnPagina(static_cast<unsigned char>(codigo), de, a);
    return static_cast<char>(c < 0 ? '?' : c);
}

// Lo que guarda una celda: un código de la página del documento o nada, y sus colores.
struct CeldaRejilla {
    char caracter = ' ';
    bool vacia = false;
    ColoresCelda colores;
    bool operator==(const CeldaRejilla&) const = default;
    std::string Texto() const { return vacia ? std::string() : std::string(1, caracter); }
    static CeldaRejilla De(const std::string& texto, ColoresCelda colores = {})
    {
        return texto.empty() ? CeldaRejilla{' ', true, colores} : CeldaRejilla{texto[0], false, colores};
    }
};

// Un rectángulo de celdas, con sus bordes incluidos.
struct ZonaCeldas {
    int c1 = 0, r1 = 0, c2 = -1, r2 = -1;
    bool operator==(const ZonaCeldas&) const = default;
    bool Vacia() const { return c2 < c1 || r2 < r1; }
    bool Contiene(int c, int r) const { return c >= c1 && c <= c2 && r >= r1 && r <= r2; }
    int Columnas() const { return Vacia() ? 0 : c2 - c1 + 1; }
    int Filas() const { return Vacia() ? 0 : r2 - r1 + 1; }
    // La zona entre dos celdas cualesquiera.
    static ZonaCeldas Entre(Celda a, Celda b);
};

// Celdas copiadas de una zona, fila a fila.
struct BloqueCeldas {
    int columnas = 0;
    int filas = 0;
    std::vector<CeldaRejilla> celdas;
    bool operator==(const BloqueCeldas&) const = default;
    bool Vacio() const { return columnas == 0 || filas == 0; }
    const CeldaRejilla& En(int c, int r) const { return celdas[static_cast<std::size_t>(r * columnas + c)]; }
};

// Lo que se ve de un dibujo: su tamaño y cada celda. Lo da una rejilla o
// las capas juntas, y de aquí leen el lienzo, lo guardado y lo exportado.
class VistaCeldas {
public:
    virtual ~VistaCeldas() = default;
    virtual int UltimaColumna() const = 0;
    virtual int UltimaFila() const = 0;
    // Fuera del dibujo, una celda en blanco.
    virtual const CeldaRejilla& CeldaEn(int c, int r) const = 0;
    // La página de los códigos de las celdas.
    virtual PaginaCodigos Pagina() const { return PaginaCodigos::Win1252; }
    // Cómo se ve el carácter de una celda; la vacía, como un espacio.
    char32_t CaracterVisto(const CeldaRejilla& k) const
    {
        return k.vacia ? U' ' : CaracterDeCodigo(static_cast<unsigned char>(k.caracter), Pagina());
    }
};

// Las filas visibles en Windows-1252, cada una con sus columnas seguidas (una
// celda vacía no escribe nada) y CR LF. Un carácter de otra página que esa
// no tiene se escribe como "?".
std::string TextoDeVista(const VistaCeldas& vista);
// Si alguna celda visible tiene color propio.
bool VistaConColores(const VistaCeldas& vista);

// Lo que la rejilla pide al lienzo.
class ObservadorRejilla {
public:
    virtual ~ObservadorRejilla() = default;
    // Escribe el texto (códigos Windows-1252) con la esquina superior
    // izquierda del carácter en (x, y), en el color dado y sin fondo.
    virtual void Imprimir(PuntoLienzo p, const std::string& texto, Color color) = 0;
    // El lienzo en blanco con las líneas de la cuadrícula.
    virtual void Limpiar() = 0;
    // La rejilla tiene otro tamaño: el lienzo toma el suyo.
    virtual void TamanoCambiado() {}
    // Se escribe la celda (c, r). Lo de siempre: el glifo viejo se borra
    // escribiéndolo encima en blanco (si no era un blanco) y el nuevo se
    // escribe en negro. Un lienzo que se pinta desde la rejilla solo necesita
    // saber qué celda cambió.
    virtual void CeldaEscrita(int c, int r, const CeldaRejilla& vieja, const CeldaRejilla& nueva);
};

PuntoLienzo PosicionCelda(int c, int r);
// Recibe la posición ya redondeada a píxeles enteros.
Celda CeldaDePosicion(int x, int y);
// Dentro de la rejilla del tamaño por omisión.
constexpr bool EnRejilla(int c, int r) { return c >= 0 && c <= UltimaColumnaRejilla && r >= 0 && r <= UltimaFilaRejilla; }

// Una columna o una fila tras moverse "paso" celdas, entre 0 y un tope que
// no se pasa por muchos pasos que traiga un archivo: lo que cae de la 1000 en
// adelante se queda fuera igual, y la cuenta nunca da la vuelta a negativo.
constexpr int Avanzar(int posicion, int paso)
{
    return Limitar(static_cast<long long>(posicion) + paso, 0, std::numeric_limits<int>::max());
}

// El editor pasa de fila con el retorno de carro y se salta el salto de
// línea: un texto con líneas acabadas solo en LF (lo habitual fuera de
// Windows) recibe su CR delante de cada LF suelto.
std::string LineasConRetorno(std::string_view texto);

class Rejilla final : public VistaCeldas {
public:
    Rejilla();

    void PonerObservador(ObservadorRejilla* observador) { observador_ = observador; }
    // Con historial, cada escritura dentro de un paso apunta lo que había,
    // con el número de capa de esta rejilla.
    void PonerHistorial(HistorialEditor* historial) { historial_ = historial; }
    void PonerNumeroCapa(int capa) { capa_ = capa; }
    HistorialEditor* Historial() const { return historial_; }
    // Abren y cierran un paso del historial, si lo hay; los pasos se anidan.
    void EmpezarPaso(const char* nombre, std::uint32_t grupo = 0);
    void TerminarPaso();

    // Las últimas columna y fila: el lienzo enseña de la 1 a estas.
    int UltimaColumna() const override { return ultimaColumna_; }
    int UltimaFila() const override { return ultimaFila_; }
    PaginaCodigos Pagina() const override { return pagina_; }
    // Solo dice cómo se leen los códigos: no cambia ninguna celda.
    void PonerPagina(PaginaCodigos pagina) { pagina_ = pagina; }
    bool Dentro(int c, int r) const { return c >= 0 && c <= ultimaColumna_ && r >= 0 && r <= ultimaFila_; }
    // Las celdas que se ven.
    ZonaCeldas ZonaVisible() const { return {1, 1, ultimaColumna_, ultimaFila_}; }

    // La celda; fuera de la rejilla, la cadena vacía.
    std::string Contenido(int c, int r) const;
    // La celda entera; fuera de la rejilla, una en blanco.
    const CeldaRejilla& CeldaEn(int c, int r) const override;

    void PintarCaracter(int c, int r, const std::string& caracter, ColoresCelda colores = {});
    // Como PintarCaracter, con el carácter y los colores de la celda dada.
    void EscribirCelda(int c, int r, const CeldaRejilla& celda);
    void CargarTexto(std::string_view texto);
    void BorrarCelda(int c, int r) { PintarCaracter(c, r, " "); }
    // "Borrar pantalla": el lienzo limpio y todas las celdas en blanco.
    void BorrarPantalla();

    // Una caja entre líneas de la cuadrícula (xa, xb, ya, yb en píxeles).
    void DibujarCaja(int xa, int xb, int ya, int yb, bool relleno, const std::string& caracterActual,
                     ColoresCelda colores = {});
    // Cambia por "actual" la zona de celdas iguales a "objetivo" unida a (c, r)
    // por sus lados. Con los dos iguales no hace nada: la zona no se acabaría.
    void RellenarZona(int c, int r, const std::string& objetivo, const std::string& actual,
                      ColoresCelda colores = {});
    // Cambia el carácter y deja los colores de cada celda.
    void ReemplazarCaracter(const std::string& de, const std::string& a);

    // Espejos "simples": los caracteres no cambian, solo su sitio.
    void EspejoIzquierdaDerecha();
    void EspejoArribaAbajo();
    void MayusculasAMinusculas();
    void MinusculasAMayusculas();
    // Refleja la zona en su sitio y cambia cada carácter por su gemelo
    // reflejado, si lo tiene: dos veces dejan la zona como estaba.
    void ReflejarConCaracteres(ZonaCeldas zona, bool horizontal);

    // Otro tamaño (últimas columna y fila visibles, 1–1000): lo que cabe se
    // queda arriba a la izquierda, lo nuevo en blanco.
    void CambiarTamano(int ultimaColumna, int ultimaFila);
    // Un documento nuevo de ese tamaño, todo en blanco, sin pasar por el historial.
    void Reiniciar(int ultimaColumna, int ultimaFila);

    BloqueCeldas Copiar(ZonaCeldas zona) const;
    // Escribe el bloque con su esquina en (c, r); lo que cae fuera se pierde.
    void Pegar(const BloqueCeldas& bloque, int c, int r);
    // Deja en blanco, sin colores, las celdas de la zona.
    void Vaciar(ZonaCeldas zona);

    // Las filas visibles, cada una con sus columnas seguidas y CR LF.
    std::string TextoVisible() const;

    // Solo para el historial: cambia la celda por la dada sin apuntarlo y deja
    // en "celda" la que había; y el tamaño, también sin apuntarlo.
    void IntercambiarSinAnotar(int c, int r, CeldaRejilla& celda);
    void CambiarTamanoSinAnotar(int ultimaColumna, int ultimaFila);
    // El paso se cerró: la próxima vez cada celda vuelve a apuntarse.
    void OlvidarApuntadas();

private:
    std::size_t Indice(int c, int r) const
    {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(ultimaColumna_ + 1) +
               static_cast<std::size_t>(c);
    }
    void Escribir(int c, int r, const CeldaRejilla& nueva);
    void Anotar(int c, int r, const CeldaRejilla& vieja);
    std::vector<std::vector<CeldaRejilla>> CeldasFilas(bool filasAlReves, bool columnasAlReves) const;
    void VolverAEscribir(const std::vector<std::vector<CeldaRejilla>>& filas);
    void CambiarLetras(char desde, char hasta, int distancia);

    int ultimaColumna_ = UltimaColumnaRejilla;
    int ultimaFila_ = UltimaFilaRejilla;
    PaginaCodigos pagina_ = PaginaCodigos::Win1252;
    std::vector<CeldaRejilla> celdas_;
    // Las celdas ya apuntadas en el paso abierto: cada una entra una vez.
    std::vector<std::uint8_t> apuntadas_;
    std::vector<std::uint32_t> listaApuntadas_;
    ObservadorRejilla* observador_ = nullptr;
    HistorialEditor* historial_ = nullptr;
    int capa_ = 0;
};

} // namespace zentipo
