/*
 * Runs LectorLineas over short texts under four FinDeLinea rules and compares the lines it hands
 * out, in order, with the expected ones.
 */
#include "core/Lineas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentipo {

TEST(Lineas, CadaReglaSusFinales)
{
    struct Caso {
        FinDeLinea regla;
        std::string_view texto;
        std::vector<std::string_view> lineas;
    };
    // Of these rules only CrLf gives an empty last line after a final terminator: "a\r\n" yields
    // "a" and "", but just "a" under CrOCrLf. Lf drops a CR only right before an LF, so the
    // closing "c\r" keeps its own.
    const Caso casos[] = {
        {FinDeLinea::CrLf, "", {}},
        {FinDeLinea::CrLf, "a\r\nb", {"a", "b"}},
        {FinDeLinea::CrLf, "a\r\n", {"a", ""}},
        {FinDeLinea::CrLf, "a\nb\rc", {"a\nb\rc"}},
        {FinDeLinea::Lf, "", {}},
        {FinDeLinea::Lf, "a\r\nb\nc\r", {"a", "b", "c\r"}},
        {FinDeLinea::Lf, "a\n", {"a"}},
        {FinDeLinea::Lf, "\n\n", {"", ""}},
        {FinDeLinea::CrOCrLf, "a\rb\r\nc\nd", {"a", "b", "c\nd"}},
        {FinDeLinea::CrOCrLf, "a\r\n", {"a"}},
        {FinDeLinea::Cualquiera, "a\rb\r\nc\nd\n", {"a", "b", "c", "d"}},
        {FinDeLinea::Cualquiera, "\n\r\n\r", {"", "", ""}},
    };
    for (const auto& c : casos) {
        std::vector<std::string_view> vistas;
        LectorLineas lector(c.texto, c.regla);
        for (std::string_view l; lector.Siguiente(l);)
            vistas.push_back(l);
        EXPECT_EQ(vistas, c.lineas) << static_cast<int>(c.regla) << " «" << c.texto << "»";
    }
}

} // namespace zentipo
