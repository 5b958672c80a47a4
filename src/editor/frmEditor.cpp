#include "editor/frmEditor.hpp"

#include "core/CentrarVentana.hpp"
#include "core/Desplazamiento.hpp"
#include "core/FuenteAscii.hpp"
#include "core/ServicioDialogosQt.hpp"
#include "core/TextoQt.hpp"
#include "core/Win1252.hpp"
#include "editor/AnsiEditor.hpp"

#include <QActionGroup>
#include <QFileInfo>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace zentipo {

namespace {

// Los máximos de las barras con el tamaño por omisión salen de restar 1000
// al alto del lienzo (la horizontal) y al ancho (la vertical): quedan
// negativos y la barra va de 0 hacia ellos. La posición solo usa la fracción v / m.
constexpr int MaximoHScroll = AltoLienzoEditor - 1000;
constexpr int MaximoVScroll = AnchoLienzoEditor - 1000;

// Las ampliaciones del lienzo, de la más pequeña a la más grande.
constexpr double Zooms[] = {0.5, 0.75, 1, 1.5, 2, 3, 4};
constexpr int MaximoRecientes = 12;
constexpr int AnchoColumnaIzquierda = 150;

enum TipoRaton { Pulsado, Movido, Soltado };

// Los dibujos de la barra de herramientas, a 24 × 24.
QIcon IconoHerramienta(const QString& clave)
{
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(40, 40, 40);
    g.setPen(QPen(tinta, 2));
    if (clave == QLatin1String(HerramientaLibre)) {
        // Un lápiz.
        QPainterPath lapiz;
        lapiz.moveTo(5, 19);
        lapiz.lineTo(7, 13);
        lapiz.lineTo(16, 4);
        lapiz.lineTo(20, 8);
        lapiz.lineTo(11, 17);
        lapiz.closeSubpath();
        g.setBrush(QColor(250, 200, 70));
        g.drawPath(lapiz);
        g.drawLine(7, 13, 11, 17);
    } else if (clave == QLatin1String(HerramientaBorrar)) {
        // Una goma.
        g.setBrush(QColor(240, 130, 150));
        g.translate(12, 12);
        g.rotate(-35);
        g.drawRoundedRect(QRectF(-8, -5, 16, 10), 2, 2);
        g.drawLine(QPointF(-2, -5), QPointF(-2, 5));
    } else if (clave == QLatin1String(HerramientaCaja)) {
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(4, 5, 16, 14));
    } else if (clave == QLatin1String(HerramientaCajaRellena)) {
        g.setBrush(QColor(120, 150, 200));
        g.drawRect(QRectF(4, 5, 16, 14));
    } else if (clave == QLatin1String(HerramientaRellenar)) {
        // Un bote que vierte.
        g.setBrush(QColor(120, 150, 200));
        g.translate(11, 12);
        g.rotate(-30);
        g.drawRect(QRectF(-6, -6, 12, 12));
        g.resetTransform();
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(60, 110, 200));
        g.drawEllipse(QRectF(17, 14, 5, 7));
    } else if (clave == QLatin1String(HerramientaTexto)) {
        // Una A con su cursor.
        QFont f = g.font();
        f.setPixelSize(18);
        f.setBold(true);
        g.setFont(f);
        g.drawText(QRectF(0, 1, 18, 22), Qt::AlignCenter, QStringLiteral("A"));
        g.setPen(QPen(QColor(200, 90, 0), 2));
        g.drawLine(20, 4, 20, 20);
    } else {
        // Un rectángulo discontinuo.
        g.setPen(QPen(QColor(20, 80, 200), 2, Qt::DashLine));
        g.setBrush(QColor(40, 110, 220, 50));
        g.drawRect(QRectF(4, 5, 16, 14));
    }
    return QIcon(p);
}

QIcon Muestra(const QColor& color, bool porDefecto)
{
    QPixmap p(18, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.fillRect(QRect(1, 1, 16, 16), color);
    g.setPen(QColor(90, 90, 90));
    g.drawRect(QRect(1, 1, 15, 15));
    if (porDefecto) {
        // Sin color propio: se ve el del lienzo, tachado.
        g.setPen(QPen(QColor(200, 40, 40), 1.5));
        g.setRenderHint(QPainter::Antialiasing);
        g.drawLine(QPointF(3, 15), QPointF(15, 3));
    }
    return QIcon(p);
}

QString NombreCaracter(unsigned char codigo)
{
    if (codigo == 32)
        return QStringLiteral("Espacio (32)");
    return QStringLiteral("%1 (%2)").arg(QDesdeWin1252(std::string(1, static_cast<char>(codigo)))).arg(codigo);
}

// La letra sin tilde y en minúscula, para buscar "e" y encontrar también "É".
QChar Base(QChar c)
{
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    return d.isEmpty() ? c : d[0].toLower();
}

} // namespace

