/*
 * Builds a dialog that lists the fixed-width families and announces the one that is
 * double-clicked. The names go from ListarFuentesFijas to a hidden list, from there to the visible
 * tree, and the label counts the tree's items, so the three have to be filled in that order. A
 * choice only emits FamiliaElegida: the dialog neither applies the font nor closes.
 */
#include "ascii/frmFonts.hpp"

#include "core/CentrarVentana.hpp"
#include "core/Iconos.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>

namespace zentipo {

// Un diálogo no modal: se abre centrado sobre la ventana principal y Escape
// lo cierra.
frmFonts::frmFonts(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmFonts"));
    setWindowTitle(QStringLiteral("Fuentes de tamaño fijo"));
    // Closing the dialog deletes it, so it must be created with new, and a plain pointer to it is
    // no longer valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* lstFont = new QListWidget(this);
    lstFont->setObjectName(QStringLiteral("lstFont"));
    lstFont->hide();
    lstFont->addItems(ListarFuentesFijas());

    auto* lvwFuentes = new QTreeWidget(this);
    lvwFuentes->setObjectName(QStringLiteral("lvwFuentes"));
    lvwFuentes->setRootIsDecorated(false);
    lvwFuentes->setHeaderLabels({QStringLiteral("Fuentes Fixed")});
    const QIcon icono = IconoEstandar(this, QStyle::SP_FileIcon);
    for (int i = 0; i < lstFont->count(); ++i) {
        auto* item = new QTreeWidgetItem(lvwFuentes, {lstFont->item(i)->text()});
        item->setIcon(0, icono);
    }
    auto* lblFontCount = new QLabel(QStringLiteral("Fuentes encontradas: ") + QString::number(lvwFuentes->topLevelItemCount()), this);
    lblFontCount->setObjectName(QStringLiteral("lblFontCount"));

    auto* explicacion = new QLabel(
        QStringLiteral("En el listado de la izquierda se muestran las fuentes \"Fixed\" instaladas en este PC. Haga "
                       "doble clic sobre una de ellas para seleccionarla"),
        this);
    auto* razon = new QLabel(
        QStringLiteral("Para la correcta visualización de los \"ASCII Art\" se debe utilizar una fuente de ancho fijo "
                       "(Fixed), es decir, que independientemente del caracter usado, este va a tener la misma anchura "
                       "que el resto."),
        this);
    for (QLabel* l : {explicacion, razon}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }

    auto* capa = new QGridLayout(this);
    // The tree spans three rows while the right side fills only two; the empty third row takes the
    // spare height and keeps both texts at the top.
    capa->addWidget(lvwFuentes, 0, 0, 3, 1);
    capa->addWidget(explicacion, 0, 1);
    capa->addWidget(razon, 1, 1);
    capa->addWidget(lblFontCount, 3, 0, 1, 2);
    capa->setColumnStretch(0, 1);
    capa->setColumnStretch(1, 1);
    capa->setRowStretch(2, 1);
    resize(560, 380);
    CentrarAlAbrir(*this);

    // The item's text is the family name exactly as it came from the list, so it can be sent on
    // without any lookup.
    connect(lvwFuentes, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit FamiliaElegida(item->text(0)); });
}

} // namespace zentipo
