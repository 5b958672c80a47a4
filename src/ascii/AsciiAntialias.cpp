#include "ascii/AsciiAntialias.hpp"

#include "core/Lineas.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace zentipo {

namespace {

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
    // Una línea termina en CR, en CR LF o al final; un LF suelto es parte de ella.
    LectorLineas lector(contenido, FinDeLinea::CrOCrLf);
    std::string_view linea;
    while (!lector.AlFinal()) {
        std::string clave;
        for (int i = 0; i < 3; ++i) {
            if (!lector.Siguiente(linea))
                return R::Fallo("registro incompleto al final del archivo");
            clave += linea.substr(0, 2);
        }
        if (!lector.Siguiente(linea))
            return R::Fallo("registro incompleto al final del archivo");
        if (paleta.count(clave))
            return R::Fallo("dibujo repetido: " + clave);
        paleta.emplace(clave, std::string(linea.substr(0, 1)));
        if (!lector.AlFinal())
            lector.Siguiente(linea);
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

std::string AsciiAntialias(const ImagenBGRA& imagen, const PaletaBloques& paleta, std::vector<Color>* colores)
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
    if (numFilas <= 0)
        return {};
    const std::size_t anchoFila = static_cast<std::size_t>((w + 1) / 3);
    // Las filas van directamente a su sitio del texto, separadas por CR LF.
    std::string texto(static_cast<std::size_t>(numFilas) * (anchoFila + 2) - 2, ' ');
    // El mismo dibujo que DibujoBloque, leído de las filas: negro puro (sin
    // mirar el alfa) es un bit a uno. Las filas que faltan al pie leen una
    // fila blanca, y la columna que falta a la derecha se trata aparte.
    const std::vector<std::uint8_t> blanca(h % 3 != 0 ? static_cast<std::size_t>(w) * 4 : 0, 0xFF);
    auto negro = [](const std::uint8_t* p) -> int {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return (v & 0x00FFFFFFu) == 0; // BGRA en memoria: el alfa es el byte alto
    };
    auto poner = [&caracter, anchoFila](char* fila, int x, int indice) {
        const auto c = caracter[static_cast<std::size_t>(indice)];
        // Los bloques avanzan de dos en dos, pero su columna es x ÷ 3
        // redondeado: una de cada dos columnas se escribe dos veces.
        const std::size_t columna = static_cast<std::size_t>((x + 1) / 3);
        if (c && columna < anchoFila)
            fila[columna] = *c;
        return c.has_value();
    };
    // El color sigue al carácter: lo pone el bloque que escribe la celda, o
    // cualquiera mientras ninguno la haya escrito.
    std::vector<unsigned char> escrita;
    if (colores) {
        colores->assign(static_cast<std::size_t>(numFilas) * anchoFila, Blanco);
        escrita.resize(anchoFila);
    }
    auto colorear = [&](int k, int x, const std::uint8_t* a0, const std::uint8_t* a1, const std::uint8_t* a2,
                        const std::uint8_t* b0, const std::uint8_t* b1, const std::uint8_t* b2, bool escribe) {
        const std::size_t columna = static_cast<std::size_t>((x + 1) / 3);
        if (columna >= anchoFila || (escrita[columna] && !escribe))
            return;
        if (escribe)
            escrita[columna] = 1;
        int canal[3];
        for (int j = 0; j < 3; ++j)
            canal[j] = (a0[j] + a1[j] + a2[j] + b0[j] + b1[j] + b2[j] + 3) / 6;
        (*colores)[static_cast<std::size_t>(k) * anchoFila + columna] = RGB(canal[2], canal[1], canal[0]);
    };
    const std::uint8_t fuera[4] = {255, 255, 255, 255};
    // Con H = 3k + 1 la última fila de bloques no tiene sitio y no sale: el
    // bucle acaba en numFilas.
    for (int k = 0; k < numFilas; ++k) {
        const int y = 3 * k;
        const std::uint8_t* f0 = imagen.Fila(y);
        const std::uint8_t* f1 = y + 1 < h ? imagen.Fila(y + 1) : blanca.data();
        const std::uint8_t* f2 = y + 2 < h ? imagen.Fila(y + 2) : blanca.data();
        char* fila = texto.data() + static_cast<std::size_t>(k) * (anchoFila + 2);
        if (k > 0) {
            fila[-2] = '\r';
            fila[-1] = '\n';
        }
        if (colores)
            std::fill(escrita.begin(), escrita.end(), 0);
        int x = 0;
        for (; x + 1 < w; x += 2) {
            const std::size_t i = static_cast<std::size_t>(x) * 4;
            const bool escribe =
                poner(fila, x,
                      negro(f0 + i) << 5 | negro(f0 + i + 4) << 4 | negro(f1 + i) << 3 | negro(f1 + i + 4) << 2 |
                          negro(f2 + i) << 1 | negro(f2 + i + 4));
            if (colores)
                colorear(k, x, f0 + i, f1 + i, f2 + i, f0 + i + 4, f1 + i + 4, f2 + i + 4, escribe);
        }
        if (x < w) {
            const std::size_t i = static_cast<std::size_t>(x) * 4;
            const bool escribe = poner(fila, x, negro(f0 + i) << 5 | negro(f1 + i) << 3 | negro(f2 + i) << 1);
            if (colores)
                colorear(k, x, f0 + i, f1 + i, f2 + i, fuera, fuera, fuera, escribe);
        }
    }
    return texto;
}

} // namespace zentipo
