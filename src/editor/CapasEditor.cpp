/*
 * Keeps a stack of equally sized grids, composes them cell by cell from the top down, and records
 * layer changes in the history. NuevaCapa and Quitar work through PonerCapaHistorial and
 * QuitarCapaHistorial, the same entry points offered to the history, so every insertion or removal
 * renumbers the layers and moves activa_ alike. observador_, historial_ and pagina_ are remembered
 * here so that later layers receive them too. Avisar clears the observer first and then calls
 * AlCambiarCapas.
 */
#include "editor/CapasEditor.hpp"

#include <algorithm>

namespace zentipo {

namespace {

const CeldaRejilla Blanca{};

} // namespace

CapasEditor::CapasEditor()
{
    capas_.push_back({RejillaNueva(UltimaColumnaRejilla, UltimaFilaRejilla), "Fondo", true});
}

std::unique_ptr<Rejilla> CapasEditor::RejillaNueva(int ultimaColumna, int ultimaFila)
{
    auto r = std::make_unique<Rejilla>();
    if (ultimaColumna != UltimaColumnaRejilla || ultimaFila != UltimaFilaRejilla)
        r->Reiniciar(ultimaColumna, ultimaFila);
    r->PonerObservador(observador_);
    r->PonerHistorial(historial_);
    r->PonerPagina(pagina_);
    return r;
}

void CapasEditor::PonerPagina(PaginaCodigos pagina)
{
    pagina_ = pagina;
    for (auto& e : capas_)
        e.rejilla->PonerPagina(pagina);
    Avisar();
}

void CapasEditor::PonerObservador(ObservadorRejilla* observador)
{
    observador_ = observador;
    for (auto& e : capas_)
        e.rejilla->PonerObservador(observador);
}

void CapasEditor::PonerHistorial(HistorialEditor* historial)
{
    historial_ = historial;
    for (auto& e : capas_)
        e.rejilla->PonerHistorial(historial);
}

// El número de cada capa es el que apunta en el historial.
void CapasEditor::Numerar()
{
    for (std::size_t i = 0; i < capas_.size(); ++i)
        capas_[i].rejilla->PonerNumeroCapa(static_cast<int>(i));
    // std::clamp needs an upper bound not below the lower one, so at least one layer must remain
    // when this runs.
    activa_ = std::clamp(activa_, 0, Cuantas() - 1);
}

void CapasEditor::Avisar()
{
    if (observador_)
        observador_->Limpiar();
    if (AlCambiarCapas)
        AlCambiarCapas();
}

void CapasEditor::ElegirActiva(int capa)
{
    capa = std::clamp(capa, 0, Cuantas() - 1);
    if (capa == activa_)
        return;
    activa_ = capa;
    if (AlCambiarCapas)
        AlCambiarCapas();
}

void CapasEditor::PonerVisible(int capa, bool visible)
{
    // The range is tested first because Visible indexes the vector unchecked.
    if (capa < 0 || capa >= Cuantas() || Visible(capa) == visible)
        return;
    capas_[static_cast<std::size_t>(capa)].visible = visible;
    Avisar();
}

// A lone visible layer gives its cells as they are, blanks included. With several, a cell that is
// transparent in each visible layer comes back as Blanca, whatever ink it had. The reference
// points into a grid or to Blanca, so it should not be kept across layer changes.
const CeldaRejilla& CapasEditor::CeldaEn(int c, int r) const
{
    if (capas_.size() == 1)
        return capas_.front().visible ? capas_.front().rejilla->CeldaEn(c, r) : Blanca;
    // The test reads i before lowering it: with 3 layers the body sees 2, 1, 0 and the unsigned
    // index never wraps inside it.
    for (auto i = capas_.size(); i-- > 0;) {
        if (!capas_[i].visible)
            continue;
        const CeldaRejilla& k = capas_[i].rejilla->CeldaEn(c, r);
        if (!Transparente(k))
            return k;
    }
    return Blanca;
}

void CapasEditor::NuevaCapa()
{
    const int donde = activa_ + 1;
    auto guardada = std::make_shared<CapaGuardada>();
    guardada->rejilla = RejillaNueva(UltimaColumna(), UltimaFila());
    guardada->nombre = "Capa " + std::to_string(siguienteNombre_++);
    if (historial_)
        historial_->Empezar("capa nueva");
    // This moves the grid out of guardada, so the history receives the holder with a null rejilla;
    // QuitarCapaHistorial is what fills such a holder.
    PonerCapaHistorial(donde, *guardada);
    if (historial_) {
        historial_->AnotarCapaPuesta(donde, std::move(guardada));
        historial_->Terminar();
    }
    activa_ = donde;
    Avisar();
}

void CapasEditor::Quitar(int capa)
{
    auto guardada = std::make_shared<CapaGuardada>();
    QuitarCapaHistorial(capa, *guardada);
    if (historial_)
        historial_->AnotarCapaQuitada(capa, std::move(guardada));
}

bool CapasEditor::FusionarHaciaAbajo()
{
    if (activa_ == 0)
        return false;
    const int arriba = activa_;
    Rejilla& debajo = Capa(arriba - 1);
    // Opened before the first write and alive until the method returns, so the painted cells and
    // the removal of the upper layer belong to one step.
    PasoEditor paso(debajo, "fusionar capas");
    const Rejilla& encima = Capa(arriba);
    for (int r = 0; r <= UltimaFila(); ++r)
        for (int c = 0; c <= UltimaColumna(); ++c)
            if (const CeldaRejilla& k = encima.CeldaEn(c, r); !Transparente(k))
                debajo.EscribirCelda(c, r, k);
    Quitar(arriba);
    activa_ = arriba - 1;
    Avisar();
    return true;
}

bool CapasEditor::EliminarCapa()
{
    if (Cuantas() == 1)
        return false;
    if (historial_)
        historial_->Empezar("quitar capa");
    Quitar(activa_);
    if (historial_)
        historial_->Terminar();
    Avisar();
    return true;
}

void CapasEditor::CambiarTamano(int ultimaColumna, int ultimaFila)
{
    // Each grid changes size on its own; the enclosing step joins those changes into one.
    if (historial_)
        historial_->Empezar("tamaño del lienzo");
    for (auto& e : capas_)
        e.rejilla->CambiarTamano(ultimaColumna, ultimaFila);
    if (historial_)
        historial_->Terminar();
}

// The bottom grid object is reused, so references to layer 0 stay valid while those to the other
// layers do not.
void CapasEditor::Reiniciar(int ultimaColumna, int ultimaFila)
{
    capas_.erase(capas_.begin() + 1, capas_.end());
    capas_.front().visible = true;
    capas_.front().nombre = "Fondo";
    capas_.front().rejilla->Reiniciar(ultimaColumna, ultimaFila);
    activa_ = 0;
    siguienteNombre_ = 1;
    Numerar();
    Avisar();
}

void CapasEditor::QuitarCapaHistorial(int capa, CapaGuardada& guardada)
{
    auto& e = capas_[static_cast<std::size_t>(capa)];
    guardada.rejilla = std::move(e.rejilla);
    guardada.nombre = e.nombre;
    guardada.visible = e.visible;
    capas_.erase(capas_.begin() + capa);
    // Keeps the same layer active when one below it goes: with layer 2 active, removing 1 leaves 1
    // active, which is the old 2. Removing the active layer activates the one below, or the new
    // bottom one if it was 0.
    if (activa_ >= capa && activa_ > 0)
        --activa_;
    Numerar();
    Avisar();
}

void CapasEditor::PonerCapaHistorial(int capa, CapaGuardada& guardada)
{
    // Una capa guardada antes de un cambio de tamaño ya lo tiene: el
    // historial deshace antes lo que vino después.
    capas_.insert(capas_.begin() + capa, Entrada{std::move(guardada.rejilla), guardada.nombre, guardada.visible});
    // The observer, history or page may have changed while the layer was stored, so it takes the
    // current ones again.
    capas_[static_cast<std::size_t>(capa)].rejilla->PonerObservador(observador_);
    capas_[static_cast<std::size_t>(capa)].rejilla->PonerHistorial(historial_);
    capas_[static_cast<std::size_t>(capa)].rejilla->PonerPagina(pagina_);
    activa_ = capa;
    Numerar();
    Avisar();
}

} // namespace zentipo
