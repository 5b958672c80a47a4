#include "core/FuenteAscii.hpp"

#include "core/FuentesSistema.hpp"
#include "core/TextoQt.hpp"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include <string>

namespace zentipo {

namespace {
bool EsFijaInstalada(const QString& familia);
} // namespace

QString FamiliaAscii(const QString& nombre)
{
    // Qt sustituye una familia que no está con lo que fontconfig pone para el
    // nombre y la indicación de ancho fijo, que pesa menos que el idioma de la
    // sesión: con uno que la fuente preferida no cubre, sale una proporcional
    // (Droid Sans Fallback en japonés) y la tabla se mediría en una fuente que
    // no alinea el arte. Se elige aquí, una vez: la primera de las de ancho
    // fijo del sistema en la que todos los caracteres del arte avanzan igual.
    if (QFontDatabase::hasFamily(nombre))
        return nombre;
    static const QString sustituta = [] {
        for (const QString& f : FamiliasMonoespaciadas())
            if (EsFijaInstalada(f))
                return f;
        const QString sistema = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
        return sistema.isEmpty() ? QStringLiteral("monospace") : sistema;
    }();
    return sustituta;
}

QFont FuenteAscii(const QString& nombre, int puntos)
{
    // La pedida va primera: es la que dicen el portapapeles, el diálogo de
    // fuentes y el encabezado del arte, y QFontInfo da la que pinta.
    // Sin nombre, Qt pondría la suya.
    QFont f(nombre);
    if (const QString familia = FamiliaAscii(nombre); familia != nombre)
        f.setFamilies(nombre.isEmpty() ? QStringList{familia} : QStringList{nombre, familia});
    f.setPointSize(puntos > 0 ? puntos : 1);
    f.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    f.setFixedPitch(true);
    return f;
}

void AsignarFuente(QWidget* control, const QString& nombre, int puntos)
{
    QFont f = FuenteAscii(nombre, puntos);
    f.setBold(control->font().bold());
    f.setItalic(control->font().italic());
    control->setFont(f);
}

QString TextoPanelFuente(const QString& nombre, const QFont& usada)
{
    const QString real = QFontInfo(usada).family();
    QString texto = QStringLiteral("Fuente: ") + nombre;
    if (!real.isEmpty() && real.compare(nombre, Qt::CaseInsensitive) != 0)
        texto += QStringLiteral(" (") + real + QLatin1Char(')');
    return texto;
}

namespace {

// Los caracteres imprimibles de Windows-1252, los que pueden salir en el arte.
const QString& CaracteresDelArte()
{
    static const QString todos = []() {
        std::string bytes;
        for (int c = 32; c < 256; ++c)
            // Sin el 127 ni los cinco códigos que Windows-1252 deja sin carácter.
            if (c != 127 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
                bytes += static_cast<char>(c);
        return QDesdeWin1252(bytes);
    }();
    return todos;
}

} // namespace

namespace {
// Solo con una familia instalada: FuenteAscii no la sustituye.
bool EsFijaInstalada(const QString& familia)
{
    return QFontDatabase::hasFamily(familia) && EsFuenteFija(familia);
}
} // namespace

bool EsFuenteFija(const QString& familia)
{
    const QFontMetrics m(FuenteAscii(familia, 12));
    const int avance = m.horizontalAdvance(QLatin1Char('M'));
    if (avance <= 0)
        return false;
    for (QChar c : CaracteresDelArte())
        if (m.horizontalAdvance(c) != avance)
            return false;
    return true;
}

QStringList ListarFuentesFijas()
{
    QStringList fijas;
    for (const QString& familia : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(familia) && EsFuenteFija(familia))
            fijas << familia;
    fijas.sort(Qt::CaseInsensitive);
    return fijas;
}

} // namespace zentipo
