// Lo que se espera de un programa de escritorio además de sus órdenes:
// soltar una imagen sobre la ventana, pegarla del portapapeles, los archivos
// recientes y los atajos de siempre donde el programa no tiene otros.

#include "app/frmMain.hpp"

#include "app/Aplicacion.hpp"
#include "core/CargadorImagenes.hpp"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

namespace zentipo {

namespace {

// El primer archivo local de lo que se arrastra, o vacío.
QString ArchivoArrastrado(const QMimeData* datos)
{
    if (!datos || !datos->hasUrls())
        return {};
    for (const QUrl& url : datos->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return url.toLocalFile();
    return {};
}

} // namespace

void frmMain::ConectarEscritorio()
{
    setAcceptDrops(true);

    // Los atajos de siempre, en las entradas que ya hay.
    const std::pair<const char*, QKeySequence> atajos[] = {
        {"mnuLoadImage", QKeySequence::Open},  {"Guardar", QKeySequence::Save},
        {"mnuSalir", QKeySequence::Quit},      {"mnuPreviewAsciiArt", QKeySequence(Qt::Key_F11)},
        {"mnuClipboard", QKeySequence::Copy},  {"mnuExportar", QKeySequence(QStringLiteral("Ctrl+E"))},
    };
    for (const auto& [nombre, atajo] : atajos)
        if (QAction* a = Accion(QString::fromUtf8(nombre)))
            a->setShortcut(atajo);
    // Ctrl+C en el área de texto copia lo seleccionado, como siempre: el área
    // se queda con el atajo cuando tiene el foco.
    if (QAction* copiar = Accion(QStringLiteral("mnuClipboard")))
        copiar->setShortcutContext(Qt::WindowShortcut);

    QMenu* archivo = menuBar()->findChild<QMenu*>(QStringLiteral("mnuArchivo"));
    QAction* antesDe = Accion(QStringLiteral("mnuspace"));
    auto* pegar = new QAction(QStringLiteral("Pegar imagen del portapapeles"), this);
    pegar->setObjectName(QStringLiteral("mnuPegarImagen"));
    pegar->setShortcut(QKeySequence::Paste);
    connect(pegar, &QAction::triggered, this, [this]() { PegarImagen(); });
    auto* recientes = new QMenu(QStringLiteral("Recientes"), this);
    recientes->setObjectName(QStringLiteral("mnuRecientes"));
    if (archivo) {
        archivo->insertAction(antesDe, pegar);
        archivo->insertMenu(antesDe, recientes);
    }
    acciones_[pegar->objectName()] = pegar;
    recientes->menuAction()->setObjectName(recientes->objectName());
    acciones_[recientes->objectName()] = recientes->menuAction();
    ActualizarRecientes();
}

void frmMain::ActualizarRecientes()
{
    QAction* entrada = Accion(QStringLiteral("mnuRecientes"));
    QMenu* menu = entrada ? entrada->menu() : nullptr;
    if (!menu)
        return;
    menu->clear();
    const QStringList lista = app_.Prefs().Recientes();
    for (int i = 0; i < lista.size(); ++i) {
        const QString ruta = lista[i];
        QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(QFileInfo(ruta).fileName()));
        a->setObjectName(QStringLiteral("mnuReciente(%1)").arg(i + 1));
        a->setToolTip(ruta);
        connect(a, &QAction::triggered, this, [this, ruta]() {
            if (!trabajos_->Ocupado())
                CargarImagenDesde(ruta);
        });
    }
    entrada->setEnabled(!lista.isEmpty());
}

bool frmMain::PegarImagen()
{
    if (trabajos_->Ocupado())
        return false;
    const QImage q = QGuiApplication::clipboard()->image();
    if (q.isNull())
        return false;
    // Por el mismo camino que un archivo: los mismos topes y el mismo aplanado.
    QByteArray png;
    QBuffer bufer(&png);
    bufer.open(QIODevice::WriteOnly);
    if (!q.save(&bufer, "PNG"))
        return false;
    auto leida = DecodificarImagen(
        std::span(reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())));
    if (!leida) {
        MostrarMensaje(app_.Dialogos(), this, QStringLiteral("No se ha podido cargar la imagen"), Estilo::Stop,
                       QStringLiteral("Error en la carga"));
        return false;
    }
    return CargarImagenNueva(std::move(leida).Valor(), QString());
}

void frmMain::dragEnterEvent(QDragEnterEvent* e)
{
    if (!trabajos_->Ocupado() && !ArchivoArrastrado(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* e)
{
    const QString ruta = ArchivoArrastrado(e->mimeData());
    if (ruta.isEmpty() || trabajos_->Ocupado())
        return;
    e->acceptProposedAction();
    CargarImagenDesde(ruta);
}

} // namespace zentipo
