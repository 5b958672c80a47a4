/*
 * Builds the editor window and routes its input. The canvas, the tools, the layers and the history
 * are joined by callbacks set in the constructor: mouse and keys go from the canvas through Raton
 * and Tecla to the tools, while changes of layers, size or history come back to refresh the bars,
 * the title and the status panels. The order of construction matters, because menus, panels,
 * canvas and toolbar use what was made before them. A filter on the parent window lets unsaved
 * changes stop it from closing.
 */
#include "editor/frmEditor.hpp"

#include "core/CentrarVentana.hpp"
#include "core/ServicioDialogosQt.hpp"

#include <QActionGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace zentipo {

namespace {

constexpr int AnchoColumnaIzquierda = 150;

// The three canvas callbacks share Raton, and this value tells it which one called.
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
        // The origin moves to the centre of the icon before turning, so the rectangle drawn around
        // (0, 0) tilts in place instead of swinging around the corner.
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
        // Back to plain pixmap coordinates: the drop is placed by its position in the icon and
        // must not be tilted with the bucket.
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




} // namespace

// A dialog service is created only when the caller passes none. The reference dialogos_ may point
// into dialogosPropios_, so dialogosPropios_ has to be declared before it in the class: members
// are initialised in declaration order, not in the order written here. A service passed in stays
// the caller's and must outlive the window.
frmEditor::frmEditor(const QString& nombreFuente, QWidget* padre, ServicioDialogos* dialogos)
    : QMainWindow(padre),
      dialogosPropios_(dialogos ? nullptr : std::make_unique<ServicioDialogosQt>()),
      dialogos_(dialogos ? *dialogos : *dialogosPropios_), nombreFuente_(nombreFuente)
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
    // Spans both rows, so the left column also reaches down beside the horizontal scroll bar.
    rejillaControles->addWidget(izquierda, 0, 0, 2, 1);

    Picture1_ = new QWidget(centro);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setAutoFillBackground(true);
    Picture1_->setBackgroundRole(QPalette::Dark);
    Picture1_->setMinimumSize(320, 250);
    // Resize and wheel events of this frame are handled in eventFilter, so the frame needs no
    // class of its own.
    Picture1_->installEventFilter(this);
    // The canvas is a child of the frame, not of the layout, so the layout sizes only the frame
    // around it.
    picDraw_ = new LienzoEditor(nombreFuente, capas_, herramientas_, Picture1_);
    HScroll1_ = new QScrollBar(Qt::Horizontal, centro);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    VScroll1_ = new QScrollBar(Qt::Vertical, centro);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    rejillaControles->addWidget(Picture1_, 0, 1);
    rejillaControles->addWidget(VScroll1_, 0, 2);
    rejillaControles->addWidget(HScroll1_, 1, 1);
    // Only the cell of the drawing frame stretches. All extra room goes to it, and the side column
    // and the scroll bars keep their thickness.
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
    panelAviso_ = new QLabel(barra);
    panelAviso_->setObjectName(QStringLiteral("PanelAviso"));
    QPalette colores = panelAviso_->palette();
    // WindowText is the palette role a label writes with, so only this panel turns red.
    colores.setColor(QPalette::WindowText, QColor(170, 30, 0));
    panelAviso_->setPalette(colores);
    // Un aviso se va solo al rato: no es un estado del documento.
    relojAviso_ = new QTimer(this);
    relojAviso_->setSingleShot(true);
    relojAviso_->setInterval(6000);
    connect(relojAviso_, &QTimer::timeout, panelAviso_, &QLabel::clear);
    barra->addWidget(panelCelda_);
    barra->addWidget(panelCaracter_);
    barra->addWidget(panelAviso_, 1);
    barra->addPermanentWidget(panelTamano_);
    barra->addPermanentWidget(panelZoom_);
    setStatusBar(barra);

    // Must come after the canvas exists: checking the first tool fires its toggled handler at
    // once, and that handler calls picDraw_.
    CrearHerramientas();

    connect(HScroll1_, &QScrollBar::valueChanged, this, &frmEditor::DesplazarHorizontal);
    connect(VScroll1_, &QScrollBar::valueChanged, this, &frmEditor::DesplazarVertical);

    picDraw_->AlPulsar = [this](QMouseEvent* e) { Raton(e, Pulsado); };
    picDraw_->AlMover = [this](QMouseEvent* e) { Raton(e, Movido); };
    picDraw_->AlSoltar = [this](QMouseEvent* e) { Raton(e, Soltado); };
    picDraw_->AlTecla = [this](QKeyEvent* e) { return Tecla(e); };
    picDraw_->AlTexto = [this](const QString& texto) { EscribirTexto(texto); };
    picDraw_->AlRueda = [this](QWheelEvent* e) { Rueda(e); };
    // Answers yes while the text cursor is active and none of Ctrl, Alt or Meta is held. Escape
    // shows why this matters: it is the shortcut that removes the selection, but while writing it
    // is also the key with which Tecla removes the cursor.
    picDraw_->TomaTecla = [this](const QKeyEvent* e) {
        return herramientas_.Escribiendo() &&
               !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    };
    picDraw_->AlCambiarTamano = [this]() { DespuesDeCambiarTamano(); };
    // The canvas is plugged in as observer before the first clearing and the refresh calls below,
    // and the destructor undoes these links.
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