frmEditor::frmEditor(const QString& nombreFuente, QWidget* padre, ServicioDialogos* dialogos)
    : QMainWindow(padre),
      dialogosPropios_(dialogos ? nullptr : std::make_unique<ServicioDialogosQt>()),
      dialogos_(dialogos ? *dialogos : *dialogosPropios_)
{
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Editor Ascii"));
    for (std::size_t i = 0; i < personalizados_.size(); ++i)
        personalizados_[i] = BlancoEditor;

    // Los menús antes que los paneles: los botones de las capas usan sus órdenes.
    CrearMenus();
    auto* centro = new QWidget(this);
    auto* rejillaControles = new QGridLayout(centro);
    rejillaControles->setContentsMargins(6, 6, 6, 6);
    rejillaControles->setSpacing(4);

    auto* izquierda = new QWidget(centro);
    izquierda->setFixedWidth(AnchoColumnaIzquierda);
    auto* columna = new QVBoxLayout(izquierda);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(CrearPanelCaracteres(nombreFuente, izquierda), 1);
    columna->addWidget(CrearPanelColores(izquierda));
    columna->addWidget(CrearPanelCapas(izquierda));
    rejillaControles->addWidget(izquierda, 0, 0, 2, 1);

    Picture1_ = new QWidget(centro);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setAutoFillBackground(true);
    Picture1_->setBackgroundRole(QPalette::Dark);
    Picture1_->setMinimumSize(320, 250);
    Picture1_->installEventFilter(this);
    picDraw_ = new LienzoEditor(nombreFuente, capas_, herramientas_, Picture1_);
    HScroll1_ = new QScrollBar(Qt::Horizontal, centro);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    VScroll1_ = new QScrollBar(Qt::Vertical, centro);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    rejillaControles->addWidget(Picture1_, 0, 1);
    rejillaControles->addWidget(VScroll1_, 0, 2);
    rejillaControles->addWidget(HScroll1_, 1, 1);
    rejillaControles->setColumnStretch(1, 1);
    rejillaControles->setRowStretch(0, 1);
    setCentralWidget(centro);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("SBPanel"));
    panelCelda_ = new QLabel(barra);
    panelCelda_->setObjectName(QStringLiteral("PanelCelda"));
    panelCelda_->setMinimumWidth(90);
    panelCaracter_ = new QLabel(QStringLiteral("Carácter: ninguno"), barra);
    panelCaracter_->setObjectName(QStringLiteral("PanelCaracter"));
    panelTamano_ = new QLabel(barra);
    panelTamano_->setObjectName(QStringLiteral("PanelTamano"));
    panelZoom_ = new QLabel(barra);
    panelZoom_->setObjectName(QStringLiteral("PanelZoom"));
    barra->addWidget(panelCelda_);
    barra->addWidget(panelCaracter_, 1);
    barra->addPermanentWidget(panelTamano_);
    barra->addPermanentWidget(panelZoom_);
    setStatusBar(barra);

    CrearHerramientas();

    connect(HScroll1_, &QScrollBar::valueChanged, this, &frmEditor::DesplazarHorizontal);
    connect(VScroll1_, &QScrollBar::valueChanged, this, &frmEditor::DesplazarVertical);

    picDraw_->AlPulsar = [this](QMouseEvent* e) { Raton(e, Pulsado); };
    picDraw_->AlMover = [this](QMouseEvent* e) { Raton(e, Movido); };
    picDraw_->AlSoltar = [this](QMouseEvent* e) { Raton(e, Soltado); };
    picDraw_->AlTecla = [this](QKeyEvent* e) { return Tecla(e); };
    picDraw_->AlRueda = [this](QWheelEvent* e) { Rueda(e); };
    picDraw_->TomaTecla = [this](const QKeyEvent* e) {
        return herramientas_.Herramienta == HerramientaTexto && herramientas_.Cursor() &&
               !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    };
    picDraw_->AlCambiarTamano = [this]() { DespuesDeCambiarTamano(); };
    capas_.PonerObservador(picDraw_);
    capas_.PonerHistorial(&historial_);
    capas_.AlCambiarCapas = [this]() { CapasCambiadas(); };
    herramientas_.PonerObservadorBanda(picDraw_);
    historial_.AlCambiar = [this]() { ActualizarEstado(); };
    Rejilla().BorrarPantalla();
    CapasCambiadas();
    AjustarBarras();
    ActualizarEstado();
    // Cerrar la ventana que lo abrió también cierra el editor: antes se pregunta.
    if (padre)
        padre->installEventFilter(this);
    resize(960, 660);
    CentrarAlAbrir(*this);
}

frmEditor::~frmEditor()
{
    capas_.AlCambiarCapas = nullptr;
    capas_.PonerObservador(nullptr);
    herramientas_.PonerObservadorBanda(nullptr);
    historial_.AlCambiar = nullptr;
}

