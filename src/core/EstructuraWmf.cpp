#include "core/EstructuraWmf.hpp"

#include "core/ImagenBGRA.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace zentipo {

namespace {

using ResultadoWmf = Resultado<EstructuraWmf>;
using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t ClaveColocable = 0x9AC6CDD7;
constexpr std::size_t BytesColocable = 22;
constexpr std::size_t BytesCabecera = 18;
// Un registro lleva al menos su tamaño (32 bits) y su función (16); los
// tamaños van en palabras de 16 bits.
constexpr std::uint32_t PalabrasRegistroMinimo = 3;
constexpr std::size_t BytesCabeceraRegistro = 6;

enum Funcion : std::uint16_t {
    Fin = 0x0000,
    SetWindowExt = 0x020C,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    TextOut = 0x0521,
    ExtTextOut = 0x0A32,
    DibCreatePatternBrush = 0x0142,
    DibBitBlt = 0x0940,
    DibStretchBlt = 0x0B41,
    SetDIBitsToDevice = 0x0D33,
    StretchDib = 0x0F43,
};

// Con la cabecera colocable, libwmf lleva la ventana a la caja eje por eje; el
// texto estirado unas noventa veces más en horizontal que en vertical la hace
// leer un glifo que no existe. Ningún texto de verdad se deforma tanto.
constexpr double EstiramientoMaximo = 32.0;
// Anchura máxima de una pluma en píxeles (a 96 puntos por pulgada): libwmf
// tarda segundos en cada figura ya con ésta.
constexpr double PlumaMaxima = 256;

std::uint16_t Le16(Bytes b, std::size_t i) { return static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8)); }
std::uint32_t Le32(Bytes b, std::size_t i) { return Le16(b, i) | (std::uint32_t{Le16(b, i + 2)} << 16); }
std::int16_t S16(Bytes b, std::size_t i) { return static_cast<std::int16_t>(Le16(b, i)); }
std::int32_t S32(Bytes b, std::size_t i) { return static_cast<std::int32_t>(Le32(b, i)); }

// Los registros que llevan un mapa de bits: cuántas palabras de parámetros
// van delante de él y dónde están el alto y el ancho del destino.
struct RegistroDib {
    std::uint16_t funcion;
    std::size_t antes;
    std::size_t alto;
    std::size_t ancho;
    bool puedeIrSinDib; // entonces lleva una palabra más tras la operación
};
constexpr std::size_t SinDestino = 0;
constexpr RegistroDib RegistrosDib[] = {
    {DibCreatePatternBrush, 2, SinDestino, SinDestino, false},
    {DibBitBlt, 8, 4, 5, true},
    {SetDIBitsToDevice, 9, 5, 6, false},
    {DibStretchBlt, 10, 6, 7, true},
    {StretchDib, 11, 7, 8, false},
};

const RegistroDib* BuscarRegistroDib(std::uint16_t funcion)
{
    for (const auto& r : RegistrosDib)
        if (r.funcion == funcion)
            return &r;
    return nullptr;
}