// The callbacks capture this, and the observer is a child widget. Members are destroyed after this
// body, and child widgets later still, in the base class. Cutting the links here, while everything
// is alive, keeps a late change from calling into a half destroyed window.
frmEditor::~frmEditor()
{
    capas_.AlCambiarCapas = nullptr;
    capas_.PonerObservador(nullptr);
    herramientas_.PonerObservadorBanda(nullptr);
    historial_.AlCambiar = nullptr;
}







void frmEditor::CrearHerramientas()
{
    auto* TbTool = new QToolBar(QStringLiteral("Herramientas"), this);
    TbTool->setObjectName(QStringLiteral("TbTool"));
    TbTool->setMovable(false);
    TbTool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    grupoHerramientas_ = new QActionGroup(TbTool);
    // Checking one tool unchecks the previous one, so a change of tool fires toggled twice: once
    // with false and once with true.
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
        // The shortcut line has already incremented numero. The first tool takes Key_1 + 0 and
        // then shows 1 here, and the seventh takes Key_1 + 6 and shows 7, so tooltip and shortcut
        // agree. With digits as shortcuts the list has room for nine tools.
        a->setToolTip(QStringLiteral("%1 (Ctrl+%2)").arg(QString::fromUtf8(texto)).arg(numero));
        grupoHerramientas_->addAction(a);
        // La herramienta sigue al botón pulsado, lo pulse el ratón o el programa.
        connect(a, &QAction::toggled, this, [this, k](bool pulsado) {
            // The tool being left also gets here, with false. Only the one being checked may set
            // Herramienta, or the result would depend on the order of the two signals.
            if (!pulsado)
                return;
            // The stroke is closed before Herramienta changes, so it ends under the tool that
            // began it.
            herramientas_.CerrarTrazo();
            herramientas_.Herramienta = k.toStdString();
            picDraw_->MarcasCambiadas();
            // Writing needs the keyboard on the canvas, and a click on the toolbar does not by
            // itself put it there.
            if (k == QLatin1String(HerramientaTexto))
                picDraw_->setFocus();
        });
    }
    // Se empieza con "Libre": el primer trazo ya dibuja.
    grupoHerramientas_->actions().first()->setChecked(true);
    addToolBar(Qt::TopToolBarArea, TbTool);
}