QWidget* frmEditor::CrearPanelCaracteres(const QString& nombreFuente, QWidget* padre)
{
    auto* panel = new QWidget(padre);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(3);
    cmd1_ = new QPushButton(QStringLiteral("Elegir carácter"), panel);
    cmd1_->setObjectName(QStringLiteral("cmd1"));
    buscar_ = new QLineEdit(panel);
    buscar_->setObjectName(QStringLiteral("txtBuscarCaracter"));
    buscar_->setPlaceholderText(QStringLiteral("Buscar (letra o código)"));
    buscar_->setClearButtonEnabled(true);
    auto* titulo = new QLabel(QStringLiteral("Recientes"), panel);
    sinRecientes_ = new QLabel(QStringLiteral("(ninguno todavía)"), panel);
    sinRecientes_->setEnabled(false);
    filaRecientes_ = new QWidget(panel);
    filaRecientes_->setObjectName(QStringLiteral("Recientes"));
    auto* recientes = new QGridLayout(filaRecientes_);
    recientes->setContentsMargins(0, 0, 0, 0);
    recientes->setSpacing(1);
    for (int i = 0; i < MaximoRecientes; ++i) {
        auto* b = new QToolButton(filaRecientes_);
        b->setObjectName(QStringLiteral("Reciente%1").arg(i));
        b->setFont(FuenteAscii(nombreFuente, 10));
        b->setFixedSize(22, 22);
        b->setAutoRaise(true);
        recientes->addWidget(b, i / 6, i % 6, Qt::AlignLeft);
        connect(b, &QToolButton::clicked, this, [this, i]() {
            if (static_cast<std::size_t>(i) < recientes_.size())
                UsarCaracter(recientes_[static_cast<std::size_t>(i)]);
        });
    }
    recientes->setColumnStretch(6, 1);
    lstCaracteres_ = new QListWidget(panel);
    lstCaracteres_->setObjectName(QStringLiteral("lstCaracteres"));
    lstCaracteres_->setFont(FuenteAscii(nombreFuente, 11));
    // La lista se enciende con cmd1 (o al buscar) y se apaga al elegir.
    lstCaracteres_->setEnabled(false);
    // Todos los caracteres de la página de códigos del arte.
    for (int codigo = 32; codigo <= 255; ++codigo) {
        auto* item = new QListWidgetItem(QDesdeWin1252(std::string(1, static_cast<char>(codigo))), lstCaracteres_);
        item->setToolTip(codigo == 32 ? QStringLiteral("Espacio (32)") : QStringLiteral("Código %1").arg(codigo));
    }
    columna->addWidget(cmd1_);
    columna->addWidget(buscar_);
    columna->addWidget(titulo);
    columna->addWidget(sinRecientes_);
    columna->addWidget(filaRecientes_);
    columna->addWidget(lstCaracteres_, 1);
    PonerRecientes();

    connect(cmd1_, &QPushButton::clicked, this, [this]() {
        lstCaracteres_->setEnabled(true);
        lstCaracteres_->setFocus();
    });
    connect(buscar_, &QLineEdit::textChanged, this, &frmEditor::FiltrarCaracteres);
    // Intro en la búsqueda elige el primero que se ve.
    connect(buscar_, &QLineEdit::returnPressed, this, [this]() {
        for (int i = 0; i < lstCaracteres_->count(); ++i)
            if (!lstCaracteres_->item(i)->isHidden()) {
                lstCaracteres_->setCurrentRow(i);
                ElegirCaracter(i);
                return;
            }
    });
    connect(lstCaracteres_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ElegirCaracter(lstCaracteres_->row(item)); });
    return panel;
}

QWidget* frmEditor::CrearPanelColores(QWidget* padre)
{
    auto* panel = new QWidget(padre);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 4, 0, 0);
    rejilla->setSpacing(1);
    auto Boton = [panel](const char* nombre, const QString& texto) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    botonTinta_ = Boton("cmdTinta", QStringLiteral("Tinta…"));
    botonTinta_->setToolTip(QStringLiteral("El color de los caracteres: elegir otro"));
    botonFondo_ = Boton("cmdFondo", QStringLiteral("Fondo…"));
    botonFondo_->setToolTip(QStringLiteral("El color de fondo de las celdas: elegir otro"));
    auto* sinColor = Boton("cmdSinColor", QStringLiteral("Sin color"));
    sinColor->setToolTip(QStringLiteral("Pintar sin color propio: negro sobre blanco"));
    rejilla->addWidget(botonTinta_, 0, 0, 1, 8);
    rejilla->addWidget(botonFondo_, 1, 0, 1, 8);
    const auto& paleta = Paleta16();
    for (int i = 0; i < 16; ++i) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QStringLiteral("Paleta%1").arg(i));
        b->setIcon(Muestra(ColorQt(paleta[static_cast<std::size_t>(i)]), false));
        b->setIconSize(QSize(14, 14));
        b->setFixedSize(18, 18);
        b->setAutoRaise(true);
        b->setToolTip(QStringLiteral("Clic: tinta · clic derecho: fondo"));
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        rejilla->addWidget(b, 2 + i / 8, i % 8);
        const Color color = paleta[static_cast<std::size_t>(i)];
        connect(b, &QToolButton::clicked, this, [this, color]() {
            ColoresCelda c = herramientas_.Colores;
            c.tinta = color;
            PonerColores(c);
        });
        connect(b, &QToolButton::customContextMenuRequested, this, [this, color]() {
            ColoresCelda c = herramientas_.Colores;
            c.fondo = color;
            PonerColores(c);
        });
    }
    rejilla->addWidget(sinColor, 4, 0, 1, 8);
    connect(botonTinta_, &QToolButton::clicked, this, [this]() { ElegirColorDialogo(true); });
    connect(botonFondo_, &QToolButton::clicked, this, [this]() { ElegirColorDialogo(false); });
    connect(sinColor, &QToolButton::clicked, this, [this]() { PonerColores({}); });
    PonerColores({});
    return panel;
}

