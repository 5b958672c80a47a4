/*
 * Builds the whole statistics dialog in its constructor: CalcularEstadisticas turns the text into
 * rows and each row becomes an item of the list. The dialog keeps no copy of the text in a member
 * of its own.
 */
#include "ascii/frmEstadisticas.hpp"

#include "ascii/Estadisticas.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zentipo {

frmEstadisticas::frmEstadisticas(const std::string& texto, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmEstadisticas"));
    setWindowTitle(QStringLiteral("Estadísticas del Ascii Art"));
    auto* lista = new QTreeWidget(this);
    lista->setObjectName(QStringLiteral("lsvEstadistica"));
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Número")});
    lista->setFont(FuenteAscii(QStringLiteral("Lucida Console"), 10));
    lista->setAlternatingRowColors(true);
    for (const auto& fila : CalcularEstadisticas(texto)) {
        auto* item = new QTreeWidgetItem(lista);
        // The key is stored apart from the visible text, so a row can be identified without
        // relying on what is displayed.
        item->setData(0, Qt::UserRole, QDesdeUtf8(fila.Clave));
        item->setText(0, QDesdeUtf8(TextoVisibleUtf8(fila.Texto)));
        // A row without a number leaves this column blank, which is not the same as showing 0.
        if (fila.Numero)
            item->setText(1, QString::number(*fila.Numero));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    lista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Trees stretch their last column by default; with that off, the numbers keep their 110 pixels
    // and the first column takes the rest.
    lista->header()->setStretchLastSection(false);
    lista->header()->resizeSection(1, 110);

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lista);
    capa->addWidget(botones);
    resize(380, 460);
}

} // namespace zentipo
