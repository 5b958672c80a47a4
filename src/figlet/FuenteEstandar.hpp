#pragma once
// Una fuente FIGlet leída como dice el estándar FIGfont 2, para la
// disposición estándar (DisposicionFiglet): la cabecera entera, con su hard
// blank, la dirección de escritura y la disposición completa; las marcas de
// fin quitadas como el estándar las define (el último bloque de caracteres
// iguales de cada fila, tras los blancos del final); los 102 caracteres
// obligatorios y los etiquetados con su código, en decimal, octal o
// hexadecimal, negativos también. Las fuentes de TOIlet (.tlf, firma tlf2a)
// son iguales con las filas en UTF-8. Las filas se leen siempre como UTF-8,
// como hace figlet: en las fuentes antiguas con letras de Latin-1 esas filas
// no lo son y quedan como figlet las deja (véase Lector::Fila). Una fuente
// puede venir dentro de un zip.
//
// Es otro lector que el clásico (FuenteFiglet), que sigue como está para el
// modo de la ventana que dibuja a ancho completo.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zentipo {

// Bits de la disposición completa (Full_Layout) de la cabecera.
namespace Disposicion {
inline constexpr int Igual = 1;
inline constexpr int Subrayado = 2;
inline constexpr int Jerarquia = 4;
inline constexpr int Pareja = 8;
inline constexpr int GranX = 16;
inline constexpr int HardBlank = 32;
inline constexpr int Reglas = 63;
inline constexpr int Ajuste = 64;  // kerning
inline constexpr int Fusion = 128; // smushing
} // namespace Disposicion

inline constexpr int AltoMaximoEstandar = 500;
// Bytes de más tras CeldasAscii, para copiar filas cortas de una vez.
inline constexpr std::size_t MargenCeldasAscii = 16;
inline constexpr std::size_t BytesMaximosEstandar = std::size_t{64} << 20;

struct FuenteEstandar {
    bool Toilet = false; // firma tlf2
    char32_t HardBlank = '$';
    int Alto = 0;
    int LineaBase = 0;
    int LargoMaximo = 0;
    int DisposicionAntigua = 0;
    int LineasComentario = 0;
    int Direccion = 0; // 0 de izquierda a derecha; otro valor, al revés
    // La de la cabecera o, si no la trae, la que se deduce de la antigua.
    int DisposicionCompleta = 0;
    bool TraeDisposicionCompleta = false;
    std::string Comentario; // sus líneas tal cual, cada una con su "\n"

    // Las celdas de todas las filas de todos los glifos, seguidas.
    std::vector<char32_t> Celdas;
    struct Fila {
        std::uint32_t Inicio;
        std::uint32_t Largo;
    };
    // Alto filas por glifo, glifo tras glifo.
    std::vector<Fila> Filas;

    // El glifo de un código, o -1. El 0, si está, es el de los que faltan,
    // pero eso lo decide quien dibuja.
    int Glifo(long long codigo) const
    {
        if (codigo >= 0 && codigo < static_cast<long long>(Directos.size()))
            return Directos[static_cast<std::size_t>(codigo)];
        const auto i = Otros.find(codigo);
        return i == Otros.end() ? -1 : i->second;
    }
    std::u32string_view FilaDe(int glifo, int fila) const
    {
        const Fila& f =
            Filas[static_cast<std::size_t>(glifo) * static_cast<std::size_t>(Alto) + static_cast<std::size_t>(fila)];
        return {Celdas.data() + f.Inicio, f.Largo};
    }
    // Si las filas de cada glifo miden lo mismo, como debe ser.
    bool FilasIguales = true;
    // Las mismas celdas en bytes, si todas son ASCII (y el hard blank
    // también): así se disponen más deprisa.
    bool SoloAscii = false;
    std::string CeldasAscii;
    std::string_view FilaAscii(int glifo, int fila) const
    {
        const Fila& f =
            Filas[static_cast<std::size_t>(glifo) * static_cast<std::size_t>(Alto) + static_cast<std::size_t>(fila)];
        return {CeldasAscii.data() + f.Inicio, f.Largo};
    }
    std::size_t NumeroGlifos() const { return Alto > 0 ? Filas.size() / static_cast<std::size_t>(Alto) : 0; }
    // Los códigos que tienen glifo, en el orden del archivo (sin repetir).
    std::vector<long long> Codigos() const;

    // Del código al glifo: los 65536 primeros en una tabla, los demás aparte.
    std::vector<int> Directos = std::vector<int>(0x10000, -1);
    std::unordered_map<long long, int> Otros;
    std::vector<long long> OrdenCodigos;
};

struct LecturaEstandar {
    bool Bien = false;
    FuenteEstandar Fuente;
    std::string Error; // por qué no es una fuente, en una frase
};

// Lee una fuente desde los bytes de su archivo (quizá un zip).
LecturaEstandar LeerFuenteEstandar(std::string_view datos);

// La disposición completa que dice una antigua (Old_Layout) cuando la
// cabecera no trae la completa.
int DisposicionDeAntigua(int antigua);

// Los blancos que el estándar quita del final de una fila antes de la marca.
inline bool EsBlancoFila(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// UTF-8 de un código, hasta con seis bytes; las mitades de un par sustituto
// no escriben nada.
void AnadirUtf8Figlet(std::string& s, char32_t c);

} // namespace zentipo
