#include "app/frmMain.hpp"

#include "ascii/AreaAscii.hpp"
#include "ascii/RecursosAscii.hpp"
#include "app/ControlFiltros.hpp"
#include "app/frmOpcAlgoritmo.hpp"
#include "ascii/frmPreview.hpp"
#include "app/Aplicacion.hpp"
#include "core/FuenteAscii.hpp"
#include "core/Iconos.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"
#include "core/TraductorVentanas.hpp"
#include "app/VistaImagen.hpp"
#include "figlet/frmFiglet.hpp"
#include "filters/CatalogoFiltros.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentipo {

namespace {

// El visor mide lo que las constantes del desplazamiento suponen (320 × 250),
// así que al final de la barra se ve justo el borde de la imagen.
constexpr int AnchoVisor = 320;
constexpr int AltoVisor = 250;
constexpr int AnchoPanelOpciones = 320;
constexpr int AltoPanelOpciones = 300;
// Las barras de desplazamiento solo cuentan por su fracción valor ÷ máximo.
constexpr int MaximoBarra = 1000;

QLabel* NuevoPanel(QStatusBar* barra, const QString& clave, int estirar)
{
    auto* panel = new QLabel(barra);
    panel->setObjectName(clave);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setMinimumWidth(120);
    barra->addWidget(panel, estirar);
    return panel;
}

} // namespace

frmMain::frmMain(Aplicacion& app, QWidget* padre) : QMainWindow(padre), app_(app)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(NombrePrograma));
    CrearControles();
    CrearMenus();
    CrearBarras();
    ConectarOrdenes();
    ConectarEscritorio();
    // Cabe en una pantalla de 1366 × 768 sin tapar la barra del escritorio.
    QSize tamano(1240, 800);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size() * 0.94);
    resize(tamano);
    // La de la última vez, si la hay (y si cabe, que lo mira Qt).
    if (const QByteArray g = app_.Prefs().GeometriaVentana(); !g.isEmpty())
        restoreGeometry(g);
}

frmMain::~frmMain()
{
    // El hilo de un trabajo a medias usa la aplicación y esta ventana: se le
    // pide que pare y se espera lo poco que tarda en verlo.
    trabajos_->CancelarYEsperarHilo();
}

