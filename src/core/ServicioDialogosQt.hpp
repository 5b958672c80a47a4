#pragma once
// Los diálogos de Qt tras la interfaz de diálogos.

#include "core/ServicioDialogos.hpp"

namespace zentipo {

class ServicioDialogosQt final : public ServicioDialogos {
public:
    QString DialogoAbrir(QWidget* dueno, const QString& filtro, const QString& titulo, const QString& carpeta) override;
    QString DialogoGuardar(QWidget* dueno, const QString& filtro, const QString& titulo, const QString& carpeta,
                           const QString& extension) override;
    // Un nombre sin terminación toma la del filtro elegido.
    QString DialogoGuardarFiltro(QWidget* dueno, const QString& filtro, const QString& titulo, const QString& carpeta,
                                 const QString& extension, int& elegido, const QString& nota = {}) override;
    std::optional<RespuestaColor> PedirColor(QWidget* dueno, const std::array<Color, 16>& personalizados) override;
    DescripcionFuente PedirFuente(QWidget* dueno, const DescripcionFuente& inicial) override;
    QString ElegirCarpeta(QWidget* dueno, const QString& indicacion) override;
    int Mensaje(QWidget* dueno, const QString& texto, int estilo, const QString& titulo) override;
};

// Filtros de QFileDialog para un texto de filtro "descripción|patrones|…";
// los patrones casan sin distinguir mayúsculas, como en Windows.
QStringList FiltrosQt(const QString& filtro);

} // namespace zentipo
