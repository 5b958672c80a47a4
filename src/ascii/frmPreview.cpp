#include "ascii/frmPreview.hpp"

#include "core/FuenteAscii.hpp"

#include <QGuiApplication>
#include <QPlainTextEdit>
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
    txtAscii_->setReadOnly(false);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(txtAscii_);
}

void frmPreview::Mostrar(const QString& texto)
{
    const QFont f = origen_->font();
    AsignarFuente(txtAscii_, f.family(), qRound(f.pointSizeF()));
    txtAscii_->setPalette(origen_->palette());
    txtAscii_->setPlainText(texto);
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
    show();
    raise();
    activateWindow();
}

} // namespace zentipo
