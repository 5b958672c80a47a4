#pragma once
// AsciiArt por formas: cada celda toma el glifo de un juego de símbolos y los
// dos colores (tinta y fondo) que mejor reproducen sus píxeles, comparando con
// los glifos de la propia fuente ASCII dibujados al tamaño de la celda. Es
// motor puro: las máscaras las dibuja la capa de plataforma (o son geometría
// exacta, en los bloques y sextantes, como los dibujan las terminales).

#include "core/Color.hpp"
#include "core/ColoresTerminal.hpp"
#include "core/ImagenBGRA.hpp"
#include "core/Lienzo.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zentipo {

enum class SimbolosFormas { Ascii, Latin, Bloques, Sextantes, Braille, Todos };
enum class TramadoFormas { No, Difusion, Ordenado };

// Los nombres de --simbolos y --tramado, en el orden de los enumerados.
inline constexpr std::array<std::string_view, 6> NombresSimbolos = {"ascii",     "latin",   "bloques",
                                                                     "sextantes", "braille", "todos"};
inline constexpr std::array<std::string_view, 3> NombresTramado = {"no", "difusion", "ordenado"};

// Quien sabe dibujar un carácter Unicode de la fuente ASCII con suavizado.
class DibujanteMascaras {
public:
    virtual ~DibujanteMascaras() = default;
    // Ancho y alto de la celda en píxeles; 0 × 0 si no hay fuente.
    virtual std::pair<int, int> TamanoCelda() = 0;
    // Si la fuente misma tiene el glifo (sin sustituirlo por otra).
    virtual bool Tiene(char32_t c) = 0;
    // La cobertura del glifo, 0 (fondo) a 255 (tinta), fila a fila en
    // "cobertura" (ancho × alto bytes de la celda, ya a 0).
    virtual void Dibujar(char32_t c, std::uint8_t* cobertura) = 0;
    // La celda de la fuente ASCII a su tamaño de verdad, la que da la
    // proporción de la rejilla: las máscaras pueden dibujarse más grandes.
    virtual std::pair<int, int> CeldaFuente() { return TamanoCelda(); }
};

// Las máscaras de un juego de símbolos a un tamaño de celda.
struct GlifosFormas {
    int AnchoCelda = 0; // el de las máscaras
    int AltoCelda = 0;
    // La celda de la fuente ASCII (véase CeldaFuente); 0: la de las máscaras.
    int AnchoFuente = 0;
    int AltoFuente = 0;
    std::vector<char32_t> Caracteres;
    // Caracteres.size() × AnchoCelda × AltoCelda, en el orden de Caracteres.
    std::vector<std::uint8_t> Cobertura;
    bool Vacio() const { return Caracteres.empty(); }
};

// Los glifos del juego que la fuente tiene (o que son geometría exacta).
GlifosFormas PrepararGlifos(SimbolosFormas simbolos, DibujanteMascaras& dibujante);

struct OpcionesFormas {
    int Columnas = 80;
    int Filas = 0; // 0: las que den la proporción de la imagen y de la celda
    SimbolosFormas Simbolos = SimbolosFormas::Ascii;
    ProfundidadColor Profundidad = ProfundidadColor::Bits24;
    std::optional<TramadoFormas> Tramado; // sin valor: el de la profundidad
    bool SoloTinta = false;
    Color ColorFondo = Blanco; // el fondo de las opciones (sin color, solo tinta)
    Color ColorTexto = Negro;  // la tinta sin color
    int Hilos = 0;             // 0: HilosPorTrabajo()
};

// El tramado que toca si no se dice: difusión a 16 y 256 colores, ninguno
// en 24 bits y sin color.
TramadoFormas TramadoPorDefecto(ProfundidadColor p);

// Las filas de la rejilla para una imagen de ese tamaño: las pedidas, o las
// que da la proporción de la imagen con la de la celda.
int FilasFormas(int anchoImagen, int altoImagen, const OpcionesFormas& opciones, const GlifosFormas& glifos);

// Las columnas que dan esas filas con la proporción de la imagen y la de la
// celda de la fuente: la cuenta de FilasFormas al revés, redondeada como la
// de las otras conversiones; al menos 1, 0 sin imagen o sin celda.
int ColumnasFormas(int anchoImagen, int altoImagen, int filas, const GlifosFormas& glifos);

// La rejilla de la imagen: Columnas × Filas celdas, cada una con su glifo y
// sus colores (sin color: tinta ColorTexto y sin fondo propio). El resultado
// no depende del número de hilos.
Lienzo ConvertirFormas(const ImagenBGRA& imagen, const GlifosFormas& glifos, const OpcionesFormas& opciones);

} // namespace zentipo
