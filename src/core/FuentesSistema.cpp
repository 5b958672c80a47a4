#include "core/FuentesSistema.hpp"

#include <QDir>
#include <QStandardPaths>

#ifdef ZENTIPO_CON_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zentipo {

#ifdef ZENTIPO_CON_FONTCONFIG

namespace {

// Un patrón como los que hace Qt: sustituido por la configuración y con los
// valores por omisión (el idioma de la sesión entre ellos).
FcPattern* Patron(const QString& familia, bool normal)
{
    FcPattern* p = FcPatternCreate();
    const QByteArray nombre = familia.toUtf8();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(nombre.constData()));
    if (normal) {
        FcPatternAddInteger(p, FC_WEIGHT, FC_WEIGHT_REGULAR);
        FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
    }
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    return p;
}

QString Cadena(FcPattern* p, const char* campo)
{
    FcChar8* s = nullptr;
    return FcPatternGetString(p, campo, 0, &s) == FcResultMatch ? QString::fromUtf8(reinterpret_cast<char*>(s))
                                                                 : QString();
}

} // namespace

QStringList FamiliasMonoespaciadas()
{
    QStringList familias;
    FcPattern* p = Patron(QStringLiteral("monospace"), true);
    FcResult r = FcResultNoMatch;
    if (FcFontSet* lista = FcFontSort(nullptr, p, FcFalse, nullptr, &r)) {
        for (int i = 0; i < lista->nfont; ++i) {
            const QString f = Cadena(lista->fonts[i], FC_FAMILY);
            if (!f.isEmpty() && !familias.contains(f))
                familias << f;
        }
        FcFontSetDestroy(lista);
    }
    FcPatternDestroy(p);
    return familias;
}

QString ArchivoDeFamilia(const QString& familia)
{
    FcPattern* p = Patron(familia, true);
    FcResult r = FcResultNoMatch;
    QString archivo;
    if (FcPattern* m = FcFontMatch(nullptr, p, &r)) {
        archivo = Cadena(m, FC_FILE);
        FcPatternDestroy(m);
    }
    FcPatternDestroy(p);
    return archivo;
}

void SoltarConfiguracionFuentes()
{
    FcConfig* vacia = FcConfigCreate();
    if (!vacia)
        return;
    // La cargada, si la había, se suelta aquí mismo en lugar de al final.
    FcConfigSetCurrent(vacia);
    FcConfigDestroy(vacia); // la referencia de FcConfigCreate: queda la de fontconfig
}

#else

void SoltarConfiguracionFuentes() {}

QStringList FamiliasMonoespaciadas()
{
    return {};
}

QString ArchivoDeFamilia(const QString&)
{
    return {};
}

#endif

QStringList RutasConfiguracionFuentes()
{
    const QString casa = QDir::homePath();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString propio = qEnvironmentVariable("FONTCONFIG_FILE");
    // Una carpeta cambia de fecha cuando se le pone o se le quita algo: una
    // fuente nueva, una regla de conf.d, la caché que rehace fc-cache.
    return {propio.isEmpty() ? QStringLiteral("/etc/fonts/fonts.conf") : propio,
            QStringLiteral("/etc/fonts/conf.d"),
            config + QStringLiteral("/fontconfig"),
            config + QStringLiteral("/fontconfig/fonts.conf"),
            config + QStringLiteral("/fontconfig/conf.d"),
            casa + QStringLiteral("/.fonts.conf"),
            QStringLiteral("/var/cache/fontconfig"),
            cache + QStringLiteral("/fontconfig"),
            QStringLiteral("/usr/share/fonts"),
            QStringLiteral("/usr/local/share/fonts"),
            datos + QStringLiteral("/fonts"),
            casa + QStringLiteral("/.fonts")};
}

} // namespace zentipo
