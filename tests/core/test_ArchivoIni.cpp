/*
 * Checks the text that results from writing one key into an INI file held in memory, and the
 * joining of a folder with a file name. Both tests walk a table of inputs and exact expected
 * outputs, so a stray byte or line ending makes a case fail.
 */
#include "core/ArchivoIni.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zentipo {

namespace {

using namespace std::string_literals;

struct CasoIni {
    const char* Que;
    std::string Antes;
    const char* Seccion;
    const char* Clave;
    const char* Valor;
    CodificacionIni Codificacion;
    std::string Despues;
};

const CodificacionIni W = CodificacionIni::Win1252;
const CodificacionIni U = CodificacionIni::Utf8;

} // namespace

TEST(ArchivoIni, EscribirUnaClave)
{
    // An existing key keeps its spelling and indentation, but the spaces around the equals sign
    // go: "  A = 1" becomes "  A=2". A new key goes after the section's last non-blank line, ahead
    // of the blank one before the next section. The case with \0 needs the s suffix, because a
    // plain literal would end at the NUL when turned into a std::string.
    const CasoIni casos[] = {
        {"archivo nuevo", "", "Main", "ColorFondoAscii", "16777215", W, "[Main]\r\nColorFondoAscii=16777215\r\n"},
        {"sección nueva al final", "[Main]\r\nA=1\r\n", "Fuente", "Nombre", "Lucida Console", W,
         "[Main]\r\nA=1\r\n[Fuente]\r\nNombre=Lucida Console\r\n"},
        {"la última línea sin final", "[Main]\r\nA=1", "Fuente", "Nombre", "x", W,
         "[Main]\r\nA=1\r\n[Fuente]\r\nNombre=x\r\n"},
        {"se reescribe en su sitio", "[Main]\r\nA=1\r\nB=2\r\nC=3\r\n", "Main", "B", "9", W,
         "[Main]\r\nA=1\r\nB=9\r\nC=3\r\n"},
        {"sin distinguir mayúsculas", "[MAIN]\r\npaletaweb=1\r\n", "main", "PaletaWeb", "0", W,
         "[MAIN]\r\npaletaweb=0\r\n"},
        {"clave nueva antes de la sección siguiente",
         "; ajustes\r\n[Main]\r\nA=1\r\n; nota\r\n\r\n[Fuente]\r\nNombre=x\r\n", "Main", "B", "2", W,
         "; ajustes\r\n[Main]\r\nA=1\r\n; nota\r\nB=2\r\n\r\n[Fuente]\r\nNombre=x\r\n"},
        {"negativo", "[Main]\r\nLuminosidadAscii=5\r\n", "Main", "LuminosidadAscii", "-40", W,
         "[Main]\r\nLuminosidadAscii=-40\r\n"},
        {"lo demás byte a byte", "ruido\xFF\0\n[Main]\n  A = 1\n[Otra]\rB=1\n"s, "Main", "A", "2", W,
         "ruido\xFF\0\n[Main]\n  A=2\n[Otra]\rB=1\n"s},
        {"ñ en Windows-1252", "[Main]\r\nTAMA\xD1OASCII=1\r\n", "Main", "Tama\xF1oAscii", "7", W,
         "[Main]\r\nTAMA\xD1OASCII=7\r\n"},
        {"ñ en UTF-8", "[Fuente]\r\nTAMAÑO=1\r\n", "fuente", "Tamaño", "6", U, "[Fuente]\r\nTAMAÑO=6\r\n"},
        {"sin corchete de cierre no es sección", "[Main\r\n", "Main", "A", "1", W, "[Main\r\n[Main]\r\nA=1\r\n"},
        {"sólo la primera de dos secciones iguales", "[Main]\r\n[Otra]\r\n[main]\r\nA=1\r\n", "Main", "A", "2", W,
         "[Main]\r\nA=2\r\n[Otra]\r\n[main]\r\nA=1\r\n"},
    };
    // EXPECT_EQ lets the remaining cases run after a failure, and Que names the one that failed.
    for (const auto& c : casos)
        EXPECT_EQ(EscribirClaveIni(c.Antes, c.Seccion, c.Clave, c.Valor, c.Codificacion), c.Despues) << c.Que;
}

TEST(ArchivoIni, RutaSinDoblarElSeparador)
{
    // Either slash at the end counts as a separator; otherwise "/" is added, even after a Windows
    // path. An empty folder gives the bare name, not a path at the root.
    const std::pair<const char*, const char*> casos[] = {
        {"/", "/ZNT.ini"},
        {"C:\\", "C:\\ZNT.ini"},
        {"/opt/zentipo", "/opt/zentipo/ZNT.ini"},
        {"/opt/zentipo/", "/opt/zentipo/ZNT.ini"},
        {"C:\\Zentipo", "C:\\Zentipo/ZNT.ini"},
        {"D:\\Zentipo\\", "D:\\Zentipo\\ZNT.ini"},
        {"", "ZNT.ini"},
    };
    for (const auto& [carpeta, ruta] : casos)
        EXPECT_EQ(RutaEnCarpeta(carpeta, "ZNT.ini"), ruta) << carpeta;
}

} // namespace zentipo
