#pragma once
// El corte de un GIF animado en un archivo por fotograma, sin decodificar
// nada: se parten los bytes en cada introductor de extensión de control
// gráfico (0x21 0xF9) y se pone delante de cada trozo lo que el archivo trae
// antes del primero (firma, pantalla lógica, paleta global…). Una pareja
// 0x21 0xF9 que caiga en una paleta o en los datos también corta: la búsqueda
// es de bytes, no de bloques.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentipo {

struct CorteGif {
    // Posición (desde 1) donde empieza cada fotograma; tras el último, la
    // longitud del archivo.
    std::vector<std::int64_t> Posiciones;
    std::size_t Fotogramas() const { return Posiciones.empty() ? 0 : Posiciones.size() - 1; }
};

CorteGif CortarGif(std::span<const std::uint8_t> bytes);

// Lo que escribirían todos los archivos del corte: cada uno repite el prefijo,
// así que un GIF pequeño con un prefijo grande y miles de fotogramas diminutos
// pediría gigas.
std::uint64_t BytesCorte(const CorteGif& corte);
// Tope de un corte: 1 GiB o cien veces el GIF, lo que sea mayor.
std::uint64_t LimiteBytesCorte(std::uint64_t tamanoGif);
// Vacío si el corte cabe en su tope; si no, el mensaje para el usuario.
std::string ComprobarTamanoCorte(const CorteGif& corte, std::uint64_t tamanoGif);

// El archivo del fotograma i (desde 1): el prefijo y su trozo. El último trozo
// no lleva el byte final del archivo (normalmente el terminador 0x3B).
std::string BytesFotograma(std::span<const std::uint8_t> bytes, const CorteGif& corte, std::size_t i);

// "Fotograma 01.bmp", "Fotograma 09.bmp", "Fotograma 10.bmp"…: datos GIF con
// nombre de mapa de bits.
std::string NombreFotograma(std::size_t i);
// El número con dos cifras al menos: "01"… "09", "10", "100".
std::string NumeroFotograma(std::size_t i);

// Todos los fotogramas elegidos: "01" … "NN" y una entrada vacía al final
// (el número de elegidos es el índice de esa entrada).
std::vector<std::string> CargarNombresFotogramas(std::size_t n);

} // namespace zentipo
