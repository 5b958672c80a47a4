#pragma once
// La estructura de bloques de un GIF, sin decodificar ningún píxel: la
// pantalla lógica, las paletas, cada imagen con lo que le dice su extensión
// de control gráfico (retardo, disposición, índice transparente) y la cuenta
// de repeticiones de la extensión de bucle. De un archivo cortado o con
// basura entre sus bloques queda lo que se pudo leer hasta ahí, como hace un
// navegador.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zentipo {

// Lo que se hace con una imagen antes de dibujar la siguiente. Los valores
// 4 a 7 no están definidos y cuentan como Ninguna.
enum class DisposicionGif : std::uint8_t { Ninguna = 0, Conservar = 1, Fondo = 2, Anterior = 3 };

struct PaletaGif {
    std::size_t Posicion = 0; // del primer byte de la tabla
    int Colores = 0;          // los que caben enteros en el archivo; 0, sin tabla
};

struct ImagenGif {
    std::size_t Posicion = 0; // del separador 0x2C, desde 0
    bool ConControl = false;  // la precede una extensión de control gráfico
    std::size_t Control = 0;  // posición de su 0x21, si la tiene
    int Izquierda = 0, Arriba = 0, Ancho = 0, Alto = 0;
    bool Entrelazada = false;
    bool TablaLocal = false;
    PaletaGif Paleta; // la local o, sin ella, la global
    DisposicionGif Disposicion = DisposicionGif::Ninguna;
    int Transparente = -1;    // índice, o -1
    int Retardo = 0;          // centésimas de segundo, tal cual
    int BitsMinimos = 0;      // tamaño mínimo de código LZW
    std::size_t Datos = 0;    // primer subbloque (su byte de longitud)
    std::size_t Fin = 0;      // tras el terminador, o el final del archivo
    bool Completa = false;    // los subbloques llegan a su terminador
};

struct EstructuraGif {
    bool Valida = false; // firma GIF y pantalla lógica enteras
    int AnchoPantalla = 0, AltoPantalla = 0;
    PaletaGif Global;
    // -1 sin extensión de bucle; 0 sin fin; n, las repeticiones tras la
    // primera pasada (así la cuentan los navegadores: n + 1 pasadas).
    int Vueltas = -1;
    std::vector<ImagenGif> Imagenes;
    // Posiciones de las extensiones de control gráfico que son bloques de
    // verdad, en orden: un 0x21 0xF9 en una paleta o en los datos no está.
    std::vector<std::size_t> Controles;
    // Donde acaba el último bloque leído entero (el terminador 0x3B incluido
    // si lo hay).
    std::size_t FinLeido = 0;
};

EstructuraGif LeerEstructuraGif(std::span<const std::uint8_t> bytes);

// Si en "posicion" empieza una extensión de control gráfico de verdad.
bool EsControl(const EstructuraGif& e, std::size_t posicion);

} // namespace zentipo
