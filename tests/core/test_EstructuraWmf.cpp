/*
 * Builds small WMF metafiles byte by byte and checks which of them RecorrerWmf accepts. The
 * low-level helpers append little-endian numbers to a byte vector, Registro wraps them into a
 * record, and the named helpers give single drawing records. Metarchivo joins the records, adds
 * the end record and writes headers with matching sizes, so that a table entry can spoil one thing
 * at a time. The test at the end runs the whole table and compares the verdicts.
 */
#include "core/EstructuraWmf.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zentipo {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Masking before the narrowing cast lets negative values through as two's complement: -12, the
// font height in the table, is stored as F4 FF.
void Poner16(Bytes& b, int v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Poner32(Bytes& b, std::uint32_t v)
{
    Poner16(b, static_cast<int>(v & 0xFFFF));
    Poner16(b, static_cast<int>(v >> 16));
}

// Un registro: tamaño en palabras, función, parámetros y lo que venga detrás.
Bytes Registro(int funcion, std::initializer_list<int> palabras, const Bytes& cola = {})
{
    Bytes b;
    // The size counts its own two words and the function word, hence the 3, and an odd tail rounds
    // up: the 56 bytes of Dib() behind 11 parameters give 3 + 11 + 28 = 42 words.
    Poner32(b, static_cast<std::uint32_t>(3 + palabras.size() + (cola.size() + 1) / 2));
    Poner16(b, funcion);
    for (int p : palabras)
        Poner16(b, p);
    b.insert(b.end(), cola.begin(), cola.end());
    // The pad byte makes the real length agree with the rounded-up size; without it the next
    // record would start at an odd offset.
    if (cola.size() % 2)
        b.push_back(0);
    return b;
}

// Sólo la cabecera de un registro que declara el tamaño que se le diga.
Bytes Declarado(std::uint32_t palabras)
{
    Bytes b;
    // Only 3 words are written whatever is declared, so 2 is less than the header itself and 40
    // runs past the 20 words that the table's case holds.
    Poner32(b, palabras);
    Poner16(b, 0x041B);
    return b;
}

// WMF stores parameters last to first, so height precedes width.
Bytes Ventana(int ancho, int alto) { return Registro(0x020C, {alto, ancho}); }
// Style, width as a point (x, y) and two words of colour: 8 words in all, where the incomplete pen
// of the table has 5.
Bytes Pluma(int ancho) { return Registro(0x02FA, {0, ancho, 0, 0, 0}); }
// TextOut de "Hola" que declara los caracteres que se le digan.
Bytes Texto(int caracteres = 4) { return Registro(0x0521, {caracteres, 0x6F48, 0x616C, 10, 20}); }
Bytes Rectangulo() { return Registro(0x041B, {30, 40, 0, 0}); }

// Mapa de bits de 2 × 2 a 24 bits, con la altura de su cabecera a elegir.
Bytes Dib(int alto = 2)
{
    Bytes b;
    for (std::uint32_t v : {40u, 2u, static_cast<std::uint32_t>(alto)})
        Poner32(b, v);
    Poner16(b, 1);
    Poner16(b, 24);
    for (int k = 0; k < 6; ++k)
        Poner32(b, 0);
    // A row of 2 pixels takes 6 bytes, padded to 8, so two rows need 16. Dib(1000) still carries
    // these 16 while its header asks for 8000.
    b.resize(b.size() + 16, 0x80);
    return b;
}

// StretchDIB sobre un destino de ancho × alto.
Bytes EstirarDib(int ancho, int alto, const Bytes& dib = Dib())
{
    return Registro(0x0F43, {0x0020, 0x00CC, 0, 2, 2, 0, 0, alto, ancho, 0, 0}, dib);
}

// With this box and a 40 × 30 window one unit is one pixel, so a pen of 256 measures 256; a 4 × 3
// window scales by 10 and a pen of 30 becomes 300.
struct Caja {
    int ancho = 40, alto = 30, pulgada = 96;
};

// Metarchivo con cabecera colocable (si hay caja), cabecera estándar con el
// mayor registro verdadero salvo que se diga otro, los registros y el de fin.
Bytes Metarchivo(std::vector<Bytes> registros, std::optional<Caja> caja = Caja{},
                 std::optional<std::uint32_t> mayor = std::nullopt)
{
    registros.push_back(Registro(0x0000, {}));
    Bytes b;
    if (caja) {
        Poner32(b, 0x9AC6CDD7);
        for (int v : {0, 0, 0, caja->ancho, caja->alto, caja->pulgada, 0, 0, 0})
            Poner16(b, v);
    }
    // Sizes in words: the count starts at the 9 of the standard header and leaves the placeable
    // one out.
    std::uint32_t palabras = 9, masLargo = 0;
    for (const auto& r : registros) {
        palabras += static_cast<std::uint32_t>(r.size() / 2);
        masLargo = std::max(masLargo, static_cast<std::uint32_t>(r.size() / 2));
    }
    for (int v : {1, 9, 0x0300})
        Poner16(b, v);
    Poner32(b, palabras);
    Poner16(b, 0);
    Poner32(b, mayor.value_or(masLargo));
    Poner16(b, 0);
    for (const auto& r : registros)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

Bytes Cortado(Bytes b, std::size_t quitar)
{
    b.resize(b.size() - quitar);
    return b;
}

Bytes ConCola(Bytes b)
{
    b.insert(b.end(), {'c', 'o', 'l', 'a'});
    return b;
}

} // namespace

TEST(EstructuraWmf, SoloPasaLoQueLibwmfPuedeLeerYDibujar)
{
    const Bytes sencillo = Metarchivo({Ventana(40, 30), Rectangulo()});
    struct Caso {
        const char* nombre;
        Bytes bytes;
        bool vale;
    };
    // Text is judged by how unequal the two scales are: a 4 × 30 window gives 10 to 1 and passes,
    // a 1 × 30 one gives 40 to 1 and fails, though the same window without text passes. With no
    // placeable header, pens of 192 and 193 straddle the limit, as 192 × 4/3 = 256.
    const Caso casos[] = {
        {"colocable", sencillo, true},
        {"sin cabecera colocable", Metarchivo({Ventana(40, 30), Rectangulo()}, std::nullopt), true},
        {"bytes tras el registro de fin", ConCola(sencillo), true},
        {"pluma de 256 píxeles", Metarchivo({Ventana(40, 30), Pluma(256)}), true},
        {"pluma de 256 píxeles sin cabecera colocable", Metarchivo({Pluma(192)}, std::nullopt), true},
        {"fuente", Metarchivo({Registro(0x02FB, {-12, 0, 0, 0, 400, 0, 0, 0, 0})}), true},
        {"texto", Metarchivo({Ventana(40, 30), Texto()}), true},
        {"texto estirado por igual en los dos ejes", Metarchivo({Ventana(4, 3), Texto()}), true},
        {"texto estirado en horizontal dentro de lo razonable", Metarchivo({Ventana(4, 30), Texto()}), true},
        {"dibujo sin texto estirado de más", Metarchivo({Ventana(1, 30)}), true},
        {"mapa de bits", Metarchivo({Ventana(40, 30), EstirarDib(40, 30)}), true},

        {"vacío", {}, false},
        {"cabecera colocable cortada", Cortado(sencillo, sencillo.size() - 10), false},
        {"caja vacía", Metarchivo({}, Caja{0, 30, 96}), false},
        {"sin unidades por pulgada", Metarchivo({}, Caja{40, 30, 0}), false},
        {"cabecera estándar cortada", Cortado(sencillo, sencillo.size() - 30), false},
        {"mayor registro más largo que el archivo", Metarchivo({}, Caja{}, 0x5000002A), false},
        {"registro mayor que el anunciado", Metarchivo({Rectangulo()}, Caja{}, 3), false},
        {"registro de menos de tres palabras", Metarchivo({Declarado(2)}), false},
        {"registro que sale del archivo", Metarchivo({Declarado(40), Rectangulo(), Rectangulo()}), false},
        {"sin registro de fin", Cortado(sencillo, 6), false},
        {"ventana vacía", Metarchivo({Ventana(0, 30)}), false},
        {"texto estirado de más en horizontal", Metarchivo({Ventana(1, 30), Texto()}), false},
        {"texto estirado de más sin ventana", Metarchivo({Texto()}, Caja{4000, 30, 96}), false},
        {"texto que sale de su registro", Metarchivo({Ventana(40, 30), Texto(5)}), false},
        {"registro de fin de cinco palabras", Metarchivo({Registro(0x0000, {0, 0}), Rectangulo()}), false},
        {"pluma de más de 256 píxeles", Metarchivo({Ventana(40, 30), Pluma(257)}), false},
        {"pluma ancha por la escala de la ventana", Metarchivo({Ventana(4, 3), Pluma(30)}), false},
        {"pluma de anchura negativa", Metarchivo({Ventana(40, 30), Pluma(0xFFFF)}), false},
        {"pluma ancha sin cabecera colocable", Metarchivo({Pluma(193)}, std::nullopt), false},
        {"fuente sin altura", Metarchivo({Registro(0x02FB, {0, 0, 0, 0, 400, 0, 0, 0, 0})}), false},
        {"registro de pluma incompleto", Metarchivo({Registro(0x02FA, {0, 1})}), false},
        {"mapa de bits más alto que su registro", Metarchivo({EstirarDib(40, 30, Dib(1000))}), false},
        {"mapa de bits sin cabecera", Metarchivo({EstirarDib(40, 30, Bytes(10, 0))}), false},
        {"mapa de bits volteado", Metarchivo({EstirarDib(-40, -30)}), false},
    };
    for (const auto& c : casos) {
        const auto r = RecorrerWmf(c.bytes);
        EXPECT_EQ(bool(r), c.vale) << c.nombre << ": " << r.Error();
        if (!r) {
            EXPECT_FALSE(r.Error().empty()) << c.nombre;
        }
    }
}

} // namespace zentipo
