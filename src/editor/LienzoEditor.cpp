/*
 * Shows the grid in a Qt widget and hands its input events to callbacks. Changes to the grid, the
 * bands or the marks draw nothing at once: they request a repaint, and paintEvent renders the
 * exposed part from the current grid and the marks read from the tools. Dirty areas are kept in
 * unzoomed canvas pixels and scaled by the painter's zoom only when the widget is updated. While
 * the text tool is writing, the canvas also takes input method text and keeps Tab for itself.
 */
#include "editor/LienzoEditor.hpp"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zentipo {

LienzoEditor::LienzoEditor(const QString& nombreFuente, const VistaCeldas& rejilla, const HerramientasEditor& herramientas,
                           QWidget* padre)
    : QWidget(padre), rejilla_(rejilla), herramientas_(herramientas), pintor_(nombreFuente)
{
    setObjectName(QStringLiteral("picDraw"));
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // exposed rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // El teclado llega al lienzo al pulsarlo: lo usa la herramienta de texto.
    setFocusPolicy(Qt::ClickFocus);
    TamanoCambiado();
}

void LienzoEditor::Ensuciar(int x1, int y1, int x2, int y2)
{
    // A request is already queued, so the area only grows to the box that encloses both
    // rectangles.
    if (pendiente_) {
        sucioX1_ = std::min(sucioX1_, x1);
        sucioY1_ = std::min(sucioY1_, y1);
        sucioX2_ = std::max(sucioX2_, x2);
        sucioY2_ = std::max(sucioY2_, y2);
        return;
    }
    sucioX1_ = x1, sucioY1_ = y1, sucioX2_ = x2, sucioY2_ = y2;
    pendiente_ = true;
    // The queued call runs once control returns to the event loop, after the current batch of
    // writes, and reads the zoom in force then. Rounding goes outwards: at zoom 1.5, x from 8 to
    // 24 becomes 12 to 37, and QRect includes both corners, so a spare pixel or so covers the
    // edges.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            pendiente_ = false;
            const double z = pintor_.Zoom();
            const int x = static_cast<int>(std::floor(sucioX1_ * z)), y = static_cast<int>(std::floor(sucioY1_ * z));
            update(QRect(QPoint(x, y), QPoint(static_cast<int>(std::ceil(sucioX2_ * z)) + 1,
                                              static_cast<int>(std::ceil(sucioY2_ * z)) + 1)));
        },
        Qt::QueuedConnection);
}

// La rejilla dice dónde escribe: esa celda y las de su derecha y debajo,
// donde el glifo se sale, se vuelven a pintar.
void LienzoEditor::Imprimir(PuntoLienzo p, const std::string&, Color)
{
    Ensuciar(p.x, p.y, p.x + 2 * AnchoCeldaEditor, p.y + 2 * AltoCeldaEditor);
}

void LienzoEditor::CeldaEscrita(int c, int r, const CeldaRejilla&, const CeldaRejilla&)
{
    // Cells are numbered from 1, so cell (1, 1) starts at pixel (0, 0). Two cells each way are
    // dirtied because a glyph may overflow its own.
    const int x = AnchoCeldaEditor * (c - 1), y = AltoCeldaEditor * (r - 1);
    Ensuciar(x, y, x + 2 * AnchoCeldaEditor, y + 2 * AltoCeldaEditor);
}

void LienzoEditor::Limpiar()
{
    update();
}

void LienzoEditor::TamanoCambiado()
{
    const double z = pintor_.Zoom();
    setFixedSize(static_cast<int>(std::lround(rejilla_.UltimaColumna() * AnchoCeldaEditor * z)),
                 static_cast<int>(std::lround(rejilla_.UltimaFila() * AltoCeldaEditor * z)));
    // The widget already has its new size when AlCambiarTamano runs, so the callback can rely on
    // it. PonerZoom passes through here too, so a zoom change also triggers it.
    update();
    if (AlCambiarTamano)
        AlCambiarTamano();
}

void LienzoEditor::PonerZoom(double zoom)
{
    pintor_.PonerZoom(zoom);
    TamanoCambiado();
}

