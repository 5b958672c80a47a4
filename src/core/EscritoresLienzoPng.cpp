// La imagen de la rejilla, celda a celda: cada glifo se dibuja una vez (lo
// hace la capa de plataforma, o la geometría de la celda si es un bloque, un
// sextante o braille) y luego se mezcla en cada celda con su color.
// Así cada carácter cae en su sitio exacto de la rejilla, sea cual sea el
// avance fraccionario de la fuente, y un arte de 20 000 celdas se compone
// en unos milisegundos.

#include "core/EscritoresLienzo.hpp"
#include "core/GlifosGeometricos.hpp"

#include <algorithm>
#include <unordered_map>

namespace zentipo {

namespace {

// Los caracteres geométricos no se piden a la fuente: se dibujan aquí, al
// tamaño exacto de la celda.
class GlifosConGeometria final : public GlifosLienzo {
public:
    GlifosConGeometria(GlifosLienzo& fuente, int w, int h) : fuente_(fuente), w_(w), h_(h) {}
    const std::vector<std::uint8_t>& Mascara(char32_t c) override
    {
        if (!EsGeometrico(c))
            return fuente_.Mascara(c);
        auto& m = hechas_[c];
        if (m.empty()) {
            m.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
            DibujarGeometria(c, w_, h_, m.data());
        }
        return m;
    }

private:
    GlifosLienzo& fuente_;
    int w_, h_;
    std::unordered_map<char32_t, std::vector<std::uint8_t>> hechas_;
};

} // namespace

std::string ComprobarTamanoDibujo(const Lienzo& lienzo, const OpcionesDibujoLienzo& o)
{
    const std::int64_t ancho = std::int64_t{lienzo.Columnas()} * o.AnchoCelda;
    const std::int64_t alto = std::int64_t{lienzo.Filas()} * o.AltoCelda;
    if (ancho <= 0 || alto <= 0)
        return "el arte está vacío";
    if (ancho > LimitePixeles / alto || ancho > 0x7FFFFFFF || alto > 0x7FFFFFFF)
        return "el arte es demasiado grande para una imagen (" + std::to_string(ancho) + " × " +
               std::to_string(alto) + " píxeles)";
    return {};
}

ImagenBGRA ComponerLienzo(const Lienzo& lienzo, const OpcionesDibujoLienzo& o, GlifosLienzo& deFuente)
{
    if (!ComprobarTamanoDibujo(lienzo, o).empty())
        return {};
    const int cw = o.AnchoCelda;
    const int ch = o.AltoCelda;
    GlifosConGeometria glifos(deFuente, cw, ch);
    ImagenBGRA img(lienzo.Columnas() * cw, lienzo.Filas() * ch, o.ColorFondo);
    const std::size_t paso = static_cast<std::size_t>(img.Ancho()) * 4;
    char32_t ultimo = 0;
    const std::vector<std::uint8_t>* mascara = nullptr;
    for (int i = 0; i < lienzo.Filas(); ++i) {
        const auto fila = lienzo.Fila(i);
        std::uint8_t* arriba = img.Fila(i * ch);
        for (std::size_t k = 0; k < fila.size(); ++k) {
            const auto& celda = fila[k];
            const Color fondo = celda.Fondo != SinFondo ? celda.Fondo : o.ColorFondo;
            const Color tinta = lienzo.EnColor ? celda.Tinta : o.ColorTexto;
            const char32_t c = CaracterVisible(celda.Caracter);
            if (c == U' ' && fondo == o.ColorFondo)
                continue;
            if (!mascara || c != ultimo) {
                mascara = &glifos.Mascara(c);
                ultimo = c;
            }
            if (mascara->size() < static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch))
                continue;
            const int fr = Rojo(fondo), fg = Verde(fondo), fb = Azul(fondo);
            const int tr = Rojo(tinta), tg = Verde(tinta), tb = Azul(tinta);
            // La imagen ya tiene el fondo de las opciones: donde el glifo no
            // tiñe y la celda no tiene fondo propio no hay nada que escribir.
            const bool fondoPropio = fondo != o.ColorFondo;
            std::uint8_t* celdaImg = arriba + k * static_cast<std::size_t>(cw) * 4;
            for (int y = 0; y < ch; ++y) {
                std::uint8_t* p = celdaImg + static_cast<std::size_t>(y) * paso;
                const std::uint8_t* a = mascara->data() + static_cast<std::size_t>(y) * cw;
                for (int x = 0; x < cw; ++x, p += 4) {
                    const int cobertura = a[x];
                    if (cobertura == 0 && !fondoPropio)
                        continue;
                    const int resto = 255 - cobertura;
                    p[0] = static_cast<std::uint8_t>((fb * resto + tb * cobertura + 127) / 255);
                    p[1] = static_cast<std::uint8_t>((fg * resto + tg * cobertura + 127) / 255);
                    p[2] = static_cast<std::uint8_t>((fr * resto + tr * cobertura + 127) / 255);
                }
            }
        }
    }
    return img;
}

} // namespace zentipo
