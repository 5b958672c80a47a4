#include "editor/frmEditor.hpp"

#include "core/CentrarVentana.hpp"
#include "core/Desplazamiento.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"

#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

namespace zentipo {

namespace {

// Los máximos de las barras salen de restar 1000 al alto del lienzo (la
// horizontal) y al ancho (la vertical): quedan negativos y la barra va de 0
// hacia ellos. La posición solo usa la fracción v / m.
constexpr int MaximoHScroll = AltoLienzoEditor - 1000;
constexpr int MaximoVScroll = AnchoLienzoEditor - 1000;

QRgb RgbDe(Color c)
{
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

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
    } else {
        // Un bote que vierte.
        g.setBrush(QColor(120, 150, 200));
        g.translate(11, 12);
        g.rotate(-30);
        g.drawRect(QRectF(-6, -6, 12, 12));
        g.resetTransform();
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(60, 110, 200));
        g.drawEllipse(QRectF(17, 14, 5, 7));
    }
    return QIcon(p);
}

} // namespace

LienzoEditor::LienzoEditor(const QString& nombreFuente, QWidget* padre)
    : QWidget(padre), imagen_(AnchoLienzoEditor, AltoLienzoEditor, QImage::Format_RGB32),
      fuente_(FuenteAscii(nombreFuente, 10))
{
    setObjectName(QStringLiteral("picDraw"));
    // Sin suavizado: escribir el mismo glifo en blanco borra todos sus puntos.
    fuente_.setStyleStrategy(QFont::NoAntialias);
    setFont(fuente_);
    setFixedSize(AnchoLienzoEditor, AltoLienzoEditor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    Limpiar();
}

void LienzoEditor::Imprimir(PuntoLienzo p, const std::string& texto, Color color)
{
    if (texto.empty())
        return;
    QPainter g(&imagen_);
    g.setFont(fuente_);
    g.setPen(QColor::fromRgb(RgbDe(color)));
    const QString t = QDesdeWin1252(texto);
    const QRect caja = g.fontMetrics().boundingRect(QRect(p.x, p.y, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, t);
    g.drawText(QRect(p.x, p.y, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, t);
    update(caja.adjusted(-2, -2, 2, 2));
}

void LienzoEditor::Limpiar()
{
    imagen_.fill(RgbDe(BlancoEditor));
    DibujarRejilla();
}

void LienzoEditor::DibujarRejilla()
{
    QPainter g(&imagen_);
    g.setPen(QPen(QColor::fromRgb(RgbDe(ColorLineasRejilla)), 0, Qt::SolidLine));
    for (int i = 0; i <= UltimaColumnaRejilla + 1; ++i)
        g.drawLine(AnchoCeldaEditor * i, 0, AnchoCeldaEditor * i, AltoLienzoEditor);
    for (int j = 0; j <= UltimaFilaRejilla + 1; ++j)
        g.drawLine(0, AltoCeldaEditor * j, AnchoLienzoEditor, AltoCeldaEditor * j);
    update();
}

void LienzoEditor::InvertirBanda(PuntoLienzo a, PuntoLienzo b)
{
    for (const PuntoLienzo& p : PixelesBanda(a, b)) {
        if (p.x < 0 || p.y < 0 || p.x >= imagen_.width() || p.y >= imagen_.height())
            continue;
        auto* fila = reinterpret_cast<QRgb*>(imagen_.scanLine(p.y));
        fila[p.x] ^= 0x00FFFFFF;
    }
    update(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized().adjusted(-1, -1, 1, 1));
}

void LienzoEditor::paintEvent(QPaintEvent* e)
{
    QPainter g(this);
    g.drawImage(e->rect(), imagen_, e->rect());
}

void LienzoEditor::mousePressEvent(QMouseEvent* e)
{
    if (AlPulsar)
        AlPulsar(e);
}

void LienzoEditor::mouseMoveEvent(QMouseEvent* e)
{
    if (AlMover)
        AlMover(e);
}

void LienzoEditor::mouseReleaseEvent(QMouseEvent* e)
{
    if (AlSoltar)
        AlSoltar(e);
}

frmEditor::frmEditor(const QString& nombreFuente, QWidget* padre) : QMainWindow(padre)
{
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Editor Ascii"));

    auto* centro = new QWidget(this);
    auto* rejillaControles = new QGridLayout(centro);
    rejillaControles->setContentsMargins(6, 6, 6, 6);
    rejillaControles->setSpacing(4);

    auto* columna = new QVBoxLayout;
    cmd1_ = new QPushButton(QStringLiteral("Elegir carácter"), centro);
    cmd1_->setObjectName(QStringLiteral("cmd1"));
    lstCaracteres_ = new QListWidget(centro);
    lstCaracteres_->setObjectName(QStringLiteral("lstCaracteres"));
    lstCaracteres_->setFont(FuenteAscii(nombreFuente, 11));
    lstCaracteres_->setFixedWidth(cmd1_->sizeHint().width());
    // La lista se enciende con cmd1 y se apaga al elegir.
    lstCaracteres_->setEnabled(false);
    columna->addWidget(cmd1_);
    columna->addWidget(lstCaracteres_, 1);
    rejillaControles->addLayout(columna, 0, 0, 2, 1);

    Picture1_ = new QWidget(centro);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setAutoFillBackground(true);
    Picture1_->setBackgroundRole(QPalette::Dark);
    Picture1_->setMinimumSize(320, 250);
    picDraw_ = new LienzoEditor(nombreFuente, Picture1_);
    HScroll1_ = new QScrollBar(Qt::Horizontal, centro);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    HScroll1_->setRange(0, -MaximoHScroll);
    VScroll1_ = new QScrollBar(Qt::Vertical, centro);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    VScroll1_->setRange(0, -MaximoVScroll);
    for (QScrollBar* b : {HScroll1_, VScroll1_}) {
        b->setSingleStep(1);
        b->setPageStep(10);
    }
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
    barra->addWidget(panelCelda_);
    barra->addWidget(panelCaracter_, 1);
    setStatusBar(barra);

    CrearHerramientas();
    CrearMenus();

    for (int codigo = 32; codigo <= 127; ++codigo) {
        auto* item = new QListWidgetItem(QDesdeWin1252(std::string(1, static_cast<char>(codigo))), lstCaracteres_);
        item->setToolTip(codigo == 32 ? QStringLiteral("Espacio (32)") : QStringLiteral("Código %1").arg(codigo));
    }
    connect(cmd1_, &QPushButton::clicked, this, [this]() {
        lstCaracteres_->setEnabled(true);
        lstCaracteres_->setFocus();
    });
    connect(lstCaracteres_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ElegirCaracter(lstCaracteres_->row(item)); });
    connect(HScroll1_, &QScrollBar::valueChanged, this, &frmEditor::DesplazarHorizontal);
    connect(VScroll1_, &QScrollBar::valueChanged, this, &frmEditor::DesplazarVertical);

    picDraw_->AlPulsar = [this](QMouseEvent* e) { Raton(e, Pulsado); };
    picDraw_->AlMover = [this](QMouseEvent* e) { Raton(e, Movido); };
    picDraw_->AlSoltar = [this](QMouseEvent* e) { Raton(e, Soltado); };
    rejilla_.PonerObservador(picDraw_);
    herramientas_.PonerObservadorBanda(picDraw_);
    rejilla_.BorrarPantalla();
    resize(860, 640);
    CentrarAlAbrir(*this);
}

void frmEditor::CrearHerramientas()
{
    auto* TbTool = new QToolBar(QStringLiteral("Herramientas"), this);
    TbTool->setObjectName(QStringLiteral("TbTool"));
    TbTool->setMovable(false);
    TbTool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto* grupo = new QActionGroup(TbTool);
    grupo->setExclusive(true);
    const std::pair<const char*, const char*> herramientas[] = {
        {HerramientaLibre, "Libre"},
        {HerramientaBorrar, "Borrar"},
        {HerramientaCaja, "Caja"},
        {HerramientaCajaRellena, "Caja rellena"},
        {HerramientaRellenar, "Rellenar"},
    };
    for (const auto& [clave, texto] : herramientas) {
        const QString k = QString::fromUtf8(clave);
        QAction* a = TbTool->addAction(IconoHerramienta(k), QString::fromUtf8(texto));
        a->setObjectName(k);
        a->setCheckable(true);
        grupo->addAction(a);
        // La herramienta sigue al botón pulsado, lo pulse el ratón o el programa.
        connect(a, &QAction::toggled, this, [this, k](bool pulsado) {
            if (pulsado)
                herramientas_.Herramienta = k.toStdString();
        });
    }
    // Se empieza con "Libre": el primer trazo ya dibuja.
    grupo->actions().first()->setChecked(true);
    addToolBar(Qt::TopToolBarArea, TbTool);
}

void frmEditor::CrearMenus()
{
    auto accion = [this](QMenu* menu, const char* nombre, const char* texto, std::function<void()> hacer) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromUtf8(nombre));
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
    accion(archivo, "mnuCLS", "&Borrar pantalla", [this]() { rejilla_.BorrarPantalla(); });

    QMenu* edicion = menuBar()->addMenu(QStringLiteral("&Edición"));
    edicion->setObjectName(QStringLiteral("mnuEdicion"));
    QMenu* reemplazar = submenu(edicion, "mnureemplazar", "Reemplazar caracteres");
    accion(reemplazar, "mnuMayMin", "Mayúsculas a minúsculas", [this]() { rejilla_.MayusculasAMinusculas(); });
    accion(reemplazar, "mnuMinMay", "Minúsculas a mayúsculas", [this]() { rejilla_.MinusculasAMayusculas(); });
    QMenu* invertir = submenu(edicion, "mnuInvertir", "Invertir AsciiArt");
    accion(invertir, "mnuFlipVertical", "Verticalmente (simple)", [this]() { rejilla_.EspejoArribaAbajo(); });
    accion(invertir, "mnuFlipHorizontal", "Horizontalmente (simple)",
           [this]() { rejilla_.EspejoIzquierdaDerecha(); });
    // Sin tabla de caracteres reflejados, estas dos no cambian nada.
    accion(invertir, "mnuFlipCaracterH", "Horizontalmente (con caracteres)", {});
    accion(invertir, "mnuFlipCaracterV", "Verticalmente (con caracteres)", {});
}

void frmEditor::ElegirCaracter(int fila)
{
    if (fila < 0)
        return;
    const std::string caracter(1, static_cast<char>(32 + fila));
    herramientas_.CaracterActual = caracter;
    panelCaracter_->setText(fila == 0 ? QStringLiteral("Carácter: espacio")
                                      : QStringLiteral("Carácter: %1").arg(QDesdeWin1252(caracter)));
    lstCaracteres_->setEnabled(false);
}

void frmEditor::DesplazarHorizontal()
{
    // La barra de Qt va de 0 a -m; el valor del programa, de 0 a m.
    const int x = PosicionDesplazada(AnchoLienzoEditor, -HScroll1_->value(), MaximoHScroll, DesplazamientoHorizontal);
    picDraw_->move(x, picDraw_->y());
}

void frmEditor::DesplazarVertical()
{
    const int y = PosicionDesplazada(AltoLienzoEditor, -VScroll1_->value(), MaximoVScroll, DesplazamientoVertical);
    picDraw_->move(picDraw_->x(), y);
}

void frmEditor::Raton(QMouseEvent* e, int tipo)
{
    const QPointF p = e->position();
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

int EjecutarEditor(const QString& nombreFuente, std::string_view texto)
{
    frmEditor ventana(nombreFuente);
    ventana.show();
    ventana.CargarTexto(texto);
    return QApplication::exec();
}

} // namespace zentipo