QWidget* frmEditor::CrearPanelCapas(QWidget* padre)
{
    auto* panel = new QWidget(padre);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 4, 0, 0);
    rejilla->setSpacing(1);
    rejilla->addWidget(new QLabel(QStringLiteral("Capas"), panel), 0, 0);
    lstCapas_ = new QListWidget(panel);
    lstCapas_->setObjectName(QStringLiteral("lstCapas"));
    lstCapas_->setToolTip(QStringLiteral("La de arriba tapa a las de debajo; la casilla la enseña o la esconde"));
    lstCapas_->setFixedHeight(lstCapas_->fontMetrics().height() * 3 + 10);
    rejilla->addWidget(lstCapas_, 1, 0, 1, 4);
    auto Boton = [&](const char* nombre, const char* accion, int columna) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QString::fromUtf8(nombre));
        QAction* a = findChild<QAction*>(QString::fromUtf8(accion));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        rejilla->addWidget(b, 2, columna);
        return b;
    };
    // Las órdenes del menú Capas ya existen: los botones las usan.
    Boton("cmdNuevaCapa", "mnuNuevaCapa", 0)->setText(QStringLiteral("Nueva"));
    Boton("cmdFusionarCapa", "mnuFusionarCapa", 1)->setText(QStringLiteral("Fusionar"));
    Boton("cmdQuitarCapa", "mnuQuitarCapa", 2)->setText(QStringLiteral("Quitar"));
    connect(lstCapas_, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0)
            capas_.ElegirActiva(capas_.Cuantas() - 1 - fila);
    });
    connect(lstCapas_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        capas_.PonerVisible(capas_.Cuantas() - 1 - lstCapas_->row(item), item->checkState() == Qt::Checked);
    });
    return panel;
}

// La lista enseña la capa de arriba primero, como se apilan.
void frmEditor::CapasCambiadas()
{
    herramientas_.PonerRejilla(capas_.ActivaRejilla());
    if (lstCapas_) {
        const QSignalBlocker bloqueo(lstCapas_);
        lstCapas_->clear();
        for (int i = capas_.Cuantas() - 1; i >= 0; --i) {
            auto* item = new QListWidgetItem(QString::fromStdString(capas_.Nombre(i)), lstCapas_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(capas_.Visible(i) ? Qt::Checked : Qt::Unchecked);
        }
        lstCapas_->setCurrentRow(capas_.Cuantas() - 1 - capas_.Activa());
    }
    if (QAction* a = findChild<QAction*>(QStringLiteral("mnuFusionarCapa")))
        a->setEnabled(capas_.Activa() > 0);
    if (QAction* a = findChild<QAction*>(QStringLiteral("mnuQuitarCapa")))
        a->setEnabled(capas_.Cuantas() > 1);
    picDraw_->update();
}

void frmEditor::PonerColores(ColoresCelda colores)
{
    herramientas_.Colores = colores;
    botonTinta_->setIcon(Muestra(TintaVista(colores), colores.tinta == ColorPorDefecto));
    botonFondo_->setIcon(Muestra(FondoVista(colores), colores.fondo == ColorPorDefecto));
}

void frmEditor::ElegirColorDialogo(bool tinta)
{
    const auto respuesta = dialogos_.PedirColor(this, personalizados_);
    if (!respuesta)
        return;
    personalizados_ = respuesta->Personalizados;
    ColoresCelda c = herramientas_.Colores;
    (tinta ? c.tinta : c.fondo) = respuesta->Elegido & 0xFFFFFF;
    PonerColores(c);
}

void frmEditor::CrearHerramientas()
{
    auto* TbTool = new QToolBar(QStringLiteral("Herramientas"), this);
    TbTool->setObjectName(QStringLiteral("TbTool"));
    TbTool->setMovable(false);
    TbTool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    grupoHerramientas_ = new QActionGroup(TbTool);
    grupoHerramientas_->setExclusive(true);
    const std::pair<const char*, const char*> herramientas[] = {
        {HerramientaLibre, "Libre"},          {HerramientaBorrar, "Borrar"},     {HerramientaCaja, "Caja"},
        {HerramientaCajaRellena, "Caja rellena"}, {HerramientaRellenar, "Rellenar"}, {HerramientaTexto, "Texto"},
        {HerramientaSeleccion, "Seleccionar"},
    };
    int numero = 0;
    for (const auto& [clave, texto] : herramientas) {
        const QString k = QString::fromUtf8(clave);
        QAction* a = TbTool->addAction(IconoHerramienta(k), QString::fromUtf8(texto));
        a->setObjectName(k);
        a->setCheckable(true);
        // Ctrl+1, Ctrl+2…: la herramienta sin ir a la barra.
        a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + numero++)));
        a->setToolTip(QStringLiteral("%1 (%2)").arg(a->text(), a->shortcut().toString(QKeySequence::NativeText)));
        grupoHerramientas_->addAction(a);
        // La herramienta sigue al botón pulsado, lo pulse el ratón o el programa.
        connect(a, &QAction::toggled, this, [this, k](bool pulsado) {
            if (!pulsado)
                return;
            herramientas_.CerrarTrazo();
            herramientas_.Herramienta = k.toStdString();
            picDraw_->update();
            if (k == QLatin1String(HerramientaTexto))
                picDraw_->setFocus();
        });
    }
    // Se empieza con "Libre": el primer trazo ya dibuja.
    grupoHerramientas_->actions().first()->setChecked(true);
    addToolBar(Qt::TopToolBarArea, TbTool);
}

