/*
 * Shows the frames as a list with tick boxes beside a preview, and writes the choice back when the
 * dialog closes. The constructor ticks the rows from the saved names and connects the list to
 * Previsualizar, which composes the frame from the GIF or, without one, loads its file from the
 * folder. Closing goes through done, which calls Guardar before the base class ends the dialog.
 * The names and the timing flag belong to the caller and are written in place, so both must
 * outlive the dialog.
 */
#include "anim/frmGIFAvance.hpp"

#include "anim/AnimacionGif.hpp"
#include "anim/CorteGif.hpp"
#include "anim/EscritorAnimArt.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/CentrarVentana.hpp"
#include "core/Iconos.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace zentipo {

namespace {

// Cuántas veces se ve la animación, como la cuenta un navegador.
QString TextoVueltas(int vueltas)
{
    if (vueltas < 0)
        return QStringLiteral("se ve una vez");
    if (vueltas == 0)
        return QStringLiteral("se repite sin fin");
    // The value counts repetitions after the first pass: 2 gives "se ve 3 veces".
    return QStringLiteral("se ve %1 veces").arg(vueltas + 1);
}

} // namespace

frmGIFAvance::frmGIFAvance(int fotogramas, std::vector<std::string>& nombres, const QString& carpeta, QWidget* padre,
                           std::shared_ptr<const AnimacionGif> gif, bool* tiempos)
    : QDialog(padre), nombres_(nombres), carpeta_(carpeta), tiempos_(tiempos)
{
    setObjectName(QStringLiteral("frmGIFAvance"));
    setWindowTitle(QStringLiteral("Propiedades avanzadas del AnimArt"));
    // El GIF solo vale si es el que dio estos fotogramas.
    if (gif && gif->Fotogramas() == static_cast<std::size_t>(fotogramas)) {
        // From here on gif is empty and gif_ must be used. The reader is built on the object gif_
        // holds; gif_ is declared before lector_, so it is destroyed after it.
        gif_ = std::move(gif);
        lector_ = std::make_unique<LectorFotogramasGif>(*gif_);
    }

    lstwGIF_ = new QListWidget(this);
    lstwGIF_->setObjectName(QStringLiteral("lstwGIF"));
    lstwGIF_->setToolTip(QStringLiteral("Listado de Fotogramas"));
    const QIcon icono = IconoEstandar(this, QStyle::SP_FileIcon);
    for (int i = 1; i <= fotogramas; ++i) {
        QString texto = QStringLiteral("Fotograma ") + QDesdeUtf8(NumeroFotograma(i));
        if (gif_)
            texto += QStringLiteral(" — %1 ms").arg(gif_->RetardoMs(static_cast<std::size_t>(i)));
        auto* item = new QListWidgetItem(icono, texto, lstwGIF_);
        item->setData(Qt::UserRole, QStringLiteral("F%1").arg(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // La selección guardada: las entradas antes de la última, vacía.
    for (std::size_t j = 0; j + 1 < nombres_.size(); ++j) {
        // "07" ticks row 6. Text that is not a number gives 0 and is ignored, like a frame beyond
        // the list, so an old selection does no harm with a shorter GIF. Writing the loop limit as
        // j + 1 keeps an empty vector from wrapping round.
        const int k = QDesdeUtf8(nombres_[j]).toInt();
        if (k >= 1 && k <= lstwGIF_->count())
            lstwGIF_->item(k - 1)->setCheckState(Qt::Checked);
    }

    imgGIFPreview_ = new QLabel(this);
    imgGIFPreview_->setObjectName(QStringLiteral("imgGIFPreview"));
    imgGIFPreview_->setAlignment(Qt::AlignCenter);
    imgGIFPreview_->setMinimumSize(240, 200);
    imgGIFPreview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Runs before the signals are connected, so choosing the first row below does not draw the
    // same frame twice. The label must already exist.
    Previsualizar(1);
    // El primer fotograma, el que se ve, es también la fila resaltada.
    if (lstwGIF_->count() > 0)
        lstwGIF_->setCurrentRow(0);
    // Se ve la fila actual, se llegue a ella con el ratón, con el teclado o
    // desde el programa.
    connect(lstwGIF_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* actual) {
        // Qt passes null when no row is current any more; the preview then stays as it was.
        if (actual)
            Previsualizar(lstwGIF_->row(actual) + 1);
    });
    connect(lstwGIF_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Un clic en la casilla no mueve la fila actual: se mueve aquí.
        if (item != lstwGIF_->currentItem())
            lstwGIF_->setCurrentItem(item);
        else
            Previsualizar(lstwGIF_->row(item) + 1);
    });

    auto* lblInfoGif = new QLabel(this);
    lblInfoGif->setObjectName(QStringLiteral("lblInfoGif"));
    lblInfoGif->setText(gif_ ? QStringLiteral("%1 fotogramas — %2").arg(fotogramas).arg(TextoVueltas(gif_->Vueltas()))
                             : QStringLiteral("%1 fotogramas").arg(fotogramas));
    chkTiemposGif_ = new QCheckBox(QStringLiteral("Usar los tiempos del GIF"), this);
    chkTiemposGif_->setObjectName(QStringLiteral("chkTiemposGif"));
    chkTiemposGif_->setToolTip(QStringLiteral("La página espera en cada fotograma su retardo y se repite como el GIF"));
    chkTiemposGif_->setChecked(tiempos_ && *tiempos_);
    // Without a GIF or somewhere to store the answer the box is disabled, and Guardar then leaves
    // the caller's value alone.
    chkTiemposGif_->setEnabled(tiempos_ != nullptr && gif_ != nullptr);

    auto* cmdAll = new QPushButton(QStringLiteral("&Todos"), this);
    cmdAll->setObjectName(QStringLiteral("cmdAll"));
    auto* cmdNome = new QPushButton(QStringLiteral("&Ninguno"), this);
    cmdNome->setObjectName(QStringLiteral("cmdNome"));
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    // Captures only this, and each connection keeps its own copy, so it can be used after the
    // constructor returns.
    auto marcar = [this](Qt::CheckState estado) {
        for (int i = 0; i < lstwGIF_->count(); ++i)
            lstwGIF_->item(i)->setCheckState(estado);
    };
    connect(cmdAll, &QPushButton::clicked, this, [marcar]() { marcar(Qt::Checked); });
    connect(cmdNome, &QPushButton::clicked, this, [marcar]() { marcar(Qt::Unchecked); });
    // accept ends in done, which is virtual, so this button saves the same way as any other close.
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);

    auto* capa = new QGridLayout(this);
    capa->addWidget(new QLabel(QStringLiteral("Listado de Fotogramas"), this), 0, 0);
    capa->addWidget(lstwGIF_, 1, 0);
    capa->addWidget(imgGIFPreview_, 0, 1, 2, 1);
    capa->addWidget(lblInfoGif, 2, 0);
    capa->addWidget(chkTiemposGif_, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAll);
    botones->addWidget(cmdNome);
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    capa->addLayout(botones, 3, 0, 1, 2);
    capa->setColumnStretch(1, 1);
    capa->setRowStretch(1, 1);
    resize(560, 360);
    CentrarAlAbrir(*this);
}

