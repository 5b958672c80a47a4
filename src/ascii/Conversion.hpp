#pragma once
// Lo que comparten las tres conversiones de imagen a texto: la reducción de
// la imagen a un píxel por celda (tres por celda a lo ancho en
// anti-aliasing) y el ancho del arte en caracteres.

#include "ascii/AsciiAntialias.hpp"
#include "ascii/TablaDensidades.hpp"
#include "core/ConversorArte.hpp"
#include "core/ImagenBGRA.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace zentipo {

class Lienzo;

enum class ModoConversion { Grises = 0, Bordes = 1, Antialias = 2, Formas = 3 };

// Valor con que empieza el deslizador de tamaño (1-100).
inline constexpr int ValorTamanoInicial = 51;

// Ancho de la imagen reducida para un modo (0, 1, 2 u otro) y un ancho en caracteres.
constexpr int AnchoReducido(int modo, int anchoCaracteres)
{
    return modo == static_cast<int>(ModoConversion::Antialias) ? 3 * anchoCaracteres : anchoCaracteres;
}

// Alto de la imagen reducida: el de la imagen, encogido como su ancho y
// luego por la proporción de la celda, para que el texto conserve la forma
// de la imagen en la fuente ASCII. Se redondea al píxel más cercano.
int AltoReducido(int anchoImagen, int altoImagen, int anchoReducido, int anchoCelda, int altoCelda);

// Columnas del arte cuando solo se dan sus filas: la cuenta de AltoReducido
// al revés (las filas por la proporción de la celda y la de la imagen),
// redondeada como ella; al menos una. 0 si no hay imagen o celda.
std::int64_t ColumnasPorAlto(int anchoImagen, int altoImagen, int filas, int anchoCelda, int altoCelda);

// Copia estirada al vecino más cercano (sin suavizado): cada píxel de destino
// toma el píxel de origen que cae bajo su centro.
ImagenBGRA Estirar(const ImagenBGRA& origen, int ancho, int alto);

// La columna (o fila) de origen que Estirar lee para la de destino i, de un
// origen de "origen" píxeles a un destino de "destino".
constexpr int OrigenEstirado(int i, int destino, int origen)
{
    return static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * origen / (2 * static_cast<std::int64_t>(destino)));
}

// Ancho del arte en caracteres para el valor del deslizador de tamaño (1-100):
// las celdas que caben a lo ancho de la pantalla por el valor, en tanto por
// ciento. Las cuentas son en twips (1440 por pulgada), como en Windows.
int CalcularAncho(int valorTamano, int anchoPantallaPixeles, double puntosPorPulgada, int anchoCelda);

// Lo que necesita una conversión además de la imagen.
struct OpcionesConversion {
    int Modo = 0;              // 0 grises, 1 bordes, 2 anti-aliasing
    int AnchoCaracteres = 0;   // con AltoCaracteres, 0 es el de la proporción
    int AltoCaracteres = 0;    // 0: el de la proporción de la imagen y la celda
    int Luminosidad = 0;       // -100..100
    bool Relleno = false;
    bool Escalar = true;       // false: la imagen ya está reducida
};

// Ancho y alto de la imagen reducida de una imagen de ese tamaño (la misma
// si no se escala). Con ancho y alto del arte, la imagen se estira a esa
// rejilla; con uno solo, el otro sale de la proporción. En 64 bits: fuera de
// los topes puede no caber en un int.
struct MedidasReducidas {
    std::int64_t Ancho = 0;
    std::int64_t Alto = 0;
};
MedidasReducidas MedirReducida(int anchoImagen, int altoImagen, const OpcionesConversion& opciones,
                               const TablaDensidades& tabla);

// Tope del texto de un arte, en bytes: una imagen muy estrecha y muy alta
// (1 × 30 000 000 píxeles) estirada a 80 columnas pediría más de mil millones
// de filas. El de la imagen reducida es el de toda imagen, LimitePixeles.
inline constexpr std::int64_t LimiteTextoArte = std::int64_t{1} << 28;

// Tope de celdas de la rejilla en color de una conversión: cada una pesa 12
// bytes más su color de paso, y un arte cerca del tope de texto pediría
// gigas. 16 Mi celdas son unos 200 MB; más allá, el arte sale sin color.
inline constexpr std::int64_t LimiteCeldasColor = std::int64_t{1} << 24;

// Vacío si la imagen reducida y el texto que saldrían caben en los topes; si
// no, el motivo, para poner tras «la imagen»: "es demasiado alta (1 × 30000000
// píxeles) para convertirla a 80 columnas…". Se mira antes de reservar nada.
std::string ComprobarTamanoConversion(int anchoImagen, int altoImagen, const OpcionesConversion& opciones,
                                      const TablaDensidades& tabla);

// Los bytes del texto que daría la conversión de una imagen de ese tamaño,
// sin convertirla: cada fila con su CR LF (la última no lo lleva, así que
// es lo más que ocupa); 0 fuera de los topes o de los modos de imagen.
std::uint64_t BytesArteConversion(int anchoImagen, int altoImagen, const OpcionesConversion& opciones,
                                  const TablaDensidades& tabla);

// Reduce la imagen y le aplica el algoritmo del modo. Un modo que no es de
// imagen no da texto (nullopt): quien llama conserva el arte que tenía.
// "reducida" recibe la imagen reducida, si se pide; "lienzo", la rejilla en
// color del mismo texto (cada carácter con el color de lo que lo produjo), o
// una vacía si el arte pasa de LimiteCeldasColor.
std::optional<std::string> ConvertirAscii(const ImagenBGRA& imagen, const OpcionesConversion& opciones,
                                          const TablaDensidades& tabla, const PaletaBloques& bloques,
                                          ImagenBGRA* reducida = nullptr, Lienzo* lienzo = nullptr);

// La conversión con sus opciones, su tabla y su paleta, para quien convierte
// imágenes sin conocer la conversión (el AnimArt). Guarda referencias: la
// tabla y la paleta han de vivir lo que viva el conversor.
class ConversorAscii final : public ConversorArte {
public:
    ConversorAscii(const OpcionesConversion& opciones, const TablaDensidades& tabla, const PaletaBloques& bloques)
        : opciones_(opciones), tabla_(tabla), bloques_(bloques)
    {
    }
    std::string Comprobar(int ancho, int alto) const override
    {
        return ComprobarTamanoConversion(ancho, alto, opciones_, tabla_);
    }
    std::optional<std::string> Convertir(const ImagenBGRA& imagen) const override
    {
        return ConvertirAscii(imagen, opciones_, tabla_, bloques_);
    }
    std::uint64_t BytesArte(int ancho, int alto) const override
    {
        return BytesArteConversion(ancho, alto, opciones_, tabla_);
    }

private:
    OpcionesConversion opciones_;
    const TablaDensidades& tabla_;
    const PaletaBloques& bloques_;
};

// Lo que escribe "Guardar AsciiArt": una línea de cabecera con la fuente, el
// texto y un CR LF final. Todo en Windows-1252.
std::string ContenidoGuardadoAscii(std::string_view panelFuente, std::string_view panelTamano,
                                   std::string_view texto);

} // namespace zentipo