void LienzoEditor::MarcasCambiadas()
{
    update();
    const bool escribiendo = herramientas_.Escribiendo();
    // The attribute is touched only when the state flips. With focus, the input method is then
    // told to ask again for the cursor cell through inputMethodQuery.
    if (testAttribute(Qt::WA_InputMethodEnabled) != escribiendo)
        setAttribute(Qt::WA_InputMethodEnabled, escribiendo);
    if (escribiendo && hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void LienzoEditor::InvertirBanda(PuntoLienzo a, PuntoLienzo b)
{
    const auto banda = std::pair(a, b);
    // Bands match by their exact pair of corners in the same order: the same rectangle with a and
    // b swapped counts as another band and removes nothing.
    if (const auto i = std::find(bandas_.begin(), bandas_.end(), banda); i != bandas_.end())
        bandas_.erase(i);
    else
        bandas_.push_back(banda);
    // The far corner belongs to the band, and one pixel of margin surrounds it: corners (10, 10)
    // and (40, 30) dirty x from 9 up to but not including 42, and y from 9 up to 32.
    Ensuciar(std::min(a.x, b.x) - 1, std::min(a.y, b.y) - 1, std::max(a.x, b.x) + 2, std::max(a.y, b.y) + 2);
}

MarcasLienzo LienzoEditor::Marcas() const
{
    MarcasLienzo m;
    m.bandas = bandas_;
    m.seleccion = herramientas_.Seleccion();
    if (herramientas_.Arrastrando() && (herramientas_.Desplazamiento().c || herramientas_.Desplazamiento().r))
        m.desplazamiento = herramientas_.Desplazamiento();
    if (herramientas_.Herramienta == HerramientaTexto)
        m.cursor = herramientas_.Cursor();
    return m;
}

QImage LienzoEditor::Imagen() const
{
    // Works on a copy of the painter, so setting its zoom to 1 doesn't alter the one used on
    // screen.
    PintorRejilla pintor(pintor_);
    pintor.PonerZoom(1);
    QImage imagen = ImagenLienzo(QSize(rejilla_.UltimaColumna() * AnchoCeldaEditor,
                                       rejilla_.UltimaFila() * AltoCeldaEditor),
                                 1);
    const MarcasLienzo marcas = Marcas();
    pintor.Pintar(imagen, QPoint(0, 0), rejilla_, true, &marcas);
    return imagen;
}

void LienzoEditor::paintEvent(QPaintEvent* e)
{
    const QRect zona = e->rect();
    const qreal relacion = devicePixelRatioF();
    // The image is sized in device pixels, rounded up so that no edge is left uncovered: 101 units
    // wide at a ratio of 1.5 gives 152.
    QImage imagen = ImagenLienzo(QSize(static_cast<int>(std::ceil(zona.width() * relacion)),
                                       static_cast<int>(std::ceil(zona.height() * relacion))),
                                 relacion);
    const MarcasLienzo marcas = Marcas();
    pintor_.Pintar(imagen, zona.topLeft(), rejilla_, true, &marcas);
    QPainter g(this);
    g.drawImage(zona.topLeft(), imagen);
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

void LienzoEditor::keyPressEvent(QKeyEvent* e)
{
    // A key that AlTecla turns down goes to QWidget, which ignores it and lets it travel on to the
    // parent.
    if (AlTecla && AlTecla(e))
        return;
    QWidget::keyPressEvent(e);
}

// Lo que se está componiendo (la tilde antes de su letra) no se enseña: solo
// se escribe lo que el método de entrada da por hecho.
void LienzoEditor::inputMethodEvent(QInputMethodEvent* e)
{
    if (AlTexto && herramientas_.Escribiendo() && !e->commitString().isEmpty())
        AlTexto(e->commitString());
    e->accept();
}

QVariant LienzoEditor::inputMethodQuery(Qt::InputMethodQuery consulta) const
{
    switch (consulta) {
    case Qt::ImEnabled: return herramientas_.Escribiendo();
    case Qt::ImCursorRectangle: {
        // La celda del cursor, para que el método de entrada ponga su ventana al lado.
        if (!herramientas_.Cursor())
            return QRect();
        const double z = pintor_.Zoom();
        const Celda c = *herramientas_.Cursor();
        return QRectF(AnchoCeldaEditor * (c.c - 1) * z, AltoCeldaEditor * (c.r - 1) * z, AnchoCeldaEditor * z,
                      AltoCeldaEditor * z)
            .toAlignedRect();
    }
    case Qt::ImHints: return static_cast<int>(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    default: return QWidget::inputMethodQuery(consulta);
    }
}

void LienzoEditor::wheelEvent(QWheelEvent* e)
{
    // Without a callback, QWidget ignores the event, so a scrolling parent can still use the
    // wheel.
    if (AlRueda)
        AlRueda(e);
    else
        QWidget::wheelEvent(e);
}

bool LienzoEditor::event(QEvent* e)
{
    // Accepting ShortcutOverride makes Qt deliver the key as an ordinary press, which reaches
    // keyPressEvent instead of firing the shortcut.
    if (e->type() == QEvent::ShortcutOverride && TomaTecla && TomaTecla(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

// El tabulador no saca el foco del lienzo mientras se escribe en él.
bool LienzoEditor::focusNextPrevChild(bool siguiente)
{
    // Returning false makes QWidget pass Tab on to keyPressEvent, so AlTecla gets to see it.
    if (herramientas_.Escribiendo())
        return false;
    return QWidget::focusNextPrevChild(siguiente);
}

} // namespace zentipo
