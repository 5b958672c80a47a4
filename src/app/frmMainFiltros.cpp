// Los filtros, los volteos y los espejos del menú "Imagen": el paso por el
// diálogo de parámetros y la ejecución en otro hilo, con la barra de progreso.

#include "app/frmMain.hpp"

#include "app/Aplicacion.hpp"
#include "core/TextoQt.hpp"
#include "app/VistaImagen.hpp"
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
                        [this, numero, i]() { AplicarFiltro(numero, SuperficieFiltro::picMain, i, prgBar1_, true); });
            continue;
        }
        const std::int32_t valor = ValorMenuEfectivo(f).value_or(0);
        connect(Accion(QDesdeUtf8(f.Menu)), &QAction::triggered, this,
                [this, numero, valor]() { AplicarFiltro(numero, SuperficieFiltro::picMain, valor, prgBar1_, true); });
    }
    for (const EspejoCatalogo& g : CatalogoEspejos)
        connect(Accion(QDesdeUtf8(g.Menu)), &QAction::triggered, this, [this, orden = g.Ejecutar]() { EspejoOVolteo(orden); });
}

bool frmMain::AplicarFiltro(int numero, SuperficieFiltro destino, std::int32_t parametro, QProgressBar* barra,
                            bool abrirDialogo, std::function<void()> alAcabar)
{
    // Una petición que llega mientras corre otro trabajo se descarta.
    if (trabajos_->Ocupado())
        return false;
    const FiltroCatalogo* fila = BuscarFiltro(numero);
    const bool conParametro = fila && fila->TieneParametro;
    if (abrirDialogo && conParametro) {
        if (!efectos_)
            efectos_ = new frmEfectConfig(*this);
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
    const Imagen origen = destino == SuperficieFiltro::picMain ? app_.Imagen().CopiaActual()
                                                             : (efectos_ ? efectos_->Vista() : Imagen());
    if (!origen || origen->Vacia())
        return false;

    auto resultado = std::make_shared<ImagenBGRA>();
    DespachadorFiltros* despachador = &app_.Filtros();
    QPointer<QProgressBar> b = barra;
    trabajos_->Empezar(
        TrabajosLargos::Clase::Filtro,
        [this, despachador, origen, resultado, numero, parametro, b]() {
            ImagenBGRA copia(*origen);
            int ultimo = -1;
            const auto avisar = [this, &ultimo, b](int p) {
                // Un aviso por tanto por ciento, no uno por fila.
                if (p == ultimo)
                    return;
                ultimo = p;
                QMetaObject::invokeMethod(
                    this,
                    [b, p]() {
                        if (b)
                            b->setValue(p);
                    },
                    Qt::QueuedConnection);
            };
            // Cancelado, la copia vuelve sin tocar.
            despachador->Aplicar(numero, copia, parametro, avisar, trabajos_->Marca());
            *resultado = std::move(copia);
        },
        [this, destino, resultado, alAcabar]() {
            // Cancelado (aunque el filtro llegara a acabar), nada cambia: ni la
            // imagen, ni la vista del diálogo, ni la copia de deshacer.
            if (!trabajos_->Cancelado()) {
                // La copia de deshacer se toma de picMain en cada pasada, también
                // en las vistas del diálogo: así "Deshacer" tras "Aplicar" vuelve a
                // lo de antes. Se toma al acabar, cuando ya no puede cancelarse;
                // picMain no ha cambiado mientras tanto (sus órdenes estaban
                // apagadas), así que es la misma que al empezar.
                app_.Imagen().GuardarDeshacer();
                picUndo_->Refrescar();
                if (destino == SuperficieFiltro::picMain)
                    app_.Imagen().SustituirActual(std::move(*resultado));
                else if (efectos_)
                    efectos_->PonerVista(std::make_shared<const ImagenBGRA>(std::move(*resultado)));
            }
            RefrescarImagen();
            if (alAcabar)
                alAcabar();
        },
        barra);
    return true;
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
