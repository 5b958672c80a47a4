/*
 * Joins the conversion code to the disk and the screen: one function reads the palette file and
 * hands its bytes to the parser, the other passes the main screen's measurements to CalcularAncho.
 */
#include "ascii/RecursosAscii.hpp"

#include "ascii/Conversion.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/Ubicaciones.hpp"

#include <QGuiApplication>
#include <QScreen>

namespace zentipo {

Resultado<PaletaBloques> CargarPaleta3x2(const QString& carpetaDatos)
{
    const auto datos = LeerArchivo(UnirRuta(carpetaDatos, QString::fromUtf8(ArchivoPaleta3x2)), 1 << 20);
    if (!datos)
        return Resultado<PaletaBloques>::Fallo(datos.Error());
    const QByteArray& b = datos.Valor();
    return LeerPaleta3x2(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
}

int CalcularAnchoPantalla(int valorTamano, int anchoCelda)
{
    // Without a main screen the calculation goes on with 1024 pixels and 96 dots per inch.
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const int ancho = pantalla ? pantalla->geometry().width() : 1024;
    const double ppp = pantalla ? pantalla->logicalDotsPerInchX() : 96.0;
    return CalcularAncho(valorTamano, ancho, ppp, anchoCelda);
}

} // namespace zentipo