void frmMain::CrearControles()
{
    fondo_ = new QWidget(this);
    fondo_->setObjectName(QStringLiteral("fondo"));
    fondo_->setMouseTracking(true);
    fondo_->installEventFilter(this);
    setCentralWidget(fondo_);

    // En una pantalla baja (1280 × 720, o 1600 × 1000 a doble escala) la
    // columna del visor y las opciones no cabe entera: se desplaza en vez de
    // fijar un alto mínimo que deja fuera la barra de estado.
    auto* desplazable = new QScrollArea(fondo_);
    desplazable->setObjectName(QStringLiteral("desplazableColumna"));
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* columna = new QWidget;
    columna->setObjectName(QStringLiteral("columnaImagen"));
    columna->setMouseTracking(true);
    columna->installEventFilter(this);
    auto* rejilla = new QGridLayout(columna);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setSpacing(6);

    lblModo_ = new QLabel(columna);
    lblModo_->setObjectName(QStringLiteral("lblModo"));
    QFont negrita = lblModo_->font();
    negrita.setBold(true);
    lblModo_->setFont(negrita);
    rejilla->addWidget(lblModo_, 0, 0);

    // Visor: el marco recorta la imagen; las barras van fuera, a su lado.
    auto* visor = new QWidget(columna);
    visor->setObjectName(QStringLiteral("visor"));
    auto* rejillaVisor = new QGridLayout(visor);
    rejillaVisor->setContentsMargins(0, 0, 0, 0);
    rejillaVisor->setSpacing(0);
    picMarco_ = new QFrame(visor);
    picMarco_->setObjectName(QStringLiteral("picMarco"));
    picMarco_->setFixedSize(AnchoVisor, AltoVisor);
    picMarco_->setAutoFillBackground(true);
    picMarco_->setBackgroundRole(QPalette::Dark);
    picMarco_->setMouseTracking(true);
    picMarco_->installEventFilter(this);
    picMain_ = new VistaImagen(picMarco_);
    picMain_->setObjectName(QStringLiteral("picMain"));
    picMain_->setMouseTracking(true);
    picMain_->installEventFilter(this);
    picMain_->PonerFuente([this]() { return &app_.Imagen().Actual(); });
    cmdPreview_ = new QToolButton(picMarco_);
    cmdPreview_->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview_->setIcon(IconoEstandar(this, QStyle::SP_TitleBarMaxButton));
    cmdPreview_->setToolTip(QStringLiteral("Previsualizar la imagen a tratar en pantalla completa"));
    cmdPreview_->setAutoRaise(false);
    cmdPreview_->move(AnchoVisor - 30, 4);
    cmdPreview_->resize(26, 26);
    cmdPreview_->hide();
    HScroll1_ = new QScrollBar(Qt::Horizontal, visor);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    VScroll1_ = new QScrollBar(Qt::Vertical, visor);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* b : {HScroll1_, VScroll1_}) {
        b->setRange(0, MaximoBarra);
        b->setSingleStep(10);
        b->setPageStep(100);
    }
    rejillaVisor->addWidget(picMarco_, 0, 0);
    rejillaVisor->addWidget(VScroll1_, 0, 1);
    rejillaVisor->addWidget(HScroll1_, 1, 0);
    rejilla->addWidget(visor, 1, 0, Qt::AlignLeft);

    PicAlgoritmos_ = new QWidget(columna);
    PicAlgoritmos_->setObjectName(QStringLiteral("PicAlgoritmos"));
    PicAlgoritmos_->setFixedSize(AnchoPanelOpciones, AltoPanelOpciones);
    rejilla->addWidget(PicAlgoritmos_, 2, 0, Qt::AlignLeft | Qt::AlignTop);
    opciones_ = new frmOpcAlgoritmo(app_);
    ConectarOpciones();

    chkAsciiPrev_ = new QCheckBox(QStringLiteral("Previsualizar el AsciiArt tras generarlo"), columna);
    chkAsciiPrev_->setObjectName(QStringLiteral("chkAsciiPrev"));
    rejilla->addWidget(chkAsciiPrev_, 3, 0);
    rejilla->setRowStretch(4, 1);
    columna->setFixedWidth(AnchoVisor + VScroll1_->sizeHint().width() + 2);
    desplazable->setWidget(columna);
    desplazable->setFixedWidth(columna->width() + desplazable->verticalScrollBar()->sizeHint().width());

    txtAscii_ = new AreaAscii(fondo_);
    txtAscii_->setObjectName(QStringLiteral("txtAscii"));
    txtAscii_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAscii_->setWordWrapMode(QTextOption::NoWrap);

    // El panel FIGlet cubre el visor y el panel de opciones cuando se muestra.
    frmFiglet_ = new frmFiglet(ContextoFiglet(app_.Figlet(), app_.Dialogos(), app_.Estado(), app_.CarpetaDatos()),
                               txtAscii_, columna);
    frmFiglet_->hide();
    rejilla->addWidget(frmFiglet_, 1, 0, 2, 1);

    auto* horizontal = new QHBoxLayout(fondo_);
    horizontal->setContentsMargins(8, 8, 8, 8);
    horizontal->setSpacing(8);
    horizontal->addWidget(desplazable);
    horizontal->addWidget(txtAscii_, 1);

    // Superficies ocultas: la copia de deshacer, la imagen reducida de la
    // conversión y la que lleva la fuente ASCII para medir los caracteres.
    picUndo_ = new VistaImagen(this);
    picUndo_->setObjectName(QStringLiteral("picUndo"));
    picUndo_->PonerFuente([this]() { return app_.Imagen().CopiaDeshacer().get(); });
    picResized_ = new VistaImagen(this);
    picResized_->setObjectName(QStringLiteral("picResized"));
    picResized_->PonerFuente([this]() { return &app_.Reducida(); });
    picCharScan_ = new QWidget(this);
    picCharScan_->setObjectName(QStringLiteral("picCharScan"));
    for (QWidget* oculta : {static_cast<QWidget*>(picUndo_), static_cast<QWidget*>(picResized_), picCharScan_})
        oculta->hide();

    SBMain_ = new QStatusBar(this);
    SBMain_->setObjectName(QStringLiteral("SBMain"));
    setStatusBar(SBMain_);
    paneles_[QStringLiteral("Fuente")] = NuevoPanel(SBMain_, QStringLiteral("Fuente"), 0);
    paneles_[QStringLiteral("Tamaño")] = NuevoPanel(SBMain_, QStringLiteral("Tamaño"), 0);
    auto* progreso = NuevoPanel(SBMain_, QStringLiteral("Progeso"), 1);
    paneles_[QStringLiteral("Progeso")] = progreso;
    auto* capaProgreso = new QHBoxLayout(progreso);
    capaProgreso->setContentsMargins(2, 1, 2, 1);
    prgBar1_ = new QProgressBar(progreso);
    prgBar1_->setObjectName(QStringLiteral("prgBar1"));
    prgBar1_->setRange(0, 100);
    prgBar1_->setTextVisible(false);
    prgBar1_->hide();
    capaProgreso->addWidget(prgBar1_);
    // Solo se ve mientras corre un trabajo largo.
    cmdCancelar_ = new QPushButton(QStringLiteral("Cancelar"), progreso);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Parar el trabajo en curso y dejarlo todo como estaba"));
    cmdCancelar_->setFocusPolicy(Qt::NoFocus);
    cmdCancelar_->setMaximumHeight(prgBar1_->sizeHint().height() + 6);
    cmdCancelar_->hide();
    capaProgreso->addWidget(cmdCancelar_);
    trabajos_ = new TrabajosLargos(prgBar1_, cmdCancelar_, [this](bool si) {
        for (QWidget* w : std::initializer_list<QWidget*>{menuBar(), Toolbar1_, Toolbar2_, opciones_, frmFiglet_})
            if (w)
                w->setEnabled(si);
    }, this);
    filtros_ = new ControlFiltros(app_, *trabajos_, this);
    connect(filtros_, &ControlFiltros::imagenCambiada, this, &frmMain::RefrescarImagen);
    ConectarPaginas();
    paneles_[QStringLiteral("Modo")] = NuevoPanel(SBMain_, QStringLiteral("Modo"), 0);
}

