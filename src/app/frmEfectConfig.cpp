#include "app/frmEfectConfig.hpp"

#include "app/Aplicacion.hpp"
#include "core/CargadorImagenes.hpp"
#include "app/TrabajosLargos.hpp"
#include "filters/CatalogoFiltros.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace zentipo {

frmEfectConfig::frmEfectConfig(Aplicacion& app, TrabajosLargos& trabajos, QWidget* padre)
    : QDialog(padre), app_(app), trabajos_(trabajos)
{
    setObjectName(QStringLiteral("frmEfectConfig"));
    setWindowTitle(QStringLiteral("Parámetros del filtro"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    // La caja de la vista tiene siempre 155 × 155; Image1 va centrada dentro.
    auto* caja = new QFrame(this);
    caja->setObjectName(QStringLiteral("fraVista"));
    caja->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    caja->setFixedSize(static_cast<int>(LadoVista) + 4, static_cast<int>(LadoVista) + 4);
    Image1_ = new QLabel(caja);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setAlignment(Qt::AlignCenter);

    sldEfecto_ = new QSlider(Qt::Horizontal, this);
    sldEfecto_->setObjectName(QStringLiteral("sldEfecto"));
    // Solo al soltar (o con el teclado) hay vista: cada una corre el filtro
    // sobre la imagen entera.
    sldEfecto_->setTracking(false);
    sldEfecto_->setTickPosition(QSlider::TicksBelow);
    sldEfecto_->setMinimumWidth(220);
    // El menú cuenta con este valor cuando el suyo se sale del rango.
    sldEfecto_->setValue(ValorInicialDeslizador);
    lblRango_ = new QLabel(this);
    lblRango_->setObjectName(QStringLiteral("lblRango"));
    prgBar1_ = new QProgressBar(this);
    prgBar1_->setObjectName(QStringLiteral("prgBar1"));
    prgBar1_->setRange(0, 100);
    prgBar1_->setTextVisible(false);
    prgBar1_->setMaximumHeight(14);
    // Ocupa su sitio aunque no se vea, para que el diálogo no salte.
    QSizePolicy politica = prgBar1_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    prgBar1_->setSizePolicy(politica);
    prgBar1_->hide();
    cmdApply_ = new QPushButton(QStringLiteral("Aplicar"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    cmdApply_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    auto* deslizador = new QGridLayout;
    deslizador->addWidget(new QLabel(QStringLiteral("Intensidad:"), this), 0, 0, 1, 2);
    // El valor del deslizador a la vista mientras se arrastra.
    lblValor_ = new QLabel(this);
    lblValor_->setObjectName(QStringLiteral("lblValor"));
    lblValor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    deslizador->addWidget(lblValor_, 0, 2);
    connect(sldEfecto_, &QSlider::sliderMoved, lblValor_, qOverload<int>(&QLabel::setNum));
    connect(sldEfecto_, &QSlider::valueChanged, lblValor_, qOverload<int>(&QLabel::setNum));
    deslizador->addWidget(new QLabel(QStringLiteral("Min."), this), 1, 0);
    deslizador->addWidget(sldEfecto_, 1, 1);
    deslizador->addWidget(new QLabel(QStringLiteral("Max."), this), 1, 2);
    deslizador->addWidget(lblRango_, 2, 0, 1, 3);
    deslizador->addWidget(prgBar1_, 3, 0, 1, 3);
    deslizador->setRowStretch(4, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdApply_);
    botones->addWidget(cmdCancel_);

    auto* derecha = new QVBoxLayout;
    derecha->addLayout(deslizador, 1);
    derecha->addLayout(botones);

    auto* capa = new QHBoxLayout(this);
    capa->addWidget(caja, 0, Qt::AlignTop);
    capa->addSpacing(6);
    capa->addLayout(derecha, 1);

    connect(sldEfecto_, &QSlider::valueChanged, this, &frmEfectConfig::CambioDeslizador);
    connect(cmdApply_, &QPushButton::clicked, this, &frmEfectConfig::Aplicar);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmEfectConfig::Descargar);

    picture1_ = app_.Imagen().CopiaActual();
    AjustarVistaPrevia();
}

frmEfectConfig::~frmEfectConfig() = default;

void frmEfectConfig::CargarEfecto(int numero)
{
    efectoActual_ = numero;
    // Un número sin diálogo deja el rango en 0..0, como su fila.
    const FiltroCatalogo* fila = BuscarFiltro(numero);
    const bool conDialogo = fila && fila->TieneParametro;
    const struct {
        std::int32_t Minimo, Maximo;
    } f{conDialogo ? fila->Minimo : 0, conDialogo ? fila->Maximo : 0};
    {
        // El rango nuevo recorta la posición sin que eso cuente como un
        // movimiento del usuario (no corre ninguna vista).
        const QSignalBlocker bloqueo(sldEfecto_);
        sldEfecto_->setRange(f.Minimo, f.Maximo);
        sldEfecto_->setPageStep(std::max(1, (f.Maximo - f.Minimo) / 10));
        sldEfecto_->setTickInterval(std::max(1, (f.Maximo - f.Minimo) / 10));
    }
    valorVista_ = sldEfecto_->value();
    lblValor_->setNum(valorVista_);
    picture1_ = app_.Imagen().CopiaActual();
    lblRango_->setText(QStringLiteral("Rango del filtro: %1 , %2").arg(sldEfecto_->minimum()).arg(sldEfecto_->maximum()));
    AjustarVistaPrevia();
}

void frmEfectConfig::AjustarVistaPrevia()
{
    const double pw = picture1_ ? picture1_->Ancho() : 0;
    const double ph = picture1_ ? picture1_->Alto() : 0;
    // La caja no vuelve a 155 × 155 antes de ajustar: mientras el diálogo
    // siga cargado, el lado corto de un ajuste (o el tamaño natural de una
    // imagen pequeña) es la caja del siguiente.
    if (ph > altoVista_ || pw > anchoVista_) {
        estirada_ = true;
        if (ph > pw)
            anchoVista_ = altoVista_ * pw / ph;
        else
            altoVista_ = anchoVista_ * ph / pw;
    } else {
        estirada_ = false;
        // Sin estirar, Image1 toma el tamaño natural de la imagen.
        anchoVista_ = pw;
        altoVista_ = ph;
    }
    QPixmap pm;
    if (picture1_ && !picture1_->Vacia()) {
        const QImage vista = VistaQImage(*picture1_);
        const QSize tam(std::max(1, static_cast<int>(std::lround(anchoVista_))),
                        std::max(1, static_cast<int>(std::lround(altoVista_))));
        // Sin estirar, copia: el píxmap podría seguir mirando los píxeles de
        // Picture1, que la próxima vista sustituye.
        pm = QPixmap::fromImage(estirada_ ? vista.scaled(tam, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                          : vista.copy());
    }
    Image1_->setPixmap(pm);
    const int w = pm.isNull() ? 0 : pm.width();
    const int h = pm.isNull() ? 0 : pm.height();
    const int borde = 2;
    Image1_->setGeometry(borde + (static_cast<int>(LadoVista) - w) / 2, borde + (static_cast<int>(LadoVista) - h) / 2, w,
                         h);
}

void frmEfectConfig::PonerVista(Imagen imagen)
{
    picture1_ = std::move(imagen);
}

std::int32_t frmEfectConfig::Parametro(int valor) const
{
    return ParametroDeslizador(efectoActual_, valor);
}

void frmEfectConfig::CambioDeslizador()
{
    // Mientras corre una vista el cambio espera: al acabar se repite con la
    // posición que tenga entonces el deslizador.
    if (corriendo_ || trabajos_.FiltroEnCurso())
        return;
    if (efectoActual_ == 0)
        return;
    picture1_ = app_.Imagen().CopiaActual();
    const int valor = sldEfecto_->value();
    prgBar1_->show();
    corriendo_ = true;
    const bool empezado = trabajos_.EmpezarFiltro(
        app_.Filtros(), efectoActual_, Parametro(valor), picture1_, prgBar1_,
        [yo = QPointer(this), valor](ImagenBGRA* resultado) {
            if (!yo)
                return;
            // Cancelada, ni la vista ni la copia de deshacer cambian.
            if (resultado) {
                // La copia de deshacer se toma de picMain en cada vista: así
                // "Deshacer" tras "Aplicar" vuelve a lo de antes.
                yo->app_.Imagen().GuardarDeshacer();
                yo->PonerVista(std::make_shared<const ImagenBGRA>(std::move(*resultado)));
            }
            emit yo->imagenCambiada();
            yo->VistaTerminada(valor);
        });
    if (!empezado)
        VistaTerminada(valor);
}

void frmEfectConfig::VistaTerminada(int valor)
{
    corriendo_ = false;
    valorVista_ = valor;
    prgBar1_->hide();
    AjustarVistaPrevia();
    if (efectoActual_ != 0 && sldEfecto_->value() != valorVista_ && !trabajos_.FiltroEnCurso())
        CambioDeslizador();
}

void frmEfectConfig::Aplicar()
{
    // La vista que se lleva es la que el deslizador muestra: si aún corre, se espera.
    trabajos_.Esperar();
    if (picture1_ && !picture1_->Vacia()) {
        app_.Imagen().PonerImagenBase(picture1_);
        emit imagenCambiada();
    }
    Descargar();
}

void frmEfectConfig::Descargar()
{
    // Una vista a medias ya no le sirve a nadie.
    if (corriendo_)
        trabajos_.Cancelar();
    efectoActual_ = 0;
    hide();
    deleteLater();
}

void frmEfectConfig::reject()
{
    Descargar();
}

void frmEfectConfig::closeEvent(QCloseEvent* e)
{
    // Cerrar la ventana es descargar el diálogo, como "Cancelar"; el cierre
    // de QDialog pasaría por reject() y se anularía a sí mismo.
    if (corriendo_)
        trabajos_.Cancelar();
    efectoActual_ = 0;
    e->accept();
}

} // namespace zentipo
