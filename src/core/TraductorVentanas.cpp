#include "core/TraductorVentanas.hpp"

#include "core/Traducciones.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace zentipo {

namespace {

// Controles y entradas cuyo texto es un dato: un nombre de fuente o de
// archivo, un número, una celda. El prefijo vale para las matrices de
// controles ("mnuReciente(1)"…).
const char* const ControlesDeDatos[] = {
    "lblNFont",     // la fuente del bloc de notas, leída de sus ajustes
    "lblNSize",     // su tamaño
    "lblValor",     // el valor del deslizador del diálogo de filtros
    "PanelCelda",   // la celda bajo el ratón en el editor
    "mnuReciente(", // los archivos recientes: su nombre y su ruta
    "lblMuestra(",  // el nombre de cada fuente en la galería FIGlet
};

constexpr const char* PrefijoPropiedad = "zentipo_es_";

struct Campo {
    QByteArray Nombre;
    QString Valor;
    std::function<void(const QString&)> Poner;
};

using Campos = std::vector<Campo>;

// Los textos propios de un control (no los de sus hijos ni sus acciones).
Campos CamposControl(QWidget* w)
{
    Campos c;
    c.push_back({"windowTitle", w->windowTitle(), [w](const QString& t) { w->setWindowTitle(t); }});
    c.push_back({"statusTip", w->statusTip(), [w](const QString& t) { w->setStatusTip(t); }});
    c.push_back({"whatsThis", w->whatsThis(), [w](const QString& t) { w->setWhatsThis(t); }});
    // El botón de una acción enseña los textos de la acción, que se traducen en ella.
    const auto* boton = qobject_cast<QToolButton*>(w);
    if (boton && boton->defaultAction())
        return c;
    c.push_back({"toolTip", w->toolTip(), [w](const QString& t) { w->setToolTip(t); }});
    if (auto* l = qobject_cast<QLabel*>(w)) {
        c.push_back({"text", l->text(), [l](const QString& t) { l->setText(t); }});
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        c.push_back({"text", b->text(), [b](const QString& t) { b->setText(t); }});
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        c.push_back({"title", g->title(), [g](const QString& t) { g->setTitle(t); }});
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        c.push_back({"placeholderText", e->placeholderText(), [e](const QString& t) { e->setPlaceholderText(t); }});
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        c.push_back({"placeholderText", p->placeholderText(), [p](const QString& t) { p->setPlaceholderText(t); }});
    } else if (auto* x = qobject_cast<QTextEdit*>(w)) {
        c.push_back({"placeholderText", x->placeholderText(), [x](const QString& t) { x->setPlaceholderText(t); }});
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < cb->count(); ++i)
            c.push_back({"item " + QByteArray::number(i), cb->itemText(i),
                         [cb, i](const QString& t) { cb->setItemText(i, t); }});
    } else if (auto* tb = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tb->count(); ++i) {
            c.push_back({"tab " + QByteArray::number(i), tb->tabText(i),
                         [tb, i](const QString& t) { tb->setTabText(i, t); }});
            c.push_back({"tabToolTip " + QByteArray::number(i), tb->tabToolTip(i),
                         [tb, i](const QString& t) { tb->setTabToolTip(i, t); }});
        }
    } else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model()) {
        QAbstractItemModel* m = h->model();
        const Qt::Orientation o = h->orientation();
        for (int i = 0; i < h->count(); ++i)
            c.push_back({"cabecera " + QByteArray::number(i), m->headerData(i, o, Qt::DisplayRole).toString(),
                         [m, o, i](const QString& t) { m->setHeaderData(i, o, t, Qt::DisplayRole); }});
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        c.push_back({"specialValueText", s->specialValueText(), [s](const QString& t) { s->setSpecialValueText(t); }});
        if (auto* n = qobject_cast<QSpinBox*>(w)) {
            c.push_back({"prefix", n->prefix(), [n](const QString& t) { n->setPrefix(t); }});
            c.push_back({"suffix", n->suffix(), [n](const QString& t) { n->setSuffix(t); }});
        } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            c.push_back({"prefix", d->prefix(), [d](const QString& t) { d->setPrefix(t); }});
            c.push_back({"suffix", d->suffix(), [d](const QString& t) { d->setSuffix(t); }});
        }
    }
    return c;
}