// Two local helpers build the entries and give each one an object name by which it can be found.
// The handlers capture this and read the members when triggered, so they may mention widgets that
// do not exist yet while the menus are being built.
void frmEditor::CrearMenus()
{
    auto accion = [this](QMenu* menu, const char* nombre, const char* texto, std::function<void()> hacer,
                         QList<QKeySequence> atajos = {}) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromUtf8(nombre));
        // An action can have several shortcuts, and the menu shows the first. Redo, for instance,
        // answers to both Ctrl+Y and Ctrl+Shift+Z.
        if (!atajos.isEmpty())
            a->setShortcuts(atajos);
        // An empty function leaves the action unconnected: it appears in the menu but triggers
        // nothing.
        if (hacer)
            connect(a, &QAction::triggered, this, std::move(hacer));
        return a;
    };
    auto submenu = [](QMenu* padre, const char* nombre, const char* texto) {
        QMenu* m = padre->addMenu(QString::fromUtf8(texto));
        m->setObjectName(QString::fromUtf8(nombre));
        // A submenu and the action that opens it are separate objects, so both get the name.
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
    // These two actions are kept because ActualizarEstado rewrites their text and enables or
    // disables them as the history changes.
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
        // Focus and selection go together, so the next key typed replaces the previous search.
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
        // As in the other two layer commands, the open stroke is closed before the layers change,
        // so it does not carry on across the change.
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
    // Ctrl+= is added because on many keyboards the plus sign shares that key and would need
    // Shift.
    accion(ver, "mnuAcercar", "&Acercar", [this]() { Acercar(); },
           {QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))});
    accion(ver, "mnuAlejar", "A&lejar", [this]() { Alejar(); }, {QKeySequence::ZoomOut});
    accion(ver, "mnuTamanoReal", "&Tamaño real", [this]() { PonerZoom(1); },
           {QKeySequence(QStringLiteral("Ctrl+0"))});
}













// Translates the event into the coordinates the tools work with and passes it on. Moves leave
// early, so the notice about the missing character can appear on a press or a release but not on
// every movement.
void frmEditor::Raton(QMouseEvent* e, int tipo)
{
    const QPointF p = picDraw_->SinAmpliar(e->position());
    if (tipo == Movido) {
        // In a move event Qt reports no button in button(), so the held ones are read from
        // buttons(). The equality asks for the left button alone: left and right together count as
        // not drawing. When Mover returns no text, the cell panel keeps what it had.
        if (const auto texto = herramientas_.Mover(e->buttons() == Qt::LeftButton, p.x(), p.y()))
            panelCelda_->setText(QString::fromStdString(*texto));
        return;
    }
    // Sin carácter la herramienta no pinta: que no parezca que no funciona.
    if (herramientas_.FaltaCaracter())
        PonerAviso(QStringLiteral("Elija primero un carácter en la lista para dibujar con esta herramienta."));
    // El botón del evento es el izquierdo y ningún otro sigue pulsado.
    const bool izquierdo = e->button() == Qt::LeftButton && (e->buttons() & ~Qt::LeftButton) == Qt::NoButton;
    if (tipo == Pulsado)
        herramientas_.Pulsar(izquierdo, p.x(), p.y());
    else
        herramientas_.Soltar(izquierdo, p.x(), p.y());
}

// Returns true when the key has been used. Without an active text cursor it takes nothing. The
// editing keys are looked at before the modifiers, so Ctrl+Left moves the cursor one cell, just as
// Left does.
bool frmEditor::Tecla(QKeyEvent* e)
{
    if (!herramientas_.Escribiendo())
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
    // Combinations with Ctrl, Alt or Meta are not text, so they are reported as unused.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // A key with no printable text, such as Tab, comes back false from here and so also counts as
    // unused.
    return EscribirTexto(e->text());
}

// Cada carácter tecleado por su punto de código: una celda guarda un código
// de la página del documento (Windows-1252, o la 437 en un arte ANSI), así
// que lo que esa página no tiene no se escribe, y se dice. Los de control
// (Supr, Tab…) no son letras y se quedan fuera sin más.
bool frmEditor::EscribirTexto(const QString& texto)
{
    bool letras = false;
    QString sinCodigo;
    // toUcs4 joins surrogate pairs, so a character outside the basic plane is looked up, and named
    // in the notice, as one character and not as two halves.
    for (const char32_t punto : texto.toUcs4()) {
        if (punto < 0x20 || (punto >= 0x7F && punto < 0xA0))
            continue;
        // Set before the lookup: a letter the page lacks still counts as a used key, even though
        // nothing is written.
        letras = true;
        const int codigo = CodigoDeCaracter(punto, capas_.Pagina());
        if (codigo < 0)
            sinCodigo += QString::fromUcs4(&punto, 1);
        else
            herramientas_.EscribirCaracter(static_cast<char>(codigo));
    }
    // The missing characters are gathered into a single notice. Typing "a€b" in a 437 document
    // writes a and b, names only € and returns true.
    if (!sinCodigo.isEmpty())
        PonerAviso(capas_.Pagina() == PaginaCodigos::Cp437
                       ? QStringLiteral("«%1» no está en la página de códigos del arte ANSI (437): no se escribe.")
                             .arg(sinCodigo)
                       : QStringLiteral("«%1» no está en la página de códigos del arte (Windows-1252): no se escribe.")
                             .arg(sinCodigo));
    return letras;
}

