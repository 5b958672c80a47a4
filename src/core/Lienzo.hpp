#pragma once
// La rejilla de celdas que hay detrás de cada salida del arte: filas de
// celdas, cada una un carácter Unicode con su color de tinta y, si lo tiene,
// de fondo. Las conversiones la dan junto a su texto (cada carácter con el
// color de lo que lo produjo); el arte FIGlet y el texto del área dan una
// rejilla monocroma. Los escritores (ANSI, HTML, SVG, PNG) leen solo esto.

#include "core/Color.hpp"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace zentipo {

// Celda sin color de fondo propio: se ve el del conjunto.
inline constexpr Color SinFondo = ColorFuera;

struct CeldaLienzo {
    char32_t Caracter = U' ';
    Color Tinta = Negro;
    Color Fondo = SinFondo;
    bool operator==(const CeldaLienzo&) const = default;
};

class Lienzo {
public:
    // false: las tintas no cuentan y cada escritor usa el color del texto.
    bool EnColor = false;

    int Filas() const { return static_cast<int>(inicios_.size()); }
    std::span<const CeldaLienzo> Fila(int i) const;
    std::span<CeldaLienzo> Fila(int i);
    // Las de la fila más larga: las filas pueden tener largos distintos.
    int Columnas() const;
    bool Vacio() const { return celdas_.empty(); }

    // Una fila nueva al final; Anadir escribe en la última.
    void NuevaFila() { inicios_.push_back(celdas_.size()); }
    void Anadir(const CeldaLienzo& c) { celdas_.push_back(c); }
    void Reservar(std::size_t filas, std::size_t celdas);
    // Quita la última fila si está vacía y no es la única: en un texto que
    // acaba en salto de línea (el de FIGlet, el del área) ese salto cierra
    // la última línea, no abre otra.
    void QuitarFilaFinalVacia();

    bool operator==(const Lienzo&) const = default;

private:
    std::vector<CeldaLienzo> celdas_;
    std::vector<std::size_t> inicios_; // dónde empieza cada fila en celdas_
};

// El arte en códigos Windows-1252 con las filas separadas por CR LF. Con
// "colores" (uno por carácter, en orden, sin contar los saltos) la rejilla
// es en color; sin ellos, monocroma.
Lienzo LienzoDesdeArte(std::string_view arte, const std::vector<Color>* colores = nullptr);

// Un texto Unicode (el del área, con las filas separadas por LF o CR LF), monocromo.
Lienzo LienzoDesdeTexto(std::u32string_view texto);

// Lo que cada escritor pone en lugar de un carácter que no se puede escribir
// tal cual: un control C0 o DEL se ve con su símbolo de control (U+2400…,
// U+2421), que ocupa una celda y no mueve el cursor de una terminal ni rompe
// un XML; un control C1, un sustituto suelto o algo fuera de Unicode, con
// U+FFFD. Todo lo demás queda igual.
char32_t CaracterVisible(char32_t c);

// El carácter en UTF-8, añadido a "destino".
void AnadirUtf8(std::string& destino, char32_t c);

} // namespace zentipo
