/*
 * Records editing steps and replays them backwards or forwards. Nested Empezar and Terminar calls
 * share one open step, where the Anotar calls gather changes in the order they happen; the
 * outermost Terminar stores it unless it is empty. pasos_ keeps the first hechos_ steps as done
 * and the rest as available to redo, so undoing and redoing only move that boundary. Cell changes
 * and structural changes sit in two separate lists, and despuesDe interleaves them again on
 * replay.
 */
#include "editor/HistorialEditor.hpp"

namespace zentipo {

// At least one step is kept: with a limit of 0, the trimming loop in Terminar would drop each step
// as soon as it was stored.
HistorialEditor::HistorialEditor(std::size_t maximoPasos) : maximo_(maximoPasos < 1 ? 1 : maximoPasos) {}

void HistorialEditor::Empezar(const char* nombre, std::uint32_t grupo)
{
    if (profundidad_++ > 0)
        return;
    abierto_ = Paso{};
    abierto_.nombre = nombre;
    abierto_.grupo = grupo;
}

void HistorialEditor::Terminar()
{
    // An unmatched call returns before the decrement, so the depth can't go below zero. This also
    // covers a Terminar that arrives after Vaciar has reset the depth.
    if (profundidad_ == 0 || --profundidad_ > 0)
        return;
    // The marks go even when the step turns out empty, so the next step starts without cells noted
    // as already recorded.
    for (Rejilla* r : conMarcas_)
        r->OlvidarApuntadas();
    conMarcas_.clear();
    if (abierto_.cambios.empty() && abierto_.estructura.empty())
        return;
    // Lo deshecho ya no se puede rehacer.
    pasos_.erase(pasos_.begin() + static_cast<std::ptrdiff_t>(hechos_), pasos_.end());
    if (abierto_.grupo != 0 && hechos_ > 0 && pasos_.back().grupo == abierto_.grupo) {
        Paso& ultimo = pasos_.back();
        for (Estructura e : abierto_.estructura) {
            // The position counts from the start of the joined list: if the last step has 5 cell
            // changes, a resize noted after 2 of the new ones moves to 7.
            e.despuesDe += ultimo.cambios.size();
            ultimo.estructura.push_back(std::move(e));
        }
        ultimo.cambios.insert(ultimo.cambios.end(), abierto_.cambios.begin(), abierto_.cambios.end());
        // Otro estado: si el paso unido era el guardado, ya no lo es.
        ultimo.id = siguienteId_++;
    } else {
        abierto_.id = siguienteId_++;
        // Lo que sobra de la reserva se devuelve; en un paso enorme, copiarlo
        // entero para ahorrar una cuarta parte no compensa.
        if (abierto_.cambios.capacity() > abierto_.cambios.size() + abierto_.cambios.size() / 4)
            abierto_.cambios.shrink_to_fit();
        abierto_.estructura.shrink_to_fit();
        pasos_.push_back(std::move(abierto_));
        ++hechos_;
    }
    abierto_ = Paso{};
    // Steps are only added when nothing is left to redo, so the one dropped here is a done step
    // and hechos_ falls with it. Its id stays in base_, which lets Estado still recognise a save
    // made at that point once everything else is undone.
    while (pasos_.size() > maximo_) {
        base_ = pasos_.front().id;
        pasos_.pop_front();
        --hechos_;
    }
    Avisar();
}

void HistorialEditor::AnotarCelda(int capa, int c, int r, const CeldaRejilla& vieja)
{
    // Layer, row and column share 32 bits: layer 1, row 2, column 3 gives 1048576 + 2048 + 3 =
    // 1050627. Row and column must stay within 0 to 1023, or they would spill into the
    // neighbouring field.
    abierto_.cambios.push_back(
        {static_cast<std::uint32_t>(capa) << 20 | static_cast<std::uint32_t>(r) << 10 | static_cast<std::uint32_t>(c),
         vieja});
}

void HistorialEditor::AnotarTamano(int capa, int columnaAntes, int filaAntes, int columnaDespues, int filaDespues)
{
    abierto_.estructura.push_back(
        {abierto_.cambios.size(), Tipo::Tamano, capa, columnaAntes, filaAntes, columnaDespues, filaDespues, nullptr});
}

void HistorialEditor::AnotarCapaPuesta(int capa, std::shared_ptr<CapaGuardada> guardada)
{
    abierto_.estructura.push_back({abierto_.cambios.size(), Tipo::CapaPuesta, capa, 0, 0, 0, 0, std::move(guardada)});
}

void HistorialEditor::AnotarCapaQuitada(int capa, std::shared_ptr<CapaGuardada> guardada)
{
    abierto_.estructura.push_back({abierto_.cambios.size(), Tipo::CapaQuitada, capa, 0, 0, 0, 0, std::move(guardada)});
}

void HistorialEditor::Aplicar(DestinoHistorial& destino, const Estructura& e, bool adelante)
{
    switch (e.tipo) {
    case Tipo::Tamano:
        destino.CapaHistorial(e.capa).CambiarTamanoSinAnotar(adelante ? e.columnaDespues : e.columnaAntes,
                                                             adelante ? e.filaDespues : e.filaAntes);
        break;
    case Tipo::CapaPuesta:
    case Tipo::CapaQuitada:
        // Redoing an added layer and undoing a removed one both put it in; the other two
        // combinations take it out.
        if ((e.tipo == Tipo::CapaPuesta) == adelante)
            destino.PonerCapaHistorial(e.capa, *e.guardada);
        else
            destino.QuitarCapaHistorial(e.capa, *e.guardada);
        break;
    }
}

// Al revés de como se hizo: primero lo último. Lo que no es una celda se
// deshace cuando se llega a los cambios de celda que lo precedían.
bool HistorialEditor::Deshacer(DestinoHistorial& destino)
{
    if (Abierto() || !PuedeDeshacer())
        return false;
    Paso& p = pasos_[hechos_ - 1];
    std::size_t t = p.estructura.size();
    // With 5 cell changes and a resize at despuesDe 3, cells 4 and 3 are swapped back, then the
    // resize is undone, then cells 2, 1 and 0. Each cell is thus applied to a grid of the size it
    // had when it was noted.
    for (std::size_t i = p.cambios.size();; --i) {
        while (t > 0 && p.estructura[t - 1].despuesDe == i)
            Aplicar(destino, p.estructura[--t], false);
        if (i == 0)
            break;
        Cambio& k = p.cambios[i - 1];
        destino.CapaHistorial(k.Capa()).IntercambiarSinAnotar(k.C(), k.R(), k.celda);
    }
    --hechos_;
    Avisar();
    return true;
}

bool HistorialEditor::Rehacer(DestinoHistorial& destino)
{
    if (Abierto() || !PuedeRehacer())
        return false;
    Paso& p = pasos_[hechos_];
    std::size_t t = 0;
    for (std::size_t i = 0;; ++i) {
        while (t < p.estructura.size() && p.estructura[t].despuesDe == i)
            Aplicar(destino, p.estructura[t++], true);
        if (i == p.cambios.size())
            break;
        Cambio& k = p.cambios[i];
        destino.CapaHistorial(k.Capa()).IntercambiarSinAnotar(k.C(), k.R(), k.celda);
    }
    ++hechos_;
    Avisar();
    return true;
}

namespace {

// Un dibujo sin más capas que la rejilla.
class DestinoUnico final : public DestinoHistorial {
public:
    explicit DestinoUnico(Rejilla& rejilla) : rejilla_(rejilla) {}
    Rejilla& CapaHistorial(int) override { return rejilla_; }
    void QuitarCapaHistorial(int, CapaGuardada&) override {}
    void PonerCapaHistorial(int, CapaGuardada&) override {}

private:
    Rejilla& rejilla_;
};

} // namespace

bool HistorialEditor::Deshacer(Rejilla& rejilla)
{
    DestinoUnico destino(rejilla);
    return Deshacer(static_cast<DestinoHistorial&>(destino));
}

bool HistorialEditor::Rehacer(Rejilla& rejilla)
{
    DestinoUnico destino(rejilla);
    return Rehacer(static_cast<DestinoHistorial&>(destino));
}

void HistorialEditor::Vaciar()
{
    pasos_.clear();
    hechos_ = 0;
    profundidad_ = 0;
    abierto_ = Paso{};
    for (Rejilla* r : conMarcas_)
        r->OlvidarApuntadas();
    conMarcas_.clear();
    // A fresh id for the empty state can't match any earlier step, and making it the saved one
    // leaves Modificado false.
    base_ = siguienteId_++;
    guardado_ = base_;
    Avisar();
}

std::size_t HistorialEditor::Memoria() const
{
    std::size_t bytes = sizeof(*this);
    for (const Paso& p : pasos_)
    {
        bytes += sizeof(Paso) + p.cambios.capacity() * sizeof(Cambio) + p.estructura.capacity() * sizeof(Estructura);
        for (const Estructura& e : p.estructura)
            if (e.guardada && e.guardada->rejilla)
                bytes += sizeof(CapaGuardada) + static_cast<std::size_t>(e.guardada->rejilla->UltimaColumna() + 1) *
                                                    static_cast<std::size_t>(e.guardada->rejilla->UltimaFila() + 1) *
                                                    sizeof(CeldaRejilla);
    }
    return bytes;
}

} // namespace zentipo
