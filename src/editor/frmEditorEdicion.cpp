// El menú Edición del editor: deshacer y rehacer, el portapapeles con la
// selección, las transformaciones como pasos del historial y el tamaño del lienzo.

#include "editor/TextoEditor.hpp"
#include "editor/TextoPagina.hpp"
#include "editor/frmEditor.hpp"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace zentipo {

// Changes the active layer as undoable steps and exchanges blocks of cells with the clipboard.
// Edits first close any stroke in progress and then keep a PasoEditor alive around the change to
// the grid, so each one is a single step. Copying keeps a block with its colours beside the plain
// text left on the clipboard, and pasting compares the two to decide which to use. Undo, redo and
// resizing go through the history or the whole set of layers instead of a step on one grid.
void frmEditor::Deshacer()
{
    herramientas_.CerrarTrazo();
    historial_.Deshacer(capas_);
}

void frmEditor::Rehacer()
{
    herramientas_.CerrarTrazo();
    historial_.Rehacer(capas_);
}

// Takes a pointer to a Rejilla method without arguments, so any such transformation gets the same
// treatment: stroke closed, step opened under the given name, method run on the active layer.
void frmEditor::Transformar(const char* nombre, void (zentipo::Rejilla::*transformacion)())
{
    herramientas_.CerrarTrazo();
    PasoEditor paso(Rejilla(), nombre);
    (Rejilla().*transformacion)();
}

void frmEditor::ReflejarConCaracteres(bool horizontal)
{
    herramientas_.CerrarTrazo();
    // With nothing selected, the reflection covers the visible zone of the active layer; otherwise
    // only the selected cells.
    const ZonaCeldas seleccion = herramientas_.Seleccion();
    PasoEditor paso(Rejilla(), "reflejo");
    Rejilla().ReflejarConCaracteres(seleccion.Vacia() ? Rejilla().ZonaVisible() : seleccion, horizontal);
}

void frmEditor::Copiar()
{
    const ZonaCeldas zona = herramientas_.Seleccion();
    // Without a selection it leaves both the clipboard and the last copied block as they were.
    if (zona.Vacia())
        return;
    copiado_ = Rejilla().Copiar(zona);
    paginaCopiado_ = capas_.Pagina();
    // This exact text is the key by which Pegar recognises its own copy, so it has to be kept
    // identical to what goes to the clipboard.
    textoCopiado_ = QDeBloque(copiado_, paginaCopiado_);
    QGuiApplication::clipboard()->setText(textoCopiado_);
}

void frmEditor::Cortar()
{
    const ZonaCeldas zona = herramientas_.Seleccion();
    if (zona.Vacia())
        return;
    // Copied before emptying, while the cells still hold their characters and colours.
    Copiar();
    herramientas_.CerrarTrazo();
    PasoEditor paso(Rejilla(), "cortar");
    Rejilla().Vaciar(zona);
}

// Like Cortar, but the clipboard and the last copied block are left alone.
void frmEditor::Eliminar()
{
    const ZonaCeldas zona = herramientas_.Seleccion();
    if (zona.Vacia())
        return;
    herramientas_.CerrarTrazo();
    PasoEditor paso(Rejilla(), "eliminar");
    Rejilla().Vaciar(zona);
}

void frmEditor::SeleccionarTodo()
{
    herramientas_.Seleccionar(Rejilla().ZonaVisible());
}

// En la esquina de la selección; si no hay, en el cursor de texto; si
// tampoco, en la primera celda que se ve.
Celda frmEditor::DondePegar() const
{
    if (!herramientas_.Seleccion().Vacia())
        return {herramientas_.Seleccion().c1, herramientas_.Seleccion().r1};
    if (herramientas_.Escribiendo())
        return *herramientas_.Cursor();
    // When the canvas is scrolled its position in the viewport is negative, so the opposite is the
    // canvas point at the visible corner. Without the zoom and divided by the cell size, a point
    // 2.5 cells in gives floor 2, plus 1, column 3. The maximum keeps the result from going below
    // cell 1.
    const QPointF p = picDraw_->SinAmpliar(-QPointF(picDraw_->pos()));
    return {std::max(1, static_cast<int>(std::floor(p.x() / AnchoCeldaEditor)) + 1),
            std::max(1, static_cast<int>(std::floor(p.y() / AltoCeldaEditor)) + 1)};
}

// Lo pegado queda seleccionado y con la herramienta de selección, para
// llevarlo con el ratón adonde vaya.
void frmEditor::Pegar()
{
    const QString texto = QGuiApplication::clipboard()->text();
    BloqueCeldas bloque;
    if (!copiado_.Vacio() && texto == textoCopiado_) {
        // Lo copiado de un documento de otra página trae sus caracteres.
        bloque = copiado_;
        // Only the local copy is converted. The stored block keeps its own page, so it can be
        // pasted again into documents of either page.
        PasarBloqueAPagina(bloque, paginaCopiado_, capas_.Pagina());
    } else {
        bloque = BloqueDeTexto(CodigosDeQ(texto, capas_.Pagina()));
    }
    if (bloque.Vacio())
        return;
    herramientas_.CerrarTrazo();
    // Fixed before pasting, because the selection it depends on is replaced at the end.
    const Celda donde = DondePegar();
    {
        // The block closes the step before the tool and the selection change, so the step holds
        // only the pasted cells.
        PasoEditor paso(Rejilla(), "pegar");
        Rejilla().Pegar(bloque, donde.c, donde.r);
    }
    for (QAction* a : grupoHerramientas_->actions())
        if (a->objectName() == QLatin1String(HerramientaSeleccion))
            a->setChecked(true);
    // The corners are inclusive, hence the -1: three columns pasted at column 5 select 5 to 7.
    herramientas_.Seleccionar({donde.c, donde.r, donde.c + bloque.columnas - 1, donde.r + bloque.filas - 1});
}

void frmEditor::CambiarTamano(int columnas, int filas)
{
    herramientas_.CerrarTrazo();
    // Resizing acts on the layers together, so it goes through capas_ and not through a step on
    // the active grid alone.
    capas_.CambiarTamano(columnas, filas);
    DespuesDeCambiarTamano();
}

void frmEditor::PedirTamano()
{
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("dlgTamanoLienzo"));
    dialogo.setWindowTitle(QStringLiteral("Tamaño del lienzo"));
    auto* forma = new QFormLayout(&dialogo);
    auto Caja = [&](const char* nombre, int valor) {
        auto* s = new QSpinBox(&dialogo);
        s->setObjectName(QString::fromUtf8(nombre));
        // The range goes before the value: a QSpinBox clamps to its range, 0 to 99 by default, and
        // a width of 120 set first would turn into 99.
        s->setRange(MinimoLadoRejilla, MaximoLadoRejilla);
        s->setValue(valor);
        return s;
    };
    // Cells are numbered from 1, so the last column is also the width, and the last row the
    // height.
    QSpinBox* columnas = Caja("spnColumnas", capas_.UltimaColumna());
    QSpinBox* filas = Caja("spnFilas", capas_.UltimaFila());
    forma->addRow(QStringLiteral("Columnas:"), columnas);
    forma->addRow(QStringLiteral("Filas:"), filas);
    auto* nota = new QLabel(QStringLiteral("Lo dibujado se queda arriba a la izquierda."), &dialogo);
    forma->addRow(nota);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    forma->addRow(botones);
    connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    // The boxes belong to the dialog, which is still alive here, so their values can be read after
    // it closes. Cancelling changes nothing.
    if (dialogo.exec() == QDialog::Accepted)
        CambiarTamano(columnas->value(), filas->value());
}

} // namespace zentipo
