#include "core/FuenteAscii.hpp"

#include <QFontInfo>
#include <QWidget>

namespace zentipo {

QFont FuenteAscii(const QString& nombre, int puntos)
{
    QFont f(nombre);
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

} // namespace zentipo