QLabel* frmMain::PanelEstado(const QString& clave) const
{
    const auto it = paneles_.find(clave);
    return it == paneles_.end() ? nullptr : it->second;
}

QAction* frmMain::Accion(const QString& nombre) const
{
    const auto it = acciones_.find(nombre);
    return it == acciones_.end() ? nullptr : it->second;
}

bool frmMain::InicializarAplicacion()
{
    auto& estado = app_.Estado();
    estado.ColorFondoWeb = "#000000";
    app_.Tabla().ColorContado = Blanco;
    opciones_->PonerColorMuestra("lblAsciiBackcolor", Blanco);
    PonerColoresTexto(Negro, Blanco);
    opciones_->PonerColorMuestra("lblAsciiForeColor", Negro);
    opciones_->PonerColorMuestra("lblWebBackColor", Negro);
    estado.AnchoCaracteres = 250;
    ActualizarBarrasDesplazamiento();
    estado.ColoresPersonalizados.fill(0);
    auto paleta = CargarPaleta3x2(app_.CarpetaDatos());
    if (!paleta) {
        MostrarMensaje(app_.Dialogos(), this, QString::fromUtf8(MensajeSinPaleta3x2), Estilo::Stop);
        return false;
    }
    app_.Bloques() = std::move(paleta).Valor();
    frmFiglet_->ListarFuentesFiglet();
    frmFiglet_->CargarCategorias();
    app_.CrearCarpetaTemporal();
    estado.NombreFuente = "Lucida Console";
    estado.TamanoFuente = 6;
    AsignarFuente(picCharScan_, QDesdeUtf8(estado.NombreFuente), estado.TamanoFuente);
    AsignarFuente(txtAscii_, QDesdeUtf8(estado.NombreFuente), estado.TamanoFuente);
    // Elegir la primera paleta construye la tabla de densidades; sin imagen
    // no convierte nada.
    opciones_->ElegirPaleta(0);
    opciones_->ElegirPaletaWeb(0);
    SeleccionarModo(QDesdeUtf8(NombresModos[0]));
    IniciarBarraEstado();
    CalcularAncho();
    IncrustarOpciones();
    return true;
}

