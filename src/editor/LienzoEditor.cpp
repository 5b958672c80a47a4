#include "editor/LienzoEditor.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zentipo {

LienzoEditor::LienzoEditor(const QString& nombreFuente, const Rejilla& rejilla, const HerramientasEditor& herramientas,
                           QWidget* padre)
    : QWidget(padre), rejilla_(rejilla), herramientas_(herramientas), pintor_(nombreFuente)
{
    setObjectName(QStringLiteral("picDraw"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // El teclado llega al lienzo al pulsarlo: lo usa la herramienta de texto.
    setFocusPolicy(Qt::ClickFocus);
    TamanoCambiado();
}

void LienzoEditor::Ensuciar(QRect zona)
{
    sucio_ = sucio_.united(zona);
    if (pendiente_)
        return;
    pendiente_ = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            pendiente_ = false;
            const double z = pintor_.Zoom();
            const QRect r(static_cast<int>(std::floor(sucio_.left() * z)), static_cast<int>(std::floor(sucio_.top() * z)),
                          static_cast<int>(std::ceil(sucio_.width() * z)) + 2,
                          static_cast<int>(std::ceil(sucio_.height() * z)) + 2);
            sucio_ = QRect();
            update(r);
        },
        Qt::QueuedConnection);
}

// La rejilla dice dónde escribe: esa celda y las de su derecha y debajo,
// donde el glifo se sale, se vuelven a pintar.
void LienzoEditor::Imprimir(PuntoLienzo p, const std::string&, Color)
{
    Ensuciar(QRect(p.x, p.y, 2 * AnchoCeldaEditor, 2 * AltoCeldaEditor));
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
    update();
    if (AlCambiarTamano)
        AlCambiarTamano();
}

void LienzoEditor::PonerZoom(double zoom)
{
    pintor_.PonerZoom(zoom);
    TamanoCambiado();
}

void LienzoEditor::InvertirBanda(PuntoLienzo a, PuntoLienzo b)
{
    const auto banda = std::pair(a, b);
    if (const auto i = std::find(bandas_.begin(), bandas_.end(), banda); i != bandas_.end())
        bandas_.erase(i);
    else
        bandas_.push_back(banda);
    Ensuciar(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized().adjusted(-1, -1, 1, 1));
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
    if (AlTecla && AlTecla(e))
        return;
    QWidget::keyPressEvent(e);
}

bool LienzoEditor::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && TomaTecla && TomaTecla(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

// El tabulador no saca el foco del lienzo mientras se escribe en él.
bool LienzoEditor::focusNextPrevChild(bool siguiente)
{
    if (herramientas_.Herramienta == HerramientaTexto && herramientas_.Cursor())
        return false;
    return QWidget::focusNextPrevChild(siguiente);
}

} // namespace zentipo
