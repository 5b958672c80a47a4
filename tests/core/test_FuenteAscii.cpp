#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace zentipo {

// Una familia que el sistema no tiene se mide y se dibuja con una de ancho
// fijo: todos los caracteres imprimibles de Windows-1252 avanzan lo mismo,
// en la fuente misma y en la familia que dice la barra de estado.
TEST(FuenteAscii, UnaFamiliaQueNoEstaSeSustituyePorUnaDeAnchoFijo)
{
    std::string imprimibles;
    for (int c = 32; c < 256; ++c)
        if (c != 127 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            imprimibles += static_cast<char>(c);
    for (const char* nombre : {"Lucida Console", "Zentipo Sin Instalar", ""}) {
        const QFont f = FuenteAscii(QString::fromUtf8(nombre), 12);
        const QFontMetrics m(f);
        const int avance = m.horizontalAdvance(QLatin1Char('M'));
        int distintos = 0;
        for (const QChar c : QDesdeWin1252(imprimibles))
            distintos += m.horizontalAdvance(c) != avance;
        const QString usada = QFontInfo(f).family();
        EXPECT_EQ(distintos, 0) << nombre << " con " << usada.toStdString();
        EXPECT_TRUE(EsFuenteFija(usada)) << nombre << " con " << usada.toStdString();
        EXPECT_EQ(usada, FamiliaAscii(QString::fromUtf8(nombre))) << nombre;
    }
}

} // namespace zentipo