void frmEditor::CrearMenus()
{
    auto accion = [this](QMenu* menu, const char* nombre, const char* texto, std::function<void()> hacer,
                         QList<QKeySequence> atajos = {}) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromUtf8(nombre));
        if (!atajos.isEmpty())
            a->setShortcuts(atajos);
        if (hacer)
            connect(a, &QAction::triggered, this, std::move(hacer));
        return a;
    };
    auto submenu = [](QMenu* padre, const char* nombre, const char* texto) {
        QMenu* m = padre->addMenu(QString::fromUtf8(texto));
        m->setObjectName(QString::fromUtf8(nombre));
        m->menuAction()->setObjectName(QString::fromUtf8(nombre));
        return m;
    };
    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("mnuArchivo"));
    accion(archivo, "mnuNuevo", "&Nuevo", [this]() { Nuevo(); }, {QKeySequence::New});
    accion(archivo, "mnuAbrir", "&Abrir…", [this]() { Abrir(); }, {QKeySequence::Open});
    accion(archivo, "mnuGuardar", "&Guardar", [this]() { Guardar(); }, {QKeySequence::Save});
    accion(archivo, "mnuGuardarComo", "Guardar &como…", [this]() { GuardarComo(); },
           {QKeySequence(QStringLiteral("Ctrl+Shift+S"))});
    accion(archivo, "mnuExportar", "&Exportar…", [this]() { Exportar(); }, {QKeySequence(QStringLiteral("Ctrl+E"))});
    archivo->addSeparator();
    accion(archivo, "mnuCLS", "&Borrar pantalla", [this]() { Transformar("borrar pantalla", &Rejilla::BorrarPantalla); });
    archivo->addSeparator();
    accion(archivo, "mnuCerrar", "Ce&rrar", [this]() { close(); }, {QKeySequence(QStringLiteral("Ctrl+W"))});

    QMenu* edicion = menuBar()->addMenu(QStringLiteral("&Edición"));
    edicion->setObjectName(QStringLiteral("mnuEdicion"));
    deshacer_ = accion(edicion, "mnuDeshacer", "&Deshacer", [this]() { Deshacer(); }, {QKeySequence::Undo});
    rehacer_ = accion(edicion, "mnuRehacer", "&Rehacer", [this]() { Rehacer(); },
                      {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    edicion->addSeparator();
    accion(edicion, "mnuCortar", "Cor&tar", [this]() { Cortar(); }, {QKeySequence::Cut});
    accion(edicion, "mnuCopiar", "&Copiar", [this]() { Copiar(); }, {QKeySequence::Copy});
    accion(edicion, "mnuPegar", "&Pegar", [this]() { Pegar(); }, {QKeySequence::Paste});
    accion(edicion, "mnuEliminar", "&Eliminar la selección", [this]() { Eliminar(); }, {QKeySequence::Delete});
    accion(edicion, "mnuSeleccionarTodo", "Seleccionar &todo", [this]() { SeleccionarTodo(); },
           {QKeySequence::SelectAll});
    accion(edicion, "mnuQuitarSeleccion", "&Quitar la selección", [this]() { herramientas_.QuitarSeleccion(); },
           {QKeySequence(Qt::Key_Escape)});
    accion(edicion, "mnuBuscarCaracter", "&Buscar un carácter", [this]() {
        buscar_->setFocus();
        buscar_->selectAll();
    }, {QKeySequence::Find});
    edicion->addSeparator();
    QMenu* reemplazar = submenu(edicion, "mnureemplazar", "Reemplazar caracteres");
    accion(reemplazar, "mnuMayMin", "Mayúsculas a minúsculas",
           [this]() { Transformar("minúsculas", &Rejilla::MayusculasAMinusculas); });
    accion(reemplazar, "mnuMinMay", "Minúsculas a mayúsculas",
           [this]() { Transformar("mayúsculas", &Rejilla::MinusculasAMayusculas); });
    QMenu* invertir = submenu(edicion, "mnuInvertir", "Invertir AsciiArt");
    accion(invertir, "mnuFlipVertical", "Verticalmente (simple)",
           [this]() { Transformar("invertir", &Rejilla::EspejoArribaAbajo); });
    accion(invertir, "mnuFlipHorizontal", "Horizontalmente (simple)",
           [this]() { Transformar("invertir", &Rejilla::EspejoIzquierdaDerecha); });
    // Estas dos siguen sin cambiar nada; el reflejo con caracteres está aparte.
    accion(invertir, "mnuFlipCaracterH", "Horizontalmente (con caracteres)", {});
    accion(invertir, "mnuFlipCaracterV", "Verticalmente (con caracteres)", {});
    QMenu* reflejar = submenu(edicion, "mnuReflejar", "Reflejar con caracteres");
    reflejar->setToolTipsVisible(true);
    accion(reflejar, "mnuReflejarH", "&Horizontalmente", [this]() { ReflejarConCaracteres(true); },
           {QKeySequence(QStringLiteral("Ctrl+Shift+H"))})
        ->setToolTip(QStringLiteral("La selección (o todo) de izquierda a derecha, con / y \\, ( y )… cambiados"));
    accion(reflejar, "mnuReflejarV", "&Verticalmente", [this]() { ReflejarConCaracteres(false); },
           {QKeySequence(QStringLiteral("Ctrl+Shift+V"))})
        ->setToolTip(QStringLiteral("La selección (o todo) de arriba abajo, con / y \\, ^ y v… cambiados"));
    edicion->addSeparator();
    accion(edicion, "mnuTamanoLienzo", "Tamaño del &lienzo…", [this]() { PedirTamano(); });

    QMenu* capas = menuBar()->addMenu(QStringLiteral("&Capas"));
    capas->setObjectName(QStringLiteral("mnuCapas"));
    accion(capas, "mnuNuevaCapa", "Capa &nueva", [this]() {
        herramientas_.CerrarTrazo();
        capas_.NuevaCapa();
    }, {QKeySequence(QStringLiteral("Ctrl+Shift+N"))});
    accion(capas, "mnuFusionarCapa", "&Fusionar con la de debajo", [this]() {
        herramientas_.CerrarTrazo();
        capas_.FusionarHaciaAbajo();
    }, {QKeySequence(QStringLiteral("Ctrl+Shift+M"))});
    accion(capas, "mnuQuitarCapa", "&Quitar la capa", [this]() {
        herramientas_.CerrarTrazo();
        capas_.EliminarCapa();
    });

    QMenu* ver = menuBar()->addMenu(QStringLiteral("&Ver"));
    ver->setObjectName(QStringLiteral("mnuVer"));
    accion(ver, "mnuAcercar", "&Acercar", [this]() { Acercar(); },
           {QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))});
    accion(ver, "mnuAlejar", "A&lejar", [this]() { Alejar(); }, {QKeySequence::ZoomOut});
    accion(ver, "mnuTamanoReal", "&Tamaño real", [this]() { PonerZoom(1); },
           {QKeySequence(QStringLiteral("Ctrl+0"))});
}

