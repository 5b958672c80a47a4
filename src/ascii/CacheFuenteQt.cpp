/*
 * Measures the density table of a window font, or takes it from the measurement cache.
 * MedirTablaVentana builds a text key from the code range, the font and the environment; only if
 * no usable entry is found does it draw the glyphs and store the result. The key names what was
 * requested, while the stored dependencies cover the files that decide what that request resolves
 * to.
 */
#include "ascii/CacheFuenteQt.hpp"

#include "ascii/DibujanteGlifosQt.hpp"
#include "ascii/MedidasGuardadas.hpp"
#include "core/CacheMedidas.hpp"
#include "core/FuentesSistema.hpp"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

namespace zentipo {

namespace {

// Lo del entorno que cambia la fuente que sale de un nombre (el idioma pesa
// en la elección de fontconfig) o el tamaño al que se dibuja.
constexpr const char* Entorno[] = {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG",
                                   "LC_ALL",          "LC_CTYPE",        "LANG",               "QT_FONT_DPI",
                                   "QT_SCALE_FACTOR", "QT_QPA_PLATFORM"};

} // namespace

std::string ClaveMedidasFuente(const QString& que, const QString& nombre, int puntos)
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // Both versions are in the key, so a change of either measures again instead of reusing older
    // numbers. With no screen, 96 dots per inch are assumed.
    QString clave = QStringLiteral("zentipo " ZENTIPO_VERSION ", Qt %1\n%2\nfuente %3\npuntos %4\nppp %5 %6\n")
                        .arg(QString::fromLatin1(qVersion()), que, nombre)
                        .arg(puntos)
                        .arg(pantalla ? pantalla->logicalDotsPerInchX() : 96.0)
                        .arg(pantalla ? pantalla->logicalDotsPerInchY() : 96.0);
    // An unset variable still adds its line, with nothing after the equals sign.
    for (const char* v : Entorno)
        clave += QString::fromLatin1(v) + QLatin1Char('=') + qEnvironmentVariable(v) + QLatin1Char('\n');
    return clave.toStdString();
}

QStringList DependenciasFuente(const QFont& fuente)
{
    QStringList d{QCoreApplication::applicationFilePath()};
    // QFontInfo gives the family that really matched, not the requested one. That means resolving
    // the font, so this is called only after a miss.
    const QString archivo = ArchivoDeFamilia(QFontInfo(fuente).family());
    if (!archivo.isEmpty())
        d << archivo;
    return d + RutasConfiguracionFuentes();
}

bool MedirTablaVentana(TablaDensidades& tabla, int paleta, const QFont& fuente)
{
    // The table may still hold another palette here, so a valid index takes its range from
    // Paletas; the key must describe the codes about to be measured.
    int primero = tabla.PrimerCodigo, ultimo = tabla.UltimoCodigo;
    if (paleta >= 0 && paleta < static_cast<int>(Paletas.size())) {
        primero = Paletas[static_cast<std::size_t>(paleta)].PrimerCodigo;
        ultimo = Paletas[static_cast<std::size_t>(paleta)].UltimoCodigo;
    }
    // La fuente entera (negrita, cursiva, estrategia…) y no solo su nombre:
    // la de la ventana es la de un control.
    const std::string clave =
        ClaveMedidasFuente(QStringLiteral("tabla de la ventana, códigos %1 a %2, contando %3, %4")
                               .arg(primero)
                               .arg(ultimo)
                               .arg(tabla.ColorContado)
                               .arg(fuente.toString()),
                           fuente.family(), fuente.pointSize());
    if (const auto guardada = LeerCacheMedidas(clave))
        if (auto leida = LeerTablaGuardada(*guardada); leida && leida->ColorContado == tabla.ColorContado) {
            tabla = *leida;
            return true;
        }
    DibujanteGlifosQt dibujante(fuente);
    if (!tabla.CargarPaleta(paleta, dibujante))
        return false;
    // Only a successful measurement is stored; a failed one is tried again on the next call.
    EscribirCacheMedidas(clave, GuardarTabla(tabla), DependenciasFuente(fuente));
    return true;
}

} // namespace zentipo
