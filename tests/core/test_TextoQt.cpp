/*
 * Checks that Windows-1252 art survives the trip through QString, and that bar-separated dialog
 * filters become Qt name filters.
 */
#include "core/ServicioDialogosQt.hpp"
#include "core/TextoQt.hpp"

#include <QStringList>

#include <gtest/gtest.h>

namespace zentipo {

TEST(TextoQt, ArteConCrLfEnLasAreasDeTexto)
{
    const std::string arte = "a\xF1\r\n\x80z\r\n";
    const QString q = QDesdeArte(arte);
    EXPECT_EQ(q, QStringLiteral("añ\n€z\n"));
    // The CR dropped on the way in must return, or the bytes would differ.
    EXPECT_EQ(ArteDesdeQ(q), arte);
    EXPECT_EQ(Win1252DesdeQ(QStringLiteral("Ω")), "?");
}

TEST(TextoQt, FiltrosDeLosDialogos)
{
    EXPECT_EQ(FiltrosQt(QStringLiteral("Archivo HTML|*.html")),
              QStringList{QStringLiteral("Archivo HTML (*.[hH][tT][mM][lL])")});
    // With no bar, the pattern doubles as its own label.
    EXPECT_EQ(FiltrosQt(QStringLiteral("*.txt")), QStringList{QStringLiteral("*.txt (*.[tT][xX][tT])")});
    // Semicolons between patterns become spaces; the label keeps its own.
    EXPECT_EQ(FiltrosQt(QStringLiteral("Imagenes (*.bmp;*.gif)|*.bmp;*.gif")),
              QStringList{QStringLiteral("Imagenes (*.bmp;*.gif) (*.[bB][mM][pP] *.[gG][iI][fF])")});
}

} // namespace zentipo