void frmEditor::ElegirCaracter(int fila)
{
    if (fila < 0)
        return;
    UsarCaracter(static_cast<unsigned char>(32 + fila));
    lstCaracteres_->setEnabled(false);
}

void frmEditor::UsarCaracter(unsigned char codigo)
{
    const std::string caracter(1, static_cast<char>(codigo));
    herramientas_.CaracterActual = caracter;
    panelCaracter_->setText(codigo == 32 ? QStringLiteral("Carácter: espacio")
                                         : QStringLiteral("Carácter: %1").arg(QDesdeWin1252(caracter)));
    recientes_.erase(std::remove(recientes_.begin(), recientes_.end(), codigo), recientes_.end());
    recientes_.insert(recientes_.begin(), codigo);
    if (recientes_.size() > MaximoRecientes)
        recientes_.resize(MaximoRecientes);
    PonerRecientes();
}

void frmEditor::PonerRecientes()
{
    for (int i = 0; i < MaximoRecientes; ++i) {
        auto* b = filaRecientes_->findChild<QToolButton*>(QStringLiteral("Reciente%1").arg(i));
        const bool hay = static_cast<std::size_t>(i) < recientes_.size();
        const unsigned char codigo = hay ? recientes_[static_cast<std::size_t>(i)] : 0;
        b->setText(hay ? QDesdeWin1252(std::string(1, static_cast<char>(codigo))) : QString());
        b->setToolTip(hay ? NombreCaracter(codigo) : QString());
        b->setVisible(hay);
    }
    sinRecientes_->setVisible(recientes_.empty());
    filaRecientes_->setVisible(!recientes_.empty());
}

