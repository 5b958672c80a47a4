/*
 * Turns mouse and keyboard input into edits of the current grid, according to the chosen tool.
 * Pulsar, Mover and Soltar round the position to pixels, find its cell and pass it to a stroke,
 * the box band, the text cursor or the selection. Strokes keep one history step open from the
 * first cell until CerrarTrazo, whereas box, fill and selection moves change cells only on
 * release. Cursor, selection and band are state of the tools, not of the grid, and
 * observadorBanda_ hears of their changes.
 */
#include "editor/HerramientasEditor.hpp"

#include "core/Redondeo.hpp"
#include "editor/HistorialEditor.hpp"

#include <algorithm>
#include <cstdlib>

namespace zentipo {

namespace {

// Trazos y huecos de la línea discontinua, en píxeles a lo largo del contorno.
constexpr int LargoTrazo = 6;
constexpr int LargoHueco = 3;

PuntoLienzo Redondeada(double x, double y)
{
    return {static_cast<int>(RedondearPar(x)), static_cast<int>(RedondearPar(y))};
}

bool EsCaja(const std::string& herramienta)
{
    return herramienta == HerramientaCaja || herramienta == HerramientaCajaRellena;
}

} // namespace

// Each pixel of the outline comes once, since a repeated one would cancel itself when inverted.
// From (0,0) to (4,2) the path has 5 + 2 + 4 + 1 = 12 pixels; with 6 drawn and 3 skipped in turn,
// indices 0 to 5 and 9 to 11 remain, 9 pixels.
std::vector<PuntoLienzo> PixelesBanda(PuntoLienzo a, PuntoLienzo b)
{
    const int x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
    const int y1 = std::min(a.y, b.y), y2 = std::max(a.y, b.y);
    // El recorrido del contorno en el sentido de las agujas del reloj desde la
    // esquina de arriba a la izquierda; una banda sin alto o sin ancho es una
    // línea que se recorre una vez.
    std::vector<PuntoLienzo> camino;
    for (int x = x1; x <= x2; ++x)
        camino.push_back({x, y1});
    for (int y = y1 + 1; y <= y2; ++y)
        camino.push_back({x2, y});
    if (y2 > y1)
        for (int x = x2 - 1; x >= x1; --x)
            camino.push_back({x, y2});
    if (x2 > x1)
        for (int y = y2 - 1; y > y1; --y)
            camino.push_back({x1, y});
    std::vector<PuntoLienzo> trazos;
    for (std::size_t i = 0; i < camino.size(); ++i)
        if (static_cast<int>(i % (LargoTrazo + LargoHueco)) < LargoTrazo)
            trazos.push_back(camino[i]);
    return trazos;
}

// Goes to the nearest grid line, not to the cell that holds the point: 2.3 cell widths become 2
// and 2.8 become 3.
PuntoLienzo AjustarALineas(PuntoLienzo p)
{
    return {static_cast<int>(RedondearPar(p.x / static_cast<double>(AnchoCeldaEditor))) * AnchoCeldaEditor,
            static_cast<int>(RedondearPar(p.y / static_cast<double>(AltoCeldaEditor))) * AltoCeldaEditor};
}

// Bresenham con enteros, en los ocho sentidos.
std::vector<Celda> CeldasDeLinea(Celda a, Celda b)
{
    // dr is kept negative so that a single error term serves both axes. From (1,1) to (4,2), dc is
    // 3, dr is -1 and error starts at 2; the cells are (1,1), (2,1), (3,2) and (4,2). Both ends
    // are included, and equal ends give one cell.
    const int dc = std::abs(b.c - a.c), dr = -std::abs(b.r - a.r);
    const int pasoC = a.c < b.c ? 1 : -1, pasoR = a.r < b.r ? 1 : -1;
    std::vector<Celda> celdas;
    int error = dc + dr;
    for (Celda p = a;;) {
        celdas.push_back(p);
        if (p == b)
            break;
        // Both tests use this same value, taken before either changes error; that is what lets a
        // diagonal step move column and row at once.
        const int doble = 2 * error;
        if (doble >= dr) {
            error += dr;
            p.c += pasoC;
        }
        if (doble <= dc) {
            error += dc;
            p.r += pasoR;
        }
    }
    return celdas;
}

// The outlined box, the eraser, text and selection go ahead without a character.
bool HerramientasEditor::FaltaCaracter() const
{
    return CaracterActual.empty() && (Herramienta == HerramientaLibre || Herramienta == HerramientaCajaRellena ||
                                      Herramienta == HerramientaRellenar);
}

void HerramientasEditor::Pulsar(bool izquierdo, double x, double y)
{
    if (FaltaCaracter())
        return;
    const PuntoLienzo p = Redondeada(x, y);
    const Celda celda = CeldaDePosicion(p.x, p.y);
    if ((Herramienta == HerramientaLibre || Herramienta == HerramientaBorrar) && izquierdo) {
        // Un trazo nuevo empieza en su celda, no en la última del anterior.
        ultimaDelTrazo_.reset();
        SeguirTrazo(celda);
    } else if (EsCaja(Herramienta)) {
        BandaCaja(AccionBanda::Bajar, p);
    } else if (Herramienta == HerramientaTexto && izquierdo) {
        PonerCursor(celda);
    } else if (Herramienta == HerramientaSeleccion && izquierdo) {
        PulsarSeleccion(celda);
    }
}

std::optional<std::string> HerramientasEditor::Mover(bool soloIzquierdo, double x, double y)
{
    const PuntoLienzo p = Redondeada(x, y);
    const Celda celda = CeldaDePosicion(p.x, p.y);
    // The free tool reports the cell even when no character is set or no button is held, so this
    // comes before the check that returns early. Cell 12 of row 5 gives "(12,5)".
    if (Herramienta == HerramientaLibre) {
        if (soloIzquierdo && !FaltaCaracter())
            SeguirTrazo(celda);
        return "(" + std::to_string(celda.c) + "," + std::to_string(celda.r) + ")";
    }
    if (FaltaCaracter())
        return std::nullopt;
    if (Herramienta == HerramientaBorrar && soloIzquierdo) {
        SeguirTrazo(celda);
    } else if (EsCaja(Herramienta) && soloIzquierdo) {
        BandaCaja(AccionBanda::Mover, p);
    } else if (Herramienta == HerramientaSeleccion && soloIzquierdo) {
        MoverSeleccionConRaton(celda);
    }
    return std::nullopt;
}

void HerramientasEditor::Soltar(bool izquierdo, double x, double y)
{
    // Goes before the character check: a stroke whose character was emptied halfway must still
    // close its step.
    CerrarTrazo();
    if (FaltaCaracter())
        return;
    const PuntoLienzo p = Redondeada(x, y);
    if (EsCaja(Herramienta) && izquierdo) {
        PasoEditor paso(*rejilla_, "caja");
        BandaCaja(AccionBanda::Subir, p);
    } else if (Herramienta == HerramientaRellenar) {
        const Celda celda = CeldaDePosicion(p.x, p.y);
        // The content under the pointer is read before filling, as it decides which cells the fill
        // replaces.
        CaracterObjetivo = rejilla_->Contenido(celda.c, celda.r);
        PasoEditor paso(*rejilla_, "relleno");
        rejilla_->RellenarZona(celda.c, celda.r, CaracterObjetivo, CaracterActual, Colores);
    } else if (Herramienta == HerramientaSeleccion && izquierdo && arrastre_ != Arrastre::Nada) {
        const bool mover = arrastre_ == Arrastre::Moviendo;
        // The drag state is copied and cleared before moving, because MoverSeleccion notifies the
        // observer; otherwise it would see the moved selection with the old displacement still
        // added.
        const Celda d = desplazamiento_;
        arrastre_ = Arrastre::Nada;
        desplazamiento_ = {};
        if (mover && (d.c != 0 || d.r != 0))
            MoverSeleccion(d.c, d.r);
        AvisarMarcas();
    }
}

// The open stroke must end on the grid where it began, so the old grid has to be alive here if a
// stroke is open. Cursor and selection stay as they were; AjustarAlTamano fits them to the new
// grid's limits.
void HerramientasEditor::PonerRejilla(Rejilla& rejilla)
{
    if (&rejilla == rejilla_)
        return;
    CerrarTrazo();
    rejilla_ = &rejilla;
}

// The step's name is fixed by the tool in use when the stroke opens; later calls do nothing until
// CerrarTrazo.
void HerramientasEditor::EmpezarTrazo()
{
    if (trazoAbierto_)
        return;
    rejilla_->EmpezarPaso(Herramienta == HerramientaBorrar ? "borrado" : "trazo");
    trazoAbierto_ = true;
}

// El ratón no avisa de cada celda por la que pasa: entre dos posiciones
// seguidas se pinta la recta que las une, sin repetir la del principio.
void HerramientasEditor::SeguirTrazo(Celda celda)
{
    EmpezarTrazo();
    const auto celdas = CeldasDeLinea(ultimaDelTrazo_.value_or(celda), celda);
    // Index 0 is painted only at the start of a stroke. From (1,1) to (4,2) this paints (2,1),
    // (3,2) and (4,2), and a move within the same cell paints nothing.
    for (std::size_t i = ultimaDelTrazo_ ? 1 : 0; i < celdas.size(); ++i) {
        const Celda& k = celdas[i];
        if (Herramienta == HerramientaBorrar)
            rejilla_->BorrarCelda(k.c, k.r);
        else
            rejilla_->PintarCaracter(k.c, k.r, CaracterActual, Colores);
    }
    ultimaDelTrazo_ = celda;
}

// Can be called with no stroke open: it then only forgets the last cell, so TerminarPaso is called
// once for each EmpezarPaso.
void HerramientasEditor::CerrarTrazo()
{
    ultimaDelTrazo_.reset();
    if (!trazoAbierto_)
        return;
    trazoAbierto_ = false;
    rejilla_->TerminarPaso();
}

void HerramientasEditor::AvisarMarcas()
{
    if (observadorBanda_)
        observadorBanda_->MarcasCambiadas();
}

// Clamps to the cells of the grid and remembers the column, to which Intro returns.
void HerramientasEditor::PonerCursor(Celda celda)
{
    cursor_ = Celda{std::clamp(celda.c, 1, rejilla_->UltimaColumna()), std::clamp(celda.r, 1, rejilla_->UltimaFila())};
    columnaInicio_ = cursor_->c;
    // Lo que se escriba desde aquí es otro paso.
    ++grupoTexto_;
    AvisarMarcas();
}

void HerramientasEditor::QuitarCursor()
{
    if (!cursor_)
        return;
    cursor_.reset();
    AvisarMarcas();
}

// Pasada la última columna el cursor se queda fuera y no escribe: lo que no
// cabe no pisa lo que hay.
void HerramientasEditor::EscribirCaracter(char caracter)
{
    if (!cursor_ || cursor_->c > rejilla_->UltimaColumna())
        return;
    // Each character is a step of its own, but carries the group number, which stays the same
    // until the cursor is placed or moved; that marks a run of typing as one group.
    rejilla_->EmpezarPaso("texto", grupoTexto_);
    rejilla_->PintarCaracter(cursor_->c, cursor_->r, std::string(1, caracter), Colores);
    rejilla_->TerminarPaso();
    // May leave the cursor one past the end: with 80 columns, writing in 80 puts it at 81 and the
    // next character is ignored.
    ++cursor_->c;
    AvisarMarcas();
}

// Returns to the column where the cursor was last placed or moved, not to column 1, and on the
// last row stays there. The group number does not change, so the next line continues the same run
// of typing.
void HerramientasEditor::Intro()
{
    if (!cursor_)
        return;
    cursor_ = Celda{columnaInicio_, std::min(cursor_->r + 1, rejilla_->UltimaFila())};
    AvisarMarcas();
}

// Steps back before erasing, so from one past the last column it clears the last one. In column 1
// it does nothing and does not go up a row.
void HerramientasEditor::Retroceso()
{
    if (!cursor_ || cursor_->c <= 1)
        return;
    --cursor_->c;
    rejilla_->EmpezarPaso("texto", grupoTexto_);
    rejilla_->BorrarCelda(cursor_->c, cursor_->r);
    rejilla_->TerminarPaso();
    AvisarMarcas();
}

void HerramientasEditor::MoverCursor(int dc, int dr)
{
    if (!cursor_)
        return;
    // Unlike PonerCursor, this also allows the position after the last column, where typing leaves
    // the cursor.
    cursor_ = Celda{std::clamp(cursor_->c + dc, 1, rejilla_->UltimaColumna() + 1),
                    std::clamp(cursor_->r + dr, 1, rejilla_->UltimaFila())};
    // Kept within the grid so that Intro lands on a column that can be written.
    columnaInicio_ = std::min(cursor_->c, rejilla_->UltimaColumna());
    ++grupoTexto_;
    AvisarMarcas();
}

// With 10 columns, a zone over 3 to 12 becomes 3 to 10. One wholly outside becomes the default
// zone, so empty selections compare equal.
ZonaCeldas HerramientasEditor::AjustarAVisible(ZonaCeldas zona) const
{
    zona.c1 = std::max(zona.c1, 1);
    zona.r1 = std::max(zona.r1, 1);
    zona.c2 = std::min(zona.c2, rejilla_->UltimaColumna());
    zona.r2 = std::min(zona.r2, rejilla_->UltimaFila());
    return zona.Vacia() ? ZonaCeldas{} : zona;
}

void HerramientasEditor::Seleccionar(ZonaCeldas zona)
{
    seleccion_ = AjustarAVisible(zona);
    AvisarMarcas();
}

void HerramientasEditor::QuitarSeleccion()
{
    seleccion_ = {};
    arrastre_ = Arrastre::Nada;
    desplazamiento_ = {};
    AvisarMarcas();
}

// Pressing inside the selection starts moving it; elsewhere, a new one of a single cell. The
// anchor is clamped only in the second case, since in the first it already lies in the selection.
void HerramientasEditor::PulsarSeleccion(Celda celda)
{
    if (!seleccion_.Vacia() && seleccion_.Contiene(celda.c, celda.r)) {
        arrastre_ = Arrastre::Moviendo;
        ancla_ = celda;
        desplazamiento_ = {};
    } else {
        arrastre_ = Arrastre::Marcando;
        ancla_ = {std::clamp(celda.c, 1, rejilla_->UltimaColumna()), std::clamp(celda.r, 1, rejilla_->UltimaFila())};
        seleccion_ = ZonaCeldas::Entre(ancla_, ancla_);
    }
    AvisarMarcas();
}

// The cells are not touched while dragging: only the zone or its displacement changes, and the
// observer is told just when the value differs from the last.
void HerramientasEditor::MoverSeleccionConRaton(Celda celda)
{
    if (arrastre_ == Arrastre::Marcando) {
        const ZonaCeldas zona = AjustarAVisible(ZonaCeldas::Entre(ancla_, celda));
        if (zona == seleccion_)
            return;
        seleccion_ = zona;
    } else if (arrastre_ == Arrastre::Moviendo) {
        const Celda d{celda.c - ancla_.c, celda.r - ancla_.r};
        if (d == desplazamiento_)
            return;
        desplazamiento_ = d;
    } else {
        return;
    }
    AvisarMarcas();
}

void HerramientasEditor::MoverSeleccion(int dc, int dr)
{
    if (seleccion_.Vacia() || (dc == 0 && dr == 0))
        return;
    {
        PasoEditor paso(*rejilla_, "mover");
        // Copy, empty and paste must go in this order because source and target may overlap.
        // Moving columns 1 to 4 by 2 pastes on 3 to 6; emptying afterwards would wipe 3 and 4.
        const BloqueCeldas bloque = rejilla_->Copiar(seleccion_);
        rejilla_->Vaciar(seleccion_);
        rejilla_->Pegar(bloque, seleccion_.c1 + dc, seleccion_.r1 + dr);
    }
    // Done with the step closed. The selection is clipped to the grid: columns 1 to 4 moved by -2
    // leave 1 to 2 selected, and a move wholly outside leaves none.
    Seleccionar({seleccion_.c1 + dc, seleccion_.r1 + dr, seleccion_.c2 + dc, seleccion_.r2 + dr});
}

// To be called once the grid has its new size. The cursor may stay one past the last column, as
// when typing.
void HerramientasEditor::AjustarAlTamano()
{
    if (cursor_)
        cursor_ = Celda{std::min(cursor_->c, rejilla_->UltimaColumna() + 1), std::min(cursor_->r, rejilla_->UltimaFila())};
    columnaInicio_ = std::min(columnaInicio_, rejilla_->UltimaColumna());
    seleccion_ = AjustarAVisible(seleccion_);
    AvisarMarcas();
}

// La banda se quita solo si está en pantalla: invertir un contorno que no se
// dibujó dejaría su rastro.
void HerramientasEditor::QuitarBanda()
{
    // Inverting the same two corners again restores the pixels, so this must run before banda_
    // takes new ones.
    if (banda_.mostrada && observadorBanda_)
        observadorBanda_->InvertirBanda({banda_.x1, banda_.y1}, {banda_.x2, banda_.y2});
    banda_.mostrada = false;
}

// Corners are snapped to grid lines on entry, so the band follows cell edges. Pressing only sets
// the anchor: no band shows until the first move.
void HerramientasEditor::BandaCaja(AccionBanda accion, PuntoLienzo p)
{
    const auto [x, y] = AjustarALineas(p);
    switch (accion) {
    case AccionBanda::Bajar:
        QuitarBanda();
        banda_ = {x, y, x, y, false};
        break;
    case AccionBanda::Mover:
        QuitarBanda();
        if (observadorBanda_)
            observadorBanda_->InvertirBanda({banda_.x1, banda_.y1}, {x, y});
        banda_.mostrada = true;
        banda_.x2 = x;
        banda_.y2 = y;
        break;
    case AccionBanda::Subir: {
        // The band goes before the box is drawn, as inverting over the new cells would leave marks
        // on them.
        QuitarBanda();
        const PuntoLienzo ancla = AjustarALineas({banda_.x1, banda_.y1});
        // DibujarCaja takes both x values first and then both y, in pixels on grid lines, not in
        // cells.
        rejilla_->DibujarCaja(ancla.x, x, ancla.y, y, Herramienta != HerramientaCaja, CaracterActual, Colores);
        banda_ = {x, y, x, y, false};
        break;
    }
    }
}

} // namespace zentipo
