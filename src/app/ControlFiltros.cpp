#include "app/ControlFiltros.hpp"

#include "app/Aplicacion.hpp"
#include "app/TrabajosLargos.hpp"
#include "app/frmEfectConfig.hpp"
#include "filters/CatalogoFiltros.hpp"

namespace zentipo {

ControlFiltros::ControlFiltros(Aplicacion& app, TrabajosLargos& trabajos, QWidget* ventana)
    : QObject(ventana), app_(app), trabajos_(trabajos), ventana_(ventana)
{
}

bool ControlFiltros::AplicarFiltro(int numero, std::int32_t parametro, QProgressBar* barra, bool abrirDialogo)
{
    // Una petición que llega mientras corre otro trabajo se descarta.
    if (trabajos_.Ocupado())
        return false;
    const FiltroCatalogo* fila = BuscarFiltro(numero);
    const bool conParametro = fila && fila->TieneParametro;
    if (abrirDialogo && conParametro) {
        if (!efectos_) {
            efectos_ = new frmEfectConfig(app_, trabajos_, ventana_);
            connect(efectos_, &frmEfectConfig::imagenCambiada, this, &ControlFiltros::imagenCambiada);
        }
        efectos_->show();
        efectos_->raise();
        efectos_->activateWindow();
        // La primera vez el diálogo solo se carga; con el filtro ya cargado,
        // la orden se aplica.
        if (efectos_->EfectoActual() != numero) {
            efectos_->CargarEfecto(numero);
            return false;
        }
    }
    return trabajos_.EmpezarFiltro(app_.Filtros(), numero, parametro, app_.Imagen().CopiaActual(), barra,
                                   [this](ImagenBGRA* resultado) {
                                       // Cancelado, nada cambia: ni la imagen ni la copia de deshacer.
                                       if (resultado) {
                                           // Se toma al acabar, cuando ya no puede cancelarse; la
                                           // imagen no ha cambiado mientras tanto (sus órdenes
                                           // estaban apagadas), así que es la misma que al empezar.
                                           app_.Imagen().GuardarDeshacer();
                                           app_.Imagen().SustituirActual(std::move(*resultado));
                                       }
                                       emit imagenCambiada();
                                   });
}

frmEfectConfig* ControlFiltros::Dialogo() const
{
    return efectos_;
}

void ControlFiltros::EspejoOVolteo(ProcedimientoEspejo orden)
{
    // Trabajan sobre la imagen actual: mientras un filtro la tiene, no.
    if (trabajos_.Ocupado() || !app_.Imagen().TieneImagen())
        return;
    app_.Imagen().GuardarDeshacer();
    orden(app_.Imagen().ActualEscribible(), {});
    emit imagenCambiada();
}

} // namespace zentipo
