#include "ascii/AsciiAntialias.hpp"

#include <array>
#include <optional>
#include <vector>

namespace zentipo {

namespace {

class Lector {
public:
    explicit Lector(std::string_view s) : s_(s) {}
    bool AlFinal() const { return pos_ >= s_.size(); }
    // Una línea termina en CR, en CR LF o al final; un LF suelto es parte de ella.
    bool Leer(std::string& linea)
    {
        if (AlFinal())
            return false;
        const auto cr = s_.find('\r', pos_);
        if (cr == std::string_view::npos) {
            linea.assign(s_.substr(pos_));
            pos_ = s_.size();
        } else {
            linea.assign(s_.substr(pos_, cr - pos_));
            pos_ = cr + 1;
            if (pos_ < s_.size() && s_[pos_] == '\n')
                ++pos_;
        }
        return true;
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// Índice 0..63 de un dibujo de seis "@"/"."; -1 si no es uno de ellos.
int IndiceDibujo(const std::string& dibujo)
{
    if (dibujo.size() != 6)
        return -1;
    int i = 0;
    for (char c : dibujo) {
        if (c != '@' && c != '.')
            return -1;
        i = i * 2 + (c == '@');
    }
    return i;
}

} // namespace

Resultado<PaletaBloques> LeerPaleta3x2(std::string_view contenido)
{
    using R = Resultado<PaletaBloques>;
    PaletaBloques paleta;
    Lector lector(contenido);
    std::string linea;
    while (!lector.AlFinal()) {
        std::string clave;
        for (int i = 0; i < 3; ++i) {
            if (!lector.Leer(linea))
                return R::Fallo("registro incompleto al final del archivo");
            clave += linea.substr(0, 2);
        }
        if (!lector.Leer(linea))
            return R::Fallo("registro incompleto al final del archivo");
        if (paleta.count(clave))
            return R::Fallo("dibujo repetido: " + clave);
        paleta.emplace(clave, linea.substr(0, 1));
        if (!lector.AlFinal())
            lector.Leer(linea);
    }
    return R::Ok(std::move(paleta));
}

std::string DibujoBloque(const ImagenBGRA& imagen, int x, int y)
{
    std::string d(6, '.');
    const std::pair<int, int> orden[6] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    for (int i = 0; i < 6; ++i)
        if (imagen.Pixel(x + orden[i].first, y + orden[i].second) == Negro)
            d[static_cast<std::size_t>(i)] = '@';
    return d;
}

std::string AsciiAntialias(const ImagenBGRA& imagen, const PaletaBloques& paleta)
{
    // Carácter de cada uno de los 64 dibujos; sin valor, la celda se queda como estaba.
    std::array<std::optional<char>, 64> caracter{};
    for (const auto& [dibujo, c] : paleta) {
        const int i = IndiceDibujo(dibujo);
        if (i >= 0 && !c.empty())
            caracter[static_cast<std::size_t>(i)] = c[0];
    }
    const int w = imagen.Ancho();
    const int h = imagen.Alto();
    const int numFilas = (h + 1) / 3;
    const std::size_t anchoFila = static_cast<std::size_t>((w + 1) / 3);
    std::vector<std::string> filas(static_cast<std::size_t>(numFilas > 0 ? numFilas : 0));
    for (int y = 0; y <= h - 1; y += 3) {
        // Con H = 3k + 1 la última fila de bloques no tiene sitio y no sale.
        if (y / 3 >= numFilas)
            break;
        std::string fila(anchoFila, ' ');
        for (int x = 0; x <= w - 1; x += 2) {
            const auto c = caracter[static_cast<std::size_t>(IndiceDibujo(DibujoBloque(imagen, x, y)))];
            // Los bloques avanzan de dos en dos, pero su columna es x ÷ 3
            // redondeado: una de cada dos columnas se escribe dos veces.
            const std::size_t columna = static_cast<std::size_t>((x + 1) / 3);
            if (c && columna < fila.size())
                fila[columna] = *c;
        }
        filas[static_cast<std::size_t>(y / 3)] = std::move(fila);
    }
    std::string texto;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (i > 0)
            texto += "\r\n";
        texto += filas[i];
    }
    return texto;
}

} // namespace zentipo
