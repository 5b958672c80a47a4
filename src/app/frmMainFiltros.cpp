// Los filtros, los volteos y los espejos del menú "Imagen": el paso por el
// diálogo de parámetros y la ejecución en otro hilo, con la barra de progreso.

#include "app/frmMain.hpp"

#include "app/Aplicacion.hpp"
#include "core/TextoQt.hpp"
#include "filters/CatalogoFiltros.hpp"
#include "filters/Espejos.hpp"
#include "app/frmEfectConfig.hpp"

#include <QAction>
#include <QProgressBar>

namespace zentipo {

void frmMain::ConectarFiltros()
{
    for (const FiltroCatalogo& f : CatalogoFiltros) {
        if (f.Menu.empty())
            continue;
        const int numero = f.Numero;
        if (numero == NumeroIntercambioRGB) {
            // Una matriz de cinco entradas: cada una pasa su índice.
            for (int i = 1; i <= 5; ++i)
                connect(Accion(QStringLiteral("%1(%2)").arg(QDesdeUtf8(f.Menu)).arg(i)), &QAction::triggered, this,
                        [this, numero, i]() { AplicarFiltro(numero, i, prgBar1_, true); });
            continue;
        }
        const std::int32_t valor = ValorMenuEfectivo(f).value_or(0);
        connect(Accion(QDesdeUtf8(f.Menu)), &QAction::triggered, this,
                [this, numero, valor]() { AplicarFiltro(numero, valor, prgBar1_, true); });
    }
    for (const EspejoCatalogo& g : CatalogoEspejos)
        connect(Accion(QDesdeUtf8(g.Menu)), &QAction::triggered, this, [this, orden = g.Ejecutar]() { EspejoOVolteo(orden); });
}

bool frmMain::AplicarFiltro(int numero, std::int32_t parametro, QProgressBar* barra, bool abrirDialogo)
{
    // Una petición que llega mientras corre otro trabajo se descarta.
    if (trabajos_->Ocupado())
        return false;
    const FiltroCatalogo* fila = BuscarFiltro(numero);
    const bool conParametro = fila && fila->TieneParametro;
    if (abrirDialogo && conParametro) {
        if (!efectos_) {
            efectos_ = new frmEfectConfig(app_, *trabajos_, this);
            connect(efectos_, &frmEfectConfig::imagenCambiada, this, &frmMain::RefrescarImagen);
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
    return trabajos_->EmpezarFiltro(app_.Filtros(), numero, parametro, app_.Imagen().CopiaActual(), barra,
                                    [this](ImagenBGRA* resultado) {
                                        // Cancelado, nada cambia: ni la imagen ni la copia de deshacer.
                                        if (resultado) {
                                            // Se toma al acabar, cuando ya no puede cancelarse; picMain
                                            // no ha cambiado mientras tanto (sus órdenes estaban
                                            // apagadas), así que es la misma que al empezar.
                                            app_.Imagen().GuardarDeshacer();
                                            app_.Imagen().SustituirActual(std::move(*resultado));
                                        }
                                        RefrescarImagen();
                                    });
}

frmEfectConfig* frmMain::DialogoEfectos() const
{
    return efectos_;
}

void frmMain::EspejoOVolteo(ProcedimientoEspejo orden)
{
    // Trabajan sobre la imagen actual: mientras un filtro la tiene, no.
    if (trabajos_->Ocupado() || !app_.Imagen().TieneImagen())
        return;
    app_.Imagen().GuardarDeshacer();
    orden(app_.Imagen().ActualEscribible(), {});
    RefrescarImagen();
}

} // namespace zentipo