// Un número busca por el código; una letra, por ella y sus acentuadas.
void frmEditor::FiltrarCaracteres(const QString& busqueda)
{
    const QString q = busqueda.trimmed();
    bool numero = false;
    q.toInt(&numero);
    for (int i = 0; i < lstCaracteres_->count(); ++i) {
        const int codigo = 32 + i;
        const QString c = lstCaracteres_->item(i)->text();
        bool ve = true;
        if (q.isEmpty())
            ve = true;
        else if (numero)
            ve = QString::number(codigo).startsWith(q);
        else if (busqueda == QStringLiteral(" "))
            ve = codigo == 32;
        else
            ve = c == q || (q.size() == 1 && !c.isEmpty() && Base(c[0]) == Base(q[0]));
        lstCaracteres_->item(i)->setHidden(!ve);
    }
    if (!busqueda.isEmpty())
        lstCaracteres_->setEnabled(true);
}

bool frmEditor::DesplazamientoOriginal() const
{
    return capas_.UltimaColumna() == UltimaColumnaRejilla && capas_.UltimaFila() == UltimaFilaRejilla &&
           picDraw_->Zoom() == 1;
}

// Con el tamaño por omisión y sin ampliar, las barras de siempre: de 0 a 100
// y de 0 a 200, con las constantes 320 y 250 y los pasos de 6 y 12 píxeles.
// Con otro tamaño siguen al lienzo: van de 0 a lo que no cabe en el visor.
void frmEditor::AjustarBarras()
{
    const QSignalBlocker h(HScroll1_), v(VScroll1_);
    if (DesplazamientoOriginal()) {
        HScroll1_->setRange(0, -MaximoHScroll);
        VScroll1_->setRange(0, -MaximoVScroll);
        for (QScrollBar* b : {HScroll1_, VScroll1_}) {
            b->setSingleStep(1);
            b->setPageStep(10);
        }
    } else {
        const double z = picDraw_->Zoom();
        HScroll1_->setRange(0, std::max(0, picDraw_->width() - Picture1_->width()));
        VScroll1_->setRange(0, std::max(0, picDraw_->height() - Picture1_->height()));
        HScroll1_->setPageStep(std::max(1, Picture1_->width()));
        VScroll1_->setPageStep(std::max(1, Picture1_->height()));
        HScroll1_->setSingleStep(std::max(1, static_cast<int>(AnchoCeldaEditor * z)));
        VScroll1_->setSingleStep(std::max(1, static_cast<int>(AltoCeldaEditor * z)));
    }
    DesplazarHorizontal();
    DesplazarVertical();
}

void frmEditor::DesplazarHorizontal()
{
    // La barra de Qt va de 0 a -m; el valor del programa, de 0 a m.
    const int x = DesplazamientoOriginal()
                      ? PosicionDesplazada(AnchoLienzoEditor, -HScroll1_->value(), MaximoHScroll, DesplazamientoHorizontal)
                      : -HScroll1_->value();
    picDraw_->move(x, picDraw_->y());
}

void frmEditor::DesplazarVertical()
{
    const int y = DesplazamientoOriginal()
                      ? PosicionDesplazada(AltoLienzoEditor, -VScroll1_->value(), MaximoVScroll, DesplazamientoVertical)
                      : -VScroll1_->value();
    picDraw_->move(picDraw_->x(), y);
}

void frmEditor::PonerZoom(double zoom, std::optional<QPointF> ancla)
{
    zoom = std::clamp(zoom, Zooms[0], Zooms[std::size(Zooms) - 1]);
    if (zoom == picDraw_->Zoom())
        return;
    const QPointF visor = ancla.value_or(QPointF(Picture1_->width() / 2.0, Picture1_->height() / 2.0));
    const QPointF punto = picDraw_->SinAmpliar(visor - QPointF(picDraw_->pos()));
    picDraw_->PonerZoom(zoom);
    const QPointF izquierdaArriba = punto * zoom - visor;
    if (DesplazamientoOriginal()) {
        HScroll1_->setValue(static_cast<int>(std::lround(
            std::clamp(izquierdaArriba.x() / (AnchoLienzoEditor - 320.0), 0.0, 1.0) * HScroll1_->maximum())));
        VScroll1_->setValue(static_cast<int>(std::lround(
            std::clamp(izquierdaArriba.y() / (AltoLienzoEditor - 250.0), 0.0, 1.0) * VScroll1_->maximum())));
    } else {
        HScroll1_->setValue(static_cast<int>(std::lround(izquierdaArriba.x())));
        VScroll1_->setValue(static_cast<int>(std::lround(izquierdaArriba.y())));
    }
    ActualizarEstado();
}

void frmEditor::Acercar(std::optional<QPointF> ancla)
{
    for (const double z : Zooms)
        if (z > picDraw_->Zoom()) {
            PonerZoom(z, ancla);
            return;
        }
}