// Lo que Qt hace del texto de una acción cuando no se le da ayuda ni texto
// de icono propios: sin "..." ni marcas de atajo.
QString SinMarcas(QString s)
{
    s.remove(QStringLiteral("..."));
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s.at(i) == QLatin1Char('&'))
            s.remove(i, 1);
    return s.trimmed();
}

// El texto va primero: la ayuda y el texto de icono que Qt saca de él ya
// salen traducidos y no se tocan.
Campos CamposAccion(QAction* a)
{
    Campos c;
    c.push_back({"text", a->text(), [a](const QString& t) { a->setText(t); }});
    const auto propio = [a](const QString& valor) { return valor == SinMarcas(a->text()) ? QString() : valor; };
    c.push_back({"toolTip", propio(a->toolTip()), [a](const QString& t) { a->setToolTip(t); }});
    c.push_back({"iconText", propio(a->iconText()), [a](const QString& t) { a->setIconText(t); }});
    c.push_back({"statusTip", a->statusTip(), [a](const QString& t) { a->setStatusTip(t); }});
    c.push_back({"whatsThis", a->whatsThis(), [a](const QString& t) { a->setWhatsThis(t); }});
    return c;
}

QByteArray Propiedad(const Campo& c)
{
    return PrefijoPropiedad + c.Nombre;
}

// El español del campo: el que se guardó al traducirlo si lo que se ve es
// aún su traducción; si el programa ha puesto otro texto, ese.
QString Original(const QObject* o, const Campo& c)
{
    const QStringList guardado = o->property(Propiedad(c).constData()).toStringList();
    return guardado.size() == 2 && guardado[1] == c.Valor ? guardado[0] : c.Valor;
}

void TraducirCampo(QObject* o, const Campo& c)
{
    if (c.Valor.isEmpty())
        return;
    const QByteArray clave = Propiedad(c);
    const QStringList guardado = o->property(clave.constData()).toStringList();
    if (guardado.size() == 2 && guardado[1] == c.Valor)
        return; // ya traducido
    const QString traducido = Traducir(c.Valor);
    o->setProperty(clave.constData(), QStringList{c.Valor, traducido});
    if (traducido != c.Valor)
        c.Poner(traducido);
}

void TraducirAccion(QAction* a)
{
    if (!a || a->isSeparator() || EsControlDeDatos(a))
        return;
    // El texto primero: la ayuda y el texto de icono que Qt saca de él se
    // miran ya con el texto traducido.
    TraducirCampo(a, CamposAccion(a).front());
    const Campos resto = CamposAccion(a);
    for (std::size_t i = 1; i < resto.size(); ++i)
        TraducirCampo(a, resto[i]);
}

void TraducirControl(QWidget* w)
{
    if (EsControlDeDatos(w))
        return;
    for (const Campo& c : CamposControl(w))
        TraducirCampo(w, c);
}

// Los controles que enseñan texto propio, que puede cambiar con la ventana a
// la vista: se miran al pintarse.
bool PintaTexto(const QObject* o)
{
    return qobject_cast<const QLabel*>(o) || qobject_cast<const QAbstractButton*>(o) ||
           qobject_cast<const QGroupBox*>(o) || qobject_cast<const QComboBox*>(o) ||
           qobject_cast<const QTabBar*>(o) || qobject_cast<const QHeaderView*>(o);
}

class TraductorVentanasQt final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Polish:
        case QEvent::Show:
            if (o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o);
                TraducirControl(w);
                for (QAction* a : w->actions())
                    TraducirAccion(a);
            }
            break;
        case QEvent::Paint:
            if (PintaTexto(o))
                TraducirControl(static_cast<QWidget*>(o));
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ToolTipChange:
            if (o->isWidgetType())
                TraducirControl(static_cast<QWidget*>(o));
            break;
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
            TraducirAccion(static_cast<QActionEvent*>(e)->action());
            break;
        default:
            break;
        }
        return false;
    }
};

QString Camino(const QObject* o, const QWidget* ventana)
{
    QStringList nombres;
    for (const QObject* p = o; p; p = p->parent()) {
        nombres.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                  : p->objectName());
        if (p == ventana)
            break;
    }
    return nombres.join(QLatin1Char('/'));
}

void Anotar(std::vector<TextoVisible>& r, const QObject* o, const QString& camino, const Campos& campos)
{
    for (const Campo& c : campos)
        if (!c.Valor.isEmpty())
            r.push_back({camino, QString::fromLatin1(c.Nombre), c.Valor, Original(o, c)});
}