void frmMain::IniciarBarraEstado()
{
    // El de "Modo" no cambia nunca; el de la fuente dice también la que se
    // pinta cuando "Lucida Console" no está instalada.
    PonerPanelFuente(QStringLiteral("Lucida Console"));
    PanelEstado(QStringLiteral("Tamaño"))->setText(QStringLiteral("Tamaño: 6"));
    PanelEstado(QStringLiteral("Modo"))->setText(QStringLiteral("MODO ASCIIART"));
}

void frmMain::PonerPanelFuente(const QString& nombre)
{
    textoPanelFuente_ = QStringLiteral("Fuente: ") + nombre;
    PanelEstado(QStringLiteral("Fuente"))->setText(TextoPanelFuente(nombre, txtAscii_->font()));
}

void frmMain::ConectarOpciones()
{
    frmOpcAlgoritmo* o = opciones_;
    connect(o, &frmOpcAlgoritmo::enColorCambiado, this, &frmMain::MostrarEnColor);
    connect(o, &frmOpcAlgoritmo::avanzadoGifPedido, this, &frmMain::AbrirAvanzadoGif);
    connect(o, &frmOpcAlgoritmo::blancoYNegroPedido, this,
            [this]() { AplicarFiltro(NumeroMetodo1, *BuscarFiltro(NumeroMetodo1)->ValorMenu, prgBar1_, false); });
    connect(o, &frmOpcAlgoritmo::conversionPedida, this, &frmMain::GenerarAsciiArt);
    connect(o, &frmOpcAlgoritmo::tablaPedida, this, &frmMain::EscanearFuente);
    connect(o, &frmOpcAlgoritmo::previsualizacionRetirada, this, &frmMain::DesmarcarPrevisualizacion);
    connect(o, &frmOpcAlgoritmo::anchoPedido, this, &frmMain::CalcularAncho);
    connect(o, &frmOpcAlgoritmo::colorTextoElegido, this, [this](Color c) { PonerColoresTexto(c, std::nullopt); });
    connect(o, &frmOpcAlgoritmo::colorFondoElegido, this, [this](Color c) { PonerColoresTexto(std::nullopt, c); });
}

void frmMain::IncrustarOpciones()
{
    opciones_->setParent(PicAlgoritmos_);
    opciones_->move(0, 0);
    opciones_->resize(PicAlgoritmos_->size());
    opciones_->show();
}

QString frmMain::Modo() const
{
    return TextoOriginal(lblModo_); // el título del modo, se vea en la lengua que se vea
}

void frmMain::SeleccionarModo(const QString& nombre)
{
    app_.Estado().Modo = Utf8DesdeQ(nombre);
    lblModo_->setText(nombre);
    MostrarPaneles();
}

void frmMain::MostrarPaneles()
{
    const bool figlet = ModoPorTitulo(app_.Estado().Modo) == zentipo::Modo::Texto;
    frmFiglet_->setVisible(figlet);
    if (figlet) {
        frmFiglet_->raise();
        frmFiglet_->PrimeraEntrada();
    }
    opciones_->MostrarPaneles();
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // Un trabajo a medias se cancela en vez de esperarlo; un AnimArt lee sus
    // fotogramas de la carpeta temporal, que se borra cuando ya ha parado.
    trabajos_->CancelarYEsperarHilo();
    app_.Prefs().PonerGeometriaVentana(saveGeometry());
    // Cerrar la ventana principal acaba el programa y se lleva las demás.
    app_.BorrarCarpetaTemporal();
    e->accept();
    if (!saliendo_) {
        saliendo_ = true;
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    }
}

void frmMain::MostrarBotonVista(bool si)
{
    cmdPreview_->setVisible(si);
    if (si)
        cmdPreview_->raise();
}

bool frmMain::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::MouseMove) {
        if (objeto == picMain_ || objeto == picMarco_)
            MostrarBotonVista(app_.Imagen().TieneImagen());
        else if (objeto == fondo_ || objeto->objectName() == QStringLiteral("columnaImagen"))
            MostrarBotonVista(false);
    }
    return QMainWindow::eventFilter(objeto, e);
}

} // namespace zentipo