void frmEditor::PonerAviso(const QString& texto)
{
    panelAviso_->setText(texto);
    // Starting a timer that is already running restarts it, so each new notice gets its full six
    // seconds even if it replaces another. An empty text has nothing left to clear, so the timer
    // is stopped.
    if (texto.isEmpty())
        relojAviso_->stop();
    else
        relojAviso_->start();
}

// Watches two objects: the frame around the canvas and the parent window. A resize of the frame is
// only noted and goes on its way, while a wheel event is consumed. The parent is asked about only
// while the editor is visible, and without a parent that branch never matches.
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
            // Both steps are needed. A close event starts out accepted, so consuming it without
            // ignoring it would still let the parent close.
            e->ignore();
            return true;
        }
        // Records that the question has already been answered during this close. The event then
        // continues to the parent as usual.
        cierreConfirmado_ = true;
    }
    return QMainWindow::eventFilter(objeto, e);
}

// The tools are fitted to the new size first, and the scroll bars and the status text follow.
void frmEditor::DespuesDeCambiarTamano()
{
    herramientas_.AjustarAlTamano();
    AjustarBarras();
    ActualizarEstado();
}

// Rebuilds everything that depends on the document state, so it can be called after any change. An
// untouched new document shows just "Editor Ascii", a changed one "*Sin título - Editor Ascii",
// and a saved dibujo.txt shows "dibujo.txt - Editor Ascii".
void frmEditor::ActualizarEstado()
{
    const bool modificado = historial_.Modificado();
    QString nombre = ruta_.isEmpty() ? QString() : QFileInfo(ruta_).fileName();
    if (nombre.isEmpty() && modificado)
        nombre = QStringLiteral("Sin título");
    // El título dice el archivo y, con un asterisco delante, si hay cambios.
    if (nombre.isEmpty())
        setWindowTitle(QStringLiteral("Editor Ascii"));
    else
        setWindowTitle((modificado ? QStringLiteral("*%1 - Editor Ascii") : QStringLiteral("%1 - Editor Ascii"))
                           .arg(nombre));
    // CrearMenus sets both actions together, so checking one pointer covers the two.
    if (deshacer_) {
        // A null name means there is nothing to undo or redo. It both disables the action and
        // leaves its text without a suffix.
        const char* d = historial_.NombreDeshacer();
        const char* r = historial_.NombreRehacer();
        deshacer_->setEnabled(d != nullptr);
        rehacer_->setEnabled(r != nullptr);
        deshacer_->setText(d ? QStringLiteral("&Deshacer %1").arg(QString::fromUtf8(d)) : QStringLiteral("&Deshacer"));
        rehacer_->setText(r ? QStringLiteral("&Rehacer %1").arg(QString::fromUtf8(r)) : QStringLiteral("&Rehacer"));
    }
    if (panelTamano_)
        panelTamano_->setText(QStringLiteral("%1 × %2").arg(capas_.UltimaColumna()).arg(capas_.UltimaFila()));
    // The zoom is a factor: 1.5 times 100 gives "150 %". The second percent sign has no digit
    // after it, so arg leaves it as it is.
    if (panelZoom_)
        panelZoom_->setText(QStringLiteral("%1 %").arg(std::lround(picDraw_->Zoom() * 100)));
}

} // namespace zentipo
