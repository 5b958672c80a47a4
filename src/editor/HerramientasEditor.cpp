#include "editor/HerramientasEditor.hpp"

#include "core/Redondeo.hpp"

#include <algorithm>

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

PuntoLienzo AjustarALineas(PuntoLienzo p)
{
    return {static_cast<int>(RedondearPar(p.x / static_cast<double>(AnchoCeldaEditor))) * AnchoCeldaEditor,
            static_cast<int>(RedondearPar(p.y / static_cast<double>(AltoCeldaEditor))) * AltoCeldaEditor};
}

void HerramientasEditor::Pulsar(bool izquierdo, double x, double y)
{
    const PuntoLienzo p = Redondeada(x, y);
    const Celda celda = CeldaDePosicion(p.x, p.y);
    if (Herramienta == HerramientaLibre && izquierdo)
        rejilla_.PintarCaracter(celda.c, celda.r, CaracterActual);
    else if (Herramienta == HerramientaBorrar && izquierdo)
        rejilla_.BorrarCelda(celda.c, celda.r);
    else if (EsCaja(Herramienta))
        BandaCaja(AccionBanda::Bajar, p);
}

std::optional<std::string> HerramientasEditor::Mover(bool soloIzquierdo, double x, double y)
{
    const PuntoLienzo p = Redondeada(x, y);
    const Celda celda = CeldaDePosicion(p.x, p.y);
    if (Herramienta == HerramientaLibre) {
        if (soloIzquierdo)
            rejilla_.PintarCaracter(celda.c, celda.r, CaracterActual);
        return "(" + std::to_string(celda.c) + "," + std::to_string(celda.r) + ")";
    }
    if (Herramienta == HerramientaBorrar && soloIzquierdo)
        rejilla_.BorrarCelda(celda.c, celda.r);
    else if (EsCaja(Herramienta) && soloIzquierdo)
        BandaCaja(AccionBanda::Mover, p);
    return std::nullopt;
}

void HerramientasEditor::Soltar(bool izquierdo, double x, double y)
{
    const PuntoLienzo p = Redondeada(x, y);
    if (EsCaja(Herramienta) && izquierdo) {
        BandaCaja(AccionBanda::Subir, p);
    } else if (Herramienta == HerramientaRellenar) {
        const Celda celda = CeldaDePosicion(p.x, p.y);
        CaracterObjetivo = rejilla_.Contenido(celda.c, celda.r);
        rejilla_.RellenarZona(celda.c, celda.r, CaracterObjetivo, CaracterActual);
    }
}

// La banda se quita solo si está en pantalla: invertir un contorno que no se
// dibujó dejaría su rastro.
void HerramientasEditor::QuitarBanda()
{
    if (banda_.mostrada && observadorBanda_)
        observadorBanda_->InvertirBanda({banda_.x1, banda_.y1}, {banda_.x2, banda_.y2});
    banda_.mostrada = false;
}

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
        QuitarBanda();
        const PuntoLienzo ancla = AjustarALineas({banda_.x1, banda_.y1});
        rejilla_.DibujarCaja(ancla.x, x, ancla.y, y, Herramienta != HerramientaCaja, CaracterActual);
        banda_ = {x, y, x, y, false};
        break;
    }
    }
}

} // namespace zentipo