// Un mapa de bits independiente del dispositivo: cabecera, paleta y píxeles
// han de caber en lo que queda del registro, porque libwmf reserva y copia lo
// que la cabecera dice.
std::optional<std::string> RevisarDib(Bytes dib)
{
    if (dib.size() < 4)
        return "mapa de bits sin cabecera";
    const std::uint32_t cabecera = Le32(dib, 0);
    std::int64_t ancho = 0, alto = 0;
    unsigned bits = 0;
    std::uint32_t compresion = 0, colores = 0;
    if (cabecera == 12 && dib.size() >= 12) {
        ancho = Le16(dib, 4);
        alto = Le16(dib, 6);
        bits = Le16(dib, 10);
    } else if (cabecera >= 40 && cabecera <= dib.size()) {
        ancho = S32(dib, 4);
        alto = S32(dib, 8);
        bits = Le16(dib, 14);
        compresion = Le32(dib, 16);
        colores = Le32(dib, 32);
    } else {
        return "cabecera de mapa de bits no válida";
    }
    alto = std::abs(alto); // negativo: de arriba abajo
    if (ancho <= 0 || alto == 0 || ancho * alto > LimitePixeles)
        return "mapa de bits de tamaño imposible";
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return "mapa de bits de profundidad imposible";
    if (bits <= 8 && colores == 0)
        colores = 1u << bits;
    const std::uint64_t bytesPaleta = std::uint64_t{colores} * (cabecera == 12 ? 3 : 4);
    if (cabecera + bytesPaleta > dib.size())
        return "paleta fuera del registro";
    const std::uint64_t datos = dib.size() - cabecera - bytesPaleta;
    const std::uint64_t fila = (static_cast<std::uint64_t>(ancho) * bits + 31) / 32 * 4;
    switch (compresion) {
    case 0: // sin comprimir
    case 3: // con máscaras de color, también sin comprimir
        if (fila * static_cast<std::uint64_t>(alto) > datos)
            return "píxeles fuera del registro";
        break;
    case 1: // RLE de 8 bits
    case 2: // RLE de 4 bits
        // Cada par de bytes da a lo sumo 255 píxeles.
        if (static_cast<std::uint64_t>(ancho * alto) > datos * 128)
            return "píxeles fuera del registro";
        break;
    default:
        return "compresión de mapa de bits desconocida";
    }
    return std::nullopt;
}

} // namespace