// Defined here because the header only declares LectorFotogramasGif, and unique_ptr needs the
// whole type to destroy it.
frmGIFAvance::~frmGIFAvance() = default;

// Frames count from 1. With a reader the picture comes only from the GIF, never from the folder; a
// frame out of range, over the pixel limit or unreadable leaves the image null and the preview
// blank.
void frmGIFAvance::Previsualizar(int fotograma)
{
    Imagen imagen;
    if (lector_ && fotograma >= 1 && static_cast<std::size_t>(fotograma) <= gif_->Fotogramas()) {
        // Lo que pide componer hasta este fotograma, con el tope del AnimArt.
        const std::size_t k[] = {static_cast<std::size_t>(fotograma)};
        // The cost is asked before composing, because a late frame may need earlier ones drawn
        // first. Over the limit nothing is decoded.
        if (gif_->PixelesComponer(k) <= static_cast<std::uint64_t>(LimitePixelesAnimArt))
            imagen = lector_->Fotograma(static_cast<std::size_t>(fotograma));
    } else if (lector_) {
        // Sin fotograma que enseñar.
    } else if (auto leida = CargarImagen(UnirRuta(carpeta_, QDesdeUtf8(NombreFotograma(static_cast<std::size_t>(fotograma)))))) {
        imagen = std::move(leida).Valor();
    }
    if (!imagen) {
        imgGIFPreview_->clear();
        return;
    }
    // Copia: el píxmap podría seguir mirando los píxeles de la imagen, que se va.
    QPixmap p = QPixmap::fromImage(VistaQImage(*imagen).copy());
    // Only shrinks: 480 × 200 in a 240 × 200 label becomes 240 × 100, while a smaller picture
    // keeps its size and is centred.
    if (p.width() > imgGIFPreview_->width() || p.height() > imgGIFPreview_->height())
        p = p.scaled(imgGIFPreview_->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    imgGIFPreview_->setPixmap(p);
}

void frmGIFAvance::Guardar()
{
    // Rebuilds the caller's list from the boxes, in row order: with frames 1 and 3 ticked it
    // becomes "01", "03" and an empty entry; with none, just the empty one.
    nombres_.clear();
    for (int i = 0; i < lstwGIF_->count(); ++i)
        if (lstwGIF_->item(i)->checkState() == Qt::Checked)
            nombres_.push_back(NumeroFotograma(static_cast<std::size_t>(i + 1)));
    // The constructor skips the last entry when it reads the list, so without this one the last
    // chosen frame would be lost on reopening.
    nombres_.emplace_back();
    if (tiempos_ && chkTiemposGif_->isEnabled())
        *tiempos_ = chkTiemposGif_->isChecked();
}

void frmGIFAvance::done(int resultado)
{
    // Aceptar, la cruz de la ventana o Escape: todos guardan.
    Guardar();
    // Comes after saving because it emits the closing signals and ends exec: whoever was waiting
    // finds the selection already written.
    QDialog::done(resultado);
}

} // namespace zentipo
