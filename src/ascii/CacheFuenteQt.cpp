#include "ascii/CacheFuenteQt.hpp"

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
    QString clave = QStringLiteral("zentipo " ZENTIPO_VERSION ", Qt %1\n%2\nfuente %3\npuntos %4\nppp %5 %6\n")
                        .arg(QString::fromLatin1(qVersion()), que, nombre)
                        .arg(puntos)
                        .arg(pantalla ? pantalla->logicalDotsPerInchX() : 96.0)
                        .arg(pantalla ? pantalla->logicalDotsPerInchY() : 96.0);
    for (const char* v : Entorno)
        clave += QString::fromLatin1(v) + QLatin1Char('=') + qEnvironmentVariable(v) + QLatin1Char('\n');
    return clave.toStdString();
}

QStringList DependenciasFuente(const QFont& fuente)
{
    QStringList d{QCoreApplication::applicationFilePath()};
    const QString archivo = ArchivoDeFamilia(QFontInfo(fuente).family());
    if (!archivo.isEmpty())
        d << archivo;
    return d + RutasConfiguracionFuentes();
}

} // namespace zentipo