ResultadoWmf RecorrerWmf(Bytes b)
{
    EstructuraWmf e;
    std::size_t i = 0;
    double cajaAncho = 0, cajaAlto = 0, pulgada = 0;
    if (b.size() >= 4 && Le32(b, 0) == ClaveColocable) {
        if (b.size() < BytesColocable)
            return ResultadoWmf::Fallo("cabecera colocable incompleta");
        cajaAncho = std::abs(S16(b, 10) - S16(b, 6));
        cajaAlto = std::abs(S16(b, 12) - S16(b, 8));
        if (cajaAncho == 0 || cajaAlto == 0)
            return ResultadoWmf::Fallo("la caja del metarchivo está vacía");
        pulgada = Le16(b, 14);
        if (pulgada == 0)
            return ResultadoWmf::Fallo("metarchivo sin unidades por pulgada");
        e.colocable = true;
        i = BytesColocable;
    }

    if (b.size() - i < BytesCabecera)
        return ResultadoWmf::Fallo("cabecera del metarchivo incompleta");
    const auto tipo = Le16(b, i);
    const auto version = Le16(b, i + 4);
    if ((tipo != 1 && tipo != 2) || Le16(b, i + 2) != BytesCabecera / 2 || (version != 0x0100 && version != 0x0300))
        return ResultadoWmf::Fallo("cabecera del metarchivo no válida");
    const std::uint32_t mayor = Le32(b, i + 12);
    i += BytesCabecera;
    if (mayor < PalabrasRegistroMinimo || mayor > (b.size() - i) / 2)
        return ResultadoWmf::Fallo("el mayor registro anunciado no cabe en el metarchivo");

    // Píxeles por unidad lógica, para medir las plumas. Con cabecera colocable
    // libwmf lleva la ventana a la caja; sin ella no atiende a la ventana y
    // mide en puntos (4/3 de píxel) en el modo de mapeo por omisión, el que
    // da la pluma más ancha.
    double escala = e.colocable ? 96 / pulgada : 4.0 / 3.0;
    // Mientras no se declare otra, libwmf toma una ventana de una unidad.
    double ventanaAncho = 1, ventanaAlto = 1;
    while (true) {
        if (b.size() - i < BytesCabeceraRegistro)
            return ResultadoWmf::Fallo("metarchivo cortado antes del registro de fin");
        const std::uint32_t palabras = Le32(b, i);
        const auto funcion = Le16(b, i + 4);
        const std::string cual = "registro " + std::to_string(e.registros + 1);
        if (palabras < PalabrasRegistroMinimo)
            return ResultadoWmf::Fallo(cual + " de tamaño imposible");
        if (palabras > (b.size() - i) / 2)
            return ResultadoWmf::Fallo(cual + " fuera del metarchivo");
        if (palabras > mayor)
            return ResultadoWmf::Fallo(cual + " mayor que el anunciado");
        ++e.registros;
        // libwmf sólo se para en un registro de fin de tres palabras; con otro
        // tamaño sigue leyendo lo que venga detrás.
        if (funcion == Fin) {
            if (palabras != PalabrasRegistroMinimo)
                return ResultadoWmf::Fallo(cual + ": fin de tamaño imposible");
            break;
        }
        const Bytes p = b.subspan(i + BytesCabeceraRegistro, std::size_t{palabras} * 2 - BytesCabeceraRegistro);
        i += std::size_t{palabras} * 2;

        if (funcion == SetWindowExt) {
            if (p.size() < 4)
                return ResultadoWmf::Fallo(cual + " incompleto");
            const double alto = std::abs(S16(p, 0)), ancho = std::abs(S16(p, 2));
            if (ancho == 0 || alto == 0)
                return ResultadoWmf::Fallo(cual + ": ventana vacía");
            ventanaAncho = ancho;
            ventanaAlto = alto;
            if (e.colocable)
                escala = std::max(cajaAncho / ancho, cajaAlto / alto) * 96 / pulgada;
        } else if (funcion == CreatePenIndirect) {
            if (p.size() < 10)
                return ResultadoWmf::Fallo(cual + " incompleto");
            // libwmf toma la anchura sin signo.
            if (Le16(p, 2) * escala > PlumaMaxima)
                return ResultadoWmf::Fallo(cual + ": pluma demasiado ancha");
        } else if (funcion == TextOut || funcion == ExtTextOut) {
            // libwmf lee tantos caracteres como diga el registro, caigan donde
            // caigan, y se cae con un glifo que no sabe dibujar.
            const std::size_t largo = funcion == TextOut ? 0 : 4;
            if (p.size() < largo + 2)
                return ResultadoWmf::Fallo(cual + " incompleto");
            std::size_t texto = Le16(p, largo);
            if (funcion == TextOut)
                texto = (texto + 1) / 2 * 2 + 6; // y, x tras el texto
            else
                texto += 8 + ((Le16(p, 6) & 0x0006) ? 8 : 0); // rectángulo de recorte
            if (texto > p.size())
                return ResultadoWmf::Fallo(cual + ": texto fuera del registro");
            if (e.colocable) {
                const double estirado = (cajaAncho / ventanaAncho) / (cajaAlto / ventanaAlto);
                if (estirado > EstiramientoMaximo || estirado < 1 / EstiramientoMaximo)
                    return ResultadoWmf::Fallo(cual + ": texto deformado de más");
            }
        } else if (funcion == CreateFontIndirect) {
            // Con altura 0 (la de omisión) libwmf no acaba de escribir.
            if (p.size() < 2 || S16(p, 0) == 0)
                return ResultadoWmf::Fallo(cual + ": fuente sin altura");
        } else if (const auto* r = BuscarRegistroDib(funcion)) {
            const bool sinDib = r->puedeIrSinDib && p.size() <= (r->antes + 1) * 2;
            const std::size_t antes = r->antes + (sinDib ? 1 : 0);
            if (p.size() < antes * 2)
                return ResultadoWmf::Fallo(cual + " incompleto");
            // Con el destino volteado libwmf no acaba nunca, o dibuja mal y
            // despacio si sólo se voltea un eje.
            const std::size_t desplazamiento = sinDib ? 1 : 0;
            if (r->alto != SinDestino &&
                (S16(p, (r->alto + desplazamiento) * 2) < 0 || S16(p, (r->ancho + desplazamiento) * 2) < 0))
                return ResultadoWmf::Fallo(cual + ": mapa de bits volteado");
            if (!sinDib)
                if (const auto error = RevisarDib(p.subspan(antes * 2)))
                    return ResultadoWmf::Fallo(cual + ": " + *error);
        }
    }
    return ResultadoWmf::Ok(e);
}

} // namespace zentipo
