#include "editor/HistorialEditor.hpp"

namespace zentipo {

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
    if (profundidad_ == 0 || --profundidad_ > 0)
        return;
    if (abierto_.cambios.empty() && abierto_.tamanos.empty())
        return;
    // Lo deshecho ya no se puede rehacer.
    pasos_.erase(pasos_.begin() + static_cast<std::ptrdiff_t>(hechos_), pasos_.end());
    if (abierto_.grupo != 0 && hechos_ > 0 && pasos_.back().grupo == abierto_.grupo) {
        Paso& ultimo = pasos_.back();
        for (Tamano t : abierto_.tamanos) {
            t.despuesDe += ultimo.cambios.size();
            ultimo.tamanos.push_back(t);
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
        abierto_.tamanos.shrink_to_fit();
        pasos_.push_back(std::move(abierto_));
        ++hechos_;
    }
    abierto_ = Paso{};
    while (pasos_.size() > maximo_) {
        base_ = pasos_.front().id;
        pasos_.pop_front();
        --hechos_;
    }
    Avisar();
}

void HistorialEditor::AnotarCelda(int c, int r, const CeldaRejilla& vieja)
{
    abierto_.cambios.push_back({static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(r), vieja});
}

void HistorialEditor::AnotarTamano(int columnaAntes, int filaAntes, int columnaDespues, int filaDespues)
{
    abierto_.tamanos.push_back({abierto_.cambios.size(), columnaAntes, filaAntes, columnaDespues, filaDespues});
}

// Al revés de como se hizo: primero lo último. Un cambio de tamaño se deshace
// cuando se llega a los cambios de celda que lo precedían.
bool HistorialEditor::Deshacer(Rejilla& rejilla)
{
    if (Abierto() || !PuedeDeshacer())
        return false;
    Paso& p = pasos_[hechos_ - 1];
    std::size_t t = p.tamanos.size();
    for (std::size_t i = p.cambios.size();; --i) {
        while (t > 0 && p.tamanos[t - 1].despuesDe == i) {
            --t;
            rejilla.CambiarTamanoSinAnotar(p.tamanos[t].columnaAntes, p.tamanos[t].filaAntes);
        }
        if (i == 0)
            break;
        Cambio& k = p.cambios[i - 1];
        rejilla.IntercambiarSinAnotar(k.c, k.r, k.celda);
    }
    --hechos_;
    Avisar();
    return true;
}

bool HistorialEditor::Rehacer(Rejilla& rejilla)
{
    if (Abierto() || !PuedeRehacer())
        return false;
    Paso& p = pasos_[hechos_];
    std::size_t t = 0;
    for (std::size_t i = 0;; ++i) {
        while (t < p.tamanos.size() && p.tamanos[t].despuesDe == i) {
            rejilla.CambiarTamanoSinAnotar(p.tamanos[t].columnaDespues, p.tamanos[t].filaDespues);
            ++t;
        }
        if (i == p.cambios.size())
            break;
        Cambio& k = p.cambios[i];
        rejilla.IntercambiarSinAnotar(k.c, k.r, k.celda);
    }
    ++hechos_;
    Avisar();
    return true;
}

void HistorialEditor::Vaciar()
{
    pasos_.clear();
    hechos_ = 0;
    profundidad_ = 0;
    abierto_ = Paso{};
    base_ = siguienteId_++;
    guardado_ = base_;
    Avisar();
}

std::size_t HistorialEditor::Memoria() const
{
    std::size_t bytes = sizeof(*this);
    for (const Paso& p : pasos_)
        bytes += sizeof(Paso) + p.cambios.capacity() * sizeof(Cambio) + p.tamanos.capacity() * sizeof(Tamano);
    return bytes;
}

} // namespace zentipo
