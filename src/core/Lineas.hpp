#pragma once
// Partir un texto en líneas, con la regla de fin de línea de cada formato:
// cada lector dice cuál es la suya y todos usan el mismo recorrido.

#include <string_view>

namespace zentipo {

enum class FinDeLinea {
    CrLf,       // solo CR LF acaba una línea (el arte, las estadísticas)
    Lf,         // LF acaba; un CR delante se quita (INI, registro)
    CrOCrLf,    // CR o CR LF acaban; un LF suelto es parte de la línea (paleta 3x2)
    Cualquiera, // CR, LF o CR LF (categorías FIGlet, de cualquier sistema)
};

// Recorre las líneas de "texto" en orden. Un texto vacío no tiene ninguna; un
// final de línea al final no abre otra más (sí con CrLf, donde la última
// línea cuenta aunque esté vacía: "a\r\n" son "a" y "").
class LectorLineas {
public:
    LectorLineas(std::string_view texto, FinDeLinea regla) : texto_(texto), regla_(regla) {}

    // La siguiente línea, sin su final; false cuando no quedan.
    bool Siguiente(std::string_view& linea);
    // Sin nada más que leer (con CrLf, tras la última línea).
    bool AlFinal() const { return acabado_ || (regla_ != FinDeLinea::CrLf && pos_ >= texto_.size()); }

private:
    std::string_view texto_;
    FinDeLinea regla_;
    std::size_t pos_ = 0;
    bool acabado_ = false;
};

} // namespace zentipo
