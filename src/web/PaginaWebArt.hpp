#pragma once
// La página WebArt: cada carácter lleva el color del píxel de la imagen de
// trabajo que le toca. Dos variantes: la copia exacta (un "0" por píxel
// muestreado en letra de 1 punto, con bordes opcionales) y el mosaico (los
// caracteres de un texto uno tras otro, con las filas el doble de separadas
// que las columnas). Se lee la imagen a su tamaño real.

#include "core/ImagenBGRA.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace zentipo {

struct OpcionesWebArt {
    bool Exacta = false;
    int Tamano = 5;                       // deslizador 1..5: el paso es 6 - Tamano
    // Botones de borde pulsados: arriba, abajo, derecha, izquierda. Solo
    // cuentan en la copia exacta.
    bool Bordes[4] = {false, false, false, false};
    std::string ColorFondo = "#000000";   // "#rrggbb"
};

// Lo que dura de una página a otra mientras el programa sigue abierto: el
// texto del mosaico y por dónde va (cada página sigue donde acabó la anterior).
struct EstadoWebArt {
    std::string TextoWeb;    // en Windows-1252
    int PosicionWeb = 0;     // 1..largo; 0 al empezar
    // Con la paleta binaria cada celda lleva un dígito nuevo al azar, sacado
    // de un generador que la página siembra con "Semilla": repetir los 200
    // dígitos en ciclo pintaría columnas iguales en cuanto el número de celdas
    // de una fila fuera múltiplo de 200 (800 píxeles de ancho a tamaño 5).
    bool Binaria = false;
    std::uint32_t Semilla = 0;
};

// El texto del mosaico: 200 dígitos "0"/"1" al azar (índice 0, que también
// saca la semilla de los dígitos de la página) o el texto del usuario (índice
// 1, sin los caracteres de control que una página no admite: el ciclo
// recorre lo que se escribe); otro índice deja el que había.
void PrepararPaletaWeb(EstadoWebArt& estado, int indice, const std::string& textoUsuario, std::mt19937& azar);

// El siguiente carácter del texto, volviendo al principio al acabarlo; vacío
// si el texto está vacío.
std::string SiguienteCaracterWeb(EstadoWebArt& estado);

// La página entera en Windows-1252 con CR LF. Cada cambio de color abre una
// etiqueta <font style="color:rgb(R,G,B)">. En el mosaico los caracteres del
// texto del usuario van escapados ("<" → "&lt;", ">" → "&gt;", "&" →
// "&amp;"), para que se vean como texto y no como etiquetas. "progreso" recibe
// el tanto por ciento tras cada fila, si se da.
std::string GenerarPaginaWebArt(const ImagenBGRA& imagen, const OpcionesWebArt& opciones, EstadoWebArt& estado,
                                const std::function<void(int)>& progreso = {});
// Lo mismo, entregando la página a trozos (una fila de celdas cada vez): la
// de una foto grande ocupa cientos de megas y no hace falta tenerla entera.
// Si "cancelar" se pone a true (desde otro hilo), para tras la fila en curso
// sin entregar el cierre y devuelve false; true si la página salió entera.
bool GenerarPaginaWebArt(const ImagenBGRA& imagen, const OpcionesWebArt& opciones, EstadoWebArt& estado,
                         const std::function<void(std::string_view)>& escribir,
                         const std::function<void(int)>& progreso = {}, const std::atomic<bool>* cancelar = nullptr);

// Los bytes que tendrá la página (en Windows-1252, como la da
// GenerarPaginaWebArt) sin escribirla ni tocar el estado, para avisar antes
// de una página enorme. Las etiquetas de color se cuentan en unas cuantas
// filas repartidas por la imagen y se extienden a las demás; con pocas filas
// se cuentan todas y la cuenta es exacta.
std::uint64_t EstimarTamanoWebArt(const ImagenBGRA& imagen, const OpcionesWebArt& opciones,
                                  const EstadoWebArt& estado);

// "#RRGGBB" de un color (dos cifras hexadecimales en mayúsculas por canal).
std::string ColorHtml(Color c);

} // namespace zentipo
