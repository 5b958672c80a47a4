#pragma once
// Los filtros, los volteos y los espejos sobre la imagen de trabajo: el paso
// por el diálogo de parámetros y la ejecución en otro hilo con el servicio de
// trabajos largos. Es de la ventana principal, que le conecta los menús y
// vuelve a pintar la imagen cuando avisa.

#include "filters/Espejos.hpp"

#include <QObject>
#include <QPointer>

#include <cstdint>

class QProgressBar;
class QWidget;

namespace zentipo {

class Aplicacion;
class TrabajosLargos;
class frmEfectConfig;

class ControlFiltros : public QObject {
    Q_OBJECT
public:
    // "ventana" es la dueña del diálogo de parámetros.
    ControlFiltros(Aplicacion& app, TrabajosLargos& trabajos, QWidget* ventana);

    // Corre el filtro en otro hilo sobre la imagen actual y devuelve false si
    // no lo ha empezado (ya corría uno, el diálogo lo ha tomado o no hay
    // imagen). Con "abrirDialogo", un filtro con parámetro abre el diálogo,
    // que corre él mismo sus vistas.
    bool AplicarFiltro(int numero, std::int32_t parametro, QProgressBar* barra, bool abrirDialogo);
    frmEfectConfig* Dialogo() const;
    // Sin pasar por el despachador ni por otro hilo.
    void EspejoOVolteo(ProcedimientoEspejo orden);

signals:
    // La imagen de trabajo o su copia de deshacer han cambiado.
    void imagenCambiada();

private:
    Aplicacion& app_;
    TrabajosLargos& trabajos_;
    QWidget* ventana_;
    QPointer<frmEfectConfig> efectos_;
};

} // namespace zentipo
