#include "anim/frmGIFAvance.hpp"

#include "anim/CorteGif.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/CentrarVentana.hpp"
#include "core/Iconos.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace zentipo {

frmGIFAvance::frmGIFAvance(int fotogramas, std::vector<std::string>& nombres, const QString& carpeta, QWidget* padre)
    : QDialog(padre), nombres_(nombres), carpeta_(carpeta)
{
    setObjectName(QStringLiteral("frmGIFAvance"));
    setWindowTitle(QStringLiteral("Propiedades avanzadas del AnimArt"));

    lstwGIF_ = new QListWidget(this);
    lstwGIF_->setObjectName(QStringLiteral("lstwGIF"));
    lstwGIF_->setToolTip(QStringLiteral("Listado de Fotogramas"));
    const QIcon icono = IconoEstandar(this, QStyle::SP_FileIcon);
    for (int i = 1; i <= fotogramas; ++i) {
        auto* item = new QListWidgetItem(icono, QStringLiteral("Fotograma ") + QDesdeUtf8(NumeroFotograma(i)), lstwGIF_);
        item->setData(Qt::UserRole, QStringLiteral("F%1").arg(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // La selección guardada: las entradas antes de la última, vacía.
    for (std::size_t j = 0; j + 1 < nombres_.size(); ++j) {
        const int k = QDesdeUtf8(nombres_[j]).toInt();
        if (k >= 1 && k <= lstwGIF_->count())
            lstwGIF_->item(k - 1)->setCheckState(Qt::Checked);
    }

    imgGIFPreview_ = new QLabel(this);
    imgGIFPreview_->setObjectName(QStringLiteral("imgGIFPreview"));
    imgGIFPreview_->setAlignment(Qt::AlignCenter);
    imgGIFPreview_->setMinimumSize(240, 200);
    imgGIFPreview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Previsualizar(QStringLiteral("Fotograma 01"));
    // El primer fotograma, el que se ve, es también la fila resaltada.
    if (lstwGIF_->count() > 0)
        lstwGIF_->setCurrentRow(0);
    // Se ve la fila actual, se llegue a ella con el ratón, con el teclado o
    // desde el programa.
    connect(lstwGIF_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* actual) {
        if (actual)
            Previsualizar(actual->text());
    });
    connect(lstwGIF_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Un clic en la casilla no mueve la fila actual: se mueve aquí.
        if (item != lstwGIF_->currentItem())
            lstwGIF_->setCurrentItem(item);
        else
            Previsualizar(item->text());
    });

    auto* cmdAll = new QPushButton(QStringLiteral("&Todos"), this);
    cmdAll->setObjectName(QStringLiteral("cmdAll"));
    auto* cmdNome = new QPushButton(QStringLiteral("&Ninguno"), this);
    cmdNome->setObjectName(QStringLiteral("cmdNome"));
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    auto marcar = [this](Qt::CheckState estado) {
        for (int i = 0; i < lstwGIF_->count(); ++i)
            lstwGIF_->item(i)->setCheckState(estado);
    };
    connect(cmdAll, &QPushButton::clicked, this, [marcar]() { marcar(Qt::Checked); });
    connect(cmdNome, &QPushButton::clicked, this, [marcar]() { marcar(Qt::Unchecked); });
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);

    auto* capa = new QGridLayout(this);
    capa->addWidget(new QLabel(QStringLiteral("Listado de Fotogramas"), this), 0, 0);
    capa->addWidget(lstwGIF_, 1, 0);
    capa->addWidget(imgGIFPreview_, 0, 1, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAll);
    botones->addWidget(cmdNome);
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    capa->addLayout(botones, 2, 0, 1, 2);
    capa->setColumnStretch(1, 1);
    capa->setRowStretch(1, 1);
    resize(560, 360);
    CentrarAlAbrir(*this);
}

void frmGIFAvance::Previsualizar(const QString& archivo)
{
    const auto imagen = CargarImagen(UnirRuta(carpeta_, archivo + QStringLiteral(".bmp")));
    if (!imagen) {
        imgGIFPreview_->clear();
        return;
    }
    // Copia: el píxmap podría seguir mirando los píxeles de la imagen, que se va.
    QPixmap p = QPixmap::fromImage(VistaQImage(*imagen.Valor()).copy());
    if (p.width() > imgGIFPreview_->width() || p.height() > imgGIFPreview_->height())
        p = p.scaled(imgGIFPreview_->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    imgGIFPreview_->setPixmap(p);
}

void frmGIFAvance::Guardar()
{
    nombres_.clear();
    for (int i = 0; i < lstwGIF_->count(); ++i)
        if (lstwGIF_->item(i)->checkState() == Qt::Checked)
            nombres_.push_back(NumeroFotograma(static_cast<std::size_t>(i + 1)));
    nombres_.emplace_back();
}

void frmGIFAvance::done(int resultado)
{
    // Aceptar, la cruz de la ventana o Escape: todos guardan.
    Guardar();
    QDialog::done(resultado);
}

} // namespace zentipo
