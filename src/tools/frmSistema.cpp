/*
 * Builds a modal dialog that shows settings of Notepad and Internet Explorer, read through the
 * AlmacenRegistro it receives. The constructor creates the widgets, has Form_Load fill them, fits
 * the width to the loaded text and only then connects the two write handlers. From then on a
 * change in the check box or the list is written at once by its handler, so closing has nothing to
 * save or undo. The store is held by reference and must outlive the dialog.
 */
#include "tools/frmSistema.hpp"

#include "core/CentrarVentana.hpp"
#include "tools/AlmacenRegistro.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace zentipo {

namespace {

// Paths are relative: the root key goes separately in each call, as RaizRegistro::UsuarioActual.
const QString ClaveNotepad = QStringLiteral("Software\\Microsoft\\Notepad");
const QString ClaveIE = QStringLiteral("Software\\Microsoft\\Internet Explorer\\International\\Scripts\\3");

// The label belongs to its parent, which deletes it. Its text can be selected with the mouse, so a
// value can be copied.
QLabel* Valor(QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QFormLayout* Formulario(QGroupBox* marco)
{
    auto* f = new QFormLayout(marco);
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return f;
}

} // namespace

frmSistema::frmSistema(AlmacenRegistro& registro, QWidget* padre) : QDialog(padre), registro_(registro)
{
    setObjectName(QStringLiteral("frmSistema"));
    setWindowTitle(QStringLiteral("Configuración de aplicaciones del sistema"));
    setModal(true);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(16, 14, 16, 12);
    capa->setSpacing(12);

    lblExplicacion_ = new QLabel(this);
    lblExplicacion_->setObjectName(QStringLiteral("lblExplicacion"));
    capa->addWidget(lblExplicacion_);

    auto* marcos = new QHBoxLayout;
    marcos->setSpacing(12);
    auto* mrcNotePad = new QGroupBox(QStringLiteral("NotePad"), this);
    mrcNotePad->setObjectName(QStringLiteral("mrcNotePad"));
    auto* notepad = Formulario(mrcNotePad);
    lblNFont_ = Valor(mrcNotePad, "lblNFont");
    lblNSize_ = Valor(mrcNotePad, "lblNSize");
    chkNAjuste_ = new QCheckBox(mrcNotePad);
    chkNAjuste_->setObjectName(QStringLiteral("chkNAjuste"));
    // Sin texto propio: a lo ancho sólo tendría un hueco que no responde al clic.
    chkNAjuste_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    notepad->addRow(QStringLiteral("Fuente:"), lblNFont_);
    notepad->addRow(QStringLiteral("Tamaño:"), lblNSize_);
    notepad->addRow(QStringLiteral("Ajuste de linea:"), chkNAjuste_);
    marcos->addWidget(mrcNotePad, 3);

    auto* mrcExplorer = new QGroupBox(QStringLiteral("IExplorer"), this);
    mrcExplorer->setObjectName(QStringLiteral("mrcExplorer"));
    auto* explorer = Formulario(mrcExplorer);
    cboESize_ = new QComboBox(mrcExplorer);
    cboESize_->setObjectName(QStringLiteral("cboESize"));
    // The position in this list is the number stored in IEFontSize, so reordering or inserting
    // entries would change the meaning of saved values.
    cboESize_->addItems({QStringLiteral("Menor"), QStringLiteral("Pequeña"), QStringLiteral("Mediana"),
                         QStringLiteral("Grande"), QStringLiteral("Mayor")});
    // Adding entries to an empty combo box selects the first one; without this, an unreadable
    // setting would show as "Menor".
    cboESize_->setCurrentIndex(-1);
    explorer->addRow(QStringLiteral("Tamaño:"), cboESize_);
    marcos->addWidget(mrcExplorer, 2);
    capa->addLayout(marcos);

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    capa->addWidget(botones);

    // Must come before the measuring below, because the label has no text until it runs.
    Form_Load();
    // Cada frase de la explicación en su línea; sólo con una fuente muy
    // grande se parten, para que la ventana quepa en la pantalla.
    constexpr int AnchoMaximo = 900;
    int ancho = 0;
    // Each line is measured alone, since horizontalAdvance doesn't break at newlines. With 32
    // pixels of margins, a widest line of 700 gives a minimum width of 732 without wrapping; one
    // of 950 gives 982, so the text wraps and the minimum stays at 900.
    for (const QString& frase : lblExplicacion_->text().split(QLatin1Char('\n')))
        ancho = std::max(ancho, lblExplicacion_->fontMetrics().horizontalAdvance(frase));
    ancho += capa->contentsMargins().left() + capa->contentsMargins().right();
    lblExplicacion_->setWordWrap(ancho > AnchoMaximo);
    setMinimumWidth(std::min(ancho, AnchoMaximo));
    CentrarAlAbrir(*this);

    // Después de leer: marcar la casilla al abrir no es un cambio del
    // usuario. La lista, en cambio, guarda también la entrada que elige la
    // lectura, y así deja el valor con los tres bytes de siempre.
    connect(chkNAjuste_, &QCheckBox::clicked, this, &frmSistema::chkNAjuste_Click);
    connect(cboESize_, &QComboBox::currentIndexChanged, this, &frmSistema::cboESize_Click);
    // With no entry selected nothing is written, and the stored value stays as it was.
    if (cboESize_->currentIndex() >= 0)
        cboESize_Click(cboESize_->currentIndex());
}

void frmSistema::Form_Load()
{
    lblExplicacion_->setText(
        QStringLiteral("En este panel se muestra la configuración actual del bloc de notas y de Internet Explorer.\n"
                       "Generalmente en IE se obtienen mejores resultados con los tamaños de fuente más pequeños.\n"
                       "La configuración de ambos programas la puede cambiar directamente desde aquí."));

    const auto ajuste = registro_.LeerDWORD(RaizRegistro::UsuarioActual, ClaveNotepad, QStringLiteral("fwrap"));
    // Any other number leaves the box unchecked, as it was created.
    if (ajuste == 0 || ajuste == 1)
        chkNAjuste_->setChecked(ajuste == 1);

    // El tamaño se guarda en décimas de punto; sin separador de millares,
    // como lo escribiría el usuario.
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // Dividing by 10.0 keeps the fraction: 105 shows as 10.5, with the decimal sign of the locale,
    // and 100 as just 10.
    const auto decimas = registro_.LeerDWORD(RaizRegistro::UsuarioActual, ClaveNotepad, QStringLiteral("iPointSize"));
    lblNSize_->setText(local.toString(decimas / 10.0, 'f', QLocale::FloatingPointShortest));

    lblNFont_->setText(registro_.LeerValorRegistro(RaizRegistro::UsuarioActual, ClaveNotepad, QStringLiteral("lfFaceName")));

    // Vacío o fuera de la lista: no queda ninguna entrada elegida.
    bool ok = false;
    // On failure toInt returns 0, which is also a valid index, so only ok tells unreadable text
    // from "Menor".
    const int tamano =
        registro_.LeerValorRegistro(RaizRegistro::UsuarioActual, ClaveIE, QStringLiteral("IEFontSize")).toInt(&ok);
    if (ok && tamano >= 0 && tamano < cboESize_->count())
        cboESize_->setCurrentIndex(tamano);
}

void frmSistema::chkNAjuste_Click(bool marcado)
{
    registro_.EscribirDWORD(RaizRegistro::UsuarioActual, ClaveNotepad, QStringLiteral("fwrap"), marcado ? 1 : 0);
}

void frmSistema::cboESize_Click(int indice)
{
    // The signal sends -1 when the selection is cleared, and the cast below would turn that into
    // 255.
    if (indice < 0)
        return;
    // The index goes in the first byte: "Grande", at index 3, is stored as 3, 0, 0.
    const std::array<std::uint8_t, 3> bytes{static_cast<std::uint8_t>(indice), 0, 0};
    registro_.EscribirBinario(RaizRegistro::UsuarioActual, ClaveIE, QStringLiteral("IEFontSize"), bytes);
}

} // namespace zentipo
