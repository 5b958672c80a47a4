#include "ascii/frmPreview.hpp"

#include "core/FuenteAscii.hpp"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zentipo {

frmPreview::frmPreview(const QPlainTextEdit* origen) : QWidget(nullptr), origen_(origen)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Previsualización del AsciiArt"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtAscii_ = new QPlainTextEdit(this);
    txtAscii_->setObjectName(QStringLiteral("txtAscii"));
    txtAscii_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAscii_->setReadOnly(true);
    // Un clic cierra la vista: ni selección con el ratón ni menú contextual.
    txtAscii_->setContextMenuPolicy(Qt::NoContextMenu);
    txtAscii_->viewport()->installEventFilter(this);
    txtAscii_->viewport()->setCursor(Qt::PointingHandCursor);

    // Sin gestor de ventanas no hay barra de título: esta hace sus veces.
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("barraPreview"));
    auto* titulo = new QLabel(windowTitle(), barra);
    cmdCerrar_ = new QPushButton(QStringLiteral("Cerrar (Esc)"), barra);
    cmdCerrar_->setObjectName(QStringLiteral("cmdCerrar"));
    // El foco se queda en el arte, que se recorre con las flechas.
    cmdCerrar_->setFocusPolicy(Qt::NoFocus);
    connect(cmdCerrar_, &QPushButton::clicked, this, &QWidget::close);
    auto* capaBarra = new QHBoxLayout(barra);
    capaBarra->setContentsMargins(8, 2, 2, 2);
    capaBarra->addWidget(titulo);
    capaBarra->addStretch(1);
    capaBarra->addWidget(cmdCerrar_);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addWidget(barra);
    capa->addWidget(txtAscii_, 1);
}

void frmPreview::Mostrar()
{
    const QFont f = origen_->font();
    AsignarFuente(txtAscii_, f.family(), qRound(f.pointSizeF()));
    txtAscii_->setPalette(origen_->palette());
    txtAscii_->setPlainText(origen_->toPlainText());
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
    show();
    raise();
    activateWindow();
    txtAscii_->setFocus();
}

// El área de solo lectura deja pasar Escape hasta aquí. No es un atajo de
// ventana: sin gestor de ventanas, la vista puede no ser la ventana activa.
void frmPreview::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(e);
}

bool frmPreview::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtAscii_->viewport()) {
        // Un clic entero (pulsar y soltar aquí): soltar sin haber pulsado
        // sería el final de un clic que abrió la vista desde otra ventana.
        if (evento->type() == QEvent::MouseButtonPress) {
            pulsado_ = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease) {
            const bool clic = pulsado_ && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
            pulsado_ = false;
            if (clic)
                close();
            return true;
        }
        if (evento->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zentipo