void frmEditor::Alejar(std::optional<QPointF> ancla)
{
    for (auto i = std::size(Zooms); i-- > 0;)
        if (Zooms[i] < picDraw_->Zoom()) {
            PonerZoom(Zooms[i], ancla);
            return;
        }
}

// Sobre el lienzo o el visor: Ctrl amplía, Mayúsculas va de lado y sin nada
// sube y baja.
void frmEditor::Rueda(QWheelEvent* e)
{
    const int paso = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    e->accept();
    if (paso == 0)
        return;
    // La rueda amplía hacia donde está el puntero.
    const QPointF puntero = Picture1_->mapFromGlobal(e->globalPosition());
    if (e->modifiers() & Qt::ControlModifier)
        paso > 0 ? Acercar(puntero) : Alejar(puntero);
    else if (e->modifiers() & Qt::ShiftModifier)
        HScroll1_->setValue(HScroll1_->value() - paso * HScroll1_->singleStep() * 3 / 120);
    else
        VScroll1_->setValue(VScroll1_->value() - paso * VScroll1_->singleStep() * 3 / 120);
}

void frmEditor::Raton(QMouseEvent* e, int tipo)
{
    const QPointF p = picDraw_->SinAmpliar(e->position());
    if (tipo == Movido) {
        if (const auto texto = herramientas_.Mover(e->buttons() == Qt::LeftButton, p.x(), p.y()))
            panelCelda_->setText(QString::fromStdString(*texto));
        return;
    }
    // El botón del evento es el izquierdo y ningún otro sigue pulsado.
    const bool izquierdo = e->button() == Qt::LeftButton && (e->buttons() & ~Qt::LeftButton) == Qt::NoButton;
    if (tipo == Pulsado)
        herramientas_.Pulsar(izquierdo, p.x(), p.y());
    else
        herramientas_.Soltar(izquierdo, p.x(), p.y());
}

bool frmEditor::Tecla(QKeyEvent* e)
{
    if (herramientas_.Herramienta != HerramientaTexto || !herramientas_.Cursor())
        return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: herramientas_.Intro(); return true;
    case Qt::Key_Backspace: herramientas_.Retroceso(); return true;
    case Qt::Key_Left: herramientas_.MoverCursor(-1, 0); return true;
    case Qt::Key_Right: herramientas_.MoverCursor(1, 0); return true;
    case Qt::Key_Up: herramientas_.MoverCursor(0, -1); return true;
    case Qt::Key_Down: herramientas_.MoverCursor(0, 1); return true;
    case Qt::Key_Escape: herramientas_.QuitarCursor(); return true;
    default: break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    bool escrito = false;
    for (const QChar ch : e->text()) {
        const int codigo = CodigoWin1252(ch.unicode());
        if (codigo >= 32) {
            herramientas_.EscribirCaracter(static_cast<char>(codigo));
            escrito = true;
        }
    }
    return escrito;
}

bool frmEditor::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == Picture1_ && e->type() == QEvent::Resize) {
        AjustarBarras();
    } else if (objeto == Picture1_ && e->type() == QEvent::Wheel) {
        Rueda(static_cast<QWheelEvent*>(e));
        return true;
    } else if (objeto == parentWidget() && e->type() == QEvent::Close && isVisible()) {
        // La ventana principal se cierra y se lleva el editor: sus cambios, antes.
        if (!ConfirmarCambios()) {
            e->ignore();
            return true;
        }
        cierreConfirmado_ = true;
    }
    return QMainWindow::eventFilter(objeto, e);
}

void frmEditor::DespuesDeCambiarTamano()
{
    herramientas_.AjustarAlTamano();
    AjustarBarras();
    ActualizarEstado();
}

void frmEditor::ActualizarEstado()
{
    const bool modificado = historial_.Modificado();
    QString nombre = ruta_.isEmpty() ? QString() : QFileInfo(ruta_).fileName();
    if (nombre.isEmpty() && modificado)
        nombre = QStringLiteral("Sin título");
    setWindowTitle((modificado ? QStringLiteral("*") : QString()) + nombre +
                   (nombre.isEmpty() ? QString() : QStringLiteral(" - ")) + QStringLiteral("Editor Ascii"));
    if (deshacer_) {
        const char* d = historial_.NombreDeshacer();
        const char* r = historial_.NombreRehacer();
        deshacer_->setEnabled(d != nullptr);
        rehacer_->setEnabled(r != nullptr);
        deshacer_->setText(d ? QStringLiteral("&Deshacer %1").arg(QString::fromUtf8(d)) : QStringLiteral("&Deshacer"));
        rehacer_->setText(r ? QStringLiteral("&Rehacer %1").arg(QString::fromUtf8(r)) : QStringLiteral("&Rehacer"));
    }
    if (panelTamano_)
        panelTamano_->setText(QStringLiteral("%1 × %2").arg(capas_.UltimaColumna()).arg(capas_.UltimaFila()));
    if (panelZoom_)
        panelZoom_->setText(QStringLiteral("%1 %").arg(std::lround(picDraw_->Zoom() * 100)));
}

} // namespace zentipo
