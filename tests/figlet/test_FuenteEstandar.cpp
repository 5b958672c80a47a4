#include "FuentesDePrueba.hpp"

#include "figlet/FuenteEstandar.hpp"
#include "figlet/ZipFiglet.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

namespace zentipo {

namespace {

using prueba::Cabecera;
using prueba::Fuente;

std::string Fila(const FuenteEstandar& f, long long codigo, int fila)
{
    const int g = f.Glifo(codigo);
    if (g < 0)
        return "(sin glifo)";
    std::string s;
    for (char32_t c : f.FilaDe(g, fila))
        AnadirUtf8Figlet(s, c);
    return s;
}

void Poner16(std::string& s, std::uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
void Poner32(std::string& s, std::uint64_t v)
{
    Poner16(s, static_cast<std::uint32_t>(v & 0xFFFF));
    Poner16(s, static_cast<std::uint32_t>(v >> 16));
}

enum class ClaseZip { Normal, Zip64 };

// Un zip de un archivo, con deflate; el de Zip64 como los de toilet-fonts
// (los tamaños de la cabecera local a 0xFFFFFFFF y los de verdad en el extra).
std::string Zip(const std::string& contenido, ClaseZip clase, int nivel = 9)
{
    z_stream z{};
    deflateInit2(&z, nivel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string comprimido(deflateBound(&z, static_cast<uLong>(contenido.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(contenido.data()));
    z.avail_in = static_cast<uInt>(contenido.size());
    z.next_out = reinterpret_cast<Bytef*>(comprimido.data());
    z.avail_out = static_cast<uInt>(comprimido.size());
    deflate(&z, Z_FINISH);
    comprimido.resize(z.total_out);
    deflateEnd(&z);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(contenido.data()), static_cast<uInt>(contenido.size()));
    std::string s("PK\3\4", 4);
    Poner16(s, clase == ClaseZip::Zip64 ? 45 : 20);
    Poner16(s, 0); // banderas
    Poner16(s, 8); // deflate
    Poner32(s, 0); // hora y fecha
    Poner32(s, crc);
    const bool z64 = clase == ClaseZip::Zip64;
    Poner32(s, z64 ? 0xFFFFFFFFu : comprimido.size());
    Poner32(s, z64 ? 0xFFFFFFFFu : contenido.size());
    Poner16(s, 1);            // nombre "-"
    Poner16(s, z64 ? 20 : 0); // extra
    s += '-';
    if (z64) {
        Poner16(s, 1);
        Poner16(s, 16);
        Poner32(s, contenido.size());
        Poner32(s, 0);
        Poner32(s, comprimido.size());
        Poner32(s, 0);
    }
    s += comprimido;
    s += std::string("PK\5\6", 4) + std::string(18, '\0'); // un final de directorio cualquiera
    return s;
}

} // namespace

TEST(FuenteEstandar, CabeceraYDisposicionDeducida)
{
    struct Caso {
        const char* cabecera;
        char32_t hardBlank;
        int alto, direccion, completa;
    };
    const Caso casos[] = {
        {"flf2a$ 1 1 10 15 1 0 24463", '$', 1, 0, 24463},
        {"flf2a# 1 1 10 15 1 1", '#', 1, 1, 15 | 128}, // sin disposición completa: de la antigua
        {"flf2a$ 1 1 10 0 1", '$', 1, 0, 64}, {"flf2a$ 1 1 10 -1 1", '$', 1, 0, 0},
        {"flf2a$ 1 1 10 32 1", '$', 1, 0, 128}, // la antigua solo trae 5 reglas
        {"flf2a\x7f 1 1 10 0 1 0 64", '\x7f', 1, 0, 64}, {"flf2a 1 1 10 0 1 0 64", ' ', 1, 0, 64},
        {"flf2a$2 2 10 0 1 0 64", '$', 2, 0, 64}, // "%d" salta los blancos que haya, o ninguno
    };
    for (const Caso& c : casos) {
        const LecturaEstandar l = LeerFuenteEstandar(std::string(c.cabecera) + "\ncomentario\n");
        ASSERT_TRUE(l.Bien) << c.cabecera << ": " << l.Error;
        EXPECT_EQ(l.Fuente.HardBlank, c.hardBlank) << c.cabecera;
        EXPECT_EQ(l.Fuente.Alto, c.alto) << c.cabecera;
        EXPECT_EQ(l.Fuente.Direccion, c.direccion) << c.cabecera;
        EXPECT_EQ(l.Fuente.DisposicionCompleta, c.completa) << c.cabecera;
        EXPECT_EQ(l.Fuente.Comentario, "comentario\n") << c.cabecera;
    }
}

TEST(FuenteEstandar, UnaFuenteMalaEsUnErrorClaro)
{
    const char* malas[] = {
        "",
        "flf2",
        "xlf2a$ 1 1 10 0 1",
        "flf3a$ 1 1 10 0 1",
        "flf2a$ 1 1 10 0", // faltan campos
        "flf2a$ 1x 1 10 0 1",
        "flf2a$ 0 1 10 0 1", // sin filas
        "flf2a$ 501 1 10 0 1",
        "PK\3\4cortado",
    };
    for (const char* m : malas) {
        const LecturaEstandar l = LeerFuenteEstandar(std::string(m) + "\n");
        EXPECT_FALSE(l.Bien) << m;
        EXPECT_FALSE(l.Error.empty()) << m;
    }
}

TEST(FuenteEstandar, MarcasDeFinYFinalDelArchivo)
{
    std::string datos = Fuente(Cabecera(64, 2), {}, 2);
    // Tras los obligatorios: la marca es el último bloque de caracteres
    // iguales tras los blancos del final, sea el carácter que sea.
    datos += "65 A\nab##  \nc d@@\n";
    datos += "66 B\nxyz\n"; // sin su última fila: el archivo acaba
    const LecturaEstandar l = LeerFuenteEstandar(datos + "y");
    ASSERT_TRUE(l.Bien) << l.Error;
    EXPECT_EQ(Fila(l.Fuente, 65, 0), "ab");
    EXPECT_EQ(Fila(l.Fuente, 65, 1), "c d");
    // "xyz" sin marca pierde la "z", que lo parece; la fila que no acaba en
    // LF no cuenta.
    EXPECT_EQ(Fila(l.Fuente, 66, 0), "xy");
    EXPECT_EQ(Fila(l.Fuente, 66, 1), "");
}

TEST(FuenteEstandar, EtiquetasEnTodasLasBases)
{
    const std::string datos = Fuente(Cabecera(64), {}, 1,
        {{"0x41", {"hex"}}, {"0102", {"oct"}}, {"-5", {"neg"}}, {"-0x10", {"negh"}}, {"300", {"dec"}},
            {"300", {"otra"}}, {"x", {"fin"}}, {"400", {"no"}}});
    const LecturaEstandar l = LeerFuenteEstandar(datos);
    ASSERT_TRUE(l.Bien) << l.Error;
    const FuenteEstandar& f = l.Fuente;
    EXPECT_EQ(Fila(f, 'A', 0), "hex"); // una etiqueta gana al obligatorio
    EXPECT_EQ(Fila(f, 66, 0), "oct");
    EXPECT_EQ(Fila(f, -5, 0), "neg");
    EXPECT_EQ(Fila(f, -16, 0), "negh");
    EXPECT_EQ(Fila(f, 300, 0), "otra");        // repetido: vale el último
    EXPECT_EQ(Fila(f, 400, 0), "(sin glifo)"); // una etiqueta que no es un número acaba los glifos
}

// Las filas se leen como UTF-8; una que no lo es acaba donde deja de serlo y
// lo demás es lo que quedó de la fila de antes, como en figlet (y así salen
// vacías las letras de Latin-1 de term.flf).
TEST(FuenteEstandar, FilaQueNoEsUtf8)
{
    std::string datos = Fuente(Cabecera(64), {}, 1);
    datos += "200 a\nxy\xc3\xa9@@\n201 b\n\xe9@@\n202 c\nABCDEFG@@\n203 d\np\xe9q@@\n";
    const LecturaEstandar l = LeerFuenteEstandar(datos);
    ASSERT_TRUE(l.Bien) << l.Error;
    EXPECT_EQ(Fila(l.Fuente, 200, 0), "xyé");
    EXPECT_EQ(Fila(l.Fuente, 201, 0), "xy");
    EXPECT_EQ(Fila(l.Fuente, 203, 0), "pBCDEF");
}

TEST(FuenteEstandar, DentroDeUnZip)
{
    const std::string fuente = Fuente(Cabecera(64), {{'a', {"aa"}}});
    const LecturaEstandar l = LeerFuenteEstandar(Zip(fuente, ClaseZip::Normal));
    ASSERT_TRUE(l.Bien) << l.Error;
    EXPECT_EQ(Fila(l.Fuente, 'a', 0), "aa");

    // Los de Zip64 se leen como los lee figlet: el archivo de 8 KiB en 8 KiB
    // sin el trozo final corto, y de lo descomprimido solo bloques enteros de
    // 32 KiB. Uno pequeño no trae nada.
    EXPECT_FALSE(LeerFuenteEstandar(Zip(fuente, ClaseZip::Zip64)).Bien);
    std::string grande = Fuente(Cabecera(64), {{'a', {"aa"}}});
    std::uint32_t x = 1;
    int codigo = 1000;
    while (grande.size() < 100000) {
        grande += std::to_string(codigo++) + " e\n";
        for (int i = 0; i < 12; ++i) {
            x = x * 1103515245u + 12345u;
            grande += static_cast<char>('a' + (x >> 16) % 26);
        }
        grande += "@@\n";
    }
    const std::string zip = Zip(grande, ClaseZip::Zip64, 1);
    ASSERT_GT(zip.size(), 8192u);
    const ArchivoZip dentro = PrimerArchivoZip(zip, 1 << 20);
    ASSERT_TRUE(dentro.Bien) << dentro.Error;
    EXPECT_EQ(dentro.Contenido.size() % 32768, 0u);
    EXPECT_GT(dentro.Contenido.size(), 0u);
    EXPECT_LT(dentro.Contenido.size(), grande.size());
    EXPECT_EQ(dentro.Contenido, grande.substr(0, dentro.Contenido.size()));
}

} // namespace zentipo
