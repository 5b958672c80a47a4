#include "core/FuenteAscii.hpp"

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

} // namespace zentipo
