#include "Recorrido.hpp"

#include "core/Modos.hpp"
#include "core/TextoQt.hpp"
#include "editor/frmEditor.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <set>

namespace zentipo::pruebas {

namespace {

std::set<QWidget*> VentanasVisibles()
{
    std::set<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            r.insert(w);
    return r;
}

void Cerrar(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    w->close();
}

// Hace la orden y visita lo que abra: un diálogo modal, desde su bucle
// (luego se cierra, y la orden sigue); una ventana sin bucle, al volver.
void AbrirYVisitar(const QString& como, const std::function<void()>& orden, Entorno& e, const VisitaVentana& visitar)
{
    const std::set<QWidget*> antes = VentanasVisibles();
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || antes.count(modal))
            return;
        Asentar();
        visitar(modal->objectName() + QStringLiteral(" [") + como + QLatin1Char(']'), modal);
        Cerrar(modal);
    });
    vigia.start();
    orden();
    e.Ventana->EsperarTrabajo();
    vigia.stop();
    Asentar();
    for (QWidget* w : VentanasVisibles()) {
        if (antes.count(w))
            continue;
        visitar(w->objectName() + QStringLiteral(" [") + como + QLatin1Char(']'), w);
        Cerrar(w);
    }
    Asentar();
}

void Acciones(QMenu* menu, std::vector<QAction*>& r)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            Acciones(a->menu(), r);
        else
            r.push_back(a);
    }
}

} // namespace

void Asentar()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void RecorrerVentanas(Entorno& e, const VisitaVentana& visitar)
{
    // Con un GIF animado cargado se ofrecen el AnimArt y su diálogo, y con
    // arte en el área, las estadísticas y la vista previa.
    e.Cargar(QStringLiteral(ZENTIPO_DATOS_PRUEBA "/dos_fotogramas.gif"));
    e.Ventana->Generar();
    Asentar();

    std::vector<QAction*> entradas;
    for (QAction* a : e.Ventana->menuBar()->actions())
        if (a->menu())
            Acciones(a->menu(), entradas);

    for (const auto titulo : NombresModos) {
        const QString modo = QDesdeUtf8(titulo);
        e.Ventana->SeleccionarModo(modo);
        Asentar();
        visitar(QStringLiteral("frmMain [") + modo + QLatin1Char(']'), e.Ventana.get());
        // Los botones del modo que abren algo: el diálogo del AnimArt, la
        // información de la fuente FIGlet…
        for (QAbstractButton* b : e.Ventana->findChildren<QAbstractButton*>()) {
            const auto* herramienta = qobject_cast<QToolButton*>(b);
            const bool pulsable = qobject_cast<QPushButton*>(b) || (herramienta && !herramienta->defaultAction() &&
                                                                    !herramienta->menu());
            if (!pulsable || !b->isVisible() || !b->isEnabled() || b->objectName() == QStringLiteral("cmdCancelar"))
                continue;
            AbrirYVisitar(b->objectName(), [b]() { b->click(); }, e, visitar);
        }
    }

    // Cada entrada de los menús (salir cerraría la ventana).
    for (QAction* a : entradas) {
        if (!a->isEnabled() || a->objectName() == QStringLiteral("mnuSalir"))
            continue;
        AbrirYVisitar(a->objectName(), [a]() { a->trigger(); }, e, visitar);
    }

    // El editor también se abre solo, como con «zentipo editor».
    AbrirYVisitar(QStringLiteral("EjecutarEditor"),
                  [&e]() {
                      auto* editor = new frmEditor(QStringLiteral("Lucida Console"), e.Ventana.get());
                      editor->setAttribute(Qt::WA_DeleteOnClose);
                      editor->setWindowFlag(Qt::Window);
                      editor->show();
                  },
                  e, visitar);
}

} // namespace zentipo::pruebas
