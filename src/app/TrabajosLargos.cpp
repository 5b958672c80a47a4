/*
 * Runs jobs on a pool thread, one at a time, while the event loop keeps the window alive. Empezar
 * locks the controls, shows the progress and launches the job; the finished handler undoes that on
 * this object's thread and then calls alAcabar. EmpezarFiltro builds on it with a private copy of
 * the picture, and cancelling just raises a flag for the job to notice.
 */
#include "app/TrabajosLargos.hpp"

#include "filters/Despachador.hpp"

#include <QApplication>
#include <QFutureWatcher>
#include <QProgressBar>
#include <QPushButton>
#include <QtConcurrent>

namespace zentipo {

TrabajosLargos::TrabajosLargos(QProgressBar* barra, QPushButton* cancelar, std::function<void(bool)> encender,
                               QObject* padre)
    : QObject(padre), barraVentana_(barra), botonCancelar_(cancelar), encender_(std::move(encender))
{
    QObject::connect(botonCancelar_, &QPushButton::clicked, this, &TrabajosLargos::Cancelar);
}

TrabajosLargos::~TrabajosLargos()
{
    // El hilo de un trabajo a medias usa la aplicación y la ventana.
    CancelarYEsperarHilo();
}

bool TrabajosLargos::Empezar(Clase clase, std::function<void()> trabajo, std::function<void()> alAcabar,
                             QProgressBar* barra)
{
    if (Ocupado())
        return false;
    clase_ = clase;
    // The flag stays up after a cancelled job so its alAcabar can still see it; the next start
    // lowers it.
    cancelar_ = false;
    encender_(false);
    // The bar may be destroyed before the job ends, so the handler tests this pointer again.
    QPointer<QProgressBar> b = barra ? barra : barraVentana_;
    b->setValue(b->minimum());
    b->show();
    botonCancelar_->setEnabled(true);
    botonCancelar_->show();
    watcher_ = new QFutureWatcher<void>(this);
    QObject::connect(watcher_, &QFutureWatcher<void>::finished, this, [this, alAcabar = std::move(alAcabar), b]() {
        if (b) {
            b->setValue(100);
            b->hide();
        }
        botonCancelar_->hide();
        encender_(true);
        // Deletion is deferred because this handler runs inside the watcher's own signal.
        watcher_->deleteLater();
        watcher_ = nullptr;
        if (alAcabar)
            alAcabar();
    });
    // Set after connecting finished, so even a job that ends at once is noticed.
    watcher_->setFuture(QtConcurrent::run(std::move(trabajo)));
    return true;
}

bool TrabajosLargos::EmpezarFiltro(DespachadorFiltros& despachador, int numero, std::int32_t parametro, Imagen origen,
                                   QProgressBar* barra, std::function<void(ImagenBGRA*)> alAcabar)
{
    if (Ocupado() || !origen || origen->Vacia())
        return false;
    auto resultado = std::make_shared<ImagenBGRA>();
    QPointer<QProgressBar> b = barra;
    return Empezar(
        Clase::Filtro,
        [this, d = &despachador, origen, resultado, numero, parametro, b]() {
            ImagenBGRA copia(*origen);
            // Starting at -1 lets 0 through: reports of 0, 0, 1 post two updates.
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
            d->Aplicar(numero, copia, parametro, avisar, Marca());
            *resultado = std::move(copia);
        },
        [this, resultado, alAcabar = std::move(alAcabar)]() {
            if (alAcabar)
                alAcabar(Cancelado() ? nullptr : resultado.get());
        },
        barra);
}

void TrabajosLargos::Cancelar()
{
    if (!Ocupado())
        return;
    cancelar_ = true;
    // Pulsado una vez basta: el trabajo para en cuanto lo ve.
    botonCancelar_->setEnabled(false);
}

void TrabajosLargos::Esperar()
{
    // The finished handler arrives through the event loop, so blocking here instead would never
    // see the job end.
    while (Ocupado())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void TrabajosLargos::CancelarYEsperarHilo()
{
    if (!watcher_)
        return;
    cancelar_ = true;
    // This returns with the thread done but the finished handler still pending, so alAcabar has
    // not run.
    watcher_->waitForFinished();
}

} // namespace zentipo
