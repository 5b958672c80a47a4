#pragma once
// Las capas del dibujo: rejillas del mismo tamaño, una encima de otra. Se ve
// de cada celda la de la capa más alta que la tapa; un blanco sin fondo de
// color deja ver lo de debajo. Las herramientas pintan en la capa activa;
// poner, fusionar y quitar capas son pasos del historial, y cambiar el
// tamaño cambia el de todas en un paso.

#include "editor/HistorialEditor.hpp"
#include "editor/Rejilla.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zentipo {

// Si la celda de una capa de arriba deja ver la de debajo.
inline bool Transparente(const CeldaRejilla& k)
{
    return (k.vacia || k.caracter == ' ') && k.colores.fondo == ColorPorDefecto;
}

class CapasEditor final : public VistaCeldas, public DestinoHistorial {
public:
    // Una sola capa, "Fondo", con el tamaño por omisión.
    CapasEditor();

    // Para todas las capas, las de ahora y las que vengan.
    void PonerObservador(ObservadorRejilla* observador);
    void PonerHistorial(HistorialEditor* historial);

    int Cuantas() const { return static_cast<int>(capas_.size()); }
    // Las capas se cuentan desde la de abajo (0).
    int Activa() const { return activa_; }
    void ElegirActiva(int capa);
    Rejilla& Capa(int capa) { return *capas_[static_cast<std::size_t>(capa)].rejilla; }
    const Rejilla& Capa(int capa) const { return *capas_[static_cast<std::size_t>(capa)].rejilla; }
    Rejilla& ActivaRejilla() { return Capa(activa_); }
    const std::string& Nombre(int capa) const { return capas_[static_cast<std::size_t>(capa)].nombre; }
    bool Visible(int capa) const { return capas_[static_cast<std::size_t>(capa)].visible; }
    // Verla o no es cosa de la vista: no es un paso ni un cambio del dibujo.
    void PonerVisible(int capa, bool visible);

    // Una capa nueva en blanco encima de la activa, que pasa a ser ella.
    void NuevaCapa();
    // La activa se pinta sobre la de debajo (lo que no es transparente) y
    // desaparece; la de debajo queda activa. La de abajo del todo no puede.
    bool FusionarHaciaAbajo();
    // Quita la activa; la última que queda no se quita.
    bool EliminarCapa();
    void CambiarTamano(int ultimaColumna, int ultimaFila);
    // Un documento nuevo: una sola capa en blanco de ese tamaño.
    void Reiniciar(int ultimaColumna, int ultimaFila);

    // La de todas las capas, también las que vengan.
    void PonerPagina(PaginaCodigos pagina);
    PaginaCodigos Pagina() const override { return pagina_; }

    int UltimaColumna() const override { return capas_.front().rejilla->UltimaColumna(); }
    int UltimaFila() const override { return capas_.front().rejilla->UltimaFila(); }
    const CeldaRejilla& CeldaEn(int c, int r) const override;

    Rejilla& CapaHistorial(int capa) override { return Capa(capa); }
    void QuitarCapaHistorial(int capa, CapaGuardada& guardada) override;
    void PonerCapaHistorial(int capa, CapaGuardada& guardada) override;

    // Tras cada cambio de las capas (cuántas, cuál activa, cuáles se ven).
    std::function<void()> AlCambiarCapas;

private:
    struct Entrada {
        std::unique_ptr<Rejilla> rejilla;
        std::string nombre;
        bool visible = true;
    };
    std::unique_ptr<Rejilla> RejillaNueva(int ultimaColumna, int ultimaFila);
    void Numerar();
    void Avisar();
    // Saca la capa y la guarda en el historial como quitada (dentro de un paso).
    void Quitar(int capa);

    std::vector<Entrada> capas_;
    int activa_ = 0;
    int siguienteNombre_ = 1;
    PaginaCodigos pagina_ = PaginaCodigos::Win1252;
    ObservadorRejilla* observador_ = nullptr;
    HistorialEditor* historial_ = nullptr;
};

} // namespace zentipo
