#pragma once
// El BMP, todo en un sitio: la comprobación de que trae sus filas, el
// decodificador propio del BMP más corriente y las piezas del escritor de 24
// bits (la fila con su relleno, las conversiones de fila, la cabecera). Sin
// Qt: el motor; el archivo lo escribe ArchivoBmp.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zentipo {

// Píxeles BGRA como los de ImagenBGRA (de arriba abajo, filas de ancho × 4
// bytes, el cuarto a 255), en un vector que es de quien los recibe: la orden
// «filtro» se lo da entero al despachador.
struct MapaBGRA {
    int Ancho = 0;
    int Alto = 0;
    std::vector<std::uint8_t> Pixeles;
};

// Un BMP sin comprimir trae todas sus filas: el lector de Qt deja las que
// faltan con lo que hubiera en la memoria.
bool BmpCompleto(std::span<const std::uint8_t> bytes);

// El BMP más corriente (cabecera de Windows, sin comprimir, 24 bits, o 32
// con la cabecera de 40 bytes) sin pasar por Qt, con los mismos píxeles que
// su lector. Sin valor si el archivo es de otra clase o algo no cuadra: así
// lo decide el lector de Qt, que conoce todas las variantes.
std::optional<MapaBGRA> DecodificarBmpSencillo(std::span<const std::uint8_t> bytes);

// Dónde están las filas de ese BMP en su archivo.
struct DisposicionBmp {
    int Ancho = 0;
    int Alto = 0;
    int Bits = 24; // 24 o 32
    bool DeArribaAbajo = false;
    std::uint64_t Datos = 0; // dónde empieza la primera fila del archivo
    std::uint64_t Fila = 0;  // lo que ocupa cada fila, con su relleno

    // Dónde empieza la fila y de la imagen (de arriba abajo, desde 0).
    std::uint64_t Desplazamiento(int y) const
    {
        return Datos + Fila * static_cast<std::uint64_t>(DeArribaAbajo ? y : Alto - 1 - y);
    }
};

// Los bytes de cabecera que bastan para decidirlo.
constexpr std::size_t CabeceraBmpSencillo = 54;

// La disposición si el archivo, del que se dan sus primeros bytes y su
// tamaño entero, es uno que DecodificarBmpSencillo lee; si no, sin valor.
std::optional<DisposicionBmp> DisposicionBmpSencillo(std::span<const std::uint8_t> cabecera, std::uint64_t tamano);

// Una fila del archivo a BGRA como la deja DecodificarBmpSencillo.
void FilaBmpABgra(const DisposicionBmp& d, const std::uint8_t* fila, std::uint8_t* bgra);

// Los bytes de una fila del BMP de 24 bits, con el relleno hasta múltiplo de 4.
std::size_t FilaBmp24(int ancho);

// Una fila BGRA (cuatro bytes por píxel) a los tres de un BMP de 24 bits.
void FilaBgraABgr(const std::uint8_t* bgra, std::uint8_t* bgr, std::size_t ancho);

// Los 54 bytes de cabecera que pone el escritor de Qt: 40 de información,
// 24 bits, sin comprimir, 96 puntos por pulgada, sin paleta.
void CabeceraBmp24(std::uint8_t (&cabecera)[54], int ancho, int alto);

} // namespace zentipo
