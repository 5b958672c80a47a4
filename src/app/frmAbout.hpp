#pragma once
// "Acerca de...": nombre, versión y fecha, y los enlaces al autor y a la web.

#include <QDialog>

namespace zentipo {

class ServicioEscritorio;

// Fecha de la versión que muestra la caja.
inline constexpr auto FechaVersion = "diciembre de 2026";

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(ServicioEscritorio& escritorio, QWidget* padre = nullptr);
};

} // namespace zentipo