void AnotarAcciones(std::vector<TextoVisible>& r, const QWidget* contenedor, const QString& camino)
{
    for (QAction* a : contenedor->actions()) {
        if (a->isSeparator() || !a->isVisible() || EsControlDeDatos(a))
            continue;
        QString nombre = a->objectName();
        if (nombre.isEmpty() && a->menu())
            nombre = a->menu()->objectName();
        const QString aqui = camino + QLatin1Char('/') + (nombre.isEmpty() ? SinMarcas(a->text()) : nombre);
        Anotar(r, a, aqui, CamposAccion(a));
        if (const QMenu* m = a->menu(); m && m != contenedor)
            AnotarAcciones(r, m, aqui);
    }
}

// Los botones de las cajas de botones estándar y de los cuadros de mensaje
// llevan el texto de Qt, que ya está en la lengua de Qt.
bool BotonDeQt(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    const auto* caja = b ? qobject_cast<const QDialogButtonBox*>(w->parentWidget()) : nullptr;
    return caja && caja->standardButton(const_cast<QAbstractButton*>(b)) != QDialogButtonBox::NoButton;
}

} // namespace

void TraducirVentanas(QApplication& app)
{
    if (IdiomaActual() != Idioma::Ingles)
        return;
    const QString nombre = QStringLiteral("zentipoTraductorVentanas");
    if (app.findChild<QObject*>(nombre, Qt::FindDirectChildrenOnly))
        return;
    auto* filtro = new TraductorVentanasQt(&app);
    filtro->setObjectName(nombre);
    app.installEventFilter(filtro);
}

QString TextoOriginal(const QLabel* etiqueta)
{
    if (!etiqueta)
        return {};
    return Original(etiqueta, Campo{"text", etiqueta->text(), {}});
}

bool EsControlDeDatos(const QObject* control)
{
    const QString nombre = control->objectName();
    if (nombre.isEmpty())
        return false;
    for (const char* d : ControlesDeDatos) {
        const QString dato = QString::fromUtf8(d);
        if (dato.endsWith(QLatin1Char('(')) ? nombre.startsWith(dato) : nombre == dato)
            return true;
    }
    return false;
}

std::vector<TextoVisible> TextosVisibles(const QWidget* ventana)
{
    std::vector<TextoVisible> r;
    QList<QWidget*> controles = ventana->findChildren<QWidget*>();
    controles.prepend(const_cast<QWidget*>(ventana));
    for (QWidget* w : controles) {
        // Las ventanas que abre esta se miran aparte.
        if (!w->isVisible() || w->window() != ventana || EsControlDeDatos(w) || BotonDeQt(w))
            continue;
        const QString camino = Camino(w, ventana);
        Anotar(r, w, camino, CamposControl(w));
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QToolBar*>(w))
            AnotarAcciones(r, w, camino);
        if (auto* b = qobject_cast<QToolButton*>(w); b && b->menu())
            AnotarAcciones(r, b->menu(), camino + QStringLiteral("/menu"));
        // Los elementos son datos, pero su ayuda emergente es un texto del
        // programa ("Código %1"): la etiqueta en que Qt la enseña se traduce
        // como cualquier otra.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int fila = 0; fila < m->rowCount(v->rootIndex()); ++fila) {
                const QString ayuda = m->index(fila, 0, v->rootIndex()).data(Qt::ToolTipRole).toString();
                if (!ayuda.isEmpty())
                    r.push_back({camino, QStringLiteral("toolTip del elemento %1").arg(fila), Traducir(ayuda), ayuda});
            }
        }
    }
    return r;
}

bool EstaTraducido(const TextoVisible& t)
{
    // Sin etiquetas HTML, direcciones ni correos, ¿queda alguna palabra?
    static const QRegularExpression fuera(QStringLiteral("<[^>]*>|\\b[a-z]+://\\S+|\\S+@\\S+"));
    static const QRegularExpression palabra(QStringLiteral("\\p{L}{2,}"));
    if (!QString(t.Texto).remove(fuera).contains(palabra))
        return true;
    return t.Original != t.Texto || TieneTraduccion(t.Original) || EsTextoTraducido(t.Texto);
}

} // namespace zentipo
