// Los filtros, los volteos y los espejos del menú "Imagen": sus entradas van
// al controlador de los filtros, con la barra de progreso de la ventana.

#include "app/frmMain.hpp"

#include "app/Aplicacion.hpp"
#include "core/TextoQt.hpp"
#include "filters/CatalogoFiltros.hpp"
#include "filters/Espejos.hpp"
#include "app/ControlFiltros.hpp"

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
    return filtros_->AplicarFiltro(numero, parametro, barra, abrirDialogo);
}

frmEfectConfig* frmMain::DialogoEfectos() const
{
    return filtros_->Dialogo();
}

void frmMain::EspejoOVolteo(ProcedimientoEspejo orden)
{
    filtros_->EspejoOVolteo(orden);
}

} // namespace zentipo
