#pragma once
// Los iconos del estilo, tomados como una sola imagen: QStyle::standardIcon
// decodifica todos los tamaños de cada icono y eso se nota en el arranque.

#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace zentipo {

inline QIcon IconoEstandar(const QWidget* w, QStyle::StandardPixmap p)
{
    return QIcon(w->style()->standardPixmap(p, nullptr, w));
}

} // namespace zentipo
