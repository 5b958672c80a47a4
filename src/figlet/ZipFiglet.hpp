#pragma once
// Las fuentes y los archivos de control pueden venir dentro de un zip (con
// el nombre cambiado a .flf o .flc): cuenta solo el primer archivo, se llame
// como se llame. Se lee su cabecera local tal cual, sin el directorio del
// final: basta para los zip de un archivo, también los de Zip64 y los hechos
// desde una tubería, que no dicen su tamaño antes de los datos. Guardado o
// comprimido con deflate (zlib); otros métodos no.
//
// Con los de Zip64 (los tamaños de la cabecera local a 0xFFFFFFFF, como las
// fuentes grandes de toilet-fonts) se lee lo que lee figlet: el archivo de
// 8192 en 8192 bytes desde el principio, sin el trozo final que no llega a
// 8192, y de lo descomprimido solo los bloques enteros de 32768 bytes. Así esas
// fuentes tienen los mismos glifos que en figlet (a las más grandes les
// faltan los últimos).

#include <cstddef>
#include <string>
#include <string_view>

namespace zentipo {

// Si los bytes empiezan como un zip («PK\3\4»).
bool EsZip(std::string_view datos);

struct ArchivoZip {
    bool Bien = false;
    std::string Contenido; // el primer archivo, descomprimido
    std::string Error;     // por qué no, si no
};

// Descomprime el primer archivo del zip; más de "tope" bytes es un error.
ArchivoZip PrimerArchivoZip(std::string_view datos, std::size_t tope);

} // namespace zentipo
