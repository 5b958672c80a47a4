// El texto ANSI de la rejilla: secuencias SGR de xterm en 16, 256 o 24 bits.

#include "core/EscritoresLienzo.hpp"

#include <cstdint>

namespace zentipo {

namespace {

void AnadirNumero(std::string& s, int n)
{
    char b[4];
    int k = 0;
    do {
        b[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (k > 0)
        s += b[--k];
}

// Los parámetros de un color de tinta (base 38) o de fondo (base 48).
void AnadirColor(std::string& s, Color c, int base, ProfundidadColor p)
{
    switch (p) {
    case ProfundidadColor::Colores16: {
        const int i = IndiceXterm16(c);
        // 30-37 y 90-97 la tinta; 40-47 y 100-107 el fondo.
        AnadirNumero(s, (i < 8 ? base - 8 : base + 52) + i % 8);
        break;
    }
    case ProfundidadColor::Colores256:
        AnadirNumero(s, base);
        s += ";5;";
        AnadirNumero(s, IndiceXterm256(c));
        break;
    default:
        AnadirNumero(s, base);
        s += ";2;";
        AnadirNumero(s, Rojo(c));
        s += ';';
        AnadirNumero(s, Verde(c));
        s += ';';
        AnadirNumero(s, Azul(c));
        break;
    }
}

// Lo que distingue un color de otro a esa profundidad: dos colores que van
// al mismo índice no piden una secuencia nueva.
std::int64_t Clave(Color c, ProfundidadColor p)
{
    switch (p) {
    case ProfundidadColor::Colores16: return IndiceXterm16(c);
    case ProfundidadColor::Colores256: return IndiceXterm256(c);
    default: return c;
    }
}

} // namespace

std::string EscribirAnsi(const Lienzo& lienzo, ProfundidadColor p)
{
    const bool color = lienzo.EnColor && p != ProfundidadColor::No;
    std::string s;
    // Cerca de lo que sale con 24 bits y un color nuevo en cada celda.
    std::size_t celdas = 0;
    for (int i = 0; i < lienzo.Filas(); ++i)
        celdas += lienzo.Fila(i).size();
    s.reserve(color ? celdas * 20 + static_cast<std::size_t>(lienzo.Filas()) * 5 : celdas + lienzo.Filas());
    for (int i = 0; i < lienzo.Filas(); ++i) {
        const auto fila = lienzo.Fila(i);
        std::int64_t tinta = -1;
        std::int64_t fondo = -1; // -1: sin fondo
        bool primera = true;
        Color ultima = ColorFuera;
        std::int64_t claveUltima = -1;
        for (const auto& celda : fila) {
            if (color) {
                // La misma tinta que la celda anterior (lo normal en 16 y 256
                // colores) no se vuelve a buscar en la paleta.
                const std::int64_t t = celda.Tinta == ultima ? claveUltima : Clave(celda.Tinta, p);
                ultima = celda.Tinta;
                claveUltima = t;
                const std::int64_t f = celda.Fondo == SinFondo ? -1 : Clave(celda.Fondo, p);
                if (primera || t != tinta || f != fondo) {
                    s += "\x1b[";
                    // Quitar un fondo es volver a empezar, y la tinta se pierde con él.
                    const bool reinicio = fondo >= 0 && f < 0;
                    if (reinicio)
                        s += "0;";
                    // Cada color, solo si cambia: con fondos, muchas celdas seguidas
                    // cambian uno y no el otro.
                    const bool conTinta = primera || reinicio || t != tinta;
                    if (conTinta)
                        AnadirColor(s, celda.Tinta, 38, p);
                    if (f >= 0 && f != fondo) {
                        if (conTinta)
                            s += ';';
                        AnadirColor(s, celda.Fondo, 48, p);
                    }
                    s += 'm';
                    tinta = t;
                    fondo = f;
                    primera = false;
                }
            }
            AnadirUtf8(s, CaracterVisible(celda.Caracter));
        }
        if (color && !fila.empty())
            s += "\x1b[0m";
        s += '\n';
    }
    return s;
}

} // namespace zentipo
